#pragma once
// The error raised for an argument outside its allowed range. It names the parameter and, when
// known, the value given, so a log line says which call was wrong.
#include <optional>
#include <stdexcept>
#include <string>

namespace solvane {

class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(std::string paramName, std::string message,
                                std::optional<std::string> actualValue = std::nullopt)
        : std::out_of_range(Compose(paramName, message, actualValue)),
          paramName_(std::move(paramName)),
          message_(std::move(message)),
          actualValue_(std::move(actualValue)) {}

    const std::string& ParamName() const { return paramName_; }
    const std::string& Message() const { return message_; }
    const std::optional<std::string>& ActualValue() const { return actualValue_; }

private:
    static std::string Compose(const std::string& param, const std::string& message,
                               const std::optional<std::string>& actual) {
        std::string s =
            message.empty() ? "Specified argument was out of the range of valid values." : message;
        if (!param.empty()) s += " (Parameter '" + param + "')";
        if (actual) s += "\nActual value was " + *actual + ".";
        return s;
    }

    std::string paramName_;
    std::string message_;
    std::optional<std::string> actualValue_;
};

}  // namespace solvane
