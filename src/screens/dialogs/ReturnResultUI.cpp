/*
 * Plays the end of a run as a sequence: statistic rows count up one after another, then the
 * rewards or a no-reward line appear, then the screen waits to be closed. The caller fills it
 * first with Clear, SetHeaderText and AddRow, then awaits UpdateUIAsync, whose result says whether
 * the bonus ad was watched. That coroutine shares its state with the input handlers: `index` names
 * the row that is counting, `isShowEnd` opens the way to closing, and `isClose` releases the
 * coroutine. Without a player to read it, the final state is filled in and logged at once, and the
 * overlay is not shown.
 */
#include "screens/dialogs/ReturnResultUI.h"

#include <functional>
#include <utility>

#include "app/GameDisplay.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "foundation/TextTemplate.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardTables.h"
#include "modes/IGameMode.h"
#include "save/AdsType.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Over the HUD and its panels, under the loading screens.
constexpr int kReturnResultSortingOrder = 86;
// Four icons take 3 * 120 + 100 = 460 of the reward group's width of 480, and two rows take 120 +
// 100 = 220 of its height of 240. Change these together with the "ReturnResultRewards" row.
constexpr float kResultIconSize = 100;
constexpr float kResultIconPitch = 120;
constexpr int kResultIconsPerRow = 4;

// `name` is also the stem of two more table rows: the builder appends "Title" and "Value" to it to
// find the row's texts.
struct ResultRowLayout {
    const char* name;
    OnePlayStatsCategory category;
    ResultCountUptype countUp;
};
// The order here is the order in which the rows count up, and the one `index` runs through.
const ResultRowLayout kResultRowLayouts[] = {
    {"ReturnResultRow1", OnePlayStatsCategory::MaxDepth, ResultCountUptype::UseUnit},
    {"ReturnResultRow2", OnePlayStatsCategory::MonsterKill, ResultCountUptype::UseUnit},
    {"ReturnResultRow3", OnePlayStatsCategory::BossKill, ResultCountUptype::UseUnit},
    {"ReturnResultRow4", OnePlayStatsCategory::MonsterTap, ResultCountUptype::Default},
};

// clang-format off
const std::vector<SoldierScreenRow> kReturnResultRows = {
    // name                      parent               part      anchor        position     size         colour
    {"ReturnResultUI",           "",                  P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"ReturnResultArea",         "ReturnResultUI",    P::Panel, {0.5f, 0.5f}, {0, 0},      {640, 1000}, rp::kBody},
    {"ReturnResultHeader",       "ReturnResultArea",  P::Text,  {0.5f, 1},    {0, -30},    {580, 70},   rp::kWhite},
    {"ReturnResultRow1",         "ReturnResultArea",  P::Group, {0.5f, 1},    {0, -120},   {560, 60},   rp::kClear},
    {"ReturnResultRow1Title",    "ReturnResultRow1",  P::Text,  {0, 0.5f},    {0, 0},      {300, 56},   rp::kWhite},
    {"ReturnResultRow1Value",    "ReturnResultRow1",  P::Text,  {1, 0.5f},    {0, 0},      {260, 56},   rp::kWhite},
    {"ReturnResultRow2",         "ReturnResultArea",  P::Group, {0.5f, 1},    {0, -190},   {560, 60},   rp::kClear},
    {"ReturnResultRow2Title",    "ReturnResultRow2",  P::Text,  {0, 0.5f},    {0, 0},      {300, 56},   rp::kWhite},
    {"ReturnResultRow2Value",    "ReturnResultRow2",  P::Text,  {1, 0.5f},    {0, 0},      {260, 56},   rp::kWhite},
    {"ReturnResultRow3",         "ReturnResultArea",  P::Group, {0.5f, 1},    {0, -260},   {560, 60},   rp::kClear},
    {"ReturnResultRow3Title",    "ReturnResultRow3",  P::Text,  {0, 0.5f},    {0, 0},      {300, 56},   rp::kWhite},
    {"ReturnResultRow3Value",    "ReturnResultRow3",  P::Text,  {1, 0.5f},    {0, 0},      {260, 56},   rp::kWhite},
    {"ReturnResultRow4",         "ReturnResultArea",  P::Group, {0.5f, 1},    {0, -330},   {560, 60},   rp::kClear},
    {"ReturnResultRow4Title",    "ReturnResultRow4",  P::Text,  {0, 0.5f},    {0, 0},      {300, 56},   rp::kWhite},
    {"ReturnResultRow4Value",    "ReturnResultRow4",  P::Text,  {1, 0.5f},    {0, 0},      {260, 56},   rp::kWhite},
    {"ReturnResultRewards",      "ReturnResultArea",  P::Group, {0.5f, 1},    {0, -430},   {480, 240},  rp::kClear},
    {"ReturnResultFirstBonus",   "ReturnResultArea",  P::Text,  {0.5f, 1},    {0, -680},   {480, 50},   rp::kWhite},
    {"ReturnResultNoReward",     "ReturnResultArea",  P::Text,  {0.5f, 1},    {0, -500},   {560, 80},   rp::kWhite},
    {"ReturnResultCloseHint",    "ReturnResultArea",  P::Text,  {0.5f, 0},    {0, 40},     {560, 50},   rp::kWhite},
    {"ReturnResultAds",          "ReturnResultArea",  P::Panel, {0.5f, 0},    {-140, 130}, {260, 80},   rp::kAds},
    {"ReturnResultAdsText",      "ReturnResultAds",   P::Text,  {0.5f, 0.5f}, {0, 0},      {250, 70},   rp::kWhite},
    {"ReturnResultReceive",      "ReturnResultArea",  P::Panel, {0.5f, 0},    {140, 130},  {260, 80},   rp::kOk},
    {"ReturnResultReceiveText",  "ReturnResultReceive", P::Text, {0.5f, 0.5f}, {0, 0},     {250, 70},   rp::kWhite},
};
// clang-format on

