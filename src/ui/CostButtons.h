#pragma once
// Buttons that show a price or a way to pay on top of a MyButton: the level-up and unlock button
// of the list rows, the buy button of shop rows, the ticket button and the watch-an-ad button.
// They only display; screens and use cases decide which state applies and call these.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"
#include "ui/Badges.h"
#include "ui/CurrencyUI.h"
#include "ui/MyButton.h"

namespace solvane {

class CurrencyMaster;
class IGameMode;
class PlayData;

// The level-up and unlock button of the list rows. Its long tap is always on, so holding it buys
// repeatedly; its three looks (normal, yellow, red) are cached so that repeated calls are cheap
// and keep the blink running.
class CostButton : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDeselectHandler {
public:
    static constexpr float VfxSecs = 3.0f;

    MyButton* button = nullptr;
    CurrencyUI* currencyUI = nullptr;
    engine::Text* text = nullptr;
    engine::Image* fill = nullptr;
    engine::GameObject* badge = nullptr;
    BadgeSwitcher* badgeSwitcher = nullptr;
    engine::ParticleSystem* vfx = nullptr;
    std::function<void()> onPointerDown;
    std::function<void()> onPointerUp;
    engine::SpritePtr normalSprite, yellowSprite, redSprite;
    // -1 none yet, 0 normal, 1 yellow, 2 red.
    std::int32_t currentColor = -1;
    engine::TweenAnimation* fadeAnim = nullptr;
    bool hideFill = false;
    engine::Tween vfxInactive;

    // A cost button on `go` over its look `image`: the button, its long tap on, and its three
    // looks, shown normal. The caller lays out its texts, price, fill and badge.
    static CostButton* AddTo(engine::GameObject* go, engine::Image* image);

    // Replaces every click listener of the button with the action.
    void onClick(std::function<void()> action);
    void UpdateText(const std::string& newText);
    void UpdateUI(const BigInteger& newValue);
    void UpdateUI(CurrencyType currencyType, const BigInteger& newValue);
    // True (label "btn-max-level", cost hidden) at the maximum level; false shows the cost.
    bool CheckMaxLevel(bool isMaxLevel);
    void UpdateFillAmount(float fillAmount);
    void UpdateEnableUI(bool isEnabled);
    void UpdateNormal();
    void UpdateYellow(bool showBadge = true,
                      BadgeSwitcher::BadgeType badgeType = BadgeSwitcher::BadgeType::Normal);
    void UpdateRed();
    void ShowBadge(BadgeSwitcher::BadgeType badgeType = BadgeSwitcher::BadgeType::Normal);
    void HideBadge();
    void SetBadge(bool isActive);
    // The success effect: played again, switched off 3 s of unscaled time after the last play.
    void PlayVfx();
    // The long-tap clock; the owning row calls it every frame.
    void OnUpdate();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDeselect(engine::BaseEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetLook(const engine::SpritePtr& sprite, std::int32_t color);
};

// The buy button of shop rows: a price in a currency or a centred text, a sold-out state (one
// way: nothing shows the price part again) and a badge. Its looks always apply.
class PurchaseButton : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    MyButton* button = nullptr;
    CurrencyUI* currencyUI = nullptr;
    engine::Text* text = nullptr;
    engine::GameObject* purchase = nullptr;
    engine::Text* soldOut = nullptr;
    engine::Image* dark = nullptr;
    BadgeSwitcher* badge = nullptr;
    std::function<void()> onPointerDown;
    std::function<void()> onPointerUp;
    engine::SpritePtr normalSprite, yellowSprite, redSprite;
    engine::TweenAnimation* fadeAnim = nullptr;
    bool _hasBadge = false;

    void onClick(std::function<void()> action);
    void IsLongTap(bool value);
    bool hasBadge() const { return _hasBadge; }
    void UpdateEnableUI(bool isEnabled);
    void UpdatePriceValue(std::int32_t newPrice);
    // A store price string or a label, centred, without the currency icon.
    void UpdateCenteringText(const std::string& priceText);
    void UpdateUI(const BigInteger& newValue, CurrencyType currencyType, std::int32_t eventId);
    void UpdateUI(const BigInteger& newValue, const CurrencyMaster& master);
    // Blank text: the text of "shop-soldout".
    void UpdateSoldOut(const std::string& soldOutText = "");
    void UpdateNormal();
    void UpdateYellow();
    void UpdateRed();
    void UpdateText(const std::string& newText);
    void ShowText();
    void HideText();
    void ShowBadge(BadgeSwitcher::BadgeType badgeType);
    void HideBadge();
    void OnUpdate();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

// A button paying with a ticket currency: the amount, optionally with what is left.
class TicketButton : public engine::Behaviour {
public:
    MyButton* btn = nullptr;
    CurrencyUI* currencyUI = nullptr;
    engine::Text* btnTextUI = nullptr;
    engine::TweenAnimation* btnAnim = nullptr;

    engine::UIEvent<>& onClick() { return btn->onClick; }
    bool interactable() const { return btn->interactable(); }
    void SetInteractable(bool value) { btn->SetInteractable(value); }

    // "<value> (<leftSize>)". The event id has no default here: three numbers name the form
    // below, whose third is the event id.
    void UpdateUI(CurrencyType currencyType, const BigInteger& value, std::int32_t leftSize,
                  std::int32_t eventId);
    void UpdateUI(CurrencyType currencyType, const BigInteger& value, std::int32_t eventId = -1);
    void UpdateReceiveText(const std::string& receiveText);
    void SetOnClick(std::function<void()> action);
    void UpdateEnableUI(bool isEnabled);
};

// The watch-an-ad button: a movie icon, or the number of magic keys when the running mode lets
// one be spent instead, and no icon when the player removed ads.
class AdsButton : public engine::Behaviour {
public:
    MyButton* btn = nullptr;
    engine::GameObject* movieIconObj = nullptr;
    engine::GameObject* magicKeyObj = nullptr;
    engine::Text* magicKeyText = nullptr;
    engine::Text* receiveTextUI = nullptr;
    engine::TweenAnimation* btnAnim = nullptr;

    engine::UIEvent<>& onClick() { return btn->onClick; }
    bool interactable() const { return btn->interactable(); }
    void SetInteractable(bool value) { btn->SetInteractable(value); }
    MyButton::SimultaneousGroup simultaneousGroup() const { return btn->simultaneousGroup; }
    void SetSimultaneousGroup(MyButton::SimultaneousGroup group) { btn->simultaneousGroup = group; }

    void UpdateText(const std::string& receiveText);
    void SetOnClick(std::function<void()> action);
    void UpdateAdsUI(bool isCoolTime);
    // False, changing nothing, while a magic key can still be spent; otherwise the button is
    // switched off and true.
    bool InActiveAdsBtn();

private:
    // The running mode allows magic keys and the player owns one.
    static bool CanSpendMagicKey(const IGameMode* mode, const PlayData* play);
};

}  // namespace solvane
