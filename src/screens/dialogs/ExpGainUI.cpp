/*
 * Shows a ranked list of soldiers with their damage, hits and experience, counts their levels up,
 * and lets the player collect or pay for a multiplied gain. UpdateUIAsync leads through it: it
 * sorts rowDataList, rents a pooled row per entry, then runs the slide-in, the count and the
 * choice one after another. The rows move in their own Update while their tasks wait on flags;
 * WaitTaskAndPlaySeAsync watches those tasks, plays the sounds and ends a phase early on a tap.
 * The screen can go during a wait, so it is fetched again from a weak reference afterwards.
 * ClearUI must run between two results, since FillRows only appends rows.
 */
#include "screens/dialogs/ExpGainUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/screens/Audio.h"
#include "app/screens/BarScreens.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "foundation/TextTemplate.h"
#include "foundation/scene/FlipAnimation.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/PlatformUtils.h"
#include "growth/CharaManager.h"
#include "growth/LevelLogic.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ShopTable.h"
#include "presentation/CharaAnimation.h"
#include "presentation/CharacterViewUI.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "soldiers/UniquePlayerParams.h"
#include "ui/CostButtons.h"
#include "ui/CurrencyUI.h"
#include "ui/FillBars.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

constexpr int kExpSortingOrder = 100;
constexpr float kExpFigureScale = 0.55f;
// Taps are applied after the tasks of the frame's start, so the screen's loops look later.
constexpr engine::FramePhase kExpFramePhase = engine::FramePhase::AfterUpdate;

constexpr engine::Color kExpShade{0, 0, 0, 0.88f};
constexpr engine::Color kExpWhite{1, 1, 1, 1};
constexpr engine::Color kExpClear{0, 0, 0, 0};
constexpr engine::Color kExpGold{1, 0.86f, 0.4f, 1};
constexpr engine::Color kExpRowGrey{0x3C / 255.0f, 0x3C / 255.0f, 0x3C / 255.0f, 1};
constexpr engine::Color kExpRowUnique{0, 0x20 / 255.0f, 0xAE / 255.0f, 1};
constexpr engine::Color kExpBarBack{0.12f, 0.12f, 0.16f, 1};
constexpr engine::Color kExpBarFill{0.35f, 0.85f, 0.45f, 1};
constexpr engine::Color kExpFooter{0.08f, 0.08f, 0.12f, 1};
constexpr engine::Color kExpReceive{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kExpTicket{0.85f, 0.55f, 0.15f, 1};
constexpr engine::Color kExpDark{0, 0, 0, 0.55f};

// clang-format off
const std::vector<SoldierScreenRow> kExpScreenRows = {
    // name              parent          part      anchor        position    size         colour
    {"ExpGainUI",        "",             P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kExpShade},
    {"ExpGainContent",   "ExpGainUI",    P::Group, {0.5f, 1},    {0, -126},  {680, 1000}, kExpClear},
    {"ExpGainUpperMask", "ExpGainUI",    P::Panel, {0.5f, 1},    {0, 0},     {720, 122},  kExpFooter},
    {"ExpGainTitle",     "ExpGainUpperMask", P::Text, {0.5f, 1}, {0, -20},   {680, 60},   kExpGold},
    {"ExpGainHeads",     "ExpGainUpperMask", P::Group, {0.5f, 1}, {0, -86},  {680, 30},   kExpClear},
    {"ExpGainHeadDamage", "ExpGainHeads", P::Text, {0, 0.5f},    {190, 0},   {150, 30},   kExpWhite},
    {"ExpGainHeadHits",  "ExpGainHeads", P::Text,  {0, 0.5f},    {340, 0},   {80, 30},    kExpWhite},
    {"ExpGainFooter",    "ExpGainUI",    P::Panel, {0.5f, 0},    {0, 0},     {720, 150},  kExpFooter},
    {"ExpGainReceive",   "ExpGainFooter", P::Panel, {0.5f, 0.5f}, {-170, 0}, {300, 96},   kExpReceive},
    {"ExpGainReceiveText", "ExpGainReceive", P::Text, {0.5f, 0.5f}, {0, 0},  {290, 80},   kExpWhite},
    {"ExpGainTicket",    "ExpGainFooter", P::Panel, {0.5f, 0.5f}, {170, 0},  {300, 96},   kExpTicket},
    {"ExpGainTicketText", "ExpGainTicket", P::Text, {0.5f, 1},   {0, -6},    {290, 44},   kExpWhite},
    {"ExpGainTicketIcon", "ExpGainTicket", P::Panel, {0.5f, 0},  {-70, 10},  {36, 36},    kExpWhite},
    {"ExpGainTicketCost", "ExpGainTicket", P::Text, {0.5f, 0},   {30, 6},    {180, 40},   kExpWhite},
    {"ExpGainTicketDark", "ExpGainTicket", P::Panel, {0.5f, 0.5f}, {0, 0},   {300, 96},   kExpDark},
    {"ExpGainOk",        "ExpGainFooter", P::Text, {0.5f, 0.5f}, {0, 0},     {680, 60},   kExpWhite},
};

// The names are the keys BuildExpGainRow looks the parts up by, so a renamed part has to change
// there too. ExpGainTapLabel overlaps the place of the figure on purpose: Init shows one or the
// other.
const std::vector<SoldierScreenRow> kExpRowParts = {
    // name              parent          part      anchor        position    size         colour
    {"ExpGainRow",       "",             P::Panel, {0.5f, 1},    {0, 0},     {680, 66},   kExpRowGrey},
    {"ExpGainRank",      "ExpGainRow",   P::Text,  {0, 0.5f},    {8, 0},     {96, 60},    kExpWhite},
    {"ExpGainFigure",    "ExpGainRow",   P::Group, {0, 0},       {148, 4},   {60, 60},    kExpClear},
    {"ExpGainCount",     "ExpGainRow",   P::Text,  {0, 0},       {150, 0},   {40, 24},    kExpWhite},
    {"ExpGainTapLabel",  "ExpGainRow",   P::Text,  {0, 0.5f},    {108, 0},   {80, 60},    kExpWhite},
    {"ExpGainDamage",    "ExpGainRow",   P::Text,  {0, 0.5f},    {190, 0},   {150, 60},   kExpWhite},
    {"ExpGainHits",      "ExpGainRow",   P::Text,  {0, 0.5f},    {340, 0},   {80, 60},    kExpWhite},
    {"ExpGainExp",       "ExpGainRow",   P::Group, {0, 0.5f},    {420, 0},   {200, 62},   kExpClear},
    {"ExpGainLevel",     "ExpGainExp",   P::Text,  {0, 1},       {0, 0},     {200, 30},   kExpWhite},
    {"ExpGainBar",       "ExpGainExp",   P::Panel, {0, 0},       {0, 4},     {200, 24},   kExpBarBack},
    {"ExpGainBarFill",   "ExpGainBar",   P::Panel, {0, 0},       {0, 0},     {200, 24},   kExpBarFill},
    {"ExpGainBarText",   "ExpGainBar",   P::Text,  {0.5f, 0.5f}, {0, 0},     {200, 24},   kExpWhite},
    {"ExpGainGain",      "ExpGainRow",   P::Text,  {1, 1},       {-4, -2},   {120, 26},   kExpGold},
    {"ExpGainAp",        "ExpGainRow",   P::Group, {1, 0},       {-4, 4},    {70, 30},    kExpClear},
    {"ExpGainApLabel",   "ExpGainAp",    P::Text,  {0, 0.5f},    {0, 0},     {30, 30},    kExpGold},
    {"ExpGainApText",    "ExpGainAp",    P::Text,  {1, 0.5f},    {0, 0},     {40, 30},    kExpWhite},
    {"ExpGainFlash",     "ExpGainRow",   P::Panel, {0.5f, 0.5f}, {0, 0},     {680, 66},   kExpWhite},
};
// clang-format on

// Writes `format` into `out` with "{0}" and "{1}" replaced by the numbers; what does not fit is
// cut. No allocation: the level-up frames call it for every row.
std::string_view ExpFormatInto(std::span<char> out, std::string_view format, int64_t a,
                               int64_t b = 0) {
    std::size_t n = 0;
    const auto put = [&](std::string_view piece) {
        // n grows only by what fitted, so the room left cannot drop below 0; once the buffer is
        // full, further pieces copy nothing.
        const std::size_t k = std::min(piece.size(), out.size() - n);
        std::copy_n(piece.data(), k, out.data() + n);
        n += k;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A placeholder needs all three characters, so a lone brace or "{2}" is copied as it
        // stands. For example "{0}/{1}" with 30 and 120 gives "30/120".
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            // A 64-bit number takes at most 20 characters with its sign, so the conversion cannot
            // run out of room and its error code can be ignored.
            char number[24];
            const auto [end, ec] =
                std::to_chars(number, number + sizeof number, format[i + 1] == '0' ? a : b);
            (void)ec;
            put(std::string_view(number, static_cast<std::size_t>(end - number)));
            i += 2;
        } else {
            put(format.substr(i, 1));
        }
    }
    // The result points into `out`, so it holds only until that buffer is written again or goes
    // away.
    return std::string_view(out.data(), n);
}

