/*
 * Builds and runs two login reward screens: a scrolling calendar, on which a figure walks to the
 * day being taken, and a plain grid of days whose check mark pops in. The calendar needs its calls
 * in order: Setup makes the rows, UpdateUI gives them their state, and Show places the strip and
 * the figure. A press on today's button starts the walk, and the caller's receive action runs when
 * the walk ends. Rows, button, walk and scrolling all work from one number, the count of days
 * taken, which is also the index of the next day.
 */
#include "screens/dialogs/LoginBonusUI.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/ResourceManager.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "presentation/CharaAnimation.h"
#include "presentation/CharacterViewUI.h"
#include "save/PlayData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "server/TitleData.h"
#include "ui/Badges.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

constexpr int kSpecialLoginSortingOrder = 76;
constexpr int kLoginBonusSortingOrder = 76;
constexpr float kLoginRowWidth = 120;
constexpr float kLoginRowHeight = 220;
constexpr float kWalkerScale = 60;
constexpr float kWalkerY = 112;
constexpr engine::Color kLoginRow{0.2f, 0.22f, 0.34f, 1};
constexpr engine::Color kLoginToday{0.95f, 0.8f, 0.35f, 1};
constexpr engine::Color kLoginGlow{1, 0.9f, 0.5f, 0.35f};
constexpr engine::Color kLoginOutline{1, 0.55f, 0.2f, 1};
constexpr engine::Color kLoginReceive{0.24f, 0.6f, 0.32f, 1};
// Almost invisible on purpose: this panel is there to catch touches while the strip scrolls by
// itself, not to be seen.
constexpr engine::Color kLoginCover{0, 0, 0, 0.01f};
constexpr engine::Color kLoginDayWhite{1, 1, 1, 1};
constexpr engine::Color kLoginDayBlack{0, 0, 0, 1};

// clang-format off
const std::vector<SoldierScreenRow> kSpecialLoginRows = {
    // name                          parent                   part      anchor        position     size         colour
    {"SpecialLoginBonusUI",          "",                      P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"SpecialLoginBonusArea",        "SpecialLoginBonusUI",   P::Panel, {0.5f, 0.5f}, {0, 0},      {660, 1000}, rp::kBody},
    {"SpecialLoginBonusTitle",       "SpecialLoginBonusArea", P::Text,  {0.5f, 1},    {0, -16},    {600, 44},   rp::kWhite},
    {"SpecialLoginBonusMainHeader",  "SpecialLoginBonusArea", P::Text,  {0.5f, 1},    {0, -60},    {600, 50},   kLoginToday},
    {"SpecialLoginBonusBanner",      "SpecialLoginBonusArea", P::Panel, {0.5f, 1},    {0, -116},   {600, 220},  rp::kWhite},
    {"SpecialLoginBonusSchedule",    "SpecialLoginBonusArea", P::Text,  {0.5f, 1},    {0, -342},   {600, 36},   rp::kWhite},
    {"SpecialLoginBonusCaption",     "SpecialLoginBonusArea", P::Text,  {0.5f, 1},    {0, -380},   {600, 120},  rp::kWhite},
    {"SpecialLoginBonusStrip",       "SpecialLoginBonusArea", P::Group, {0.5f, 1},    {0, -510},   {620, 280},  rp::kClear},
    {"SpecialLoginBonusStart",       "SpecialLoginBonusArea", P::Group, {0, 1},       {10, -520},  {10, 10},    rp::kClear},
    {"SpecialLoginBonusOk",          "SpecialLoginBonusArea", P::Panel, {0.5f, 0},    {0, 40},     {240, 80},   rp::kOk},
    {"SpecialLoginBonusOkText",      "SpecialLoginBonusOk",   P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 70},   rp::kWhite},
    {"SpecialLoginBonusCover",       "SpecialLoginBonusArea", P::Panel, {0.5f, 0.5f}, {0, 0},      {660, 1000}, kLoginCover},
    {"SpecialLoginBonusBig",         "SpecialLoginBonusUI",   P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"SpecialLoginBonusBigImage",    "SpecialLoginBonusBig",  P::Panel, {0.5f, 0.5f}, {0, 0},      {700, 520},  rp::kWhite},
};

// The days are not in this table; BuildLoginBonusUI adds them under LoginBonusDays in a loop.
const std::vector<SoldierScreenRow> kLoginBonusRows = {
    {"LoginBonusUI",                 "",                      P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"LoginBonusArea",               "LoginBonusUI",          P::Panel, {0.5f, 0.5f}, {0, 0},      {660, 760},  rp::kBody},
    {"LoginBonusTitle",              "LoginBonusArea",        P::Text,  {0.5f, 1},    {0, -20},    {600, 56},   rp::kWhite},
    {"LoginBonusDays",               "LoginBonusArea",        P::Group, {0.5f, 1},    {0, -100},   {620, 520},  rp::kClear},
    {"LoginBonusOk",                 "LoginBonusArea",        P::Panel, {0.5f, 0},    {0, 36},     {240, 80},   rp::kOk},
    {"LoginBonusOkText",             "LoginBonusOk",          P::Text,  {0.5f, 0.5f}, {0, 0},      {230, 70},   rp::kWhite},
};
// clang-format on

