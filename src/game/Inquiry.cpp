/*
 * Builds the address of a web inquiry form with its fields already filled in, and opens it. The
 * settings asset supplies the form address and the id of each form field, while the code supplies
 * the values. BuildFormURL joins the two and OpenFormURL hands the result to the application.
 * CreateProgramMessage turns login and ad error codes into readable text. No state is kept between
 * calls.
 */
#include "app/Inquiry.h"

#include <cctype>
#include <cstdio>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "save/SaveManager.h"
#include "save/UserData.h"

namespace solvane {

namespace {

// A missing group, a missing name and a value of the wrong type all give an empty string, which
// BuildFormURL takes as "this form has no such field".
std::string Setting(const engine::Json& settings, const char* group, const char* name) {
    const auto g = settings.find(group);
    if (g == settings.end() || !g->is_object()) return {};
    const auto v = g->find(name);
    return v != g->end() && v->is_string() ? v->get<std::string>() : std::string();
}

// Without a localization manager the key itself is returned, so a start that failed early can
// still fill the field.
std::string Local(const char* key) {
    auto* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : std::string(key);
}

}  // namespace

std::string Inquiry::PlayerLabel(const std::string& backendPlayerId) {
    return engine::IsBlank(backendPlayerId) ? "unknown" : backendPlayerId;
}

// Works byte by byte, so a UTF-8 character becomes one escape per byte: a space gives %20 and "é"
// gives %C3%A9.
std::string Inquiry::EscapeURL(const std::string& value) {
    std::string out;
    // The unsigned type matters: a negative char would be undefined for isalnum and would print as
    // more than two hex digits.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// Returns nullopt when the settings can't be loaded or hold no usable address. Single missing
// field ids don't fail the build.
std::optional<std::string> Inquiry::BuildFormURL(const std::string& playerId,
                                                 const std::string& langCode,
                                                 const std::string& backendPlayerId,
                                                 const std::string& exMsg, bool bootFailureFlg,
                                                 const std::string& programMsg) {
    engine::JsonPtr settings = engine::Assets::LoadData("config/inquiry");
    if (!settings || !settings->is_object()) return std::nullopt;
    const bool ja = langCode == "ja";
    const auto address = settings->find(ja ? "formURL_ja" : "formURL");
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    if (address == settings->end() || !address->is_string() ||
        address->get<std::string>().rfind("https://", 0) != 0) {
        engine::Log::Error("the inquiry form has no https address in the settings");
        return std::nullopt;
    }
    // The Japanese form has its own ids for the fields looked up through this group; those under
    // "fields" are shared by both forms.
    const char* own = ja ? "fields_ja" : "fields_en";
    std::string url = address->get<std::string>() + "?";
    // Every pair ends with "&", so the finished address does too. Only the value is escaped; the
    // id is written as the settings give it.
    auto add = [&](const std::string& id, const std::string& value) {
        if (id.empty()) return;
        url += id + "=" + EscapeURL(value) + "&";
    };
    std::string userName;
    if (SaveManager* save = Mgr::SaveOrNull()) userName = save->user().userName;
    add(Setting(*settings, "fields", "platform"), "Android");
    add(Setting(*settings, "fields", "deviceModel"), engine::Application::deviceModel());
    add(Setting(*settings, "fields", "os"), engine::Application::operatingSystem());
    add(Setting(*settings, "fields", "appVersion"), engine::Application::version());
    // A blank id is sent as "unknown" here, while backendPlayerId below goes out unchanged, even
    // when empty.
    add(Setting(*settings, "fields", "userId"), PlayerLabel(playerId));
    add(Setting(*settings, own, "userName"), userName);
    add(Setting(*settings, own, "playerId"), backendPlayerId);
    // The inquiry type and the exception text are sent for a boot failure only; otherwise exMsg is
    // ignored.
    if (bootFailureFlg) {
        add(Setting(*settings, own, "inquiryType"), Local("inquiry-type"));
        add(Setting(*settings, "fields", "exception"), exMsg);
    }
    add(Setting(*settings, own, "programMessage"), programMsg);
    return url;
}

void Inquiry::OpenFormURL(const std::string& playerId, const std::string& langCode,
                          const std::string& backendPlayerId, const std::string& exMsg,
                          bool bootFailureFlg, const std::string& programMsg) {
    if (auto url =
            BuildFormURL(playerId, langCode, backendPlayerId, exMsg, bootFailureFlg, programMsg))
        engine::Application::OpenURL(*url);
}

// Gives three lines: login error name with its number, ad error, ad response id. An ad code of "3"
// is shown as ClosedNotEarned, while an unlisted "7" stays "7".
std::string Inquiry::CreateProgramMessage(const TarvoServerCode& loginErrorCode,
                                          const std::string& adsErrorCode,
                                          const std::string& adsErrorResponseId) {
    std::string ads = adsErrorCode;
    char* end = nullptr;
    const long parsed = adsErrorCode.empty() ? -1 : std::strtol(adsErrorCode.c_str(), &end, 10);
    // The text counts as a number only if strtol stopped at its end: "3x" is kept as it is. For an
    // empty code end is still null, so the switch is skipped.
    if (end && *end == '\0') {
        switch (parsed) {
            case 0:
                ads = "Success";
                break;
            case 1:
                ads = "FailedToLoad";
                break;
            case 2:
                ads = "FailedToShow";
                break;
            case 3:
                ads = "ClosedNotEarned";
                break;
            case 4:
                ads = "FailedToLoadTimeout";
                break;
            case 99:
                ads = "UnknownError";
                break;
            default:
                break;
        }
    }
    static const char* const kNames[] = {"Success",         "FailedToLoad",        "FailedToShow",
                                         "ClosedNotEarned", "FailedToLoadTimeout", "UnknownError"};
    for (const char* name : kNames)
        if (adsErrorCode == name) ads = name;
    return "LoginErrorCode:" + loginErrorCode.name() + "(" +
           std::to_string(loginErrorCode.value()) + ")\nAdsErrorCode:" + ads +
           "\nAdsErrorResponseId:" + adsErrorResponseId;
}

}  // namespace solvane