void ExpAssign(engine::Text* text, std::string_view value) {
    if (text) text->AssignText(value);
}

// True in the frame in which a finger is lifted, wherever on the screen. The same lift is still
// seen by another call in that frame, which is why the waiting loops start a frame late.
bool ExpAnyTouchEnded() {
    const int n = TouchUtils::touchCount();
    for (int i = 0; i < n; ++i)
        if (TouchUtils::GetTouch(i).phase == engine::TouchPhase::Ended) return true;
    return false;
}

// Fast at first and slow at the end: 0 gives 0, 0.5 gives 0.75 and 1 gives 1.
float ExpOutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

engine::Text* ExpText(const SoldierScreenObjects& objects, std::string_view name, float size,
                      engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto* t = objects.at(name)->GetComponent<engine::Text>();
    t->SetAlignment(anchor);
    t->SetFontSize(size);
    // Several of these labels lie on buttons and must let the tap through.
    t->SetRaycastTarget(false);
    return t;
}

// The view gets only a plain pointer to the animation, while `anim` owns it. The caller must
// therefore keep `anim` for as long as the view may play; the row does so in figureAnimation.
PlayerViewUI* MakeExpFigure(engine::Transform* place, std::unique_ptr<CharaFlipAnimation>& anim) {
    auto* holder = engine::GameObject::Create("ExpGainView", place);
    holder->transform()->SetLocalScale({kExpFigureScale, kExpFigureScale, 1});
    auto* root = engine::GameObject::Create("ExpGainViewRoot", holder->transform());
    auto* sprite = engine::GameObject::Create("ExpGainViewSprite", root->transform());
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    auto* driver = sprite->AddComponent<DraviUtils::FlipAnimSprRenderer>();
    driver->sprRenderer = renderer;
    driver->autoUpdate = true;
    auto* view = holder->AddComponent<PlayerViewUI>();
    view->root = root->transform();
    view->spriteRenderer = renderer;
    anim = std::make_unique<CharaFlipAnimation>();
    anim->animator = driver;
    view->flipAnimation = anim.get();
    return view;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The row

ExpGainRowUI::ExpGainRowUI() = default;
// Defined here, where CharaFlipAnimation is a complete type, as the row's unique_ptr needs it to
// delete the animation.
ExpGainRowUI::~ExpGainRowUI() = default;

// Fills a rented row for one entry. A negative Index marks the tap row, which has no figure,
// experience or AP. Visibility is set for both kinds, because a pooled row may have shown the
// other kind before.
void ExpGainRowUI::Init(const SoldierResultInfo& resultInfo, int rank) {
    const bool tapRow = resultInfo.Index < 0;
    if (bg) bg->SetColor(resultInfo.IsUnique && !tapRow ? kExpRowUnique : kExpRowGrey);
    if (playerViewUI && !tapRow) {
        if (resultInfo.IsUnique) {
            CharaManager* chara = Mgr::CharaOrNull();
            UniquePlayerParams* params = nullptr;
            // Named with its base class to reach the version that takes a unique soldier's
            // parameters; ordinary soldiers are shown by index and variation below.
            if (chara && chara->TryGetUniquePlayerParam(resultInfo.Index, params) && params)
                playerViewUI->CharacterViewUI::UpdateUI(params, CharaAnimType::Idle);
        } else {
            playerViewUI->UpdateUI(resultInfo.Index, CharaAnimType::Idle,
                                   FighterVariationType::None);
        }
    }
    if (playerViewUI) hud::SetActiveIfDiffers(playerViewUI->gameObject(), !tapRow);
    hud::SetActiveIfDiffers(expRoot, !tapRow);
    hud::SetActiveIfDiffers(apRoot, !tapRow);
    hud::SetActiveIfDiffers(tapLabel, tapRow);
    if (tapRow && tapLabel)
        hud::SetText(tapLabel->GetComponent<engine::Text>(), hud::Localized("exp-tap-row"));
    // Ranks 1 to 3 have texts of their own and the others share one: rank 2 uses "exp-rank-2",
    // rank 7 uses "exp-rank-other" with 7 filled in.
    const std::string key =
        rank >= 1 && rank <= 3 ? "exp-rank-" + std::to_string(rank) : std::string("exp-rank-other");
    hud::SetText(rankText, hud::LocalizedFormat(key, {rank}));
    // A script reads a row by its rank ("log ExpGainRank1", "log ExpGainLevel1").
    if (rankText) rankText->gameObject()->SetName("ExpGainRank" + std::to_string(rank));
    if (levelText) levelText->gameObject()->SetName("ExpGainLevel" + std::to_string(rank));
    hud::SetText(apLabel, hud::Localized("exp-ap"));
    // Looked up once here, so the frames of the count only fill in numbers. Both must be set
    // before SetSoldierResultInfo, which already formats the level with them.
    levelFormat_ = hud::Localized("level-unit");
    levelUpFormat_ = hud::Localized("exp-level-up");
    SetSoldierResultInfo(resultInfo);
}

// Writes the columns that stay fixed during the count and puts level, AP and bar at their old
// values, where the count starts. PlayMultipleExpAsync uses it too, to take the row back to that
// start.
void ExpGainRowUI::SetSoldierResultInfo(const SoldierResultInfo& resultInfo) {
    const bool tapRow = resultInfo.Index < 0;
    // A unique soldier and the tap row show no head count.
    hud::SetText(countText, resultInfo.IsUnique || tapRow
                                ? std::string()
                                : hud::LocalizedFormat("exp-chara-count", {resultInfo.CharaCount}));
    // The sign is dropped, so damage stored as a negative number is shown as a positive one.
    hud::SetText(damageText, BigInteger(std::fabs(resultInfo.Damage.Value())).ToReadableString());
    hud::SetText(attackedText, tapRow ? std::string() : std::to_string(resultInfo.Attacked));
    // The row's own copy: the count, the forced end and the multiplied gain read from it and not
    // from the screen's list.
    cachedResultInfo = resultInfo;
    hud::SetText(expGainText, hud::LocalizedFormat("exp-gain", {resultInfo.GainExp}));
    level_ = resultInfo.OldLevel;
    UpdateUI(resultInfo.OldLevel, resultInfo.OldLevel, 0, resultInfo.OldAP, resultInfo.OldExp,
             LevelLogic::CalcLevelUpExp(resultInfo.OldLevel));
}

// Writes level, AP and bar through the row's own buffers, so it can run every frame of the count.
// With equal levels it shows one number, otherwise the old and the new one, such as 5 and 7.
void ExpGainRowUI::UpdateUI(int oldLevel, int newLevel, int oldAP, int newAP, int leftExp,
                            int needExp) {
    (void)oldAP;
    ExpAssign(levelText, oldLevel == newLevel
                             ? ExpFormatInto(levelBuffer_, levelFormat_, oldLevel)
                             : ExpFormatInto(levelBuffer_, levelUpFormat_, oldLevel, newLevel));
    ExpAssign(apText, ExpFormatInto(apBuffer_, "{0}", newAP));
    if (!fillBarUI) return;
    // The bar's own update formats through the readable number; this one keeps its buffer.
    fillBarUI->Setup(needExp);
    ExpAssign(fillBarUI->textUI, ExpFormatInto(barBuffer_, "{0}/{1}", leftExp, needExp));
    // A need of 0 gives an empty bar instead of a division by zero, and the clamp keeps the bar
    // within its frame: 30 of 120 fills 0.25, 150 of 120 fills 1.
    if (fillBarUI->fillImage)
        fillBarUI->fillImage->SetFillAmount(
            needExp > 0
                ? std::clamp(static_cast<float>(leftExp) / static_cast<float>(needExp), 0.0f, 1.0f)
                : 0.0f);
}

// The height is kept in listY_ because SetShowProgress writes both coordinates in each frame of
// the slide and would otherwise lose it.
void ExpGainRowUI::SetListY(float y) {
    listY_ = y;
    if (rectTransform) rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, y});
}

