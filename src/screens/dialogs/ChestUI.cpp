#include "screens/dialogs/ChestUI.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/GameDisplay.h"
#include "app/ResourceManager.h"
#include "app/screens/Screens.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/AdsOrOkChooseFlow.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

namespace rp = result_parts;
using P = SoldierScreenPart;

constexpr int kChestSortingOrder = 83;
constexpr float kLogRowPitch = 48;

// clang-format off
const std::vector<SoldierScreenRow> kChestLayout = {
    // name               parent        part      anchor        position     size         colour
    {"ChestUI",           "",           P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"ChestArea",         "ChestUI",    P::Panel, {0.5f, 0.5f}, {0, 0},      {640, 1000}, rp::kBody},
    {"ChestHeader",       "ChestArea",  P::Group, {0.5f, 1},    {0, -20},    {600, 80},   rp::kClear},
    {"ChestTitle",        "ChestHeader", P::Text, {0.5f, 0.5f}, {0, 0},      {400, 64},   rp::kWhite},
    {"ChestIcon",         "ChestHeader", P::Panel, {0.5f, 0.5f}, {-230, 0},  {120, 120},  rp::kWhite},
    {"ChestLogs",         "ChestArea",  P::Group, {0.5f, 1},    {0, -130},   {600, 580},  rp::kClear},
    {"ChestNextNote",     "ChestArea",  P::Text,  {0.5f, 0},    {120, 150},  {300, 40},   rp::kWhite},
    {"ChestOk",           "ChestArea",  P::Panel, {0.5f, 0},    {0, 40},     {220, 90},   rp::kOk},
    {"ChestOkText",       "ChestOk",    P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 80},   rp::kWhite},
    {"ChestNext",         "ChestArea",  P::Panel, {0.5f, 0},    {120, 40},   {220, 90},   rp::kOk},
    {"ChestNextText",     "ChestNext",  P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 80},   rp::kWhite},
    {"ChestAds",          "ChestArea",  P::Panel, {0.5f, 0},    {0, 200},    {400, 90},   rp::kAds},
    {"ChestAdsText",      "ChestAds",   P::Text,  {0.5f, 0.5f}, {0, 0},      {390, 80},   rp::kWhite},
};
// clang-format on

constexpr float kOkWithNextX = -120;

// Whole amounts as the log reads them, unshortened.
std::string AmountText(const BigInteger& value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value.Value());
    return text;
}

bool ChestNobodyCanPress() {
    return !GameDisplay::windowShown() && engine::Service<ScriptButtons>::Find() == nullptr;
}

engine::RectTransform* RectOf(engine::Behaviour* part) {
    return part ? part->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

engine::SpritePtr ChestSprite(const std::string& key) {
    if (key.empty()) return nullptr;
    if (ResourceManager* res = Mgr::ResOrNull()) return res->Load<engine::Sprite>(key);
    return SpriteLoader::Load(key);
}

}  // namespace

// --- the title line ---

void ChestHeaderUI::SetEachChestIcon(const std::string& iconKey) {
    if (eachChestIcon) eachChestIcon->SetSprite(ChestSprite(iconKey));
}

void ChestHeaderUI::AdjustmentHeader() {
    if (headerLocalizedText) headerLocalizedText->Start();
    engine::RectTransform* title = RectOf(headerText);
    engine::RectTransform* icon = RectOf(eachChestIcon);
    if (!title || !icon) return;
    const float y = title->anchoredPosition().y;
    const float w = icon->rect().width * chestIconActualScale * 0.5f;
    title->SetAnchoredPosition({w, y});
    icon->SetAnchoredPosition({w - headerText->preferredWidth() * 0.5f - eachChestIconOffsetX, y});
}

// --- one log line ---

void ChestLogRowUI::UpdateUI(const RewardBase& reward, const BigInteger& size,
                             const BigInteger& newSize) {
    // Not every material has its art yet: such a line shows its text without an icon.
    if (rewardUI) {
        const bool drawn = engine::Assets::Exists(reward.iconKey());
        rewardUI->SetSprite(drawn ? reward.iconSprite() : nullptr);
        rewardUI->gameObject()->SetActive(drawn);
    }
    hud::SetText(contentText,
                 MasterText::Format("chest-log-content",
                                    {hud::Localized(reward.nameKey()), size.ToLongReadableString(),
                                     newSize.ToLongReadableString()}));
}