engine::SpritePtr LoginSprite(const std::string& key) {
    // No key gives no sprite. With a resource manager its answer is final, even a null one; the
    // plain loader is used only when there is no manager.
    if (key.empty()) return nullptr;
    if (ResourceManager* res = Mgr::ResOrNull())
        return res->Load<engine::Sprite>(key, ResType::Persistent);
    return SpriteLoader::Load(key);
}

engine::Text* LoginText(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                        engine::Vector2 at, engine::Vector2 size, float fontSize) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(kLoginDayWhite);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Labels let touches through, so one lying on a button, such as the receive label, does not
    // take the press from it.
    text->SetRaycastTarget(false);
    return text;
}

// Makes a coloured rectangle that ignores touches. A caller that puts a button on it must switch
// the raycast target on again, as the receive button does.
engine::GameObject* LoginRect(engine::Transform* parent, const std::string& name,
                              engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                              engine::Color colour) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return go;
}

// A calendar day: background, glow, outline, day text, icon, badge and receive button.
engine::GameObject* MakeSpecialLoginRow() {
    // The parts are created from back to front, since later siblings are drawn over earlier ones.
    // The glow is 16 larger than the 120 by 220 row and the outline 6 larger, so once the
    // background covers their middles a rim of 8 and one of 3 remain on each side.
    auto* go = engine::GameObject::Create("SpecialLoginBonusRow");
    hud::AnchoredRect(go, {0, 0.5f}, {0, 0}, {kLoginRowWidth, kLoginRowHeight});
    auto* row = go->AddComponent<SpecialLoginBonusRowUI>();
    row->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    engine::Transform* t = go->transform();
    row->grow = LoginRect(t, "SpecialLoginBonusRowGlow", {0.5f, 0.5f}, {0, 0},
                          {kLoginRowWidth + 16, kLoginRowHeight + 16}, kLoginGlow);
    row->outline = LoginRect(t, "SpecialLoginBonusRowOutline", {0.5f, 0.5f}, {0, 0},
                             {kLoginRowWidth + 6, kLoginRowHeight + 6}, kLoginOutline);
    auto* bg = LoginRect(t, "SpecialLoginBonusRowBg", {0.5f, 0.5f}, {0, 0},
                         {kLoginRowWidth, kLoginRowHeight}, kLoginDayWhite);
    row->bgImage = bg->GetComponent<engine::Image>();
    // The order matters: UpdateUI takes entry 0 for an ordinary day and entry 1 for today's.
    row->bgSprite = {SpriteLoader::Load("ui/panel-dark"), SpriteLoader::Load("ui/panel")};
    row->bgImage->SetColor(kLoginRow);
    row->dayText = LoginText(t, "SpecialLoginBonusRowDay", {0.5f, 1}, {0, -6}, {110, 32}, 18);
    const engine::Template iconTemplate = ItemIconTemplate(84);
    row->itemIcon = engine::Object::Instantiate<ItemIconUI>(iconTemplate, t);
    // A row whose icon could not be made still works as a day; Setup checks for the missing icon
    // too.
    if (row->itemIcon) {
        row->itemIcon->gameObject()->SetName("SpecialLoginBonusRowIcon");
        if (auto* rect = row->itemIcon->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, 10});
    }
    auto* badge =
        LoginRect(t, "SpecialLoginBonusRowBadge", {1, 1}, {-4, -40}, {32, 32}, kLoginDayWhite);
    row->badgeSwitcher = badge->AddComponent<BadgeSwitcher>();
    row->badgeSwitcher->icon = badge->GetComponent<engine::Image>();
    row->badgeSwitcher->badgeSprs = {SpriteLoader::Load("ui/badge-new"),
                                     SpriteLoader::Load("ui/badge-info"),
                                     SpriteLoader::Load("ui/badge-ok")};
    auto* receive =
        LoginRect(t, "SpecialLoginBonusRowReceive", {0.5f, 0}, {0, 6}, {108, 44}, kLoginReceive);
    // LoginRect switched touches off, and without this the button would get no presses.
    receive->GetComponent<engine::Image>()->SetRaycastTarget(true);
    row->receiveRewardBtn = receive->AddComponent<MyButton>();
    LoginText(receive->transform(), "SpecialLoginBonusRowReceiveText", {0.5f, 0.5f}, {0, 0},
              {100, 40}, 18)
        ->gameObject()
        ->AddComponent<LocalizedText>()
        ->key = "mission-receive";
    return go;
}

}  // namespace

// --- a calendar day -----------------------------------------------------------------------------

