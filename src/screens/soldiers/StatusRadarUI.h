#pragma once
// A unique soldier's ten battle statuses at a glance: a radar chart whose corners are the
// statuses' total levels, filled in the colour of the soldier's overall rank, the overall rank
// and score, and one rank row per status. The chart animates from the shape on screen to the
// next soldier's, so switching soldiers mid-animation never jumps.
#include <array>
#include <cstdint>
#include <vector>

#include "app/screens/StatusRadarUI.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/EvalRankType.h"

namespace engine {
class GameObject;
class RadarChart;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class BattleStatusRankUI;
class EvalRankIconUI;
class ParameterDetailUI;

class StatusRadarUI : public engine::Behaviour, public IStatusRadarUI {
public:
    static constexpr int kCorners = 10;
    // The corner order, clockwise from the top.
    static const std::array<BattleStatusType, kCorners> BattleStatusTypes;
    // How long the shape and the colour take to reach a new soldier's.
    static constexpr float kAnimSeconds = 0.3f;
    // The value of every corner of the empty form and the floor of every soldier's.
    static constexpr float kCentreRing = 0.2f;

    // --- scene data ---
    engine::RadarChart* chartController = nullptr;
    engine::GameObject* valueCellRoot = nullptr;
    EvalRankIconUI* totalRankIcon = nullptr;
    engine::Text* totalScoreText = nullptr;
    // Fill colour per overall rank, indexed by the rank's value (G = 0).
    std::vector<engine::Color> rankColors;
    BattleStatusRankUI* atkRank = nullptr;
    BattleStatusRankUI* hpRank = nullptr;
    BattleStatusRankUI* walkSpdRank = nullptr;
    BattleStatusRankUI* secsPerRank = nullptr;
    BattleStatusRankUI* knockBackRank = nullptr;
    BattleStatusRankUI* weightRank = nullptr;
    BattleStatusRankUI* atkRangeRank = nullptr;
    BattleStatusRankUI* multipleRank = nullptr;
    BattleStatusRankUI* staminaRank = nullptr;
    BattleStatusRankUI* costRank = nullptr;
    // The tooltip the rank rows open; none: the rows take no taps.
    ParameterDetailUI* detailUI = nullptr;

    // --- state ---
    std::vector<float> currentRadarValue;
    std::vector<float> preRadarValue;
    std::vector<engine::Tween> animTweens;
    engine::Tween colorTween;

    void Setup() override;
    void UpdateUI(const UniqueSoldierData& data) override;
    void UpdateEmpty();
    void KillAnimation();
    void SetEmptyValue();
    // Draws one corner's value and keeps it as the start of the next animation.
    void UpdateRadarGraph(engine::RadarChart& chart, int index, float value);

    // The colour the chart is heading for (white for a rank outside the table).
    engine::Color targetColor() const { return targetColor_; }

private:
    engine::Color ColorOf(EvalRankType rank) const;
    engine::Color targetColor_ = engine::Color::white();
    engine::Tween emptyCall_;
};

// Its fill colour per overall rank (G first), scene data of the radar's layout.
const std::vector<engine::Color>& StatusRadarRankColours();

// Builds a status radar under `parent` from its layout table, set up and in its empty form.
StatusRadarUI* BuildStatusRadarUI(engine::Transform* parent);

}  // namespace solvane
