#pragma once
// A backend function's answer as a result code and a message, and the one retry loop of the
// backend calls.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Task.h"
#include "server/TarvoServerCode.h"

namespace solvane {

struct TarvoServerFunctionResult {
    TarvoServerCode returnCode = TarvoServerCode::None();
    std::string message;

    // A backend error: its number as the code, its readable report as the message.
    static TarvoServerFunctionResult From(int32_t number, std::string report);
    // The function's result object: "tarvoReturnCode" (a number) and "messageValue" (a text).
    // Null or a non-object result: FunctionResultCastFailed; no code key:
    // TarvoReturnCodeJsonError; a code no one knows: the backend's 1039.
    static TarvoServerFunctionResult ToTarvoResult(const nlohmann::json* functionResult);
    std::string ToString() const;
};

namespace ServerUtils {
// Runs `operation` until it succeeds, at most `maximum` times (at least once); the first
// success or the last failure.
engine::Task<TarvoServerCode> RetryUntilSuccessAsync(
    std::function<engine::Task<TarvoServerCode>()> operation, int maximum);
}  // namespace ServerUtils

}  // namespace solvane