void SpecialLoginBonusRowUI::Setup(int32_t rewardId, int32_t value, int32_t day, int32_t viewType) {
    // Fills in what stays the same for the day; check mark, glow, colours and receive button wait
    // for UpdateUI, which must follow. The day counts from 0 and its label from 1, so day 0 reads
    // as 1. An amount of exactly 1 is blanked after the icon's own setup, so a single item carries
    // no number.
    if (itemIcon) {
        itemIcon->Setup(rewardId, value, /*isClick=*/true);
        if (value == 1) itemIcon->SetValueText("");
    }
    if (badgeSwitcher) badgeSwitcher->HideBadge();
    hud::SetText(dayText, hud::LocalizedFormat("login-bonus-days", {int64_t{day} + 1}));
    // Special days wear a frame.
    hud::SetActiveIfDiffers(outline, viewType == 1);
}

void SpecialLoginBonusRowUI::UpdateUI(bool isReceived, bool isTodayReward) {
    // Puts the row back to an ordinary day first and then adds what its state needs, so it can be
    // called again whenever the count changes. Received wins over today: with both flags set the
    // row is checked and faded, and offers no button.
    if (bgImage && !bgSprite.empty()) bgImage->SetSprite(bgSprite[0]);
    if (bgImage) bgImage->SetColor(kLoginRow);
    hud::SetActiveIfDiffers(receiveRewardBtn, false);
    hud::SetActiveIfDiffers(grow, false);
    if (dayText) dayText->SetColor(kLoginDayWhite);
    engine::Transform* bg = bgImage ? bgImage->transform() : nullptr;
    if (isReceived) {
        if (badgeSwitcher) badgeSwitcher->ShowBadge(BadgeSwitcher::BadgeType::Check);
        if (canvasGroup) canvasGroup->SetAlpha(kReceivedAlpha);
        // The pulse can be stopped at any size, so the background's scale is set back to 1 by hand
        // right after.
        if (pulse_.IsActive()) pulse_.Kill(true);
        if (bg) bg->SetLocalScale({1, 1, 1});
        return;
    }
    if (badgeSwitcher) badgeSwitcher->HideBadge();
    if (canvasGroup) canvasGroup->SetAlpha(1);
    if (!isTodayReward) return;
    if (bgImage && bgSprite.size() > 1) bgImage->SetSprite(bgSprite[1]);
    if (bgImage) bgImage->SetColor(kLoginToday);
    // The check keeps a repeated update from stacking a second endless pulse on the same
    // background. The pulse moves only the background, so text, icon and button keep their size.
    if (bg && !pulse_.IsActive()) {
        pulse_ = engine::TweenTo::LocalScale(bg, kTodayScale, kTodayPulseSecs);
        pulse_.SetLoops(-1, engine::LoopType::Yoyo);
        engine::SetLink(pulse_, gameObject());
    }
    hud::SetActiveIfDiffers(receiveRewardBtn, true);
    hud::SetActiveIfDiffers(grow, true);
    if (dayText) dayText->SetColor(kLoginDayBlack);
}

void SpecialLoginBonusRowUI::OnDestroy() {
    // Ends the pulse without completing it, so nothing more is written to a background that is
    // being torn down.
    if (pulse_.IsActive()) pulse_.Kill(false);
}

// --- the calendar -------------------------------------------------------------------------------

void SpecialLoginBonusUI::Setup(std::function<void()> action,
                                const OneSpecialLoginBonusTitleData& data,
                                const std::string& picture) {
    onClickReceive = std::move(action);
    // Only the address is kept. The caller's data must stay alive and in place as long as this
    // screen can be updated or shown, since UpdateUI, Show and OnBeforeShown all read it.
    titleData = &data;
    picture_ = picture;
    // The way out stays hidden until the reward has been taken or UpdateUI finds nothing left to
    // take today.
    hud::SetActiveIfDiffers(okButton, false);
    SetRewards(data.rewards);
}

