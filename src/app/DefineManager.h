#pragma once
// The editor-set definitions: colours, sprites by enumeration value (the first sprite for a
// value outside its array), templates and the ids of the two local notifications.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/world/Sprite.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/EvalRankType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/RankingType.h"
#include "masterdata/types/ShopPanelGradeType.h"

namespace solvane {

class DefineManager {
public:
    static constexpr std::int32_t ReturnBonusNotificationId = 1000;
    static constexpr std::int32_t FreeRecruitNotificationId = 1001;

    // The item icons' frames and the rarity stars, one per rarity, from the art
    // ("ui/item-frame-<n>", "ui/star-<n>").
    void LoadRaritySprites();
    // The rank badges and gauge fills ("ui/rank/<rank>", "ui/rank/bar-<rank>"), the battle
    // status marks ("ui/battle-status/<status>"), the fighter kinds' ("ui/fighter/<kind>") and
    // the old soldier's and genius's ("ui/human-type/<type>").
    void LoadIconSprites();

    engine::SpritePtr GetEvalRankType(EvalRankType type) const;
    engine::SpritePtr GetEvalRankBarSprite(EvalRankType type) const;
    engine::SpritePtr GetBattleStatusSprite(BattleStatusType type) const;
    engine::SpritePtr GetShopGradeSprite(ShopPanelGradeType type) const;
    engine::SpritePtr GetFighterType(FighterType type) const;
    engine::SpritePtr GetSortieIcon() const { return sortieIcon; }
    // No fallback: a type outside the list gives an invalid template.
    engine::Template GetRankingBadgeTemplate(RankingType type) const;

    engine::Color whiteColor, denabledColor, upColor, downColor;
    std::vector<engine::SpritePtr> itemIconFrames, starSprites, starRefineSprites,
        shopPanelGrade2Sprites, evalRankType2Sprites, evalRankType2BarSprites,
        battleStatusType2Sprites, figherType2Sprites, humanType2Sprites;
    engine::SpritePtr sortieIcon;
    std::vector<engine::Template> rankingBadgeTemplates;
    engine::Template errorWithInquiryTemplate;
};

}  // namespace solvane