// The first-return line starts where the first icon slot starts. The two have different
// parents, so the slot's corner (its pivot) is carried into the line's parent first; taking the
// slot's own local x put the line's centre at the strip's left edge, half off the screen.
void AlignWithFirstIcon(engine::RectTransform& label, const engine::RectTransform& first,
                        engine::Text& text) {
    engine::Transform* parent = label.transform()->parent();
    // An icon's position is its pivot, which the builder sets to the top left corner, so this is
    // where the slot begins.
    const engine::Vector3 corner = first.transform()->position();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(corner) : corner;
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // An anchored position is measured from the anchor, so the anchor's local x has to be taken
    // off. With a parent 640 wide and pivoted at its centre, rect().x is -320 and an anchor of 0.5
    // gives -320 + 640 * 0.5 = 0; a corner at local -240 then stays at -240.
    const float anchorX =
        parentRect ? parentRect->rect().x + parentRect->rect().width * label.anchorMin().x : 0.0f;
    // With the pivot at x = 0, the anchored x places the label's left edge instead of its centre.
    // The height on screen is left as the table set it.
    label.SetPivot({0, label.pivot().y});
    label.SetAnchoredPosition({local.x - anchorX, label.anchoredPosition().y});
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
}

// A scripted run does not count as a reader even when its window is shown: the presence of the
// ScriptButtons service is enough to rule it out.
bool PlayerReads() {
    return GameDisplay::windowShown() && engine::Service<ScriptButtons>::Find() == nullptr;
}

}  // namespace

// Several categories share a unit text. MonsterTap, the fourth row's category, has no case of its
// own and takes the default.
std::string ResultRowUI::UnitKey(OnePlayStatsCategory category) {
    switch (category) {
        case OnePlayStatsCategory::MaxDepth:
            return "depth-unit";
        case OnePlayStatsCategory::MonsterKill:
        case OnePlayStatsCategory::PlayerDead:
        case OnePlayStatsCategory::BossKill:
        case OnePlayStatsCategory::SolderNum:
            return "kill-unit";
        case OnePlayStatsCategory::MaxSolderLevel:
            return "level-unit";
        case OnePlayStatsCategory::CookingNum:
            return "unit-material";
        case OnePlayStatsCategory::DefenderLeftTime:
            return "left-time-unit";
        default:
            return "";
    }
}

engine::Task<> ResultRowUI::UpdateUIAsync(double num) {
    // The base count-up marks the row's end (a later start of the row owns it from then on).
    return ResultRowBase::UpdateUIAsync(OnePlayStatsExtensions::ToLocalKey(category), num,
                                        UnitKey(category));
}

// The key is kept beside the translated text because the log lines print the key, which reads the
// same in every language.
void ReturnResultUI::SetHeaderText(const std::string& localizationKey) {
    headerKey = localizationKey;
    hud::SetText(headerTextUI, hud::Localized(localizationKey));
}