void SpecialLoginBonusUI::SetRewards(const std::vector<LoginRewardData>& masters) {
    // Rows are rebuilt rather than reused, so a second Setup with fewer or other days leaves none
    // of the old ones behind.
    for (SpecialLoginBonusRowUI* row : rows)
        if (row) engine::Object::Destroy(row->gameObject());
    // One slot for each day, filled or not. A row that cannot be made leaves a null in its slot,
    // so an index into the rows still means the day.
    rows.assign(masters.size(), nullptr);
    for (std::size_t i = 0; i < masters.size(); ++i) {
        auto* row = engine::Object::Instantiate<SpecialLoginBonusRowUI>(rowTemplate, rowParent);
        if (!row) continue;
        row->gameObject()->SetName("SpecialLoginBonusRow" + std::to_string(i + 1));
        if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({RowX(static_cast<int32_t>(i)), 0});
        row->gameObject()->SetActive(true);
        row->Setup(masters[i].rewardId, masters[i].value, static_cast<int32_t>(i),
                   masters[i].viewType);
        rows[i] = row;
    }
    // The width is one step for each day plus a margin of 10 at both ends. With 7 days it is 20 +
    // 7 * kRowStep: the first row begins at 10 and the seventh step ends 10 short of the edge. The
    // height is left as it was.
    if (auto* content =
            rowParent ? rowParent->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        content->SetSizeDelta(
            {20 + kRowStep * static_cast<float>(masters.size()), content->sizeDelta().y});
    // The new rows were added behind the walker in the sibling order, so it is moved to the end
    // again.
    if (walker) walker->SetAsLastSibling();
}

// Gives the left edge of a day's row inside the strip: 10 for index 0, 10 + 3 * kRowStep for index
// 3. Whoever needs the middle of the row adds half of kLoginRowWidth, as the walk and
// UpdateScrollView do.
float SpecialLoginBonusUI::RowX(int32_t index) const {
    return 10 + kRowStep * static_cast<float>(index);
}

void SpecialLoginBonusUI::UpdateUI(int32_t taken, bool receivedToday) {
    const auto n = static_cast<int32_t>(rows.size());
    // A count at or past the end means the whole calendar is taken. With 7 rows, 7 and 9 both
    // become 7 and today counts as received, so no row is offered and the OK button appears; 6 is
    // left alone and offers the seventh row. An empty calendar ends up as received too.
    if (taken > n - 1) {
        taken = n;
        receivedToday = true;
    }
    receivedCount = taken;
    isTodayReceived = receivedToday;
    if (titleData) {
        const engine::SpritePtr sprite = LoginSprite(picture_);
        if (image) image->SetSprite(sprite);
        if (bigImage) bigImage->SetSprite(sprite);
        hud::SetText(mainHeaderText, titleData->GetHeader1());
        hud::SetText(titleText, titleData->GetHeader2());
        // A calendar without an end date leaves the schedule text as it stands.
        if (const std::optional<DateTime> end = titleData->EndDate())
            hud::SetText(scheduleText,
                         hud::LocalizedFormat(
                             "special-login-bonus-schedule",
                             {int64_t{end->Year()}, int64_t{end->Month()}, int64_t{end->Day()}}));
        hud::SetText(captionText, titleData->GetBody());
    }
    for (int32_t i = 0; i < n; ++i) {
        SpecialLoginBonusRowUI* row = rows[static_cast<std::size_t>(i)];
        if (!row) continue;
        // This method can run again on the same rows. Without the removal a day already taken
        // would keep its action, and today's button would gather one more with each update.
        if (row->receiveRewardBtn) row->receiveRewardBtn->onClick.RemoveAllListeners();
        // At most one row passes. With 2 days taken and today still open, rows 0 and 1 are
        // checked, row 2 gets the button and the rest stay plain. Once today is received, row 2 is
        // plain as well until the next update that opens it.
        if (i == receivedCount && !isTodayReceived) {
            engine::WeakRef<SpecialLoginBonusUI> self = this;
            if (row->receiveRewardBtn)
                row->receiveRewardBtn->onClick.AddListener([self] {
                    if (SpecialLoginBonusUI* ui = self.get()) ui->ReceiveReward();
                });
            row->UpdateUI(false, true);
        } else {
            row->UpdateUI(i < receivedCount, false);
        }
    }
    // This only ever switches the button on; Setup is what hides it again for a new calendar.
    if (isTodayReceived) hud::SetActiveIfDiffers(okButton, true);
    if (IsShown() && titleData)
        engine::Log::Info("SpecialLoginBonusUI: " + titleData->key + " day " +
                          std::to_string(receivedCount) + "/" + std::to_string(n) +
                          (isTodayReceived ? ", received" : ""));
}

void SpecialLoginBonusUI::LateUpdate() {
    if (!isUpdateScrollView) return;
    // Cleared before the work, so one request moves the strip once and later frames leave the
    // player's own scrolling alone.
    isUpdateScrollView = false;
    UpdateScrollView();
}

void SpecialLoginBonusUI::UpdateScrollView() {
    // The strip starts at its right end, from where FocusToNextStep scrolls back to the next day;
    // for the last days it can therefore stay where it is.
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(1);
    if (!walker) return;
    engine::Vector3 at = walker->localPosition();
    // The figure stands on the last day taken, not on the next one. With 3 taken it is over row 2,
    // at 10 + 2 * kRowStep + 60. The minimum keeps it on the last row if the count is larger than
    // the calendar, and with no day taken it waits at the start mark.
    if (receivedCount > 0 && !rows.empty())
        at.x = RowX(std::min<int32_t>(receivedCount, static_cast<int32_t>(rows.size())) - 1) +
               kLoginRowWidth / 2;
    else if (startObj)
        at.x = startObj->localPosition().x;
    walker->SetLocalPosition(at);
}

void SpecialLoginBonusUI::PlayParticle() {
    for (engine::ParticleSystem* particle : particles)
        if (particle) particle->Play();
    if (IAudioManager* audio = Mgr::AudioOrNull())
        for (const std::string& clip : sound) audio->PlaySE(clip);
}

float SpecialLoginBonusUI::NextStepTarget(int32_t taken, std::size_t days) {
    // Turns the count into a scroll position from 0 (left) to 1 (right), or -1 for no scrolling.
    // With 7 days: none taken gives 1/8 = 0.125, which becomes 0; 1 taken gives 0.25 and 5 give
    // 0.75, both used as they are; 6 give 0.875, which becomes -1. The added 1 also keeps the
    // divisor above zero for an empty calendar.
    const float target = static_cast<float>(taken + 1) / static_cast<float>(days + 1);
    if (target < 0.2f) return 0;
    if (target >= 0.8f) return -1;
    return target;
}

void SpecialLoginBonusUI::FocusToNextStep() {
    // Leaves before the cover is raised, so an empty calendar is not blocked for touches.
    if (rows.empty()) return;
    hud::SetActiveIfDiffers(panel, true);
    // The earlier sequence is dropped without running its callback; the new one lowers the cover
    // in its place.
    if (focusSeq.IsActive()) focusSeq.Kill(false);
    focusSeq = engine::Tweens::NewSequence();
    const float target = NextStepTarget(receivedCount, rows.size());
    // With one or two rows, or a next day near the right end, nothing scrolls. The sequence then
    // holds only the callback, which takes the cover off without the wait.
    if (target >= 0 && rows.size() > 2 && scrollRect) {
        engine::ScrollRect* strip = scrollRect;
        focusSeq.AppendInterval(kScrollWaitSecs);
        focusSeq.Append(engine::Tweens::To<float>(
            [strip] { return strip->horizontalNormalizedPosition(); },
            [strip](float v) { strip->SetHorizontalNormalizedPosition(v); }, target, kScrollSecs));
    }
    engine::GameObject* cover = panel;
    focusSeq.AppendCallback([cover] { hud::SetActiveIfDiffers(cover, false); });
    // The callbacks above hold bare pointers to the strip and the cover, so the sequence must not
    // outlast the screen. This link ties it to the screen's object, and OnDestroy kills it as
    // well.
    engine::SetLink(focusSeq, gameObject());
}

void SpecialLoginBonusUI::ReceiveReward() {
    // Refuses a second press during the walk and a press with every day taken: with 7 rows a count
    // of 7 is past index 6. The flag set next stays up until the callback at the end of the walk,
    // so one walk calls the receive action once.
    if (isPlayerViewAnimation || receivedCount > static_cast<int32_t>(rows.size()) - 1) return;
    isPlayerViewAnimation = true;
    if (playerViewSeq.IsActive()) playerViewSeq.Complete();
    playerViewSeq = engine::Tweens::NewSequence();
    PlayerViewUI* figure = playerViewUI;
    if (figure) figure->Play(CharaAnimType::Walk);
    // The figure walks to the middle of the row being taken. With 2 days taken that is RowX(2) +
    // 60, the very place UpdateScrollView picks for 3 taken, so it does not jump when the strip is
    // next laid out. Without a walker, a pause of the same length keeps the timing.
    if (walker)
        playerViewSeq.Append(
            engine::TweenTo::LocalMoveX(walker, RowX(receivedCount) + kLoginRowWidth / 2, kWalkSecs)
                .SetEase(engine::Ease::Linear));
    else
        playerViewSeq.AppendInterval(kWalkSecs);
    engine::WeakRef<SpecialLoginBonusUI> self = this;
    // The receive action runs here, at the end of the walk, and not at the press; a screen
    // destroyed on the way does not call it. Hiding comes last, when the reward has been handed
    // over and the flag is down.
    playerViewSeq.AppendCallback([self] {
        SpecialLoginBonusUI* ui = self.get();
        if (!ui) return;
        if (ui->playerViewUI) ui->playerViewUI->Play(CharaAnimType::Joy);
        if (ui->onClickReceive) ui->onClickReceive();
        hud::SetActiveIfDiffers(ui->okButton, true);
        ui->isPlayerViewAnimation = false;
        if (ui->closeAfterWalk_) ui->Hide();
    });
    engine::SetLink(playerViewSeq, gameObject());
}

void SpecialLoginBonusUI::ShowBigImage() {
    hud::SetActiveIfDiffers(bigImageGroup, true);
    if (!bigImageGroup) return;
    // Completes a fade still running on this group before the new one starts from 0. The search
    // goes by target, which is why the fade below names the group as its target.
    engine::Tweens::Kill(bigImageGroup, true);
    bigImageGroup->SetAlpha(0);
    engine::TweenTo::Fade(bigImageGroup, 1, kBigImageFadeSecs).SetTarget(bigImageGroup);
}

void SpecialLoginBonusUI::HideBigImage() {
    // Touches during the fade-out are ignored, so it is not started afresh by each one.
    if (isBigImageAnimation || !bigImageGroup) return;
    isBigImageAnimation = true;
    if (bigImageSeq.IsActive()) bigImageSeq.Complete();
    engine::CanvasGroup* group = bigImageGroup;
    group->SetAlpha(1);
    bigImageSeq = engine::Tweens::NewSequence();
    bigImageSeq.Append(engine::TweenTo::Fade(group, 0, kBigImageFadeSecs));
    engine::WeakRef<SpecialLoginBonusUI> self = this;
    bigImageSeq.AppendCallback([self] {
        SpecialLoginBonusUI* ui = self.get();
        if (!ui) return;
        ui->isBigImageAnimation = false;
        // Alpha 0 alone would leave a full-screen panel that still takes touches, so the object is
        // switched off too.
        hud::SetActiveIfDiffers(ui->bigImageGroup, false);
    });
    engine::SetLink(bigImageSeq, gameObject());
}

void SpecialLoginBonusUI::Show() {
    closeAfterWalk_ = false;
    // The strip and the figure take their places once the shown screen is laid out.
    SetScrollViewUpdate();
    OverlayUI::Show();
    if (titleData)
        engine::Log::Info("SpecialLoginBonusUI: " + titleData->key + " day " +
                          std::to_string(receivedCount) + "/" + std::to_string(rows.size()) +
                          (isTodayReceived ? ", received" : ", receivable") +
                          (picture_.empty() ? "" : ", picture " + picture_));
    Offer();
    // The waiting answer looks at the state when it fires, not when it is started. If a walk is
    // running at that moment it does neither, since the reward is already on its way.
    if (answerWhenNobodyCan)
        unwatched_.Start([this] { return IsShown(); },
                         [this] {
                             // Nobody there: today's reward is taken, then the calendar closes.
                             if (!isTodayReceived && !isPlayerViewAnimation) {
                                 // Set before the walk starts, because the callback at its end
                                 // reads it to decide whether to hide the screen.
                                 closeAfterWalk_ = true;
                                 ReceiveReward();
                             } else if (!isPlayerViewAnimation) {
                                 Hide();
                             }
                         },
                         /*scriptAnswers=*/false);
}

void SpecialLoginBonusUI::OnBeforeShown() {
    if (playerViewUI && titleData) {
        // The figure is a world sprite, not a part of the canvas, so it needs an order of its own,
        // one above the screen's, to be seen in front of it.
        playerViewUI->SetSortingOrder(SortingOrder() + 1);
        playerViewUI->UpdateUI(titleData->characterIndex, CharaAnimType::Idle);
    }
    // A calendar closed with its large picture open must not come back with the picture over it.
    hud::SetActiveIfDiffers(bigImageGroup, false);
}

void SpecialLoginBonusUI::Offer() {
    // Old offers are taken back first, so showing the screen again does not offer the same buttons
    // twice.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "calendar_receive",
        [this] {
            // The row is looked up at the moment of the press, so the offer follows the count as
            // days are taken. With every day taken the index equals the number of rows and nothing
            // is pressed.
            if (receivedCount >= 0 && receivedCount < static_cast<int32_t>(rows.size()))
                rp::Press(rows[static_cast<std::size_t>(receivedCount)]->receiveRewardBtn);
        },
        this);
    ScriptButtons::OfferIfPlaying(
        "calendar_close", [this] { rp::Press(okButton); }, this);
}

