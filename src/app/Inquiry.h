#pragma once
// The support web form: opened in the browser, prefilled with the device, the player and the
// error. Its addresses and field ids are settings (data asset "config/inquiry"); only an https
// address is ever opened.
//
// The form never carries the custom login id or the device id (both log the player in): the
// player is named by the backend player id, or "unknown" while none is known.
#include <cstdint>
#include <optional>
#include <string>

#include "server/TarvoServerCode.h"

namespace solvane {

enum class AdsErrorCode : std::int32_t {
    Success = 0,
    FailedToLoad = 1,
    FailedToShow = 2,
    ClosedNotEarned = 3,
    FailedToLoadTimeout = 4,
    UnknownError = 99,
};

class Inquiry {
public:
    // The finished form address, or none (with an error) when the settings lack an https one.
    static std::optional<std::string> BuildFormURL(const std::string& playerId,
                                                   const std::string& langCode,
                                                   const std::string& backendPlayerId,
                                                   const std::string& exMsg, bool bootFailureFlg,
                                                   const std::string& programMsg);
    // Builds the address and opens it in the browser.
    static void OpenFormURL(const std::string& playerId, const std::string& langCode,
                            const std::string& backendPlayerId, const std::string& exMsg,
                            bool bootFailureFlg, const std::string& programMsg);
    static std::string CreateProgramMessage(const TarvoServerCode& loginErrorCode,
                                            const std::string& adsErrorCode,
                                            const std::string& adsErrorResponseId);
    // The player as the window and the form name them: the backend player id, else "unknown".
    static std::string PlayerLabel(const std::string& backendPlayerId);
    static std::string EscapeURL(const std::string& value);
};

}  // namespace solvane