// Starts a new result: the next AddRow fills the first slot again. It also puts the default header
// back, so a caller that wants another header must set it after this call. The statistic rows are
// left alone; ResetRows empties those.
void ReturnResultUI::Clear() {
    currentIndex = 0;
    for (ItemIconUI* icon : itemIcons)
        if (icon) hud::SetActiveIfDiffers(icon->gameObject(), false);
    SetHeaderText("ui-get-reward");
}

void ReturnResultUI::ResetRows() {
    for (ResultRowUI* row : rows) {
        if (!row) continue;
        hud::SetText(row->value, "");
        hud::SetActiveIfDiffers(row->gameObject(), false);
    }
}

// Each call takes the next slot in order. When the slots run out, the reward is logged as an error
// and left off the screen; what the player is granted is not touched here.
void ReturnResultUI::AddRow(int rewardId, const BigInteger& amount) {
    if (currentIndex >= static_cast<int>(itemIcons.size())) {
        engine::Log::ErrorF("{0}つ以上の報酬を表示できない.", itemIcons.size());
        return;
    }
    ItemIconUI* icon = itemIcons[static_cast<size_t>(currentIndex++)];
    if (!icon) return;
    hud::SetActiveIfDiffers(icon->gameObject(), true);
    icon->Setup(MasterManager::Current().FindRewardById(rewardId), amount, true);
}

void ReturnResultUI::SetAdsButtonText(const std::string& localizationKey, int multiplier) {
    if (adsButton) adsButton->UpdateText(hud::LocalizedFormat(localizationKey, {multiplier}));
}

// Completes when the screen is closed or destroyed, and at once when nobody reads it. The result
// is true only if the ad was watched during this showing. The rewards must have been added before
// the call, since their number decides between the reward strip and the no-reward text.
engine::Task<bool> ReturnResultUI::UpdateUIAsync(IGameMode& currentMode, bool isFirstReturn,
                                                 Main* main, bool showAds,
                                                 const GameEventMaster* eventMaster) {
    // Only a player at the window reads the sequence: a headless or scripted run fills the
    // screen with the end of it (logged) and goes on in the same frame, as it did with no result
    // screen, so its figures stay those of the same run without one.
    const bool forced = std::exchange(playNextUnwatched, false);
    // The exchange has already cleared the flag, so a forced showing applies to one call and the
    // next is judged by PlayerReads again.
    if (!forced && !PlayerReads()) {
        ShowEndAtOnce(currentMode, isFirstReturn, eventMaster);
        co_return false;
    }
    // The screen can be destroyed during any of the waits below, so `self` is checked after each
    // of them before a member is touched.
    engine::WeakRef<ReturnResultUI> self = this;
    adsWatched = false;
    waitShowAds = showAds;
    isShowEnd = false;
    // An earlier showing leaves this true; without the reset the last wait below would end
    // immediately.
    isClose = false;
    hud::SetActiveIfDiffers(closeTextObj, false);
    hud::SetActiveIfDiffers(rewardObj, false);
    if (firstReturnBonusText) hud::SetActiveIfDiffers(firstReturnBonusText->gameObject(), false);
    if (noRewardTextUI) hud::SetActiveIfDiffers(noRewardTextUI->gameObject(), false);
    index = 0;
    if (showAds) {
        if (adsButton) {
            hud::SetActiveIfDiffers(adsButton->gameObject(), false);
            adsButton->UpdateAdsUI(false);
            adsButton->SetOnClick([this, main] { OnAdsPlay(main); });
        }
        if (receiveButton) {
            hud::SetActiveIfDiffers(receiveButton->gameObject(), false);
            // The listeners of an earlier showing are removed first, or each showing would add one
            // more Close to the same press.
            receiveButton->onClick.RemoveAllListeners();
            receiveButton->onClick.AddListener([this] { Close(); });
        }
    } else if (hasAdsButton_) {
        if (adsButton) hud::SetActiveIfDiffers(adsButton->gameObject(), false);
        if (receiveButton) hud::SetActiveIfDiffers(receiveButton->gameObject(), false);
    }
    Show();
    OfferScriptButtons(main);
    engine::Log::Info("ReturnResultUI: " + headerKey + ", " + std::to_string(currentIndex) +
                      " rewards");

    for (size_t i = 0; i < rows.size(); ++i) {
        ResultRowUI* row = rows[i];
        if (!row) continue;
        row->UpdateUIAsync(currentMode.GetStatisticsValue(row->category)).Forget();
        // The wait holds the row weakly: a row destroyed while counting ends the wait instead of
        // being read.
        engine::WeakRef<ResultRowUI> rowRef = row;
        const std::function<bool()> counting = [rowRef] {
            ResultRowUI* r = rowRef.get();
            return r && !r->isEnd();
        };
        co_await engine::Tasks::WaitWhile(counting);
        if (!self) co_return false;
        // Advanced after the row has finished, so during the count `index` points at the row that
        // a tap should complete.
        ++index;
    }

    if (rewardCount() > 0) {
        // The strip is active for a frame before ShowRewards reads the first icon's position to
        // align the bonus line with it.
        hud::SetActiveIfDiffers(rewardObj, true);
        co_await engine::Tasks::DelayFrame(1);
        if (!self) co_return false;
    }
    ShowRewards(isFirstReturn, eventMaster);

    co_await engine::Tasks::Delay(kEndWaitMs);
    if (!self) co_return false;
    // From here on the screen can be closed. During the delay above a tap does nothing, so one
    // meant for the last row does not close the screen before the rewards are seen.
    isShowEnd = true;
    if (showAds) {
        if (adsButton) hud::SetActiveIfDiffers(adsButton->gameObject(), true);
        if (receiveButton) hud::SetActiveIfDiffers(receiveButton->gameObject(), true);
    }
    // The tap hint and the two buttons exclude each other: with an ad on offer, OnClickNext
    // ignores taps and the player must choose a button.
    hud::SetActiveIfDiffers(closeTextObj, !showAds);
    // Left alone (no window, or a script that does not close it): it closes by itself, unless
    // it was played for the script, which closes it.
    if (!forced)
        answer_.Start([this] { return !isClose && !watchingAds; }, [this] { CloseNow(); }, false);

    const std::function<bool()> open = [self] {
        ReturnResultUI* ui = self.get();
        return ui && !ui->isClose;
    };
    co_await engine::Tasks::WaitWhile(open);
    // The wait also ends when the screen is destroyed, so the pointer is fetched again; a
    // destroyed screen reports false.
    ReturnResultUI* ui = self.get();
    co_return ui && ui->adsWatched;
}

