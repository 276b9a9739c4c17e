#include "screens/soldiers/StatusRadarUI.h"

#include <cmath>
#include <string>

#include "engine/tween/TweenMath.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/Text.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/UniqueSoldierData.h"
#include "soldiers/UniqueRecruitLogic.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"

namespace solvane {

const std::array<BattleStatusType, StatusRadarUI::kCorners> StatusRadarUI::BattleStatusTypes = {
    BattleStatusType::KnockBack, BattleStatusType::MultipleRange, BattleStatusType::AttackRange,
    BattleStatusType::BaseCost,  BattleStatusType::Stamina,       BattleStatusType::Weight,
    BattleStatusType::AttackSpd, BattleStatusType::WalkSpd,       BattleStatusType::Atk,
    BattleStatusType::Hp,
};

namespace {

// A score written with no decimals, halves away from zero.
std::string ScoreText(float score) {
    const double rounded = std::isfinite(score) ? std::round(static_cast<double>(score)) : 0.0;
    return hud::LocalizedFormat("unique-soldier-total-score",
                                {std::to_string(static_cast<long long>(rounded))});
}

}  // namespace

void StatusRadarUI::Setup() {
    KillAnimation();
    if (engine::RadarChart* chart = chartController) {
        chart->SetShape(1, kCorners);
        chart->Redraw();
        // Corner 0 sits one and a half corners left of the top, so the chart stands on two
        // corners rather than on a point.
        const float turn = -(360.0f / static_cast<float>(kCorners)) * 1.5f;
        chart->transform()->SetLocalEulerAngles({0, 0, turn});
    }
    currentRadarValue.assign(kCorners, 0.0f);
    preRadarValue.assign(kCorners, 0.0f);
    animTweens.assign(kCorners, engine::Tween());
    for (BattleStatusRankUI* row : {atkRank, hpRank, walkSpdRank, secsPerRank, knockBackRank,
                                    weightRank, atkRangeRank, multipleRank, staminaRank, costRank})
        if (row) row->Setup(detailUI);
}

engine::Color StatusRadarUI::ColorOf(EvalRankType rank) const {
    const int index = static_cast<int>(rank);
    if (index >= 0 && static_cast<std::size_t>(index) < rankColors.size())
        return rankColors[static_cast<std::size_t>(index)];
    return engine::Color::white();
}

void StatusRadarUI::UpdateUI(const UniqueSoldierData& data) {
    if (currentRadarValue.size() != kCorners) Setup();
    KillAnimation();

    const auto [rank, score] = UniqueRecruitLogic::EvaluateUniqueStatus(data);
    if (totalRankIcon) totalRankIcon->UpdateUI(rank);
    hud::SetText(totalScoreText, ScoreText(score));

    const UniqueStatusData& status = data.uniqueStatus;
    const UniquePlayerParamMaster* master = data.Master();
    const bool singleTarget = master && master->attackTargetType == AttackTargetType::Single;
    const struct {
        BattleStatusRankUI* row;
        BattleStatusType type;
    } rows[] = {
        {atkRank, BattleStatusType::Atk},           {hpRank, BattleStatusType::Hp},
        {walkSpdRank, BattleStatusType::WalkSpd},   {secsPerRank, BattleStatusType::AttackSpd},
        {knockBackRank, BattleStatusType::KnockBack}, {weightRank, BattleStatusType::Weight},
        {atkRangeRank, BattleStatusType::AttackRange}, {staminaRank, BattleStatusType::Stamina},
        {costRank, BattleStatusType::BaseCost},     {multipleRank, BattleStatusType::MultipleRange},
    };
    for (const auto& r : rows) {
        if (!r.row) continue;
        // A soldier that hits one target at a time has no use for a wide reach.
        const EvalRankType shown = r.type == BattleStatusType::MultipleRange && singleTarget
                                       ? EvalRankType::F
                                       : status.GetRank(r.type);
        r.row->UpdateUI(r.type, shown);
    }

    engine::WeakRef<StatusRadarUI> self = this;
    for (int i = 0; i < kCorners; ++i) {
        const auto at = static_cast<std::size_t>(i);
        float level = status.GetTotalLevel(BattleStatusTypes[at]);
        if (!std::isfinite(level) || level < 0) level = 0;
        const float target = level / 100.0f + kCentreRing;
        currentRadarValue[at] = target;
        float start = preRadarValue[at];
        animTweens[at] = engine::Tweens::To<float>(
            [start] { return start; },
            [self, i](float v) {
                StatusRadarUI* owner = self.get();
                if (owner && owner->chartController)
                    owner->UpdateRadarGraph(*owner->chartController, i, v);
            },
            target, kAnimSeconds);
    }

    targetColor_ = ColorOf(rank);
    if (engine::RadarChart* chart = chartController) {
        engine::WeakRef<engine::RadarChart> weakChart = chart;
        colorTween = engine::Tweens::To<engine::Color>(
            [weakChart] {
                engine::RadarChart* c = weakChart.get();
                return c ? c->color() : engine::Color::white();
            },
            [weakChart](engine::Color c) {
                if (engine::RadarChart* target = weakChart.get()) target->SetColor(c);
            },
            targetColor_, kAnimSeconds);
    }
}

void StatusRadarUI::UpdateEmpty() {
    if (currentRadarValue.size() != kCorners) Setup();
    KillAnimation();
    if (totalRankIcon) totalRankIcon->UpdateUI(EvalRankType::None);
    hud::SetText(totalScoreText, ScoreText(0));
    for (std::size_t i = 0; i < BattleStatusTypes.size(); ++i) {
        const BattleStatusType type = BattleStatusTypes[i];
        BattleStatusRankUI* row = nullptr;
        switch (type) {
            case BattleStatusType::Atk: row = atkRank; break;
            case BattleStatusType::Hp: row = hpRank; break;
            case BattleStatusType::WalkSpd: row = walkSpdRank; break;
            case BattleStatusType::AttackSpd: row = secsPerRank; break;
            case BattleStatusType::KnockBack: row = knockBackRank; break;
            case BattleStatusType::Weight: row = weightRank; break;
            case BattleStatusType::AttackRange: row = atkRangeRank; break;
            case BattleStatusType::MultipleRange: row = multipleRank; break;
            case BattleStatusType::Stamina: row = staminaRank; break;
            case BattleStatusType::BaseCost: row = costRank; break;
            default: break;
        }
        if (row) row->UpdateEmpty(type);
    }
    targetColor_ = ColorOf(EvalRankType::G);
    if (chartController) chartController->SetColor(targetColor_);
    // On the next tween update, whatever the time scale.
    engine::WeakRef<StatusRadarUI> self = this;
    emptyCall_ = engine::Tweens::DelayedCall(
        0.0f,
        [self] {
            if (StatusRadarUI* owner = self.get()) owner->SetEmptyValue();
        },
        true);
}

void StatusRadarUI::KillAnimation() {
    for (engine::Tween& tween : animTweens)
        if (tween.IsActive() && tween.IsPlaying()) tween.Kill();
    if (colorTween.IsActive()) colorTween.Kill();
    if (emptyCall_.IsActive()) emptyCall_.Kill();
}

void StatusRadarUI::SetEmptyValue() {
    if (currentRadarValue.size() != kCorners) return;
    for (int i = 0; i < kCorners; ++i) {
        currentRadarValue[static_cast<std::size_t>(i)] = kCentreRing;
        if (chartController) {
            chartController->SetValue(0, i, kCentreRing);
            UpdateRadarGraph(*chartController, i, kCentreRing);
        } else {
            preRadarValue[static_cast<std::size_t>(i)] = kCentreRing;
        }
    }
}

void StatusRadarUI::UpdateRadarGraph(engine::RadarChart& chart, int index, float value) {
    chart.SetValue(0, index, value);
    chart.Redraw();
    if (index >= 0 && static_cast<std::size_t>(index) < preRadarValue.size())
        preRadarValue[static_cast<std::size_t>(index)] = value;
}

}  // namespace solvane