void ExpGainRowUI::SetShowProgress(float t) {
    const float eased = ExpOutQuad(std::clamp(t, 0.0f, 1.0f));
    if (rectTransform) rectTransform->SetAnchoredPosition({kStartX * (1 - eased), listY_});
    if (canvasGroup) canvasGroup->SetAlpha(eased);
    // The figure is drawn by a sprite renderer, so it gets its alpha separately from the canvas
    // group.
    if (playerViewUI) playerViewUI->SetAlpha(eased);
}

// Sets the slide-in up and then only waits: StepShow, called from Update, moves the row and clears
// isShowing, and ForceEndAnimation can clear it earlier.
engine::Task<> ExpGainRowUI::ShowAsync(int index) {
    isShowing = true;
    hud::SetActiveIfDiffers(gameObject(), true);
    // Rows start one ShowDelay after another, but from index kMaxDelaySteps on they start
    // together, so a long list does not take longer and longer to appear.
    showDelay_ = static_cast<float>(std::min(index, kMaxDelaySteps)) * ShowDelay;
    showTime_ = 0;
    SetShowProgress(0);
    // A row without a delay asks for its sound at once, as StepShow only does so when a delay runs
    // out.
    if (showDelay_ <= 0) IsWaitSe = true;
    engine::WeakRef<ExpGainRowUI> self = this;
    // The condition goes through the weak reference, so the wait also ends when the row is
    // destroyed.
    const std::function<bool()> showing = [self] {
        const ExpGainRowUI* row = self.get();
        return row && row->isShowing;
    };
    co_await engine::Tasks::WaitWhile(showing);
}