// Fills one of two endings: with rewards, the strip, the optional first-return line, the particles
// and the sound; without, a line of text. Both the played sequence and ShowEndAtOnce finish
// through it.
void ReturnResultUI::ShowRewards(bool isFirstReturn, const GameEventMaster* eventMaster) {
    if (rewardCount() > 0) {
        hud::SetActiveIfDiffers(rewardObj, true);
        if (isFirstReturn && firstReturnBonusText) {
            hud::SetText(firstReturnBonusText,
                         hud::LocalizedFormat(
                             "return-first-bonus",
                             {TemplateArg::Named("gem", SolvaneConst::firstReturnGemBonus)}));
            auto* label = firstReturnBonusText->gameObject()->GetComponent<engine::RectTransform>();
            auto* first = !itemIcons.empty() && itemIcons[0]
                              ? itemIcons[0]->gameObject()->GetComponent<engine::RectTransform>()
                              : nullptr;
            // If the first icon is missing, the line is still shown, at the place the table gave
            // it.
            if (label && first) AlignWithFirstIcon(*label, *first, *firstReturnBonusText);
            hud::SetActiveIfDiffers(firstReturnBonusText->gameObject(), true);
        }
        if (particle) particle->Play();
        if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(soundKey);
        return;
    }
    std::string text = hud::Localized("game-event-no-reward");
    // The ticket text replaces the general one only when the event allows a challenge without a
    // ticket and its ticket currency is found, since the text needs the ticket's name.
    if (eventMaster && eventMaster->canTicketlessChallenge) {
        if (const CurrencyMaster* ticket = MasterManager::Current().FindCurrencyById(
                CurrencyType::EventTicket, eventMaster->eventId))
            text = hud::LocalizedFormat("event-result-require-ticket", {ticket->name()});
    }
    hud::SetText(noRewardTextUI, text);
    if (noRewardTextUI) hud::SetActiveIfDiffers(noRewardTextUI->gameObject(), true);
}

