#include "app/DefineManager.h"

#include <string>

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
