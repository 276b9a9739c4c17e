#include "screens/menu/TimeAttackResultUI.h"

#include <cmath>
#include <string>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneStringUtils.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "masterdata/types/EnumInfo.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "screens/menu/MenuListRows.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

constexpr int kTimeAttackSortingOrder = 85;
constexpr int kTimeAttackRewardIcons = 6;
constexpr float kTimeAttackRowPitch = 96;

constexpr engine::Color kTimeAttackShade{0, 0, 0, 0.6f};
constexpr engine::Color kTimeAttackBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kTimeAttackRow{0.2f, 0.24f, 0.34f, 1};
constexpr engine::Color kTimeAttackButton{0.3f, 0.45f, 0.7f, 1};
constexpr engine::Color kTimeAttackGold{1, 0.85f, 0.4f, 1};
constexpr engine::Color kTimeAttackRed{1, 0.45f, 0.4f, 1};

engine::GameObject* TimeAttackRect(const std::string& name, engine::Transform* parent,
                                   engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                                   engine::Color colour, bool image = true) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    if (image) {
        auto* picture = go->AddComponent<engine::Image>();
        picture->SetColor(colour);
        picture->SetRaycastTarget(false);
    }
    return go;
}

engine::Text* TimeAttackText(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                             engine::Vector2 size,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    return ListText(name, parent, {0.5f, 1}, at, size, align);
}

void TimeAttackLabel(engine::Text* text, std::string_view key) {
    if (text) text->gameObject()->AddComponent<LocalizedText>()->key = std::string(key);
}

MyButton* TimeAttackButton(const std::string& name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                           std::string_view key) {
    engine::GameObject* go = TimeAttackRect(name, parent, anchor, at, size, kTimeAttackButton);
    MyButton* button = MakeImageButton(go);
    TimeAttackLabel(ListText(name + "Text", go->transform(), {0.5f, 0.5f}, {0, 0},
                             {size.x - 8, size.y * 0.6f}, engine::TextAnchor::MiddleCenter),
                    key);
    return button;
}

ItemIconUI* TimeAttackIcon(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 at,
                           float size) {
    auto* go = engine::Object::Instantiate(ItemIconTemplate(size), parent);
    if (auto* rect = go->GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(anchor);
        rect->SetAnchoredPosition(at);
    }
    return go->GetComponent<ItemIconUI>();
}

std::string Language() {
    LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->usingLangCode() : std::string("en");
}

}  // namespace

// --- rows ----------------------------------------------------------------------------------

void TimeAttackResultRowUI::UpdateUI(const RewardBase& reward, int32_t value) {
    if (iconUI) iconUI->Setup(&reward, std::to_string(value), true);
    hud::SetText(nameText, reward.name());
    if (reward.rewardType == RewardType::Chest) {
        hud::SetText(descText, reward.desc());
    } else {
        const PlayData* play = hud::CurrentPlay();
        hud::SetText(descText, reward.GetDesc(play ? play->NextLevel(reward.rewardId) : 1));
    }
    gameObject()->SetActive(true);
}

void TimeAttackRewardRowUI::UpdateUI(const RewardBase& reward, int32_t value, int32_t depth) {
    hud::SetText(reachText, hud::LocalizedFormat("time-attack-reward-depth", {depth}));
    TimeAttackResultRowUI::UpdateUI(reward, value);
}

// --- the reward table ------------------------------------------------------------------------

