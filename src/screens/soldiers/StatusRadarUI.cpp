/*
 * Builds the status radar from its layout table and switches it between a soldier's form and the
 * empty one. Both updates first stop whatever is still animating, then set the total and the rank
 * rows at once; the chart's shape follows through tweens for a soldier, or through a delayed call
 * for the empty form. Values drawn on the chart are also recorded in preRadarValue, which is where
 * the next animation starts. The callbacks hold weak references, so one that fires after its
 * target is gone does nothing.
 */
#include "screens/soldiers/StatusRadarUI.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/tween/TweenMath.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/Text.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "soldiers/UniqueRecruitLogic.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

constexpr engine::Vector2 TopLeft{0, 1}, Left{0, 0.5f}, Right{1, 0.5f}, Bottom{0.5f, 0};

constexpr engine::Color kRadarBack{0.1f, 0.1f, 0.15f, 0.9f};
constexpr engine::Color kRing{0.22f, 0.24f, 0.32f, 1};
constexpr engine::Color kText{1, 1, 1, 1};
constexpr engine::Color kIcon{1, 1, 1, 1};
constexpr engine::Color kNone{0, 0, 0, 0};

using P = SoldierScreenPart;

// clang-format off
const std::vector<SoldierScreenRow> kStatusRadar = {
    // name            parent         part      anchor   position     size         colour
    {"StatusRadar",    "",            P::Panel, Bottom,  {0, -130},   {300, 260},  kRadarBack},
    {"RadarBack",      "StatusRadar", P::Panel, Left,    {8, -14},    {150, 150},  kRing},
    {"RadarChart",     "RadarBack",   P::Radar, {0.5f, 0.5f}, {0, 0}, {150, 150},  kIcon},
    {"TotalRank",      "StatusRadar", P::Panel, TopLeft, {10, -8},    {40, 40},    kIcon},
    {"TotalScore",     "StatusRadar", P::Text,  TopLeft, {56, -8},    {230, 40},   kText},
    {"ValueCells",     "StatusRadar", P::Group, Right,   {-8, -20},   {130, 210},  kNone},
};

// One row per status, top down, in the order the rows are wired below.
constexpr int kRankRows = StatusRadarUI::kCorners;
// Ten rows of 21 fill the 210 height of ValueCells exactly; change the two together.
constexpr float kRankRowHeight = 21;

// G, F, E, D, C, B, A, S, SS, SSS: cold for the low ranks, warm for the high.
const std::vector<engine::Color> kRankColours = {
    {0.55f, 0.6f, 0.65f, 0.85f}, {0.45f, 0.65f, 0.75f, 0.85f}, {0.35f, 0.7f, 0.6f, 0.85f},
    {0.45f, 0.75f, 0.4f, 0.85f}, {0.7f, 0.8f, 0.3f, 0.85f},    {0.9f, 0.75f, 0.25f, 0.85f},
    {0.95f, 0.55f, 0.2f, 0.85f}, {0.95f, 0.35f, 0.25f, 0.85f}, {0.9f, 0.3f, 0.55f, 0.85f},
    {0.75f, 0.35f, 0.9f, 0.85f},
};
// clang-format on

engine::GameObject* Find(const SoldierScreenObjects& objects, std::string_view name) {
    auto it = objects.find(name);
    return it == objects.end() ? nullptr : it->second;
}

// Rows hang from the top left corner of the cells, so their offsets run downwards: index 0 sits at
// 0, index 3 at -63, index 9 at -189. The caller wires the returned row to its status.
BattleStatusRankUI* MakeRankRow(engine::GameObject* cells, int index) {
    auto* row = engine::GameObject::Create("Rank" + std::to_string(index), cells->transform());
    hud::AnchoredRect(row, TopLeft, {0, -kRankRowHeight * static_cast<float>(index)},
                      {130, kRankRowHeight});
    auto* rank = row->AddComponent<BattleStatusRankUI>();
    auto* icon = engine::GameObject::Create("Icon", row->transform());
    hud::AnchoredRect(icon, Left, {0, 0}, {19, 19});
    rank->icon = icon->AddComponent<engine::Image>();
    rank->icon->SetRaycastTarget(false);
    auto* rankObject = engine::GameObject::Create("Rank", row->transform());
    hud::AnchoredRect(rankObject, Left, {26, 0}, {40, 19});
    rank->rankIcon = rankObject->AddComponent<EvalRankIconUI>();
    rank->rankIcon->icon = rankObject->AddComponent<engine::Image>();
    rank->rankIcon->icon->SetRaycastTarget(false);
    // No rank has been given to this image yet, so its object starts switched off.
    rankObject->SetActive(false);
    return rank;
}

}  // namespace

