#include "screens/soldiers/SoldierScreensScene.h"

#include <string>

#include "app/Main.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/Text.h"
#include "screens/soldiers/StatusRadarUI.h"
#include "story/talk/TalkScreens.h"
#include "story/talk/TalkUI.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"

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

const std::vector<SoldierScreenRow> kBarScreen = {
    // name            parent         part      anchor   position     size         colour
    {"BarUI",          "",            P::Group, {0.5f, 0.5f}, {0, 0}, {720, 1280}, kNone},
    {"BarWhiteOut",    "BarUI",       P::Panel, {0.5f, 0.5f}, {0, 0}, {720, 1280}, {1, 1, 1, 0}},
};

// One row per status, top down, in the order the rows are wired below.
constexpr int kRankRows = StatusRadarUI::kCorners;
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
    rankObject->SetActive(false);
    return rank;
}

}  // namespace

SoldierScreenObjects BuildSoldierScreenRows(const std::vector<SoldierScreenRow>& rows,
                                            engine::Transform* root) {
    SoldierScreenObjects built;
    for (const SoldierScreenRow& row : rows) {
        engine::GameObject* parentObject = row.parent.empty() ? nullptr : Find(built, row.parent);
        engine::Transform* parent = parentObject ? parentObject->transform() : root;
        auto* go = engine::GameObject::Create(std::string(row.name), parent);
        hud::AnchoredRect(go, row.anchor, row.position, row.size);
        switch (row.part) {
            case P::Panel: {
                auto* image = go->AddComponent<engine::Image>();
                image->SetColor(row.colour);
                image->SetRaycastTarget(false);
                break;
            }
            case P::Text: {
                auto* text = go->AddComponent<engine::Text>();
                text->SetFontSize(22);
                text->SetColor(row.colour);
                text->SetAlignment(engine::TextAnchor::MiddleLeft);
                text->SetRaycastTarget(false);
                break;
            }
            case P::Radar: {
                auto* chart = go->AddComponent<engine::RadarChart>();
                chart->SetColor(row.colour);
                chart->SetRaycastTarget(false);
                break;
            }
            case P::Group:
                break;
        }
        built[row.name] = go;
    }
    return built;
}

const std::vector<SoldierScreenRow>& BarScreenLayout() { return kBarScreen; }
const std::vector<SoldierScreenRow>& StatusRadarLayout() { return kStatusRadar; }
const std::vector<engine::Color>& StatusRadarRankColours() { return kRankColours; }

StatusRadarUI* BuildStatusRadarUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kStatusRadar, parent);
    engine::GameObject* root = Find(objects, "StatusRadar");
    if (!root) return nullptr;
    auto* radar = root->AddComponent<StatusRadarUI>();
    if (engine::GameObject* chart = Find(objects, "RadarChart"))
        radar->chartController = chart->GetComponent<engine::RadarChart>();
    if (engine::GameObject* rank = Find(objects, "TotalRank")) {
        radar->totalRankIcon = rank->AddComponent<EvalRankIconUI>();
        radar->totalRankIcon->icon = rank->GetComponent<engine::Image>();
    }
    if (engine::GameObject* score = Find(objects, "TotalScore"))
        radar->totalScoreText = score->GetComponent<engine::Text>();
    radar->rankColors = kRankColours;
    radar->valueCellRoot = Find(objects, "ValueCells");
    if (engine::GameObject* cells = radar->valueCellRoot) {
        BattleStatusRankUI** rows[kRankRows] = {
            &radar->atkRank,      &radar->hpRank,        &radar->walkSpdRank,
            &radar->secsPerRank,  &radar->knockBackRank, &radar->weightRank,
            &radar->atkRangeRank, &radar->staminaRank,   &radar->costRank,
            &radar->multipleRank,
        };
        for (int i = 0; i < kRankRows; ++i) *rows[i] = MakeRankRow(cells, i);
    }
    radar->Setup();
    radar->UpdateEmpty();
    return radar;
}

void BuildTalkStatusRadar(Main* main) {
    (void)main;
    auto* screens =
        HudRoot::Exists() ? dynamic_cast<TalkScreens*>(HudRoot::Instance()->talkScreens) : nullptr;
    if (!screens || !screens->barTalk || !screens->barTalk->statusUI) return;
    BarTalkStatusUI* status = screens->barTalk->statusUI;
    // Under the status panel, so it shows and hides with it.
    status->radarUI = BuildStatusRadarUI(status->transform());
}

}  // namespace solvane
