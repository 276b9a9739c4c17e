#pragma once
// The error raised for a malformed format string or a text that does not parse as the number or
// date asked for.
#include <stdexcept>
#include <string>

namespace solvane {

class FormatException : public std::runtime_error {
public:
    explicit FormatException(
        const std::string& message = "Input string was not in a correct format.")
        : std::runtime_error(message) {}
};

}  // namespace solvane