// --- the material chest screen ---

ChestUI::~ChestUI() {
    Screens::Clear<IChestUI>(this);
}

void ChestUI::ClearUI() {
    for (ChestLogRowUI* row : chestLogs)
        if (row) row->gameObject()->SetActive(false);
    currentIndex = 0;
}

void ChestUI::SetEachChestIcon(const std::string& iconKey) {
    if (chestHeaderUI) chestHeaderUI->SetEachChestIcon(iconKey);
}

void ChestUI::AdjustmentHeader() {
    if (chestHeaderUI) chestHeaderUI->AdjustmentHeader();
}

void ChestUI::AddLog(const RewardBase& reward, const BigInteger& amount, const BigInteger& held) {
    engine::Log::InfoF("ChestUI: {} x {} held {}", reward.rewardId, AmountText(amount),
                       AmountText(held));
    if (currentIndex < 0 || currentIndex >= static_cast<int>(chestLogs.size())) {
        engine::Log::ErrorF("ChestUI: no log line left for reward {} (line {} of {})",
                            reward.rewardId, currentIndex, chestLogs.size());
        return;
    }
    ChestLogRowUI* row = chestLogs[static_cast<std::size_t>(currentIndex)];
    ++currentIndex;
    if (!row) return;
    row->UpdateUI(reward, amount, held);
    row->gameObject()->SetActive(true);
}

int ChestUI::shownLogLines() const {
    int shown = 0;
    for (ChestLogRowUI* row : chestLogs)
        if (row && row->gameObject()->activeSelf()) ++shown;
    return shown;
}

void ChestUI::ActiveAdsButton() {
    adsActive_ = true;
    if (!adsButton) return;
    adsButton->UpdateAdsUI(false);
    adsButton->SetInteractable(true);
    adsButton->UpdateText(hud::Localized("chest-add-material"));
}

void ChestUI::InActiveAdsButton() {
    adsActive_ = false;
    if (!adsButton) return;
    adsButton->UpdateAdsUI(false);
    adsButton->SetInteractable(false);
    adsButton->UpdateText(hud::Localized("chest-add-material-added"));
}

void ChestUI::SetNextBtn(bool show, bool showLongTapHint) {
    if (nextBtn) nextBtn->gameObject()->SetActive(show);
    if (engine::RectTransform* ok = RectOf(okBtn)) {
        const engine::Vector2 at = ok->anchoredPosition();
        ok->SetAnchoredPosition({show ? kOkWithNextX : 0.0f, at.y});
    }
    if (nextBtnLongTapAnnotation) nextBtnLongTapAnnotation->SetActive(show && showLongTapHint);
}

engine::Task<ChooseBtnResult> ChestUI::WaitForInputAsync(Main* main) {
    const bool next = nextBtn && nextBtn->gameObject()->activeSelf();
    engine::Log::InfoF("ChestUI: shown, next {}, ad {}", next ? "yes" : "no",
                       adsActive_ ? "yes" : "no");
    flow_ = std::make_unique<AdsOrOkChooseFlow>();
    AdsOrOkChooseFlow* flow = flow_.get();
    flow->AddAdsButton(adsButton, AdsType::AddMaterial, main);
    flow->AddOkButton(okBtn, 0);
    flow->AddOkButton(nextBtn, 1);
    Withdraw();
    ScriptButtons::OfferIfPlaying(
        "chest_ok", [this] { PressIfShown(okBtn); }, this);
    ScriptButtons::OfferIfPlaying(
        "chest_next", [this] { PressIfShown(nextBtn); }, this);
    ScriptButtons::OfferIfPlaying(
        "chest_ads", [this] { PressIfShown(adsButton ? adsButton->btn : nullptr); }, this);
    if (answerWhenNobodyCan && ChestNobodyCanPress()) {
        const std::function<bool()> open = [flow] {
            return flow->result() == ChooseBtnResult::None;
        };
        const std::function<void()> answer = [flow] { flow->OnOk(0); };
        unwatched_.Start(open, answer);
    }
    engine::WeakRef<ChestUI> self = this;
    auto answer = flow->WaitAsync(main);
    const ChooseBtnResult result = co_await answer;
    if (ChestUI* screen = self.get()) {
        screen->unwatched_.Cancel();
        screen->Withdraw();
    }
    co_return result;
}