// Brings the widgets to the state they have after a full sequence, without calling Show or
// waiting. Setting `isShowEnd` and `isClose` up front marks the result as finished and closed.
void ReturnResultUI::ShowEndAtOnce(IGameMode& currentMode, bool isFirstReturn,
                                   const GameEventMaster* eventMaster) {
    isShowEnd = true;
    isClose = true;
    hud::SetActiveIfDiffers(closeTextObj, false);
    hud::SetActiveIfDiffers(rewardObj, false);
    if (firstReturnBonusText) hud::SetActiveIfDiffers(firstReturnBonusText->gameObject(), false);
    if (noRewardTextUI) hud::SetActiveIfDiffers(noRewardTextUI->gameObject(), false);
    engine::Log::Info("ReturnResultUI: " + headerKey + ", " + std::to_string(currentIndex) +
                      " rewards");
    for (ResultRowUI* row : rows) {
        if (!row) continue;
        row->UpdateUIAsync(currentMode.GetStatisticsValue(row->category)).Forget();
        // Skipping right after the start completes the count in the same frame, so the log line
        // below can print the row's value.
        row->Skip();
        engine::Log::Info("ReturnResultUI: " + (row->title ? row->title->text() : "") + " " +
                          (row->value ? row->value->text() : ""));
    }
    index = static_cast<int>(rows.size());
    ShowRewards(isFirstReturn, eventMaster);
    // Asks for the text's own active flag, which ShowRewards sets; the root may be inactive here
    // because Show was not called.
    if (noRewardTextUI && noRewardTextUI->gameObject()->activeSelf())
        engine::Log::Info("ReturnResultUI: " + noRewardTextUI->text());
}

// A tap means different things by phase. While rows count it completes the current one: with
// `index` 1 the log names row 2. Once `index` has reached the number of rows, but before
// `isShowEnd`, it does nothing. After that it closes the screen, unless an ad is offered or
// playing.
void ReturnResultUI::OnClickNext() {
    if (!IsShown()) return;
    if (!isShowEnd) {
        if (index < static_cast<int>(rows.size()) && rows[static_cast<size_t>(index)]) {
            ResultRowUI* row = rows[static_cast<size_t>(index)];
            // The row may have finished while the coroutine has not yet moved on; the tap is
            // dropped and not carried over to the next row.
            if (row->isEnd()) return;
            row->Skip();
            engine::Log::Info("ReturnResultUI: a tap completes row " + std::to_string(index + 1) +
                              " at " + (row->value ? row->value->text() : std::string()));
        }
        return;
    }
    if (waitShowAds || watchingAds) return;
    engine::Log::Info("ReturnResultUI: a tap closes it");
    CloseNow();
}

// The receive button's way out. It is refused until the sequence has ended and while an ad plays,
// whereas CloseNow closes without asking.
void ReturnResultUI::Close() {
    if (!isShowEnd || watchingAds) return;
    CloseNow();
}

void ReturnResultUI::CloseNow() {
    // Releases the wait at the end of UpdateUIAsync, so anything that decides its result must be
    // set before CloseNow is called.
    isClose = true;
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Hide();
}

void ReturnResultUI::OnAdsPlay(Main* main) {
    // The visible button appears only at the end, but the script's "result_ads" is offered from
    // the moment the screen shows, so an early press has to be refused here.
    if (!isShowEnd) return;
    PlayWatchAds(main).Forget();
}

engine::Task<> ReturnResultUI::PlayWatchAds(Main* main) {
    if (watchingAds || !main) co_return;
    // An ad already running elsewhere in the game is left alone, and the screen stays open for
    // another press.
    if (main->useCase && main->useCase->watchAds.IsWatching()) co_return;
    engine::WeakRef<ReturnResultUI> self = this;
    // While this is set, taps, the receive button and the unattended close all hold back, so the
    // screen stays until the ad's result is known.
    watchingAds = true;
    engine::Task<std::pair<bool, bool>> ad = main->WatchMovieAd(AdsType::ResultGemUp, false);
    const std::pair<bool, bool> result = co_await ad;
    // The screen may have gone while the ad played, so from here on it is reached through the weak
    // reference.
    ReturnResultUI* ui = self.get();
    if (!ui) co_return;
    ui->watchingAds = false;
    // Stored before CloseNow, because UpdateUIAsync returns this value once the screen closes. The
    // screen closes after the ad whether it was watched or not.
    ui->adsWatched = result.first;
    engine::Log::Info(std::string("ReturnResultUI: the ad was ") +
                      (result.first ? "watched" : "not watched"));
    if (ui->isShowEnd) ui->CloseNow();
}

