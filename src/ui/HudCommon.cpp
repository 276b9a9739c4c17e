/*
 * Gives the HUD's parts one way to reach the player record, localized texts and anchored
 * rectangles. The managers are looked up on each call and may be absent: the record is then null
 * and a plain text is its key.
 */
#include "ui/HudCommon.h"

#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane::hud {

PlayData* CurrentPlay() {
    SaveManager* save = Mgr::SaveOrNull();
    // Record is asked only for a slot that is filled; the cast gives null when the record there
    // has another type.
    if (!save || !save->HasRecord(SaveRecordSlot::play)) return nullptr;
    return dynamic_cast<PlayData*>(&save->Record(SaveRecordSlot::play));
}

std::string Localized(std::string_view key) {
    LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : std::string(key);
}

std::string LocalizedFormat(std::string_view key, const TemplateArgs& args) {
    LocalizationManager* local = Mgr::LocalOrNull();
    if (local) return local->Format(key, args);
    return TextTemplate::Format(key, args);
}

bool HasLocalized(std::string_view key) {
    LocalizationManager* local = Mgr::LocalOrNull();
    return local && local->ContainsKey(key);
}

engine::RectTransform* AnchoredRect(engine::GameObject* go, engine::Vector2 anchor,
                                    engine::Vector2 at, engine::Vector2 size) {
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Equal anchors make the size delta the real size. With anchor {1, 1} and `at` {-10, -10} the
    // rectangle sits 10 in from the parent's top right corner.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

}  // namespace solvane::hud
