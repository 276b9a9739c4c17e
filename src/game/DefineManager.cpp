#include "app/DefineManager.h"

#include <array>
#include <string>
#include <string_view>

#include "app/ResourceManager.h"
#include "foundation/Mgr.h"

namespace solvane {

namespace {
engine::SpritePtr AtOrFirst(const std::vector<engine::SpritePtr>& sprites, int index) {
    if (sprites.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(sprites.size())) return sprites.front();
    return sprites[static_cast<std::size_t>(index)];
}
}  // namespace

void DefineManager::LoadRaritySprites() {
    ResourceManager* res = Mgr::ResOrNull();
    if (!res) return;
    itemIconFrames.clear();
    starSprites.clear();
    starRefineSprites.clear();
    for (int i = 0; i <= 5; ++i) {
        itemIconFrames.push_back(res->Load<engine::Sprite>("ui/item-frame-" + std::to_string(i)));
        starSprites.push_back(res->Load<engine::Sprite>("ui/star-" + std::to_string(i)));
        // The stars that pop in on the welcome of a new soldier are the same pictures.
        starRefineSprites.push_back(starSprites.back());
    }
    // The shop cards' backgrounds by panel grade.
    shopPanelGrade2Sprites.clear();
    for (int i = 0; i <= 2; ++i)
        shopPanelGrade2Sprites.push_back(
            res->Load<engine::Sprite>("shop/card-grade-" + std::to_string(i)));
}

void DefineManager::LoadIconSprites() {
    ResourceManager* res = Mgr::ResOrNull();
    if (!res) return;
    // In the order of each enumeration's values; a picture that fails to load leaves its entry
    // empty (the manager logs it) and its neighbours where they are.
    static constexpr std::array<std::string_view, 10> kRanks{"g", "f", "e", "d",  "c",
                                                             "b", "a", "s", "ss", "sss"};
    static constexpr std::array<std::string_view, 11> kStatuses{
        "hp",        "atk",    "walkspd", "attackrange", "multiplerange", "attackspd",
        "knockback", "weight", "stamina", "basecost",    "growspeed"};
    // Indexed by the kind's bit: soldier, archer, sorcerer.
    static constexpr std::array<std::string_view, 3> kFighters{"soldier", "archer", "sorcerer"};
    // Only the old soldier and the genius carry a mark; ordinary and rare soldiers none.
    static constexpr std::array<std::string_view, 4> kHumanTypes{"", "", "old-soldier", "genius"};
    const auto load = [res](std::vector<engine::SpritePtr>& sprites, std::string_view folder,
                            std::string_view prefix, const auto& names) {
        sprites.clear();
        for (std::string_view name : names)
            sprites.push_back(name.empty() ? nullptr
                                           : res->Load<engine::Sprite>(std::string(folder) +
                                                                       std::string(prefix) +
                                                                       std::string(name)));
    };
    load(evalRankType2Sprites, "ui/rank/", "", kRanks);
    load(evalRankType2BarSprites, "ui/rank/", "bar-", kRanks);
    load(battleStatusType2Sprites, "ui/battle-status/", "", kStatuses);
    load(figherType2Sprites, "ui/fighter/", "", kFighters);
    load(humanType2Sprites, "ui/human-type/", "", kHumanTypes);
}

engine::SpritePtr DefineManager::GetEvalRankType(EvalRankType type) const {
    return AtOrFirst(evalRankType2Sprites, static_cast<int>(type));
}
engine::SpritePtr DefineManager::GetEvalRankBarSprite(EvalRankType type) const {
    return AtOrFirst(evalRankType2BarSprites, static_cast<int>(type));
}
engine::SpritePtr DefineManager::GetBattleStatusSprite(BattleStatusType type) const {
    return AtOrFirst(battleStatusType2Sprites, static_cast<int>(type));
}
engine::SpritePtr DefineManager::GetShopGradeSprite(ShopPanelGradeType type) const {
    return AtOrFirst(shopPanelGrade2Sprites, static_cast<int>(type));
}
engine::SpritePtr DefineManager::GetFighterType(FighterType type) const {
    return AtOrFirst(figherType2Sprites, FighterExtensions::ToIndex(type));
}
engine::Template DefineManager::GetRankingBadgeTemplate(RankingType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(rankingBadgeTemplates.size())) return {};
    return rankingBadgeTemplates[static_cast<std::size_t>(index)];
}

}  // namespace solvane
