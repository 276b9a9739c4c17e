#pragma once
// The result code of the backend operations and of the flows built on them: an integer value and
// a name, equal by value. The game's own codes have names of their own; any other value is a
// backend error number, named by its decimal text until the backend client names it.
#include <cstdint>
#include <string>

namespace solvane {

class TarvoServerCode {
public:
    TarvoServerCode() : TarvoServerCode(None()) {}

    // The code of a value (one of the own codes when the value is one).
    static TarvoServerCode From(std::int32_t value);

    static TarvoServerCode Success() { return TarvoServerCode(0, "Success"); }
    static TarvoServerCode None() { return TarvoServerCode(-9999, "None"); }
    static TarvoServerCode NotLogin() { return TarvoServerCode(100000, "NotLogin"); }
    static TarvoServerCode ServerTimeNotFetched() {
        return TarvoServerCode(100001, "ServerTimeNotFetched");
    }

    std::int32_t value() const { return value_; }
    const std::string& name() const { return name_; }
    std::string ToString() const { return name_; }
    bool IsSuccess() const { return value_ == 0; }

    friend bool operator==(const TarvoServerCode& a, const TarvoServerCode& b) {
        return a.value_ == b.value_;
    }
    friend bool operator!=(const TarvoServerCode& a, const TarvoServerCode& b) { return !(a == b); }

private:
    TarvoServerCode(std::int32_t value, std::string name) : value_(value), name_(std::move(name)) {}
    std::int32_t value_;
    std::string name_;
};

inline TarvoServerCode TarvoServerCode::From(std::int32_t value) {
    struct Own {
        std::int32_t value;
        const char* name;
    };
    // clang-format off
    static constexpr Own kOwn[] = {
        {0, "Success"}, {-9999, "None"}, {100000, "NotLogin"}, {100001, "ServerTimeNotFetched"},
        {100002, "BackendHttpSimplePutCallError"}, {100003, "BackendHttpSimpleGetCallError"},
        {100004, "BackendDataAPIFinalizeFileUploadsError"}, {100005, "BackendDataAPIGetFilesError"},
        {100006, "BackupJsonFailed"}, {100007, "InstantiateFileCountMismatch"},
        {100008, "FileUploadFileNameMismatch"}, {100009, "BackupFileNotFound"},
        {100010, "BackupPlayerDataNotFound"}, {100011, "OnePlayDataNotRegistered"},
        {100012, "CheckValueError"}, {100013, "TarvoReturnCodeJsonError"},
        {100014, "ScoreInvalidError"}, {100015, "ArgsError"}, {100016, "GameModeTypeError"},
        {100017, "EventIdInvalid"}, {100018, "ServerFunctionException"},
        {100021, "FunctionResultCastFailed"}, {100031, "BackupKeyNotFound"},
        {100032, "BackupKeyInvalid"}, {100033, "CustomLoginIdNotFound"},
    };
    // clang-format on
    for (const Own& own : kOwn)
        if (own.value == value) return TarvoServerCode(value, own.name);
    return TarvoServerCode(value, std::to_string(value));
}

}  // namespace solvane