void ChestUI::Withdraw() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void ChestUI::Update() {
    if (nextBtn && nextBtn->gameObject()->activeInHierarchy()) nextBtn->OnUpdate();
}

void ChestUI::OnBeforeShown() {
    if (chestHeaderUI)
        hud::SetText(chestHeaderUI->headerText, hud::Localized("chest-material-title"));
    for (auto& [label, key] : labels) hud::SetText(label.get(), hud::Localized(key));
}

void ChestUI::OnHidden() {
    unwatched_.Cancel();
    Withdraw();
}

void ChestUI::OnDestroy() {
    unwatched_.Cancel();
    Withdraw();
    Screens::Clear<IChestUI>(this);
}

ChestUI* BuildChestUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kChestLayout, parent);
    engine::GameObject* root = rp::Object(objects, "ChestUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kChestSortingOrder);
    auto* ui = root->AddComponent<ChestUI>();

    auto* header = rp::Object(objects, "ChestHeader")->AddComponent<ChestHeaderUI>();
    header->headerText = rp::CentredText(objects, "ChestTitle");
    header->eachChestIcon = rp::Object(objects, "ChestIcon")->GetComponent<engine::Image>();
    // The icon is drawn at its actual scale; the layout counts with it.
    header->eachChestIcon->gameObject()->transform()->SetLocalScale(
        {ChestHeaderUI::chestIconActualScale, ChestHeaderUI::chestIconActualScale, 1});
    ui->chestHeaderUI = header;

    engine::GameObject* logs = rp::Object(objects, "ChestLogs");
    for (std::size_t i = 0; i < ChestUI::kLogLines; ++i) {
        const std::string name = "ChestRow" + std::to_string(i);
        const std::string iconName = name + "Icon";
        const std::string textName = name + "Text";
        const float y = -static_cast<float>(i) * kLogRowPitch;
        const std::vector<SoldierScreenRow> rowLayout = {
            {name, "", P::Panel, {0.5f, 1}, {0, y}, {580, 44}, rp::kGrey},
            {iconName, name, P::Panel, {0, 0.5f}, {24, 0}, {40, 40}, rp::kWhite},
            {textName, name, P::Text, {0, 0.5f}, {60, 0}, {500, 40}, rp::kWhite},
        };
        const SoldierScreenObjects row = BuildSoldierScreenRows(rowLayout, logs->transform());
        auto* log = row.at(name)->AddComponent<ChestLogRowUI>();
        log->rewardUI = row.at(iconName)->GetComponent<engine::Image>();
        log->contentText = row.at(textName)->GetComponent<engine::Text>();
        row.at(name)->SetActive(false);
        ui->chestLogs[i] = log;
    }

    ui->okBtn = rp::Button(objects, "ChestOk");
    ui->nextBtn = rp::Button(objects, "ChestNext");
    ui->labels.emplace_back(rp::CentredText(objects, "ChestOkText"), "btn-ok");
    ui->labels.emplace_back(rp::CentredText(objects, "ChestNextText"), "chest-next");
    ui->labels.emplace_back(rp::CentredText(objects, "ChestNextNote"), "chest-next-long-tap");
    ui->nextBtnLongTapAnnotation = rp::Object(objects, "ChestNextNote");
    engine::GameObject* ads = rp::Object(objects, "ChestAds");
    ui->adsButton = ads->AddComponent<AdsButton>();
    ui->adsButton->btn = rp::Button(objects, "ChestAds");
    ui->adsButton->receiveTextUI = rp::CentredText(objects, "ChestAdsText");
    ui->nextBtnLongTapAnnotation->SetActive(false);
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::Set<IChestUI>(ui);
    return ui;
}

}  // namespace solvane
