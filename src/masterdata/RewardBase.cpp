/*
 * Reads the fields shared by all reward rows and resolves their texts and icon. Values set by code
 * come first, and the keys from the virtual methods serve otherwise, so a derived row changes its
 * texts or picture by overriding just the key.
 */
#include "masterdata/RewardBase.h"

#include "app/ResourceManager.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterText.h"

namespace solvane {

void RewardBase::Read(FieldReader& r) {
    r.Read("key", key);
    r.Read("rewardId", rewardId);
    r.Read("rarityType", rarityType);
    r.Read("rewardType", rewardType);
    r.Read("excludeGeneral", excludeGeneral);
    r.Read("overrideMasterIconKey", overrideMasterIconKey);
}

// An override that is set but empty still wins and gives an empty name; desc follows the same
// rule.
std::string RewardBase::name() const {
    return overrideName ? *overrideName : MasterText::Get(nameKey());
}
std::string RewardBase::desc() const {
    return overrideDesc ? *overrideDesc : MasterText::Get(descKey());
}
std::string RewardBase::GetDesc(int32_t) const {
    return MasterText::Get(descKey());
}

std::string RewardBase::iconKey() const {
    if (overrideIconKey) return *overrideIconKey;
    if (!overrideMasterIconKey.empty()) return overrideMasterIconKey;
    return baseIconKey();
}

engine::SpritePtr RewardBase::iconSprite() const {
    const std::string icon = iconKey();
    if (icon.empty()) {
        engine::Log::ErrorF("reward {} ({}) has an empty icon key", key, rewardId);
        return nullptr;
    }
    // The resource manager may not exist yet or any more, in which case SpriteLoader loads the
    // same key.
    if (ResourceManager* res = Mgr::ResOrNull()) return res->Load<engine::Sprite>(icon);
    return SpriteLoader::Load(icon);
}

}  // namespace solvane