void ExpGainRowUI::StepShow(float frameSeconds) {
    if (!isShowing) return;
    const float before = showTime_;
    showTime_ += frameSeconds;
    // True only in the frame in which the time passes the delay, so the sound is asked for once
    // per row.
    if (showDelay_ > 0 && before < showDelay_ && showTime_ >= showDelay_) IsWaitSe = true;
    // Negative while the delay still runs; the clamp turns that into 0 and the row stays invisible
    // at its start.
    SetShowProgress((showTime_ - showDelay_) / ShowDuration);
    if (showTime_ >= showDelay_ + ShowDuration) isShowing = false;
}

// Loads the counters from cachedResultInfo and waits until the count has ended. isLevelUping stays
// true after that: ForceEndAnimation needs it to know that the final numbers are still to be
// written, and clears it.
engine::Task<> ExpGainRowUI::PlayLevelUpAsync() {
    isLevelUping = true;
    const SoldierResultInfo& r = cachedResultInfo;
    remaining_ = r.GainExp;
    exp_ = r.OldExp;
    level_ = r.OldLevel;
    need_ = LevelLogic::CalcLevelUpExp(level_);
    ap_ = r.OldAP;
    // With nothing gained the task ends at once. LevelUpStep also depends on this check: its clamp
    // from 1 to remaining_ needs at least 1 left.
    levelUpRunning_ = remaining_ > 0;
    if (!levelUpRunning_) co_return;
    // The first step is this frame's; the row's update takes the next ones.
    stepFrame_ = engine::Time::frameCount();
    LevelUpStep(engine::Time::deltaTime());
    engine::WeakRef<ExpGainRowUI> self = this;
    const std::function<bool()> running = [self] {
        const ExpGainRowUI* row = self.get();
        return row && row->levelUpRunning_;
    };
    co_await engine::Tasks::WaitWhile(running);
}

void ExpGainRowUI::StepLevelUp(float frameSeconds) {
    if (levelUpRunning_) LevelUpStep(frameSeconds);
}

// Moves one frame's share of the gain from remaining_ into exp_ and raises the level whenever the
// bar is full.
void ExpGainRowUI::LevelUpStep(float frameSeconds) {
    const SoldierResultInfo& r = cachedResultInfo;
    // One level's worth in LevelUpDuration, at least 1 a frame, never past the gain; ties
    // round to even.
    const double wanted = static_cast<double>(frameSeconds) * need_ / LevelUpDuration;
    // With 100 needed and a frame of a tenth of LevelUpDuration the step is 10; with only 7 left
    // it is 7. The lower bound of 1 lets the count advance even in very short frames, where
    // rounding could give 0.
    const double clamped = std::clamp(wanted, 1.0, static_cast<double>(remaining_));
    const int step = static_cast<int>(std::nearbyint(clamped));
    remaining_ -= step;
    exp_ += step;
    // What exceeds the level is carried over: 95 + 10 with 100 needed raises the level and leaves
    // 5. It is a loop because one step may fill several levels, and it stops at NewLevel so the
    // display cannot pass the result.
    while (exp_ >= need_ && level_ < r.NewLevel) {
        exp_ -= need_;
        ++level_;
        need_ = LevelLogic::CalcLevelUpExp(level_);
        // Each level adds the AP of the level just reached, so level_ has to be raised first.
        ap_ += LevelLogic::CalcAPOnLevelUp(level_);
        IsWaitSe = true;
        StartFlash();
    }
    // When the result leaves no experience over, the count ends on reaching the new level and the
    // bar shows 0, even if part of the gain has not been counted yet.
    if (level_ >= r.NewLevel && r.LeftExp == 0) {
        UpdateUI(r.OldLevel, level_, 0, ap_, 0, need_);
        levelUpRunning_ = false;
        return;
    }
    UpdateUI(r.OldLevel, level_, 0, ap_, exp_, need_);
    if (remaining_ <= 0) levelUpRunning_ = false;
}

// Setting the time to 0 starts the flash, or starts it over when the next level comes while one is
// still running; -1 means that none runs.
void ExpGainRowUI::StartFlash() {
    flashTime_ = 0;
    if (flashImage) {
        engine::Color c = flashImage->color();
        c.a = 0;
        flashImage->SetColor(c);
    }
}

float ExpGainRowUI::flashAlpha() const {
    // Up to FlashAlpha over FlashDuration, then back to 0 over the next FlashDuration.
    if (flashTime_ < 0) return 0;
    // The alpha rises and falls in straight lines: half of FlashAlpha at 0.5 and again at 1.5
    // times FlashDuration, the full value at 1.
    if (flashTime_ < FlashDuration) return FlashAlpha * flashTime_ / FlashDuration;
    const float down = (flashTime_ - FlashDuration) / FlashDuration;
    return down < 1 ? FlashAlpha * (1 - down) : 0;
}

void ExpGainRowUI::StepFlash(float frameSeconds) {
    if (flashTime_ < 0) return;
    flashTime_ += frameSeconds;
    const float alpha = flashAlpha();
    // By now the alpha is 0, so the write below leaves the image clear, and -1 keeps later frames
    // from touching it.
    if (flashTime_ >= 2 * FlashDuration) flashTime_ = -1;
    if (flashImage) {
        engine::Color c = flashImage->color();
        c.a = alpha;
        flashImage->SetColor(c);
    }
}

