/*
 * Gives the soldier store's failures one base type, so a caller can catch them together and tell
 * them apart by code() instead of by message text.
 */
#pragma once
// Failures of the unique-soldier store, each with a fixed code.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "foundation/Format.h"

namespace solvane {

class SaveDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual std::int32_t code() const = 0;
};

class UniqueSoldierNotfoundException : public SaveDataException {
public:
    // The id goes into the message only: 7 gives "Unique soldier ID 7 not found", and no field
    // keeps it.
    explicit UniqueSoldierNotfoundException(std::int32_t uniqueId)
        : SaveDataException(Format("Unique soldier ID {0} not found", uniqueId)) {}
    std::int32_t code() const override { return 1; }
};

class UniqueSoldierInvalidException : public SaveDataException {
public:
    explicit UniqueSoldierInvalidException(std::int32_t uniqueId)
        : SaveDataException(Format("Invalid data for unique soldier ID {0}", uniqueId)) {}
    std::int32_t code() const override { return 2; }
};

}  // namespace solvane
