/*
 * Resolves localized text by asking one provider per call: the source registered through SetSource
 * when there is one, otherwise the localization manager from Mgr::LocalOrNull. The provider is
 * looked up afresh on each call, so a change of source takes effect on the next one. With neither
 * present, lookups give empty text, the caller's default or false.
 */
#include "masterdata/MasterText.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"

namespace solvane {
namespace {
const IMasterTextSource* CurrentSource() {
    return engine::Service<const IMasterTextSource>::Find();
}

TemplateArgs ToTemplateArgs(const std::vector<TextArg>& args) {
    TemplateArgs out;
    out.reserve(args.size());
    // Visiting passes each value on in its own type, so a float is not widened to double and keeps
    // its shortest text.
    for (const auto& a : args) std::visit([&](const auto& v) { out.emplace_back(v); }, a);
    return out;
}
}  // namespace

std::string MasterText::Get(std::string_view key) {
    std::string text;
    // A key the source lacks ends here: the manager is not tried as a second choice, even if it
    // has the key.
    if (const auto* source = CurrentSource())
        return source->TryGet(key, text) ? text : std::string();
    if (const auto* local = Mgr::LocalOrNull()) return local->Get(key);
    return {};
}

std::string MasterText::Get(std::string_view key, std::string_view defaultVal) {
    std::string text;
    if (const auto* source = CurrentSource())
        return source->TryGet(key, text) ? text : std::string(defaultVal);
    if (const auto* local = Mgr::LocalOrNull()) return local->Get(key, defaultVal);
    return std::string(defaultVal);
}

bool MasterText::ContainsKey(std::string_view key) {
    std::string text;
    if (const auto* source = CurrentSource()) return source->TryGet(key, text);
    if (const auto* local = Mgr::LocalOrNull()) return local->ContainsKey(key);
    return false;
}

std::string MasterText::Format(std::string_view key, const std::vector<TextArg>& args) {
    // The source formats outside the try below, so anything it throws reaches the caller.
    if (const auto* source = CurrentSource()) return source->Format(key, args);
    const auto* local = Mgr::LocalOrNull();
    if (!local) return {};
    try {
        return local->Format(key, ToTemplateArgs(args));
    } catch (const std::exception& e) {
        // A text whose placeholders do not fit its arguments shows as empty, never stops the game.
        engine::Log::Error("localized text \"" + std::string(key) +
                           "\" does not format: " + e.what());
        return {};
    }
}

void MasterText::SetSource(const IMasterTextSource* source) {
    engine::Service<const IMasterTextSource>::Set(source);
}
const IMasterTextSource* MasterText::Source() {
    return CurrentSource();
}

}  // namespace solvane