void ReturnResultUI::OfferScriptButtons(Main* main) {
    // Each showing renews the offers, so the ad press uses the `main` passed to this showing. The
    // receive press goes through the button itself and therefore has no effect while that is
    // hidden.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "result_receive", [this] { rp::Press(receiveButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "result_ads", [this, main] { OnAdsPlay(main); }, this);
}

void ReturnResultUI::OnDestroy() {
    answer_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    // Marks the screen closed for good; the coroutine waiting on it then ends and finds its weak
    // reference empty.
    isClose = true;
    Screens::Clear<IReturnResultUI>(this);
}

ReturnResultUI* BuildReturnResultUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kReturnResultRows, parent);
    engine::GameObject* root = rp::Object(objects, "ReturnResultUI");
    rp::OwnLayer(root, kReturnResultSortingOrder);
    auto* ui = root->AddComponent<ReturnResultUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    // The root panel is itself the tap button, so a press anywhere on the shade reaches
    // OnClickNext.
    ui->tapButton = rp::Button(objects, "ReturnResultUI");
    ui->tapButton->onClick.AddListener([ui] { ui->OnClickNext(); });
    ui->headerTextUI = rp::CentredText(objects, "ReturnResultHeader");
    for (const ResultRowLayout& layout : kResultRowLayouts) {
        engine::GameObject* go = rp::Object(objects, layout.name);
        auto* row = go->AddComponent<ResultRowUI>();
        row->category = layout.category;
        row->countUpType = layout.countUp;
        const std::string name = layout.name;
        row->title = objects.at(name + "Title")->GetComponent<engine::Text>();
        row->title->SetAlignment(engine::TextAnchor::MiddleLeft);
        row->value = objects.at(name + "Value")->GetComponent<engine::Text>();
        row->value->SetAlignment(engine::TextAnchor::MiddleRight);
        ui->rows.push_back(row);
        go->SetActive(false);
    }
    ui->rewardObj = rp::Object(objects, "ReturnResultRewards");
    const engine::Template icon = ItemIconTemplate(kResultIconSize);
    for (int i = 0; i < ReturnResultUI::kRewardSlots; ++i) {
        auto* made = engine::Object::Instantiate<ItemIconUI>(icon, ui->rewardObj->transform());
        // A failed icon is left out of the list, so AddRow's limit is the number of icons that
        // really exist.
        if (!made) continue;
        made->gameObject()->SetName("ReturnResultIcon" + std::to_string(i + 1));
        if (auto* rect = made->gameObject()->GetComponent<engine::RectTransform>()) {
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition(
                {static_cast<float>(i % kResultIconsPerRow) * kResultIconPitch,
                 -static_cast<float>(i / kResultIconsPerRow) * kResultIconPitch});
        }
        made->gameObject()->SetActive(false);
        ui->itemIcons.push_back(made);
    }
    ui->particle = ui->rewardObj->AddComponent<engine::ParticleSystem>();
    // The strip is activated before the rewards are presented; the effect has to wait for the Play
    // call in ShowRewards.
    ui->particle->SetPlayOnAwake(false);
    ui->firstReturnBonusText = rp::CentredText(objects, "ReturnResultFirstBonus");
    ui->noRewardTextUI = rp::CentredText(objects, "ReturnResultNoReward");
    ui->closeTextObj = rp::Object(objects, "ReturnResultCloseHint");
    rp::FixedLabel(objects, "ReturnResultCloseHint", "result-tap-to-close");
    ui->hasAdsButton_ = true;
    engine::GameObject* ads = rp::Object(objects, "ReturnResultAds");
    ui->adsButton = ads->AddComponent<AdsButton>();
    ui->adsButton->btn = rp::Button(objects, "ReturnResultAds");
    ui->adsButton->receiveTextUI = rp::CentredText(objects, "ReturnResultAdsText");
    ui->receiveButton = rp::Button(objects, "ReturnResultReceive");
    rp::FixedLabel(objects, "ReturnResultReceiveText", "result-receive");
    ads->SetActive(false);
    ui->receiveButton->gameObject()->SetActive(false);
    ui->OverlayUI::Setup(nullptr);
    // Puts the finished layout into its empty state. Registration comes last, so whoever finds the
    // screen through Screens gets it complete and hidden.
    ui->Clear();
    ui->ResetRows();
    root->SetActive(false);
    Screens::Set<IReturnResultUI>(ui);
    return ui;
}

}  // namespace solvane