void TimeAttackRewardUI::UpdateUI(AcquisitionRouteType routeType) {
    for (TimeAttackRewardRowUI* row : rows)
        if (row) engine::Object::Destroy(row->gameObject());
    rows.clear();
    const MasterManager* master = Mgr::MasterOrNull();
    if (master) {
        for (const TimeAttackRewardMaster& row : master->GetTimeAttackRewardTable(routeType).rows) {
            const RewardBase* reward = master->FindRewardById(row.rewardId);
            TimeAttackRewardRowUI* line = reward && makeRow ? makeRow() : nullptr;
            if (!line) continue;
            if (auto* rect = line->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition(
                    {0, -8 - kTimeAttackRowPitch * static_cast<float>(rows.size())});
            line->UpdateUI(*reward, row.value, row.depth);
            rows.push_back(line);
        }
    }
    if (content)
        if (auto* rect = content->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(
                {rect->sizeDelta().x, 16 + kTimeAttackRowPitch * static_cast<float>(rows.size())});
    if (rowUI) rowUI->gameObject()->SetActive(false);
}

// --- the result ------------------------------------------------------------------------------

std::vector<std::string> TimeAttackResultUI::RankingArgs(int32_t total, int32_t position,
                                                         const std::string& language) {
    // A failed read of the total leaves -1 (or 0): no ranking rather than a negative percentage.
    if (position < 0 || total <= 0) return {"-", "-", "-"};
    const auto top = static_cast<int64_t>(
        std::floor(static_cast<double>(position) / static_cast<double>(total) * 100.0));
    return {std::to_string(top), SolvaneStringUtils::GetOrdinalString(position, language),
            std::to_string(total)};
}

int32_t TimeAttackResultUI::MaxDepthOfCurrentMode() {
    Main* main = engine::Object::FindObjectOfType<Main>();
    IGameMode* mode = main && main->world ? main->world->currentMode : nullptr;
    return mode ? mode->maxDepth() : 0;
}

void TimeAttackResultUI::UpdateUI(const Result& result) {
    shown_ = result;
    isClose = false;
    hud::SetActiveIfDiffers(hardModeLabelText, result.mode == GameModeType::Hard);
    hud::SetText(depthText, hud::LocalizedFormat("time-attack-depth", {result.depth}));
    const std::vector<std::string> args = RankingArgs(result.total, result.position, Language());
    hud::SetText(rankingText, hud::LocalizedFormat("time-attack-ranking", {args[0]}));
    hud::SetText(rankingText2, hud::LocalizedFormat("time-attack-ranking-2", {args[1]}));
    hud::SetText(rankingText3, hud::LocalizedFormat("time-attack-ranking-3", {args[2]}));
    const int32_t maxDepth = MaxDepthOfCurrentMode();
    const bool atMax = maxDepth > 0 && result.depth == maxDepth;
    hud::SetActiveIfDiffers(timeObj, atMax);
    if (atMax) {
        const int64_t ms = std::max<int64_t>(0, result.count);
        hud::SetText(timeText,
                     hud::LocalizedFormat("time_attack_time", {ms / 60000, ms / 1000 % 60}));
    }
    if (rankingBadge)
        rankingBadge->SetSprite(SpriteLoader::Load("ui/ranking/" + EnumNameLower(result.rank)));
    const CachedData* cached = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
    const bool received = cached && cached->dailyData.isRecieveTimeAttackDailyReward;
    hud::SetText(rewardHeaderText, hud::Localized(received ? "time-attack-reward-title-2"
                                                           : "time-attack-reward-title-1"));
    hud::SetActiveIfDiffers(attentionObj, !received);
    std::size_t slot = 0;
    for (const auto& [rewardId, amount] : result.rewards) {
        if (slot >= rewardIcons.size()) break;
        ItemIconUI* icon = rewardIcons[slot++];
        icon->gameObject()->SetActive(true);
        icon->Setup(rewardId, static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX)), true);
    }
    for (; slot < rewardIcons.size(); ++slot) rewardIcons[slot]->gameObject()->SetActive(false);
    if (particle) {
        particle->gameObject()->SetActive(true);
        particle->Play();
    }
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(sound);
}

void TimeAttackResultUI::Show() {
    OverlayUI::Show();
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE("se/applause");
    if (kamifubuki) {
        kamifubuki->gameObject()->SetActive(true);
        kamifubuki->Play();
    }
    std::string line = "TimeAttackResultUI: depth " + std::to_string(shown_.depth) + ", rank " +
                       EnumName(shown_.rank) + ", position " + std::to_string(shown_.position) +
                       " of " + std::to_string(shown_.total);
    for (const auto& [id, amount] : shown_.rewards)
        line += ", " + std::to_string(id) + " x " + std::to_string(amount);
    engine::Log::Info(line);
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "time_attack_result_close", [this] { PressIfShown(closeButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "time_attack_result_help", [this] { PressIfShown(helpButton); }, this);
    // Unanswered (nobody at the window) the result closes by itself, as a run must go on.
    engine::WeakRef<TimeAttackResultUI> self = this;
    unwatched_.Start(
        [self] {
            TimeAttackResultUI* screen = self.get();
            return screen && !screen->IsClosed() &&
                   !(screen->rewardTable && screen->rewardTable->IsShown());
        },
        [self] {
            if (TimeAttackResultUI* screen = self.get()) screen->Close();
        },
        false);
}

void TimeAttackResultUI::OnRewardHelpClicked() {
    if (!rewardTable) return;
    const Main* main = engine::Object::FindObjectOfType<Main>();
    const IGameMode* mode = main && main->world ? main->world->currentMode : nullptr;
    rewardTable->UpdateUI(mode ? mode->routeType() : AcquisitionRouteType::Normal);
    rewardTable->Show();
    engine::Log::Info("TimeAttackRewardUI: " + std::to_string(rewardTable->rows.size()) + " rows");
    ScriptButtons::OfferIfPlaying(
        "time_attack_reward_close", [table = rewardTable] { table->Hide(); }, this);
}

void TimeAttackResultUI::Close() {
    isClose = true;
    unwatched_.Cancel();
    if (rewardTable && rewardTable->IsShown()) rewardTable->Hide();
    Hide();
}

void TimeAttackResultUI::OnHidden() {
    isClose = true;
    ScriptButtons::WithdrawIfPlaying(this);
}

TimeAttackResultUI::~TimeAttackResultUI() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ITimeAttackResultUI>(this);
}

void TimeAttackResultUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ITimeAttackResultUI>(this);
}

// --- building ----------------------------------------------------------------------------------

namespace {

engine::GameObject* TimeAttackOverlay(const std::string& name, engine::Transform* parent,
                                      int order) {
    engine::GameObject* root =
        TimeAttackRect(name, parent, {0.5f, 0.5f}, {0, 0}, {720, 1280}, kTimeAttackShade);
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    root->AddComponent<engine::CanvasGroup>();
    return root;
}

TimeAttackRewardRowUI* MakeTimeAttackRow(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go =
        TimeAttackRect(name, parent, {0.5f, 1}, {0, -8}, {620, 90}, kTimeAttackRow);
    auto* row = go->AddComponent<TimeAttackRewardRowUI>();
    row->reachText = ListText(name + "Depth", go->transform(), {0, 0.5f}, {10, 0}, {130, 40},
                              engine::TextAnchor::MiddleLeft);
    row->reachText->SetColor(kTimeAttackGold);
    row->iconUI = TimeAttackIcon(go->transform(), {0, 0.5f}, {146, 0}, 76);
    row->nameText = ListText(name + "Name", go->transform(), {0, 1}, {232, -6}, {380, 34},
                             engine::TextAnchor::MiddleLeft);
    row->descText = ListText(name + "Desc", go->transform(), {0, 0}, {232, 6}, {380, 30},
                             engine::TextAnchor::MiddleLeft);
    return row;
}

// A burst of particles that plays when asked (the confetti, the badge's flash).
engine::ParticleSystem* TimeAttackBurst(const std::string& name, engine::Transform* parent,
                                        engine::Color colour, int count) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    system->startColor = colour;
    system->burstCount = count;
    system->maxParticles = count * 2;
    return system;
}

}  // namespace