void SpecialLoginBonusUI::OnHidden() {
    // The timer and its wish to close belong to one showing; left over, they could close the next
    // one.
    unwatched_.Cancel();
    closeAfterWalk_ = false;
    ScriptButtons::WithdrawIfPlaying(this);
}

SpecialLoginBonusUI::~SpecialLoginBonusUI() {
    // Repeats two steps of OnDestroy, so neither the offers nor the registration outlives the
    // object if that hook did not run.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ISpecialLoginBonusUI>(this);
}

void SpecialLoginBonusUI::OnDestroy() {
    unwatched_.Cancel();
    // Killed without completing: completing the walk would run its callback, and with it the
    // receive action, on a screen that is going away.
    if (playerViewSeq.IsActive()) playerViewSeq.Kill(false);
    if (bigImageSeq.IsActive()) bigImageSeq.Kill(false);
    if (focusSeq.IsActive()) focusSeq.Kill(false);
    // The figure holds a bare pointer to an animation this screen owns, so the pointer is cleared
    // before the owner frees it.
    if (playerViewUI) playerViewUI->flipAnimation = nullptr;
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ISpecialLoginBonusUI>(this);
}

SpecialLoginBonusUI* BuildSpecialLoginBonusUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kSpecialLoginRows, parent);
    engine::GameObject* root = rp::Object(objects, "SpecialLoginBonusUI");
    // The full-screen shade takes touches, so they do not fall through to what lies under the
    // dialog.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kSpecialLoginSortingOrder);
    auto* ui = root->AddComponent<SpecialLoginBonusUI>();
    ui->showAnimationSecs = 0.2f;
    ui->hideAnimationSecs = 0.2f;
    ui->titleText = rp::CentredText(objects, "SpecialLoginBonusTitle");
    ui->mainHeaderText = rp::CentredText(objects, "SpecialLoginBonusMainHeader");
    ui->scheduleText = rp::CentredText(objects, "SpecialLoginBonusSchedule");
    ui->captionText = rp::CentredText(objects, "SpecialLoginBonusCaption");
    ui->captionText->SetFontSize(18);
    engine::GameObject* banner = rp::Object(objects, "SpecialLoginBonusBanner");
    ui->image = banner->GetComponent<engine::Image>();
    ui->image->SetRaycastTarget(true);
    banner->AddComponent<MyButton>()->onClick.AddListener([ui] { ui->ShowBigImage(); });
    engine::GameObject* big = rp::Object(objects, "SpecialLoginBonusBig");
    // The picture's backdrop covers the whole screen and is itself the button, so a touch anywhere
    // closes it.
    big->GetComponent<engine::Image>()->SetRaycastTarget(true);
    ui->bigImageGroup = big->AddComponent<engine::CanvasGroup>();
    big->AddComponent<MyButton>()->onClick.AddListener([ui] { ui->HideBigImage(); });
    ui->bigImage = rp::Object(objects, "SpecialLoginBonusBigImage")->GetComponent<engine::Image>();
    big->SetActive(false);

    // The strip scrolls sideways.
    engine::GameObject* strip = rp::Object(objects, "SpecialLoginBonusStrip");
    auto* viewport =
        engine::GameObject::Create("SpecialLoginBonusStripViewport", strip->transform());
    auto* viewRect = viewport->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size make the viewport fill the strip, and the
    // mask then cuts off the rows that lie outside it.
    viewRect->SetAnchorMin({0, 0});
    viewRect->SetAnchorMax({1, 1});
    viewRect->SetSizeDelta({0, 0});
    viewport->AddComponent<engine::RectMask2D>();
    auto* content =
        engine::GameObject::Create("SpecialLoginBonusStripContent", viewport->transform());
    // Fixed to the left edge, so the content grows to the right. The width of 620 only holds until
    // SetRewards sets it from the number of days.
    auto* contentRect = hud::AnchoredRect(content, {0, 0.5f}, {0, 0}, {620, 280});
    ui->scrollRect = strip->AddComponent<engine::ScrollRect>();
    ui->scrollRect->SetContent(contentRect);
    ui->scrollRect->SetViewport(viewRect);
    ui->scrollRect->SetHorizontal(true);
    ui->scrollRect->SetVertical(false);
    ui->scrollRect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    ui->rowParent = content->transform();
    ui->rowTemplate =
        engine::Template("event/SpecialLoginBonusRowUI", [] { return MakeSpecialLoginRow(); });

    // The walker stands over the rows, before the first one until a day is taken.
    auto* walkerObject =
        engine::GameObject::Create("SpecialLoginBonusWalker", content->transform());
    walkerObject->transform()->SetLocalPosition({0, kWalkerY, 0});
    // A sprite renderer is sized by its transform and not by a layout rectangle, so the scale of
    // 60 brings the figure up to the size of the rows.
    walkerObject->transform()->SetLocalScale({kWalkerScale, kWalkerScale, 1});
    auto* figureRoot =
        engine::GameObject::Create("SpecialLoginBonusWalkerRoot", walkerObject->transform());
    auto* sprite =
        engine::GameObject::Create("SpecialLoginBonusWalkerSprite", figureRoot->transform());
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    auto* driver = sprite->AddComponent<DraviUtils::FlipAnimSprRenderer>();
    driver->sprRenderer = renderer;
    driver->autoUpdate = true;
    ui->playerViewUI = walkerObject->AddComponent<PlayerViewUI>();
    ui->playerViewUI->root = figureRoot->transform();
    ui->playerViewUI->spriteRenderer = renderer;
    // The screen owns the animation and the figure only borrows it; OnDestroy takes the borrowed
    // pointer back.
    ui->animation_ = std::make_unique<CharaFlipAnimation>();
    ui->animation_->animator = driver;
    ui->playerViewUI->flipAnimation = ui->animation_.get();
    ui->walker = walkerObject->transform();
    auto* start = engine::GameObject::Create("SpecialLoginBonusWalkerStart", content->transform());
    // Half a row to the left of the content's edge, at -60, while the middle of the first row is
    // at 70; the first walk therefore comes in from outside the calendar.
    start->transform()->SetLocalPosition({-kLoginRowWidth / 2, kWalkerY, 0});
    ui->startObj = start->transform();

    ui->panel = rp::Object(objects, "SpecialLoginBonusCover");
    ui->panel->GetComponent<engine::Image>()->SetRaycastTarget(true);
    ui->panel->SetActive(false);
    ui->okButton = rp::Button(objects, "SpecialLoginBonusOk");
    ui->okButton->onClick.AddListener([ui] { ui->Hide(); });
    rp::CentredText(objects, "SpecialLoginBonusOkText")
        ->gameObject()
        ->AddComponent<LocalizedText>()
        ->key = "btn-ok";
    ui->particles.push_back(strip->AddComponent<engine::ParticleSystem>());
    ui->particles.back()->SetPlayOnAwake(false);
    ui->sound = {"se/crafting-completed"};
    // The base class is named because this class's own three-argument Setup hides the one wanted
    // here.
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::SetUnlessFaked<ISpecialLoginBonusUI, SpecialLoginBonusUI>(ui);
    return ui;
}

