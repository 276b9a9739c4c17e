#pragma once
// An event's page: its picture and texts, the tickets with the time to the next one, the event's
// own currency, the campaign ribbon and the buttons to challenge the event, open its ranking, its
// shop, its special page and the unique-soldier party. The page decides only what it shows from
// the event's record; a button calls back into the game-event flow with the event.
//
// Layout (own layer over the HUD, 720 x 1280):
// | object                  | kind   | parent             | place                | size      |
// | EventDetailUI           | shade  | layer              | fills the screen     | 720 x 1280|
// | EventDetailArea         | panel  | EventDetailUI      | centre               | 660 x 980 |
// | EventDetailTitle        | text   | area               | top                  | 600 x 60  |
// | EventDetailImage        | image  | area               | under the title      | 600 x 200 |
// | EventDetailDesc         | text   | area               | under the picture    | 600 x 200 |
// | EventDetailAnnotation   | text   | area               | above the tickets    | right edge|
// | EventDetailTickets, ..Currency | currency widgets | area | middle           | 260 x 48  |
// | EventDetailRecovery     | text   | area               | under the tickets    | 600 x 36  |
// | EventDetailInsufficient | text   | area               | above the challenge  | 600 x 36  |
// | EventDetailChallenge    | button | area               | bottom centre        | 300 x 96  |
// | ..Ranking, ..Shop, ..Special, ..Party, ..Close  | buttons | area | bottom row | 140 x 64  |
//
// Scripted play presses "event_challenge", "event_ranking", "event_shop", "event_special",
// "event_party" and "event_detail_close" while the page is shown (a button that cannot be
// pressed does nothing).
#include <cstdint>
#include <string>

#include "app/screens/EventScreens.h"
#include "engine/Object.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CampaignBadge;
class CurrencyUI;
class GameEventData;
class MyButton;

class EventDetailUI : public OverlayUI, public IEventDetailUI {
public:
    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kBlack{0, 0, 0, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};
    // The annotation's right edge beside the special button, and without it.
    static constexpr float kAnnotationEdgeWithSpecial = -200;
    static constexpr float kAnnotationEdge = -28;
    // The recovery line is redrawn on frames that are multiples of this.
    static constexpr int64_t kRecoveryRedrawFrames = 17;

    // --- scene data ---
    engine::Text* titleTextUI = nullptr;
    engine::Image* eventImage = nullptr;
    engine::Image* eventTicketIcon = nullptr;
    engine::Text* descTextUI = nullptr;
    engine::Text* annotationTextUI = nullptr;
    engine::Text* ticketInsufficientTextUI = nullptr;
    engine::Text* recoverLeftTimeUI = nullptr;
    engine::Text* challengeTextUI = nullptr;
    CurrencyUI* currencyUI = nullptr;
    CurrencyUI* ticketUI = nullptr;
    engine::Text* ticketConsumeNumberUI = nullptr;
    MyButton* challengeBtn = nullptr;
    MyButton* rankingBtn = nullptr;
    MyButton* shopBtn = nullptr;
    MyButton* specialBtn = nullptr;
    MyButton* uniqueFormationBtn = nullptr;
    MyButton* closeBtn = nullptr;
    CampaignBadge* badge = nullptr;

    // The slot is cleared however the screen goes (also without ever having woken).
    ~EventDetailUI() override;

    std::string ScreenName() const override { return "EventDetailUI"; }
    const GameEventMaster* eventMaster() const { return eventMaster_; }
    engine::RectTransform* annotationRect() const;
    // Whether the flow gave the page a running campaign (until it is hidden).
    bool campaignShown() const { return campaignShown_; }

    // The ticket line: the time to the next ticket while fewer than the most are held.
    void UpdateTicketRecoveryTime();
    // The ticket count, the require-ticket notice, the cost colour and the challenge button.
    void UpdateEventTicketUI();
    void OnChallengeClicked();
    void OnRankingClicked();
    void OnShopClicked();
    void OnSpecialClicked();
    void OnUniqueFormationClicked();

    // --- IEventDetailUI ---
    void Setup(Handlers handlers) override { handlers_ = std::move(handlers); }
    void UpdateUI(const GameEventMaster& master) override;
    void UpdateCampaignBadge(const OneCampaignTitleData& data, DateTime tomorrow) override;
    void HideCampaignBadge() override;
    void OnTicketRecovery(int32_t eventId, int32_t ticketValue) override;
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }

    void OnBeforeShown() override;
    void OnActivated() override;
    void OnHidden() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    GameEventData* EventData() const;
    void Offer();
    const GameEventMaster* eventMaster_ = nullptr;
    Handlers handlers_;
    bool campaignShown_ = false;
};

// Builds the page hidden under `parent` (the root UI; the scene row "EventDetailUI") and
// registers it.
EventDetailUI* BuildEventDetailUI(engine::Transform* parent);

}  // namespace solvane