// The position in this array is the corner's index in the chart and in currentRadarValue,
// preRadarValue and animTweens. The rank rows are laid out in another order, so they are matched
// by status type and not by this index.
const std::array<BattleStatusType, StatusRadarUI::kCorners> StatusRadarUI::BattleStatusTypes = {
    BattleStatusType::KnockBack, BattleStatusType::MultipleRange, BattleStatusType::AttackRange,
    BattleStatusType::BaseCost,  BattleStatusType::Stamina,       BattleStatusType::Weight,
    BattleStatusType::AttackSpd, BattleStatusType::WalkSpd,       BattleStatusType::Atk,
    BattleStatusType::Hp,
};

namespace {

// A score written with no decimals, halves away from zero.
std::string ScoreText(float score) {
    // A score that is not finite is written as 0, because casting it to an integer would be
    // undefined. Otherwise 12.5 becomes 13 and -12.5 becomes -13.
    const double rounded = std::isfinite(score) ? std::round(static_cast<double>(score)) : 0.0;
    return hud::LocalizedFormat("unique-soldier-total-score",
                                {std::to_string(static_cast<long long>(rounded))});
}

}  // namespace

// Running tweens are stopped first, because the handles to them are replaced below and could no
// longer be used to kill them. Calling this again also sets the recorded corners back to 0, so the
// next soldier's shape grows from there and not from the one on screen.
void StatusRadarUI::Setup() {
    KillAnimation();
    if (engine::RadarChart* chart = chartController) {
        chart->SetShape(1, kCorners);
        chart->Redraw();
        // Corner 0 sits one and a half corners left of the top, so the chart stands on two
        // corners rather than on a point.
        const float turn = -(360.0f / static_cast<float>(kCorners)) * 1.5f;
        // With ten corners one step is 36 degrees, so the turn is -54.
        chart->transform()->SetLocalEulerAngles({0, 0, turn});
    }
    // The size of this array doubles as the sign that set-up has run: both updates call Setup when
    // it is not kCorners, and SetEmptyValue then does nothing.
    currentRadarValue.assign(kCorners, 0.0f);
    preRadarValue.assign(kCorners, 0.0f);
    animTweens.assign(kCorners, engine::Tween());
    // Rows take detailUI as it stands now, so it has to be assigned before this call to be passed
    // on. Rows that were not wired are skipped.
    for (BattleStatusRankUI* row : {atkRank, hpRank, walkSpdRank, secsPerRank, knockBackRank,
                                    weightRank, atkRangeRank, multipleRank, staminaRank, costRank})
        if (row) row->Setup(detailUI);
}

// Until rankColors is filled, every rank comes out white.
engine::Color StatusRadarUI::ColorOf(EvalRankType rank) const {
    const int index = static_cast<int>(rank);
    if (index >= 0 && static_cast<std::size_t>(index) < rankColors.size())
        return rankColors[static_cast<std::size_t>(index)];
    return engine::Color::white();
}

