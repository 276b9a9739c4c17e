/*
 * Sends an event score to the ranking server and reduces the answer to a success flag.
 */
#include "app/usecases/UseCase_GameEvent.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "server/ServerManager.h"

namespace solvane {

engine::Task<bool> UseCase_GameEvent::SendScoreAsync(std::int32_t eventIndex, std::int32_t score) {
    engine::Task<std::pair<TarvoServerCode, std::string>> send =
        Mgr::Server().SendScoreEvAsync(eventIndex, score);
    const auto [code, message] = co_await send;
    if (!code.IsSuccess()) {
        // Code and server message are both logged here, because the caller learns only that
        // sending failed.
        engine::Log::Error("ランキングの登録に失敗: " + code.ToString());
        engine::Log::Error(message);
        co_return false;
    }
    co_return true;
}

}  // namespace solvane
