#pragma once
// The result code of the backend operations and of the flows built on them: an integer value and
// a name, equal by value. The game's own codes (-9999 and from 100000 up) have names of their
// own; every other value is a backend error number, named by the backend's name for it, else by
// its decimal text. `From` keeps one entry per value it has seen, so a code's name never changes
// within a process.
#include <cstdint>
#include <string>

namespace solvane {

class TarvoServerCode {
public:
    TarvoServerCode() : TarvoServerCode(None()) {}

    // The code of a value (registered on first sight).
    static TarvoServerCode From(std::int32_t value);
    // The code of a value already known: an own code, a backend number or one `From` saw.
    static bool TryCast(std::int32_t value, TarvoServerCode& code);

    static TarvoServerCode Success() { return From(0); }
    static TarvoServerCode None() { return From(-9999); }
    static TarvoServerCode NotLogin() { return From(100000); }
    static TarvoServerCode ServerTimeNotFetched() { return From(100001); }
    static TarvoServerCode TarvoReturnCodeJsonError() { return From(100013); }
    static TarvoServerCode FunctionResultCastFailed() { return From(100021); }
    static TarvoServerCode BackupKeyInvalid() { return From(100032); }

    std::int32_t value() const { return value_; }
    const std::string& name() const { return *name_; }
    std::string ToString() const { return *name_; }
    // The name followed by the value in parentheses.
    std::string ToVerboseString() const { return *name_ + "(" + std::to_string(value_) + ")"; }
    bool IsSuccess() const { return value_ == 0; }
    std::int32_t ToBackendErrorCode() const { return value_; }

    friend bool operator==(const TarvoServerCode& a, const TarvoServerCode& b) {
        return a.value_ == b.value_;
    }
    friend bool operator!=(const TarvoServerCode& a, const TarvoServerCode& b) { return !(a == b); }

private:
    TarvoServerCode(std::int32_t value, const std::string* name) : value_(value), name_(name) {}
    std::int32_t value_;
    // The registry's name of the value; entries are never removed.
    const std::string* name_;
};

}  // namespace solvane