void StatusRadarUI::UpdateUI(const UniqueSoldierData& data) {
    if (currentRadarValue.size() != kCorners) Setup();
    // Must come before the new tweens start. An old tween would otherwise go on writing to the
    // same corner as its successor, and an empty form still waiting for its delayed call would
    // overwrite the soldier's shape.
    KillAnimation();

    const auto [rank, score] = UniqueRecruitLogic::EvaluateUniqueStatus(data);
    if (totalRankIcon) totalRankIcon->UpdateUI(rank);
    hud::SetText(totalScoreText, ScoreText(score));

    const UniqueStatusData& status = data.uniqueStatus;
    const UniquePlayerParamMaster* master = data.Master();
    // Without a master the target type is unknown, and the status keeps its own rank.
    const bool singleTarget = master && master->attackTargetType == AttackTargetType::Single;
    const struct {
        BattleStatusRankUI* row;
        BattleStatusType type;
    } rows[] = {
        {atkRank, BattleStatusType::Atk},
        {hpRank, BattleStatusType::Hp},
        {walkSpdRank, BattleStatusType::WalkSpd},
        {secsPerRank, BattleStatusType::AttackSpd},
        {knockBackRank, BattleStatusType::KnockBack},
        {weightRank, BattleStatusType::Weight},
        {atkRangeRank, BattleStatusType::AttackRange},
        {staminaRank, BattleStatusType::Stamina},
        {costRank, BattleStatusType::BaseCost},
        {multipleRank, BattleStatusType::MultipleRange},
    };
    for (const auto& r : rows) {
        if (!r.row) continue;
        // A soldier that hits one target at a time has no use for a wide reach.
        const EvalRankType shown = r.type == BattleStatusType::MultipleRange && singleTarget
                                       ? EvalRankType::F
                                       : status.GetRank(r.type);
        // Only the row shows the replaced rank. The MultipleRange corner of the chart below is
        // still drawn from the status's own level.
        r.row->UpdateUI(r.type, shown);
    }

    engine::WeakRef<StatusRadarUI> self = this;
    for (int i = 0; i < kCorners; ++i) {
        const auto at = static_cast<std::size_t>(i);
        float level = status.GetTotalLevel(BattleStatusTypes[at]);
        // Broken or negative levels count as 0, which keeps the corner on the centre ring and a
        // bad number out of the tween.
        if (!std::isfinite(level) || level < 0) level = 0;
        // Level 0 gives 0.2, level 50 gives 0.7 and level 80 gives 1.0.
        const float target = level / 100.0f + kCentreRing;
        // currentRadarValue holds where a corner is going, preRadarValue what was last drawn
        // there. If a move from 0.2 to 0.8 is stopped at 0.5, the next one starts at 0.5.
        currentRadarValue[at] = target;
        float start = preRadarValue[at];
        // The start is captured by value because preRadarValue changes with each step of this very
        // tween.
        animTweens[at] = engine::Tweens::To<float>([start] { return start; },
                                                   [self, i](float v) {
                                                       StatusRadarUI* owner = self.get();
                                                       if (owner && owner->chartController)
                                                           owner->UpdateRadarGraph(
                                                               *owner->chartController, i, v);
                                                   },
                                                   target, kAnimSeconds);
    }

    targetColor_ = ColorOf(rank);
    if (engine::RadarChart* chart = chartController) {
        engine::WeakRef<engine::RadarChart> weakChart = chart;
        // The start colour is read from the chart itself, so a change stopped halfway carries on
        // from the colour on screen.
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

// The rows, the score and the colour change at once; only the shape waits for the delayed call.
// Until that runs, the chart keeps the corners it last drew.
void StatusRadarUI::UpdateEmpty() {
    if (currentRadarValue.size() != kCorners) Setup();
    KillAnimation();
    if (totalRankIcon) totalRankIcon->UpdateUI(EvalRankType::None);
    hud::SetText(totalScoreText, ScoreText(0));
    for (std::size_t i = 0; i < BattleStatusTypes.size(); ++i) {
        const BattleStatusType type = BattleStatusTypes[i];
        BattleStatusRankUI* row = nullptr;
        // Finds the row that belongs to the corner's status. A type without a case leaves the row
        // null, and it is skipped below.
        switch (type) {
            case BattleStatusType::Atk:
                row = atkRank;
                break;
            case BattleStatusType::Hp:
                row = hpRank;
                break;
            case BattleStatusType::WalkSpd:
                row = walkSpdRank;
                break;
            case BattleStatusType::AttackSpd:
                row = secsPerRank;
                break;
            case BattleStatusType::KnockBack:
                row = knockBackRank;
                break;
            case BattleStatusType::Weight:
                row = weightRank;
                break;
            case BattleStatusType::AttackRange:
                row = atkRangeRank;
                break;
            case BattleStatusType::MultipleRange:
                row = multipleRank;
                break;
            case BattleStatusType::Stamina:
                row = staminaRank;
                break;
            case BattleStatusType::BaseCost:
                row = costRank;
                break;
            default:
                break;
        }
        if (row) row->UpdateEmpty(type);
    }
    targetColor_ = ColorOf(EvalRankType::G);
    // Set directly, which holds because KillAnimation above has ended any colour tween that would
    // write over it.
    if (chartController) chartController->SetColor(targetColor_);
    // On the next tween update, whatever the time scale.
    engine::WeakRef<StatusRadarUI> self = this;
    // The handle is kept so that KillAnimation can cancel the call. A soldier shown before it
    // fires therefore never passes through the empty shape: straight after Setup its corners grow
    // from 0, not from 0.2.
    emptyCall_ = engine::Tweens::DelayedCall(
        0.0f,
        [self] {
            if (StatusRadarUI* owner = self.get()) owner->SetEmptyValue();
        },
        true);
}

void StatusRadarUI::KillAnimation() {
    // Until the first soldier is shown these are default tweens with nothing behind them, so
    // IsActive is asked before anything else. Recorded corner values are left alone, which lets
    // the next animation pick up from them.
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
            // With no chart nothing is drawn, but the record must still move to the ring for the
            // next animation to start there.
            preRadarValue[static_cast<std::size_t>(i)] = kCentreRing;
        }
    }
}