// Jumps to the end of whatever is running; a second call changes nothing, as the flags are
// cleared. During the slide-in isLevelUping is still false, so the level stays at its old value
// for the count to come. A flash already started runs on.
void ExpGainRowUI::ForceEndAnimation() {
    if (isShowing) {
        SetShowProgress(1);
        isShowing = false;
    }
    if (isLevelUping) {
        levelUpRunning_ = false;
        const SoldierResultInfo& r = cachedResultInfo;
        level_ = r.NewLevel;
        // The final numbers come from the result and not from the counters, so they are right
        // however far the count had come.
        UpdateUI(r.OldLevel, r.NewLevel, 0, r.OldAP + r.GainAP, r.LeftExp,
                 LevelLogic::CalcLevelUpExp(r.NewLevel));
        isLevelUping = false;
    }
}

// Replaces the cached result with the multiplied one, which takes the row back to the old level,
// and counts again from there. `one` is read only before the first wait.
engine::Task<> ExpGainRowUI::PlayMultipleExpAsync(const OnePlayData& one) {
    SetSoldierResultInfo(LevelLogic::ApplyMultipleExp(one, cachedResultInfo));
    auto levelUp = PlayLevelUpAsync();
    co_await levelUp;
}

void ExpGainRowUI::UpdateSoldierLayer(int order) {
    if (playerViewUI) playerViewUI->SetSortingOrder(order);
}

void ExpGainRowUI::Update() {
    const float dt = engine::Time::deltaTime();
    StepShow(dt);
    const int64_t frame = engine::Time::frameCount();
    // PlayLevelUpAsync has already made the step of the frame in which it started; without this
    // check the row would advance twice in that frame.
    if (levelUpRunning_ && stepFrame_ != frame) {
        stepFrame_ = frame;
        LevelUpStep(dt);
    }
    StepFlash(dt);
}

// Stops everything, so a row from the pool does not carry an animation, a flash or a sound request
// into its next entry. Clearing the flags also ends the conditions that tasks of this row may
// still be waiting on.
void ExpGainRowUI::ReturnInner() {
    isShowing = false;
    isLevelUping = false;
    levelUpRunning_ = false;
    IsWaitSe = false;
    flashTime_ = -1;
    if (flashImage) flashImage->SetColor(kExpClear);
}

// Makes one row with its parts wired up; the pool's template calls it for the rows it needs.
ExpGainRowUI* BuildExpGainRow() {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kExpRowParts, nullptr);
    engine::GameObject* root = objects.at("ExpGainRow");
    auto* row = root->AddComponent<ExpGainRowUI>();
    row->rectTransform = root->GetComponent<engine::RectTransform>();
    row->canvasGroup = root->AddComponent<engine::CanvasGroup>();
    row->bg = root->GetComponent<engine::Image>();
    row->flashImage = objects.at("ExpGainFlash")->GetComponent<engine::Image>();
    // The flash covers the whole row in white, so it has to start out transparent.
    row->flashImage->SetColor(kExpClear);
    row->flashImage->SetRaycastTarget(false);
    row->rankText = ExpText(objects, "ExpGainRank", 26);
    row->countText = ExpText(objects, "ExpGainCount", 16, engine::TextAnchor::LowerLeft);
    row->tapLabel = objects.at("ExpGainTapLabel");
    ExpText(objects, "ExpGainTapLabel", 22);
    row->damageText = ExpText(objects, "ExpGainDamage", 22);
    row->attackedText = ExpText(objects, "ExpGainHits", 22);
    row->expRoot = objects.at("ExpGainExp");
    row->levelText = ExpText(objects, "ExpGainLevel", 22, engine::TextAnchor::MiddleLeft);
    engine::GameObject* barObject = objects.at("ExpGainBar");
    row->fillBarUI = barObject->AddComponent<FillBarUI>();
    row->fillBarUI->textUI = ExpText(objects, "ExpGainBarText", 16);
    row->fillBarUI->fillImage = objects.at("ExpGainBarFill")->GetComponent<engine::Image>();
    // The fill amount set by UpdateUI shows only on an image of the filled type.
    row->fillBarUI->fillImage->SetType(engine::Image::Type::Filled);
    row->fillBarUI->fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    row->expGainText = ExpText(objects, "ExpGainGain", 18, engine::TextAnchor::MiddleRight);
    row->apRoot = objects.at("ExpGainAp");
    row->apText = ExpText(objects, "ExpGainApText", 18, engine::TextAnchor::MiddleRight);
    row->apLabel = ExpText(objects, "ExpGainApLabel", 14, engine::TextAnchor::MiddleLeft);
    row->playerViewUI =
        MakeExpFigure(objects.at("ExpGainFigure")->transform(), row->figureAnimation);
    return row;
}

// ---------------------------------------------------------------------------------------------
// The screen

ExpGainUI::~ExpGainUI() {
    // OnDestroy clears the slot as well; this covers a screen that goes without OnDestroy having
    // run.
    Screens::Clear<IExpGainUI>(this);
}

void ExpGainUI::Setup() {
    engine::WeakRef<ExpGainUI> self = this;
    if (receiveButton) {
        // Keeps a repeated Setup from adding a second listener to the button.
        receiveButton->onClick.RemoveAllListeners();
        receiveButton->onClick.AddListener([self] {
            if (ExpGainUI* ui = self.get()) ui->OnClickReceive();
        });
    }
    if (ticketButton)
        ticketButton->SetOnClick([self] {
            if (ExpGainUI* ui = self.get()) ui->OnClickTicket();
        });
    if (objectPool) objectPool->Setup();
    // The master data may not be loaded yet: the price is read again at every showing.
    ReadTicketPrice(false);
}

