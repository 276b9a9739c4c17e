#pragma once
// The experience screen after a run: one row per soldier kind of the run, per unique soldier of
// the party and one for the player's taps, best contribution first. Each row slides in, then its
// bar runs through the levels gained; a tap ends the running phase at once. The player then
// takes the result or spends one experience ticket (without one, diamonds) for five times the
// experience, which plays once more before a last tap closes the screen. The screen only records
// the choice; the return flow applies it.
//
// Rows are rented from a pool (`objectPool`), so a run's end creates no objects once the pool
// has grown to the largest party seen. A level-up frame formats into kept buffers and
// allocates nothing.
//
// Nobody at a window (headless, scripted or not) it collects without a ticket 30 frames after it
// started, as the run-end checks expect; a script may press "exp_receive" at any time, and
// "exp_ticket" / "exp_dia" (both the ticket button) once the choice is offered. The showing and
// the choice are logged ("ExpGainUI: N rows shown", "ExpGainUI: N rows, the choice offered").
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/RunEndScreens.h"
#include "foundation/BigInteger.h"
#include "foundation/scene/PoolElement.h"
#include "save/PlayData.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CharaFlipAnimation;
class FillBarUI;
class MyButton;
class ObjectPool;
class OnePlayData;
class PlayerViewUI;
class TicketButton;

class ExpGainRowUI : public PoolElement {
public:
    static constexpr float ShowDuration = 1.0f;
    static constexpr float ShowDelay = 0.2f;
    static constexpr float LevelUpDuration = 1.2f;
    static constexpr float FlashAlpha = 0.8f;
    static constexpr float FlashDuration = 0.1f;
    static constexpr float kStartX = -100;
    static constexpr int kMaxDelaySteps = 9;

    engine::RectTransform* rectTransform = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Image* flashImage = nullptr;
    engine::Image* bg = nullptr;
    engine::Text* rankText = nullptr;
    PlayerViewUI* playerViewUI = nullptr;
    engine::Text* countText = nullptr;
    engine::GameObject* tapLabel = nullptr;
    engine::Text* damageText = nullptr;
    engine::Text* attackedText = nullptr;
    engine::GameObject* expRoot = nullptr;
    FillBarUI* fillBarUI = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* expGainText = nullptr;
    engine::GameObject* apRoot = nullptr;
    engine::Text* apText = nullptr;
    engine::Text* apLabel = nullptr;
    SoldierResultInfo cachedResultInfo;
    bool isShowing = false;
    bool isLevelUping = false;
    bool IsWaitSe = false;
    std::unique_ptr<CharaFlipAnimation> figureAnimation;

    ExpGainRowUI();
    ~ExpGainRowUI() override;

    // Fills the row for its rank (1-based): background, which parts show, the rank text.
    void Init(const SoldierResultInfo& resultInfo, int rank);
    // Count, damage, attacks and gain; the bar back at the old level with the old experience.
    void SetSoldierResultInfo(const SoldierResultInfo& resultInfo);
    void UpdateUI(int oldLevel, int newLevel, int oldAP, int newAP, int leftExp, int needExp);
    // Completes once the row has slid in (or `ForceEndAnimation` ended it).
    engine::Task<> ShowAsync(int index);
    // Runs the bar through the cached record's levels; completes when it has (or was ended).
    engine::Task<> PlayLevelUpAsync();
    engine::Task<> PlayMultipleExpAsync(const OnePlayData& one);
    void ForceEndAnimation();
    void ResetSeFlag() { IsWaitSe = false; }
    void UpdateSoldierLayer(int order);
    // The row's place in the list; the slide-in moves it sideways from there.
    void SetListY(float y);