// An index outside preRadarValue is not recorded.
void StatusRadarUI::UpdateRadarGraph(engine::RadarChart& chart, int index, float value) {
    chart.SetValue(0, index, value);
    chart.Redraw();
    if (index >= 0 && static_cast<std::size_t>(index) < preRadarValue.size())
        preRadarValue[static_cast<std::size_t>(index)] = value;
}

// Refers to the constant table itself; a radar keeps its own copy in rankColors.
const std::vector<engine::Color>& StatusRadarRankColours() {
    return kRankColours;
}

// Returns null only when the table's root object is missing. Other objects that are not found
// leave their pointers null, which the updates check for.
StatusRadarUI* BuildStatusRadarUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kStatusRadar, parent);
    engine::GameObject* root = Find(objects, "StatusRadar");
    if (!root) return nullptr;
    auto* radar = root->AddComponent<StatusRadarUI>();
    if (engine::GameObject* chart = Find(objects, "RadarChart"))
        radar->chartController = chart->GetComponent<engine::RadarChart>();
    if (engine::GameObject* rank = Find(objects, "TotalRank")) {
        // The table has already given this object its image, so only the rank component is added
        // and pointed at it.
        radar->totalRankIcon = rank->AddComponent<EvalRankIconUI>();
        radar->totalRankIcon->icon = rank->GetComponent<engine::Image>();
    }
    if (engine::GameObject* score = Find(objects, "TotalScore"))
        radar->totalScoreText = score->GetComponent<engine::Text>();
    radar->rankColors = kRankColours;
    radar->valueCellRoot = Find(objects, "ValueCells");
    if (engine::GameObject* cells = radar->valueCellRoot) {
        // The order here is the order on screen, from atkRank at the top to multipleRank at the
        // bottom. Pointers to the members are listed so that the loop can fill them in.
        BattleStatusRankUI** rows[kRankRows] = {
            &radar->atkRank,       &radar->hpRank,       &radar->walkSpdRank,  &radar->secsPerRank,
            &radar->knockBackRank, &radar->weightRank,   &radar->atkRangeRank, &radar->staminaRank,
            &radar->costRank,      &radar->multipleRank,
        };
        for (int i = 0; i < kRankRows; ++i) *rows[i] = MakeRankRow(cells, i);
    }
    // Wiring has to be finished by this point: Setup prepares the chart and the rows it finds, and
    // UpdateEmpty takes the G colour from rankColors, which would be white if the table were not
    // copied yet.
    radar->Setup();
    radar->UpdateEmpty();
    return radar;
}

}  // namespace solvane