// --- the daily bonus ----------------------------------------------------------------------------

void LoginBonusRowUI::UpdateUI(int32_t dayNumber, const std::string& iconKey, int32_t value,
                               bool isCheckMark) {
    // The number is shown as given, so the caller counts from 1, unlike the calendar's rows, which
    // add 1 themselves.
    hud::SetText(dayText, hud::LocalizedFormat("login-bonus-days", {int64_t{dayNumber}}));
    if (icon) icon->SetSprite(SpriteLoader::Load("items/currencies/icon-" + iconKey));
    hud::SetText(numText, hud::LocalizedFormat("unit-material", {int64_t{value}}));
    hud::SetActiveIfDiffers(checkMark, isCheckMark);
}

void LoginBonusRowUI::PutCheckMark() {
    if (!checkMark) return;
    // A mark still popping in is stopped and starts over from the first size. The scale is set
    // before the mark is switched on, so it is not seen for a moment at its old size.
    if (tween_.IsActive()) tween_.Kill(false);
    checkMark->transform()->SetLocalScale({kCheckFromScale, kCheckFromScale, 1});
    checkMark->SetActive(true);
    tween_ = engine::TweenTo::LocalScale(checkMark->transform(), 1, kCheckSecs);
    tween_.SetEase(engine::Ease::OutBack);
    engine::SetLink(tween_, checkMark);
}

