/*
 * Turns a backend function's JSON answer into a result code and a message, with a malformed answer
 * also ending as a code, and repeats a backend operation until it succeeds or its tries run out.
 */
#include "server/TarvoServerFunctionResult.h"

#include <limits>

namespace solvane {

TarvoServerFunctionResult TarvoServerFunctionResult::From(int32_t number, std::string report) {
    return TarvoServerFunctionResult{TarvoServerCode::From(number), std::move(report)};
}

TarvoServerFunctionResult TarvoServerFunctionResult::ToTarvoResult(
    const nlohmann::json* functionResult) {
    TarvoServerFunctionResult result;
    if (!functionResult || !functionResult->is_object()) {
        result.returnCode = TarvoServerCode::FunctionResultCastFailed();
        return result;
    }
    const nlohmann::json& object = *functionResult;
    if (auto code = object.find("tarvoReturnCode"); code != object.end()) {
        TarvoServerCode found;
        // A code that is not a whole number in range is no code anyone knows.
        const bool whole = code->is_number_integer() &&
                           code->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                           code->get<int64_t>() <= std::numeric_limits<int32_t>::max();
        // TryCast and not From, so reading an unknown number does not register it. The number 0
        // gives Success, while the text "0", the number 1.5 or a 777 that From never saw gives
        // 1039.
        if (whole && TarvoServerCode::TryCast(static_cast<int32_t>(code->get<int64_t>()), found))
            result.returnCode = found;
        else
            result.returnCode = TarvoServerCode::From(1039);
    } else {
        result.returnCode = TarvoServerCode::TarvoReturnCodeJsonError();
    }
    // Read whichever code was chosen above, so an object without a code still delivers its text. A
    // message that is not a string leaves the field empty.
    if (auto message = object.find("messageValue"); message != object.end() && message->is_string())
        result.message = message->get<std::string>();
    return result;
}

std::string TarvoServerFunctionResult::ToString() const {
    return "returnCode: " + returnCode.name() + ", message: " + message;
}

namespace ServerUtils {

engine::Task<TarvoServerCode> RetryUntilSuccessAsync(
    std::function<engine::Task<TarvoServerCode>()> operation, int maximum) {
    // With maximum 3 the counter falls to 2, 1 and 0, and the third failure is returned; with 0
    // the operation still runs once. The next try starts without a delay.
    int remaining = maximum;
    while (true) {
        const TarvoServerCode code = co_await operation();
        if (code.IsSuccess()) co_return code;
        if (--remaining < 1) co_return code;
    }
}

}  // namespace ServerUtils

}  // namespace solvane
