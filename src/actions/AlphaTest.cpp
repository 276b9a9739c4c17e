/*
 * Builds a web form's address from the settings and six player values and has the platform open
 * it. OpenFormURL drives the flow: FormSettings loads and checks the settings, then BuildFormURL
 * pairs keys with values by position. When a check fails, the flow ends before the save is read.
 */
#include "actions/AlphaTest.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "app/Inquiry.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/types/PlayStatsCategory.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {
namespace {

// A statistic truncated toward zero, saturated at the 64-bit limits (NaN reads 0).
std::string AlphaWhole(double value) {
    if (std::isnan(value)) return "0";
    const double t = std::trunc(value);
    // The bounds sit just inside the 64-bit limits of about 9.22e18, so the cast below never gets
    // a value it cannot hold, which would be undefined. Infinities end here too.
    if (t >= 9.2e18) return std::to_string(std::numeric_limits<int64_t>::max());
    if (t <= -9.2e18) return std::to_string(std::numeric_limits<int64_t>::min());
    return std::to_string(static_cast<int64_t>(t));
}

// Hours with two decimals: 5400 seconds give "1.50".
std::string AlphaHours(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", seconds / 60 / 60);
    return text;
}

}  // namespace

std::string AlphaTest::BuildFormURL(const std::string& base, const Keys& keys,
                                    const std::string& userId, PlayStatsData& stats) {
    using C = PlayStatsCategory;
    // The order is the contract with the settings: the first key receives the user id, the last
    // one the rebirth count.
    const std::string values[6] = {
        userId,
        AlphaWhole(stats.GetValue(C::MaxDepth)),
        AlphaHours(stats.GetValue(C::PlayTime)),
        AlphaWhole(stats.GetValue(C::WatchAds)),
        AlphaWhole(stats.GetValue(C::TotalRealMoney)),
        AlphaWhole(stats.GetValue(C::Rebirth)),
    };
    std::string url = base + "?";
    for (std::size_t i = 0; i < keys.size(); ++i)
        url += keys[i] + Inquiry::EscapeURL(values[i]) + "&";
    return url;
}

std::optional<std::pair<std::string, AlphaTest::Keys>> AlphaTest::FormSettings() {
    engine::JsonPtr doc = engine::Assets::LoadData(SolvaneConst::LinksAssetKey);
    const auto fail = [](const char* what) {
        engine::Log::ErrorF("{}: {}", SolvaneConst::LinksAssetKey, what);
        return std::nullopt;
    };
    if (!doc || !doc->is_object()) return fail("the settings are missing");
    const auto url = doc->find("SurveyFormURL");
    if (url == doc->end() || !url->is_string())
        return fail("the page address \"SurveyFormURL\" is missing or not a text");
    const auto keys = doc->find("SurveyFormKeys");
    // The exact size keeps the indexing below in bounds and fills every entry of Keys.
    if (keys == doc->end() || !keys->is_array() || keys->size() != 6)
        return fail("\"SurveyFormKeys\" is not a list of six texts");
    Keys out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!(*keys)[i].is_string()) return fail("\"SurveyFormKeys\" is not a list of six texts");
        out[i] = (*keys)[i].get<std::string>();
    }
    return std::pair<std::string, Keys>(url->get<std::string>(), std::move(out));
}

void AlphaTest::OpenFormURL(const std::string& userId) {
    const auto settings = FormSettings();
    if (!settings) return;
    SaveManager* save = Mgr::SaveOrNull();
    // Stands in when there is no save manager, so the form still opens, with the statistics of an
    // empty record.
    PlayStatsData none;
    PlayStatsData& stats = save ? save->Get<PlayData>(SaveRecordSlot::play).playStats : none;
    engine::Application::OpenURL(BuildFormURL(settings->first, settings->second, userId, stats));
}

}  // namespace solvane