TimeAttackResultUI* BuildTimeAttackResultUI(engine::Transform* parent) {
    // The reward table, above the result.
    engine::GameObject* tableRoot = TimeAttackOverlay("TimeAttackRewardUI", parent, 87);
    auto* table = tableRoot->AddComponent<TimeAttackRewardUI>();
    table->canBack = true;
    engine::Transform* tableArea =
        TimeAttackRect("TimeAttackRewardArea", tableRoot->transform(), {0.5f, 0.5f}, {0, 0},
                       {680, 1100}, kTimeAttackBody)
            ->transform();
    engine::Text* tableTitle =
        TimeAttackText("TimeAttackRewardTitle", tableArea, {0, -16}, {600, 56});
    tableTitle->SetColor(kTimeAttackGold);
    TimeAttackLabel(tableTitle, "time-attack-reward-table-title");
    engine::GameObject* list = TimeAttackRect("TimeAttackRewardList", tableArea, {0.5f, 1},
                                              {0, -90}, {660, 880}, {}, false);
    const ListView view = MakeListView(list, "TimeAttackReward");
    table->content = view.content;
    table->rowUI = MakeTimeAttackRow("TimeAttackRewardTemplate", view.content);
    table->rowUI->gameObject()->SetActive(false);
    engine::Transform* content = view.content;
    table->makeRow = [content, table] {
        return MakeTimeAttackRow("TimeAttackRewardRow" + std::to_string(table->rows.size()),
                                 content);
    };
    MyButton* tableClose = TimeAttackButton("TimeAttackRewardClose", tableArea, {0.5f, 0}, {0, 24},
                                            {240, 80}, "mission-close");
    engine::WeakRef<TimeAttackRewardUI> tableRef = table;
    tableClose->onClick.AddListener([tableRef] {
        if (TimeAttackRewardUI* t = tableRef.get()) t->Hide();
    });
    tableRoot->SetActive(false);

    // The result.
    engine::GameObject* root =
        TimeAttackOverlay("TimeAttackResultUI", parent, kTimeAttackSortingOrder);
    auto* screen = root->AddComponent<TimeAttackResultUI>();
    screen->rewardTable = table;
    engine::Transform* area = TimeAttackRect("TimeAttackResultArea", root->transform(),
                                             {0.5f, 0.5f}, {0, 0}, {680, 1000}, kTimeAttackBody)
                                  ->transform();
    engine::Text* title = TimeAttackText("TimeAttackResultTitle", area, {0, -16}, {600, 56});
    title->SetColor(kTimeAttackGold);
    TimeAttackLabel(title, "time-attack-result-title");
    engine::Text* hard = TimeAttackText("TimeAttackHardLabel", area, {-250, -20}, {140, 40});
    hard->SetColor(kTimeAttackRed);
    TimeAttackLabel(hard, "hard-mode-label");
    screen->hardModeLabelText = hard->gameObject();
    screen->depthText = TimeAttackText("TimeAttackDepth", area, {0, -90}, {600, 60});
    screen->rankingBadge =
        TimeAttackRect("TimeAttackBadge", area, {0.5f, 1}, {0, -160}, {120, 120}, {1, 1, 1, 1})
            ->GetComponent<engine::Image>();
    screen->rankingText = TimeAttackText("TimeAttackRanking", area, {0, -290}, {600, 46});
    screen->rankingText2 = TimeAttackText("TimeAttackRanking2", area, {0, -340}, {600, 46});
    screen->rankingText3 = TimeAttackText("TimeAttackRanking3", area, {0, -390}, {600, 46});
    screen->timeObj =
        TimeAttackRect("TimeAttackTime", area, {0.5f, 1}, {0, -446}, {600, 50}, kTimeAttackRow);
    screen->timeText = ListText("TimeAttackTimeText", screen->timeObj->transform(), {0.5f, 0.5f},
                                {0, 0}, {580, 44}, engine::TextAnchor::MiddleCenter);
    screen->rewardHeaderText = TimeAttackText("TimeAttackRewardHeader", area, {0, -520}, {600, 46});
    screen->attentionObj =
        TimeAttackRect("TimeAttackAttention", area, {0.5f, 1}, {270, -520}, {36, 36}, {1, 1, 1, 1});
    screen->attentionObj->GetComponent<engine::Image>()->SetSprite(
        SpriteLoader::Load("ui/badge-new"));
    for (int i = 0; i < kTimeAttackRewardIcons; ++i)
        screen->rewardIcons.push_back(
            TimeAttackIcon(area, {0.5f, 1}, {-250.0f + 100.0f * static_cast<float>(i), -580}, 90));
    screen->helpButton = TimeAttackButton("TimeAttackHelp", area, {0, 0}, {30, 30}, {260, 80},
                                          "time-attack-reward-help");
    screen->closeButton =
        TimeAttackButton("TimeAttackClose", area, {1, 0}, {-30, 30}, {260, 80}, "mission-close");
    screen->particle = TimeAttackBurst("TimeAttackBadgeBurst", screen->rankingBadge->transform(),
                                       {1, 0.85f, 0.3f, 1}, 12);
    screen->kamifubuki = TimeAttackBurst("TimeAttackConfetti", area, {1, 0.6f, 0.8f, 1}, 24);
    engine::WeakRef<TimeAttackResultUI> self = screen;
    screen->helpButton->onClick.AddListener([self] {
        if (TimeAttackResultUI* s = self.get()) s->OnRewardHelpClicked();
    });
    screen->closeButton->onClick.AddListener([self] {
        if (TimeAttackResultUI* s = self.get()) s->Close();
    });
    root->SetActive(false);
    Screens::SetUnlessFaked<ITimeAttackResultUI, TimeAttackResultUI>(screen);
    return screen;
}

}  // namespace solvane