void LoginBonusUI::UpdateUI() {
    hud::SetText(titleText, hud::Localized("login-bonus-header"));
    const PlayData* play = hud::CurrentPlay();
    // Must run before LoginBounusAnimAsync, which checks off the row at this index. Without play
    // data the first day is taken. The rows' own contents are not touched here.
    day = play ? static_cast<int32_t>(play->dailyBonus.currentIndex) : 0;
}

engine::Task<> LoginBonusUI::LoginBounusAnimAsync() {
    if (okButton) okButton->SetInteractable(false);
    Show();
    // A day outside the rows simply gets no check mark; the screen is still shown and its button
    // still unlocks.
    if (day >= 0 && static_cast<std::size_t>(day) < rows.size() &&
        rows[static_cast<std::size_t>(day)])
        rows[static_cast<std::size_t>(day)]->PutCheckMark();
    // The screen may be destroyed during the delay, so nothing of it is used after the wait except
    // through this weak reference. Until then the OK button cannot be pressed, which keeps the
    // check mark from being skipped.
    engine::WeakRef<LoginBonusUI> self = this;
    co_await engine::Tasks::Delay(kOkLockMs);
    if (LoginBonusUI* ui = self.get(); ui && ui->okButton) ui->okButton->SetInteractable(true);
}