// Caches price and reward of the ticket's shop entry. Without an entry the price is 0, which any
// amount of dia would cover, so hasTicketRow_ must be checked before the price is compared. A
// missing entry is logged only when master data is loaded and the caller asks for it.
void ExpGainUI::ReadTicketPrice(bool logMissing) {
    const MasterManager* master = Mgr::MasterOrNull();
    const ShopMaster* shop =
        master ? master->GetShopMaster(SolvaneConst::shopIdSoldierExpTicket) : nullptr;
    hasTicketRow_ = shop != nullptr;
    ticketRewardId_ = shop ? shop->rewardId : 0;
    ticketPrice_ = shop ? shop->CalcPrice() : BigInteger(0);
    if (!shop && master && logMissing)
        engine::Log::ErrorF("ExpGainUI: no shop entry {} for the experience ticket",
                            SolvaneConst::shopIdSoldierExpTicket);
}

// Hands the rows back to the pool and empties both lists. The entries of the next result must be
// added after this call, or they are lost with the old ones.
void ExpGainUI::ClearUI() {
    engine::Transform* home = objectPool ? objectPool->transform() : transform();
    for (ExpGainRowUI* row : rowUiList) {
        if (!row) continue;
        // Moved out of the content first, so returned rows stand under the pool and not among the
        // rows of the next result.
        row->transform()->SetParent(home, false);
        row->gameObject()->SetActive(false);
        row->Return();
    }
    rowUiList.clear();
    rowDataList.clear();
}

void ExpGainUI::OnBeforeShown() {
    // The figures use this order + 1 (see FillRows), so the title and footer strips take + 2 to
    // cover figures that reach under them.
    const int order = SortingOrder();
    if (upperMask)
        if (auto* c = upperMask->GetComponent<engine::Canvas>()) c->SetSortingOrder(order + 2);
    if (footerMask)
        if (auto* c = footerMask->GetComponent<engine::Canvas>()) c->SetSortingOrder(order + 2);
    // Resolved at each showing, so the labels follow the language in use then.
    for (const auto& [text, key] : labels) hud::SetText(text, hud::Localized(key));
}

void ExpGainUI::UpdateTicketButton() {
    if (!ticketButton) return;
    const PlayData* play = hud::CurrentPlay();
    const int tickets = play ? static_cast<int>(play->soldierExpTicket) : 0;
    const BigInteger dia = play ? play->dia : BigInteger(0);
    // One ticket or enough dia is needed: with no ticket, a price of 300 and 250 dia the button is
    // disabled, with one ticket it is enabled whatever the dia.
    ticketButton->UpdateEnableUI(hasTicketRow_ && (tickets >= 1 || dia >= ticketPrice_));
    ticketButton->UpdateReceiveText(hud::Localized("exp-result-receive-5times"));
    // A held ticket goes before dia, in the same order as in OnClickTicket, so the button shows
    // what a press will use.
    if (tickets >= 1)
        ticketButton->UpdateUI(CurrencyType::SoldierExpTicket, BigInteger(1), tickets, -1);
    else
        ticketButton->UpdateUI(CurrencyType::Dia, ticketPrice_);
}

// Only raises the flag that UpdateUIAsync waits for. Once a choice is made, further presses are
// ignored.
void ExpGainUI::OnClickReceive() {
    if (choiceMade()) return;
    isReceiveButtonPressed = true;
}

void ExpGainUI::OnClickTicket() {
    if (choiceMade()) return;
    const PlayData* play = hud::CurrentPlay();
    const int tickets = play ? static_cast<int>(play->soldierExpTicket) : 0;
    const BigInteger dia = play ? play->dia : BigInteger(0);
    // Without the ticket's shop row there is neither a price nor a reward to show.
    if (!hasTicketRow_) return;
    // Checked again here because scripted play calls this method directly, past the button and its
    // disabled state.
    if (tickets < 1 && dia < ticketPrice_) return;
    IBuyConfirmUI* confirm = Screens::Find<IBuyConfirmUI>();
    engine::WeakRef<ExpGainUI> self = this;
    const int32_t price = static_cast<int32_t>(ticketPrice_.Value());
    if (tickets < 1) {
        // Runs when the dialog is confirmed, possibly much later, so it checks again that the
        // screen exists and that no choice was made in the meantime. It only raises flags; nothing
        // is charged here.
        std::function<void()> onOk = [self] {
            ExpGainUI* ui = self.get();
            if (!ui || ui->choiceMade()) return;
            ui->isTicketButtonPressed_ = true;
            ui->isPayByDia_ = true;
            if (auto* dialog = Screens::Find<IBuyConfirmUI>()) dialog->Hide();
        };
        // Without a confirmation dialog the press itself counts as the confirmation.
        if (!confirm) {
            onOk();
            return;
        }
        // The dialog's task is not awaited, because the answer arrives through onOk; if the player
        // cancels, the flags stay down and the choice stays open.
        confirm
            ->ShowAsync(hud::Localized("exp-ticket-by-dia"), CurrencyType::Dia, price,
                        ticketRewardId_, std::move(onOk))
            .Forget();
        return;
    }
    // Leaves isPayByDia_ false, which tells this case from paying with dia.
    std::function<void()> onOk = [self] {
        ExpGainUI* ui = self.get();
        if (!ui) return;
        ui->isTicketButtonPressed_ = true;
        if (auto* dialog = Screens::Find<IBuyConfirmUI>()) dialog->Hide();
    };
    if (!confirm) {
        onOk();
        return;
    }
    confirm
        ->ShowAsync(hud::Localized("use-exp-ticket"), CurrencyType::SoldierExpTicket, 1,
                    ticketRewardId_, std::move(onOk))
        .Forget();
}