    // One frame of the slide-in and of the level-up run (the row's update calls them once a
    // frame; tests and the benchmark call them themselves).
    void StepShow(float frameSeconds);
    void StepLevelUp(float frameSeconds);
    void StepFlash(float frameSeconds);
    bool levelUpRunning() const { return levelUpRunning_; }
    float flashAlpha() const;
    int shownLevel() const { return level_; }

protected:
    void Update() override;
    void ReturnInner() override;

private:
    void SetShowProgress(float t);
    void StartFlash();
    void LevelUpStep(float frameSeconds);
    // The level-up run's working values.
    bool levelUpRunning_ = false;
    int64_t stepFrame_ = -1;
    int remaining_ = 0, exp_ = 0, level_ = 0, need_ = 0, ap_ = 0;
    // The slide-in's clock, from its start (its delay included).
    float showTime_ = 0, showDelay_ = 0;
    float listY_ = 0;
    float flashTime_ = -1;
    // The texts that change every level-up frame, formatted into kept buffers.
    std::string levelFormat_, levelUpFormat_;
    std::array<char, 160> levelBuffer_{};
    std::array<char, 32> apBuffer_{}, barBuffer_{};
};

class ExpGainUI : public OverlayUI, public IExpGainUI {
public:
    // --- scene data ---
    ObjectPool* objectPool = nullptr;
    engine::Transform* contentParent = nullptr;
    MyButton* receiveButton = nullptr;
    TicketButton* ticketButton = nullptr;
    engine::GameObject* okText = nullptr;
    // The title and the footer, each on its own canvas over the rows' soldier views, so rows
    // that run under them are hidden there.
    engine::GameObject* upperMask = nullptr;
    engine::GameObject* footerMask = nullptr;
    // Texts set from their keys whenever the screen shows.
    std::vector<std::pair<engine::Text*, std::string>> labels;
    // The distance between two rows of the list.
    float rowPitch = 72;

    // --- state ---
    std::vector<ExpGainRowUI*> rowUiList;
    std::vector<SoldierResultInfo> rowDataList;
    bool isReceiveButtonPressed = false;

    ~ExpGainUI() override;
    std::string ScreenName() const override { return "ExpGainUI"; }

    // Binds the buttons and sets up the row pool.
    void Setup();
    void ClearUI();
    // Sorts the added records best first and fills one rented row for each.
    void FillRows();

    // IExpGainUI
    void Clear() override { ClearUI(); }
    void AddRow(const SoldierResultInfo& row) override { rowDataList.push_back(row); }
    void Show() override { OverlayUI::Show(); }
    engine::Task<> UpdateUIAsync(OnePlayData& one) override;
    bool IsTicketButtonPressed() const override { return isTicketButtonPressed_; }
    bool IsPayByDia() const override { return isPayByDia_; }
    void SetTicketButtonPressed(bool value) { isTicketButtonPressed_ = value; }
    void SetPayByDia(bool value) { isPayByDia_ = value; }

    // Plays `seKey` once in a frame in which any row asks for it; ends when every task has, or
    // at an ended touch, and then puts every row at its end.
    engine::Task<> WaitTaskAndPlaySeAsync(std::vector<engine::Task<>> taskList, std::string seKey);

    // The button handlers (also what the script buttons press).
    void OnClickReceive();
    void OnClickTicket();
    // The ticket's diamond price (0 without its shop row).
    const BigInteger& ticketPrice() const { return ticketPrice_; }
    bool choiceMade() const { return isReceiveButtonPressed || isTicketButtonPressed_; }

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void ReadTicketPrice(bool logMissing);
    void UpdateTicketButton();
    void OfferChoice();
    bool isTicketButtonPressed_ = false;
    bool isPayByDia_ = false;
    // Set when the running phases are to end at once: an early "exp_receive" or nobody there
    // to answer.
    bool leaveEarly_ = false;
    int32_t ticketRewardId_ = 0;
    bool hasTicketRow_ = false;
    BigInteger ticketPrice_ = BigInteger(0);
    UnwatchedAnswer unwatched_;
};

// A row as the screen's pool clones it (also what the benchmark compares renting with).
ExpGainRowUI* BuildExpGainRow();

// Builds the screen hidden under `parent` (the root UI; the scene row "ExpGainUI") with its row
// template and pool, and registers it.
ExpGainUI* BuildExpGainUI(engine::Transform* parent);

}  // namespace solvane
