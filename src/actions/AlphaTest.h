#pragma once
// The test survey form: an external web form opened in the browser, prefilled with the player's
// backend id and a few lifetime statistics. The address and the form's six field keys are
// settings (data/config/links.json: "SurveyFormURL", "SurveyFormKeys"); only an https address
// is ever opened (engine::Application::OpenURL refuses any other).
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/Behaviour.h"

namespace solvane {

class PlayStatsData;

class AlphaTest : public engine::Behaviour {
public:
    using Keys = std::array<std::string, 6>;

    // Builds the address with the player's statistics of the save manager's play record and has
    // the platform open it; nothing opens (one error) when the settings lack an address.
    static void OpenFormURL(const std::string& userId);
    // base + "?" + per field: key, the value escaped for an address, "&" (the last one too).
    static std::string BuildFormURL(const std::string& base, const Keys& keys,
                                    const std::string& userId, PlayStatsData& stats);
    // The address and keys of the settings, none (with an error) when either is missing or of
    // the wrong form.
    static std::optional<std::pair<std::string, Keys>> FormSettings();
};

}  // namespace solvane