// Runs one animation phase to its end: until the tasks are done, a finger is lifted or the screen
// is to be left early. Tasks and sound key are taken by value, so they live in the coroutine
// across its waits.
engine::Task<> ExpGainUI::WaitTaskAndPlaySeAsync(std::vector<engine::Task<>> taskList,
                                                 std::string seKey) {
    engine::WeakRef<ExpGainUI> self = this;
    // The first look comes a frame later, so the lift that cut the phase before short is not seen
    // again here; otherwise one tap would skip both phases.
    if (!leaveEarly_) co_await engine::Tasks::DelayFrame(1, kExpFramePhase);
    while (true) {
        ExpGainUI* ui = self.get();
        if (!ui) co_return;
        bool wantsSe = false;
        for (ExpGainRowUI* row : ui->rowUiList) {
            // The requests of the rows are gathered and cleared in one pass, so several rows
            // levelling up in the same frame cause one sound and not one each.
            wantsSe = wantsSe || row->IsWaitSe;
            row->ResetSeFlag();
        }
        if (wantsSe)
            if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(seKey);
        const bool allDone = std::all_of(taskList.begin(), taskList.end(),
                                         [](const engine::Task<>& t) { return t.IsCompleted(); });
        if (allDone || ui->leaveEarly_ || ExpAnyTouchEnded()) {
            // Called after a normal end too: it writes the exact final numbers and clears
            // isLevelUping.
            for (ExpGainRowUI* row : ui->rowUiList) row->ForceEndAnimation();
            co_return;
        }
        co_await engine::Tasks::DelayFrame(1, kExpFramePhase);
    }
}

void ExpGainUI::OfferChoice() {
    hud::SetActiveIfDiffers(receiveButton, true);
    hud::SetActiveIfDiffers(ticketButton, true);
    engine::Log::InfoF("ExpGainUI: {} rows, the choice offered", rowUiList.size());
    engine::WeakRef<ExpGainUI> self = this;
    const auto pressTicket = [self] {
        if (ExpGainUI* ui = self.get()) ui->OnClickTicket();
    };
    // Both script names lead to the same press; whether a ticket or dia is used depends on what
    // the player holds.
    ScriptButtons::OfferIfPlaying("exp_ticket", pressTicket, this);
    ScriptButtons::OfferIfPlaying("exp_dia", pressTicket, this);
}

void ExpGainUI::FillRows() {
    // Best first; equal contributions keep the order they were added in.
    std::stable_sort(rowDataList.begin(), rowDataList.end(),
                     [](const SoldierResultInfo& a, const SoldierResultInfo& b) {
                         return a.Contribution > b.Contribution;
                     });
    for (std::size_t i = 0; i < rowDataList.size(); ++i) {
        ExpGainRowUI* row = objectPool ? objectPool->Rent<ExpGainRowUI>() : nullptr;
        if (!row) {
            engine::Log::Error("ExpGainUI: no row left in the pool");
            // The remaining entries go without a row; those already placed are the best ranks,
            // because the list is sorted first.
            break;
        }
        row->Init(rowDataList[i], static_cast<int>(i) + 1);
        row->UpdateSoldierLayer(SortingOrder() + 1);
        if (contentParent) row->transform()->SetParent(contentParent, false);
        // Rows are placed downwards from the top: index 0 at 0, index 2 at -2 * rowPitch.
        row->SetListY(-static_cast<float>(i) * rowPitch);
        rowUiList.push_back(row);
    }
}

// Runs the screen from filling the rows to hiding it. `one` is a reference that is read again
// after the choice, so the caller must keep it alive until the task has ended.
engine::Task<> ExpGainUI::UpdateUIAsync(OnePlayData& one) {
    engine::WeakRef<ExpGainUI> self = this;
    // The screen object is used again for later results, so the answers of the last showing must
    // be cleared before anything waits on them.
    isReceiveButtonPressed = false;
    isTicketButtonPressed_ = false;
    isPayByDia_ = false;
    leaveEarly_ = false;
    hud::SetActiveIfDiffers(receiveButton, false);
    hud::SetActiveIfDiffers(ticketButton, false);
    hud::SetActiveIfDiffers(okText, false);
    ReadTicketPrice(true);
    UpdateTicketButton();
    FillRows();
    engine::Log::InfoF("ExpGainUI: {} rows shown", rowUiList.size());

    // Nobody there to answer: collect without a ticket, the running phases cut short.
    const std::function<void()> leave = [self] {
        ExpGainUI* ui = self.get();
        if (!ui || ui->choiceMade()) return;
        // Cuts the animations short, while the press below answers the choice in advance, so the
        // wait after OfferChoice ends at once.
        ui->leaveEarly_ = true;
        ui->OnClickReceive();
    };
    ScriptButtons::WithdrawIfPlaying(this);
    // Offered from the start, unlike the ticket, so a script can also collect while the rows are
    // still moving.
    ScriptButtons::OfferIfPlaying("exp_receive", leave, this);
    unwatched_.Start(
        [self] {
            const ExpGainUI* ui = self.get();
            return ui && ui->IsShown() && !ui->choiceMade();
        },
        leave, /*scriptAnswers=*/false);

    {
        std::vector<engine::Task<>> tasks;
        for (std::size_t j = 0; j < rowUiList.size(); ++j)
            tasks.push_back(rowUiList[j]->ShowAsync(static_cast<int>(j)));
        auto shown = WaitTaskAndPlaySeAsync(std::move(tasks), "se/click");
        co_await shown;
    }
    // The screen may have been destroyed during the wait, so from here on it is reached through
    // `ui` and no longer through `this`.
    ExpGainUI* ui = self.get();
    if (!ui) co_return;
    {
        std::vector<engine::Task<>> tasks;
        // Started only after the slide-in, whose end has put the rows in their places with the old
        // levels still on show.
        for (ExpGainRowUI* row : ui->rowUiList) tasks.push_back(row->PlayLevelUpAsync());
        auto levelled = ui->WaitTaskAndPlaySeAsync(std::move(tasks), "se/lvup-ability");
        co_await levelled;
    }
    ui = self.get();
    if (!ui) co_return;
    ui->OfferChoice();
    const std::function<bool()> undecided = [self] {
        const ExpGainUI* s = self.get();
        return s && !s->choiceMade();
    };
    co_await engine::Tasks::WaitWhile(undecided);
    ui = self.get();
    if (!ui) co_return;
    // The choice is made, so the script's buttons must not be pressed during the second count.
    ScriptButtons::WithdrawIfPlaying(ui);
    if (!ui->isTicketButtonPressed_) {
        ui->Hide();
        co_return;
    }

    // Five times the experience, played once more; a last tap closes the screen.
    hud::SetActiveIfDiffers(ui->receiveButton, false);
    hud::SetActiveIfDiffers(ui->ticketButton, false);
    // From here the flag stands for a missing last tap instead of a missing choice; the watch
    // below is started anew with that condition.
    ui->leaveEarly_ = false;
    ui->unwatched_.Start(
        [self] {
            const ExpGainUI* s = self.get();
            return s && s->IsShown() && !s->leaveEarly_;
        },
        [self] {
            if (ExpGainUI* s = self.get()) s->leaveEarly_ = true;
        },
        /*scriptAnswers=*/false);
    {
        std::vector<engine::Task<>> tasks;
        // Each row works out its multiplied result itself and counts again from its old level.
        for (ExpGainRowUI* row : ui->rowUiList) tasks.push_back(row->PlayMultipleExpAsync(one));
        auto levelled = ui->WaitTaskAndPlaySeAsync(std::move(tasks), "se/lvup-ability");
        co_await levelled;
    }
    ui = self.get();
    if (!ui) co_return;
    hud::SetActiveIfDiffers(ui->okText, true);
    // Waits a frame, so the lift that ended the count does not close the screen too and the final
    // numbers can be read.
    if (!ui->leaveEarly_) co_await engine::Tasks::DelayFrame(1, kExpFramePhase);
    while (true) {
        ui = self.get();
        if (!ui) co_return;
        if (ui->leaveEarly_ || ExpAnyTouchEnded()) break;
        co_await engine::Tasks::DelayFrame(1, kExpFramePhase);
    }
    ui->Hide();
}

