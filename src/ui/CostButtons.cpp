/*
 * Drives the looks, texts, badges and click actions of four buttons that show a price or a way to
 * pay. The setters go through small helpers that skip a null part, so a button laid out without a
 * badge or fill still works. CostButton remembers its look in currentColor and skips a repeated
 * one, while PurchaseButton applies sprite and blink on every call. The ticket and ad buttons
 * restart their tween at each refresh. The ad button picks its icon from the play record and the
 * running mode, and copes with either being absent.
 */
#include "ui/CostButtons.h"

#include "battle/World.h"
#include "engine/Utf8.h"
#include "foundation/Mgr.h"
#include "foundation/TextTemplate.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"

namespace solvane {

namespace {

// Without a localization manager the key itself is returned, so the label is not left blank.
std::string Localized(const std::string& key) {
    auto* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : key;
}

void SetActiveIfDiffers(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}
void SetActiveIfDiffers(engine::Component* c, bool active) {
    if (c) SetActiveIfDiffers(c->gameObject(), active);
}
void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Clearing first keeps actions from piling up when a button is given a new one. An empty action
// leaves the button with no listener, since calling an empty std::function would throw.
void ReplaceClick(MyButton* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// The image the button draws: its target graphic, else the image on its own object.
void SetButtonSprite(MyButton* button, const engine::SpritePtr& sprite) {
    if (!button) return;
    // The cast gives null both for a missing target graphic and for one that is not an image;
    // either way the button's own object is tried next.
    auto* image = dynamic_cast<engine::Image*>(button->targetGraphic());
    if (!image) image = button->GetComponent<engine::Image>();
    if (image) image->SetSprite(sprite);
}

void RestartBlink(engine::TweenAnimation* anim) {
    if (anim) anim->Restart();
}
void StopBlink(engine::TweenAnimation* anim) {
    if (!anim) return;
    // Rewinding comes first: it puts the blink back to its start, which a killed tween could no
    // longer do.
    anim->Rewind();
    anim->Kill();
}

// Every tween sharing the animation's id, from the start, delays included.
void RestartAllOf(engine::TweenAnimation* anim) {
    if (!anim) return;
    if (anim->id.IsSet())
        engine::Tweens::RestartById(anim->id);
    else
        anim->Restart();
}

// The running game mode; none outside a run or without a world.
const IGameMode* RunningMode() {
    // Exists is asked before Instance, so refreshing a button outside a run does not reach for a
    // world.
    if (!World::Exists()) return nullptr;
    World* world = World::Instance();
    return world ? world->currentMode : nullptr;
}

// The play record; none before the saves are loaded.
const PlayData* PlayRecord() {
    SaveManager* save = Mgr::SaveOrNull();
    // Get returns a reference, which cannot express a missing record, so HasRecord has to be asked
    // first. Callers here use the pointer at once and do not keep it.
    if (!save || !save->HasRecord(SaveRecordSlot::play)) return nullptr;
    return &save->Get<PlayData>(SaveRecordSlot::play);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CostButton

CostButton* CostButton::AddTo(engine::GameObject* go, engine::Image* image) {
    auto* button = go->AddComponent<MyButton>();
    button->SetTargetGraphic(image);
    auto* cost = go->AddComponent<CostButton>();
    cost->button = button;
    // The component's own creation step ran before it had its button, so the long tap is
    // switched on here.
    button->IsLongTap(true);
    cost->normalSprite = SpriteLoader::Load("ui/cost-normal");
    cost->yellowSprite = SpriteLoader::Load("ui/cost-yellow");
    cost->redSprite = SpriteLoader::Load("ui/cost-red");
    // currentColor is still -1 here, so this call gets past its early return and draws the normal
    // sprite. The sprites must be loaded before it: afterwards the colour is 0 and another
    // UpdateNormal would do nothing.
    cost->UpdateNormal();
    return cost;
}

// hideFill is read only here, so changing it after the component has woken neither shows nor hides
// the fill.
void CostButton::Awake() {
    SetActiveIfDiffers(fill, !hideFill);
    if (button) button->IsLongTap(true);
}

// Drops the pending switch-off of the effect, so the timer does not outlive the component.
void CostButton::OnDestroy() {
    vfxInactive.Kill();
}

void CostButton::onClick(std::function<void()> action) {
    ReplaceClick(button, std::move(action));
}

void CostButton::UpdateText(const std::string& newText) {
    SetText(text, newText);
}

void CostButton::UpdateUI(const BigInteger& newValue) {
    if (currencyUI) currencyUI->UpdateUI(newValue);
}

// The icon is looked up with event id -1, the default of CurrencyUI::UpdateCurrency. If no row is
// found the old icon stays, but the amount still changes.
void CostButton::UpdateUI(CurrencyType currencyType, const BigInteger& newValue) {
    if (currencyUI) currencyUI->UpdateCurrency(currencyType, -1);
    UpdateUI(newValue);
}

// Switches only the label and the cost. A false result leaves the label as it was, so a row that
// leaves the maximum level must set its own text again through UpdateText.
bool CostButton::CheckMaxLevel(bool isMaxLevel) {
    if (!isMaxLevel) {
        SetActiveIfDiffers(currencyUI, true);
        return false;
    }
    UpdateText(Localized("btn-max-level"));
    SetActiveIfDiffers(currencyUI, false);
    return true;
}

void CostButton::UpdateFillAmount(float fillAmount) {
    if (fill) fill->SetFillAmount(fillAmount);
}

void CostButton::UpdateEnableUI(bool isEnabled) {
    if (button) button->UpdateEnableUI(isEnabled);
}

// Sprite and currentColor change together here, which is what lets the three looks return early. A
// sprite field replaced while its look is on is not drawn until the look changes and comes back.
void CostButton::SetLook(const engine::SpritePtr& sprite, std::int32_t color) {
    SetButtonSprite(button, sprite);
    currentColor = color;
}

// The badge is hidden only when the look really changes: on a button that is already normal, a
// badge switched on by ShowBadge stays.
void CostButton::UpdateNormal() {
    if (currentColor == 0) return;
    SetLook(normalSprite, 0);
    StopBlink(fadeAnim);
    SetActiveIfDiffers(badge, false);
}

// The badge is settled before the early return, so it can change while the look stays yellow. With
// currentColor 1, UpdateYellow(false) hides the badge and returns without restarting the blink.
void CostButton::UpdateYellow(bool showBadge, BadgeSwitcher::BadgeType badgeType) {
    if (showBadge)
        ShowBadge(badgeType);
    else
        SetActiveIfDiffers(badge, false);
    if (currentColor == 1) return;
    SetLook(yellowSprite, 1);
    RestartBlink(fadeAnim);
}

// Leaves the badge alone, so one shown by the yellow look is still there after the change to red.
void CostButton::UpdateRed() {
    if (currentColor == 2) return;
    SetLook(redSprite, 2);
    RestartBlink(fadeAnim);
}

void CostButton::ShowBadge(BadgeSwitcher::BadgeType badgeType) {
    // The badge object holds the switcher (or is its parent); both must be on to be seen.
    SetActiveIfDiffers(badge, true);
    if (badgeSwitcher) badgeSwitcher->ShowBadge(badgeType);
}
void CostButton::HideBadge() {
    SetActiveIfDiffers(badge, false);
}
// Switches the badge object only; unlike ShowBadge it does not tell the switcher which badge to
// show.
void CostButton::SetBadge(bool isActive) {
    SetActiveIfDiffers(badge, isActive);
}

void CostButton::PlayVfx() {
    // The old timer must go first. With plays at 0 s and 2 s it would fire at 3 s and cut the
    // second play short; killed, the effect goes off at 5 s.
    if (vfxInactive.IsActive() && vfxInactive.IsPlaying()) vfxInactive.Kill();
    if (!vfx) return;
    // The timer of an earlier play may have switched the object off, so it is switched on before
    // playing.
    SetActiveIfDiffers(vfx, true);
    vfx->Play();
    // The effect may be destroyed during the wait, so the callback holds it weakly and does not
    // capture the button.
    engine::WeakRef<engine::ParticleSystem> effect = vfx;
    vfxInactive = engine::Tweens::DelayedCall(
        VfxSecs,
        [effect] {
            if (auto* e = effect.get()) SetActiveIfDiffers(e, false);
        },
        true);
}

void CostButton::OnUpdate() {
    if (button) button->OnUpdate();
}

void CostButton::OnPointerDown(engine::PointerEventData&) {
    if (onPointerDown) onPointerDown();
}
void CostButton::OnPointerUp(engine::PointerEventData&) {
    if (onPointerUp) onPointerUp();
}
// Losing the selection counts as a release, so a hold also ends that way. One press can therefore
// call onPointerUp twice, and the handler must bear that.
void CostButton::OnDeselect(engine::BaseEventData&) {
    if (onPointerUp) onPointerUp();
}

// ---------------------------------------------------------------------------------------------
// PurchaseButton

void PurchaseButton::onClick(std::function<void()> action) {
    ReplaceClick(button, std::move(action));
}

void PurchaseButton::IsLongTap(bool value) {
    if (button) button->IsLongTap(value);
}

void PurchaseButton::UpdateEnableUI(bool isEnabled) {
    if (button) button->UpdateEnableUI(isEnabled);
}

// Changes the amount only. After UpdateCenteringText the price stays centred and without an icon
// until an UpdateUI finds a currency row.
void PurchaseButton::UpdatePriceValue(std::int32_t newPrice) {
    if (currencyUI) currencyUI->UpdateUI(BigInteger(newPrice));
}

void PurchaseButton::UpdateCenteringText(const std::string& priceText) {
    if (!currencyUI) return;
    currencyUI->HideCurrencyIcon();
    currencyUI->SetCenteringText();
    currencyUI->UpdateText(priceText);
}

void PurchaseButton::UpdateUI(const BigInteger& newValue, CurrencyType currencyType,
                              std::int32_t eventId) {
    auto* master = Mgr::MasterOrNull();
    const CurrencyMaster* row = master ? master->FindCurrencyById(currencyType, eventId) : nullptr;
    if (row) {
        UpdateUI(newValue, *row);
        return;
    }
    // Without a row there is no icon to show; the amount is still right.
    if (currencyUI) {
        currencyUI->SetRightText();
        currencyUI->UpdateUI(newValue);
    }
}

// Also undoes UpdateCenteringText: the icon comes back, the text moves to the right, and the plain
// amount replaces the text with its size tag.
void PurchaseButton::UpdateUI(const BigInteger& newValue, const CurrencyMaster& master) {
    if (!currencyUI) return;
    currencyUI->ShowCurrencyIcon();
    currencyUI->UpdateCurrency(master);
    currencyUI->SetRightText();
    currencyUI->UpdateUI(newValue);
}

void PurchaseButton::UpdateSoldOut(const std::string& soldOutText) {
    SetActiveIfDiffers(purchase, false);
    SetActiveIfDiffers(dark, true);
    SetActiveIfDiffers(soldOut, true);
    // The key is looked up only for a blank text; without a localization manager the label then
    // reads "shop-soldout".
    SetText(soldOut, engine::IsBlank(soldOutText) ? Localized("shop-soldout") : soldOutText);
}

void PurchaseButton::UpdateNormal() {
    SetButtonSprite(button, normalSprite);
    StopBlink(fadeAnim);
}
// No look is remembered here, so each call starts the blink over. Calling it every frame would
// hold the blink at its start; call it when the state changes.
void PurchaseButton::UpdateYellow() {
    SetButtonSprite(button, yellowSprite);
    RestartBlink(fadeAnim);
}
void PurchaseButton::UpdateRed() {
    SetButtonSprite(button, redSprite);
    RestartBlink(fadeAnim);
}

void PurchaseButton::UpdateText(const std::string& newText) {
    SetText(text, newText);
}
void PurchaseButton::ShowText() {
    SetActiveIfDiffers(text, true);
}
void PurchaseButton::HideText() {
    SetActiveIfDiffers(text, false);
}

// The flag records the request even when there is no switcher, so hasBadge() tells what was asked
// for, not what can be seen.
void PurchaseButton::ShowBadge(BadgeSwitcher::BadgeType badgeType) {
    _hasBadge = true;
    if (badge) badge->ShowBadge(badgeType);
}
void PurchaseButton::HideBadge() {
    _hasBadge = false;
    if (badge) badge->HideBadge();
}

void PurchaseButton::OnUpdate() {
    if (button) button->OnUpdate();
}

void PurchaseButton::OnPointerDown(engine::PointerEventData&) {
    if (onPointerDown) onPointerDown();
}
// There is no deselect handler as in CostButton, so only a pointer release calls onPointerUp.
void PurchaseButton::OnPointerUp(engine::PointerEventData&) {
    if (onPointerUp) onPointerUp();
}

// ---------------------------------------------------------------------------------------------
// TicketButton

void TicketButton::UpdateUI(CurrencyType currencyType, const BigInteger& value,
                            std::int32_t leftSize, std::int32_t eventId) {
    // Restarts before the null check, so the animation runs even without a price display.
    // Restarting by id keeps buttons that share the id in step.
    RestartAllOf(btnAnim);
    if (!currencyUI) return;
    currencyUI->UpdateCurrency(currencyType, eventId);
    currencyUI->UpdateUI(value, BigInteger(leftSize));
}

void TicketButton::UpdateUI(CurrencyType currencyType, const BigInteger& value,
                            std::int32_t eventId) {
    RestartAllOf(btnAnim);
    if (!currencyUI) return;
    currencyUI->UpdateCurrency(currencyType, eventId);
    currencyUI->UpdateUI(value);
}

void TicketButton::UpdateReceiveText(const std::string& receiveText) {
    SetText(btnTextUI, receiveText);
}
void TicketButton::SetOnClick(std::function<void()> action) {
    ReplaceClick(btn, std::move(action));
}
void TicketButton::UpdateEnableUI(bool isEnabled) {
    if (btn) btn->UpdateEnableUI(isEnabled);
}

// ---------------------------------------------------------------------------------------------
// AdsButton

bool AdsButton::CanSpendMagicKey(const IGameMode* mode, const PlayData* play) {
    // A missing mode or record counts as no key to spend; each pointer is tested before it is
    // used.
    return mode && mode->CanUseMagicKey() && play && play->hasMagickKey();
}

void AdsButton::UpdateText(const std::string& receiveText) {
    SetText(receiveTextUI, receiveText);
}
void AdsButton::SetOnClick(std::function<void()> action) {
    ReplaceClick(btn, std::move(action));
}

// The first case that fits wins: ads removed, then a key to spend, then the movie icon. With ads
// removed, a key owned and a mode that allows it, isCoolTime false shows no icon, while true shows
// the key and its count.
void AdsButton::UpdateAdsUI(bool isCoolTime) {
    RestartAllOf(btnAnim);
    const PlayData* play = PlayRecord();
    if (play && play->flag.IsAdsRemoved() && !isCoolTime) {
        SetActiveIfDiffers(movieIconObj, false);
        SetActiveIfDiffers(magicKeyObj, false);
        return;
    }
    // Passing this test also proves that play is not null, which the reads of magicKey below rely
    // on.
    if (CanSpendMagicKey(RunningMode(), play)) {
        if (auto* local = Mgr::LocalOrNull())
            SetText(magicKeyText,
                    local->Format("magic-key-text",
                                  {TemplateArg(BigInteger(play->magicKey).ToReadableString())}));
        else
            SetText(magicKeyText, BigInteger(play->magicKey).ToReadableString());
        SetActiveIfDiffers(movieIconObj, false);
        SetActiveIfDiffers(magicKeyObj, true);
        return;
    }
    SetActiveIfDiffers(magicKeyObj, false);
    SetActiveIfDiffers(movieIconObj, true);
}

// UpdateAdsUI does not make the button interactable again, so after a true result the caller has
// to do that itself through SetInteractable.
bool AdsButton::InActiveAdsBtn() {
    if (CanSpendMagicKey(RunningMode(), PlayRecord())) return false;
    if (btn) btn->SetInteractable(false);
    SetActiveIfDiffers(movieIconObj, false);
    SetActiveIfDiffers(magicKeyObj, false);
    if (btnAnim) {
        // As in RestartAllOf, a set id addresses the whole group, so the tweens of other buttons
        // with that id are affected too.
        if (btnAnim->id.IsSet()) {
            engine::Tweens::TogglePauseById(btnAnim->id);
            engine::Tweens::RewindById(btnAnim->id);
        } else {
            btnAnim->TogglePause();
            btnAnim->Rewind();
        }
    }
    return true;
}

}  // namespace solvane