LoginBonusUI* BuildLoginBonusUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kLoginBonusRows, parent);
    engine::GameObject* root = rp::Object(objects, "LoginBonusUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kLoginBonusSortingOrder);
    auto* ui = root->AddComponent<LoginBonusUI>();
    ui->showAnimationSecs = 0.2f;
    ui->hideAnimationSecs = 0.2f;
    ui->titleText = rp::CentredText(objects, "LoginBonusTitle");
    engine::Transform* days = rp::Object(objects, "LoginBonusDays")->transform();
    for (int i = 0; i < LoginBonusUI::kDays; ++i) {
        // Four on the first line, three on the second.
        const float x = (static_cast<float>(i % 4) - 1.5f) * 150;
        // The columns stand at -225, -75, 75 and 225, so cells 140 wide leave gaps of 10; the
        // lines at 130 and -130 leave 20 between cells 240 high. The second line starts at the
        // left again: index 4 is at -225, below index 0.
        const float y = i < 4 ? 130 : -130;
        auto* go = LoginRect(days, "LoginBonusRow" + std::to_string(i + 1), {0.5f, 0.5f}, {x, y},
                             {140, 240}, kLoginRow);
        auto* row = go->AddComponent<LoginBonusRowUI>();
        row->dayText = LoginText(go->transform(), "LoginBonusRowDay" + std::to_string(i + 1),
                                 {0.5f, 1}, {0, -6}, {130, 32}, 18);
        row->icon = LoginRect(go->transform(), "LoginBonusRowIcon" + std::to_string(i + 1),
                              {0.5f, 0.5f}, {0, 10}, {84, 84}, kLoginDayWhite)
                        ->GetComponent<engine::Image>();
        row->numText = LoginText(go->transform(), "LoginBonusRowNum" + std::to_string(i + 1),
                                 {0.5f, 0}, {0, 8}, {130, 32}, 18);
        row->checkMark = LoginRect(go->transform(), "LoginBonusRowCheck" + std::to_string(i + 1),
                                   {0.5f, 0.5f}, {0, 10}, {96, 96}, kLoginDayWhite);
        row->checkMark->GetComponent<engine::Image>()->SetSprite(SpriteLoader::Load("ui/badge-ok"));
        // Hidden until UpdateUI shows it for a day already taken or PutCheckMark pops it in.
        row->checkMark->SetActive(false);
        ui->rows.push_back(row);
    }
    ui->okButton = rp::Button(objects, "LoginBonusOk");
    ui->okButton->onClick.AddListener([ui] { ui->Hide(); });
    rp::CentredText(objects, "LoginBonusOkText")->gameObject()->AddComponent<LocalizedText>()->key =
        "btn-ok";
    ui->OverlayUI::Setup(nullptr);
    // Unlike the calendar, this screen is not registered with Screens here, so the returned
    // pointer is the caller's way to reach it.
    root->SetActive(false);
    return ui;
}

}  // namespace solvane