void ExpGainUI::OnHidden() {
    // Stops the unattended answer, which would otherwise outlast this showing.
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

void ExpGainUI::OnDestroy() {
    // The same clean-up as in OnHidden, for a screen destroyed while it is still shown.
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IExpGainUI>(this);
}

ExpGainUI* BuildExpGainUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kExpScreenRows, parent);
    engine::GameObject* root = objects.at("ExpGainUI");
    // The shade takes the touches, so the screen underneath does not react to taps meant for this
    // one.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kExpSortingOrder);
    auto* ui = root->AddComponent<ExpGainUI>();
    ui->showAnimationSecs = 0.2f;
    ui->contentParent = objects.at("ExpGainContent")->transform();
    // The labels are kept with their text keys and get their words in OnBeforeShown.
    ui->labels.emplace_back(ExpText(objects, "ExpGainTitle", 40), "exp-result-title");
    ui->labels.emplace_back(ExpText(objects, "ExpGainHeadDamage", 18), "exp-result-damage");
    ui->labels.emplace_back(ExpText(objects, "ExpGainHeadHits", 18), "exp-result-attacked");
    ui->labels.emplace_back(ExpText(objects, "ExpGainReceiveText", 28), "exp-result-receive");
    ui->labels.emplace_back(ExpText(objects, "ExpGainOk", 26), "ui-tap-to-close");

    ui->receiveButton = rp::Button(objects, "ExpGainReceive");
    engine::GameObject* ticketObject = objects.at("ExpGainTicket");
    auto* ticketBtn = ticketObject->AddComponent<MyButton>();
    ticketBtn->SetTargetGraphic(ticketObject->GetComponent<engine::Image>());
    ticketObject->GetComponent<engine::Image>()->SetRaycastTarget(true);
    ticketBtn->dark = objects.at("ExpGainTicketDark")->GetComponent<engine::Image>();
    ticketBtn->dark->SetRaycastTarget(false);
    // The dark cover starts hidden; UpdateTicketButton sets the button's state at each showing.
    ticketBtn->dark->gameObject()->SetActive(false);
    auto* ticket = ticketObject->AddComponent<TicketButton>();
    ticket->btn = ticketBtn;
    ticket->btnTextUI = ExpText(objects, "ExpGainTicketText", 22);
    ticket->currencyUI = ticketObject->AddComponent<CurrencyUI>();
    ticket->currencyUI->iconImage = objects.at("ExpGainTicketIcon")->GetComponent<engine::Image>();
    ticket->currencyUI->valueText =
        ExpText(objects, "ExpGainTicketCost", 22, engine::TextAnchor::MiddleLeft);
    ui->ticketButton = ticket;
    ui->okText = objects.at("ExpGainOk");

    // The views of the rows are drawn over the rows, under the title and the footer.
    ui->upperMask = objects.at("ExpGainUpperMask");
    ui->footerMask = objects.at("ExpGainFooter");
    for (engine::GameObject* layer : {ui->upperMask, ui->footerMask}) {
        auto* canvas = layer->AddComponent<engine::Canvas>();
        // The strips need this for the sorting orders set in OnBeforeShown to count apart from the
        // screen's own layer.
        canvas->SetOverrideSorting(true);
    }

    engine::GameObject* poolObject =
        engine::GameObject::Create("ExpGainRowPool", root->transform());
    // Woken only once it knows its template: the screen's set-up fills it.
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<ObjectPool>();
    pool->setupOnCreate = false;
    pool->poolSize = 16;
    pool->dynamicScale = true;
    pool->dynamicScaleSize = 4;
    // Must be set before ui->Setup(), which sets the pool up from this template.
    pool->template_ =
        engine::Template("ExpGainRow", [] { return BuildExpGainRow()->gameObject(); });
    poolObject->SetActive(true);
    ui->objectPool = pool;
    // Comes after the buttons and the pool are assigned, because Setup silently passes over those
    // that are null.
    ui->Setup();
    // Named with its base class because ExpGainUI's own Setup without arguments hides it.
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    // A screen of another kind registered before (a test's fake) keeps its slot.
    Screens::SetUnlessFaked<IExpGainUI>(ui);
    return ui;
}

}  // namespace solvane
