#pragma once
// The farewell of one unique soldier: its life's records counted up one row after another, each
// with its evaluation rank, then the total rank and, half a second later, the choices (bury, make
// immortal with a potion or Dia, revive by an ad, or just OK). The record use case decides what
// each choice does; the screen holds no rule. A tap on the screen completes the row counting now.
//
// Nobody can press in a headless run without a script: the rows then count at once and the
// screen buries by itself a few frames after its choices show, as the stand-in before it did.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/RosterScreens.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/UniqueSoldierRecordType.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "soldiers/UniqueInheritanceLogic.h"
#include "ui/OverlayUI.h"
#include "ui/ResultRows.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CharaFlipAnimation;
class EvalRankIconUI;
class MyButton;
class UniqueSoldierViewUIWithId;

// One counted record: its title, the value counting up and its rank icon.
class UniqueSoldierRecordRowUI : public ResultRowBase {
public:
    UniqueSoldierRecordType recordType = UniqueSoldierRecordType::Level;
    EvalRankIconUI* rankIcon = nullptr;

    // The unit template of a counted row's number; empty for the damage rows.
    static std::string UnitKey(UniqueSoldierRecordType type);

    // Counts `num` up, then shows the rank (none for -1).
    engine::Task<> UpdateUIAsync(double num, int32_t rankType);
    // Shows `text` as the value at once, with the rank.
    engine::Task<> UpdateUIAsync(const std::string& text, int32_t rankType);
    // A record without a rank: "-".
    void UpdateUI();
    void Clear();

private:
    void ShowRank(int32_t rankType);
};

class UniqueSoldierRecordUI : public OverlayUI, public IUniqueSoldierRecordUI {
public:
    // How far the bury button moves aside when a second choice stands beside it.
    static constexpr float kBuryAsideX = -143;
    static constexpr int kChoiceDelayMs = 500;

    // --- scene data ---
    UniqueSoldierViewUIWithId* uniqueSoldierViewUI = nullptr;
    engine::Text* msgText = nullptr;
    std::vector<UniqueSoldierRecordRowUI*> rows;
    engine::GameObject* totalRankObj = nullptr;
    EvalRankIconUI* totalRankIcon = nullptr;
    MyButton* buryButton = nullptr;
    MyButton* adsButton = nullptr;
    engine::Text* adsText = nullptr;
    engine::GameObject* resuscitationButton = nullptr;
    MyButton* ticketButton = nullptr;
    engine::Text* ticketText = nullptr;
    engine::Image* ticketIcon = nullptr;  // the currency paid
    MyButton* okButton = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;
    bool answerWhenNobodyCan = true;

    // --- state ---
    int32_t rowIndex = 0;
    bool isShowEnd = false;
    UniqueSoldierData* uniqueSoldierData = nullptr;
    RecordData recordData;
    bool useImmortalPotion = false;
    bool isPayDia = false;
    bool hasBuryChoice = false;
    // What the immortality button shows: the currency and the amount.
    CurrencyType ticketCurrency = CurrencyType::Dia;
    int64_t ticketAmount = 0;

    std::string ScreenName() const override { return "UniqueSoldierRecordUI"; }

    // IUniqueSoldierRecordUI
    void SetAction(Actions actions) override;
    void Clear() override { ClearUI(); }
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }
    engine::Task<> UpdateUIAsync(UniqueSoldierData& soldier, const RecordData& record,
                                 bool canResuscitate, bool hasBuryChoice) override;

    void ClearUI();
    // The tap on the screen: completes the row counting now.
    void OnClickNext();
    void OnClickBuryButton();
    void OnClickResuscitationButton();
    void OnClickResuscitationAdsButton();

    // Kept for the figure's flip book.
    std::unique_ptr<CharaFlipAnimation> figureAnimation;

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void UpdateTicket();
    void ShowChoices(bool canResuscitate);
    void OfferScriptButtons(bool canResuscitate);
    Actions actions_;
    UnwatchedAnswer unwatched_;
};

// Builds the screen hidden under `parent` (the root UI; the scene row "UniqueSoldierRecordUI")
// and registers it.
UniqueSoldierRecordUI* BuildUniqueSoldierRecordUI(engine::Transform* parent);

}  // namespace solvane
