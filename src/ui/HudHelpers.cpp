/*
 * Runs the small moving parts of the HUD. For a kill, the view takes a label from a pool, places
 * it and plays it; the label rises from its rest height, hides and goes back to the pool. The
 * countdown bar turns elapsed and total milliseconds into a text and a fill. The rest reports taps
 * on links and fits a rectangle to the device's safe area through its anchors.
 */
#include "ui/HudHelpers.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/Utils.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "presentation/DraggableCameraControl.h"
#include "ui/HudCommon.h"

namespace solvane {

// --- rising labels
// --------------------------------------------------------------------------------

void GetImageAnimBase::RentInner() {
    // Forgets the rest height of the last use. The renter moves the label after this and before
    // Play, and BeginPlay then takes the height of the new place.
    isSetup = false;
    gameObject()->SetActive(true);
}

void GetImageAnimBase::ReturnInner() {
    gameObject()->SetActive(false);
}

void GetImageAnimBase::BeginPlay(std::string text) {
    // The rest height is taken once per rent. If a label resting at 100 is played again while at
    // 120, it must go back to 100; taking the height anew would make it climb further with each
    // play.
    if (!isSetup) {
        origLocalY = rect ? rect->anchoredPosition().y : 0.0f;
        isSetup = true;
    }
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, origLocalY});
    hud::SetText(valueText, std::move(text));
    gameObject()->SetActive(true);
}

// Scaled so that a smaller label rises less: from rest height 100 with a y scale of 0.5 it ends at
// 100 + 30 × 0.5 = 115.
float GetImageAnimBase::RiseTo() const {
    const float scale = rect ? rect->transform()->localScale().y : 1.0f;
    return origLocalY + kRise * scale;
}

void GetImageAnimBase::EndPlay() {
    gameObject()->SetActive(false);
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, origLocalY});
    // A label that did not come from a pool is just hidden and put back at its rest height.
    if (isRent()) Return();
}

void CoinGetImageAnim::Play(const BigInteger& value) {
    // Stops the earlier rise without completing it; its completion would call EndPlay and hide the
    // label that is being restarted.
    if (tween.IsActive()) tween.Kill(false);
    BeginPlay(value.ToReadableString());
    if (!rect) return;
    engine::WeakRef<CoinGetImageAnim> self = this;
    tween = engine::TweenTo::AnchorPosY(rect, RiseTo(), kSecs)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([self] {
                    if (auto* a = self.get()) a->EndPlay();
                });
}

void ExpGetImageAnim::Play(int32_t exp) {
    tween.Kill(false);
    BeginPlay("+" + std::to_string(exp) + " EXP");
    if (!rect) return;
    TarvoTween::ITarvoTween* t = TarvoTween::TarvoTweenUtil::DOAnchorPosY(rect, RiseTo(), kSecs);
    if (!t) return;
    // The end of the rise arrives through this class's OnComplete. `self_` is a shared pointer
    // without an owner, so handing it over does not keep the label alive; the link ties the tween
    // to the object instead. The killer is kept for the next Play to stop this rise.
    t->SetEase(TarvoTween::TarvoEaseType::OutBack)->SetLink(gameObject())->WithCallback(self_);
    tween = t->GetKiller();
}

// --- placing the labels
// ---------------------------------------------------------------------------

bool WorldGetCoinAndExpView::OnScreen(float x) const {
    // Without boundaries each position counts as on screen; with them both edges are still inside.
    if (!boundaries) return true;
    return !(x < boundaries->leftX() || x > boundaries->rightX());
}

void WorldGetCoinAndExpView::PlayCoinGetAnim(engine::Vector3 worldPos, const BigInteger& value) {
    if (!OnScreen(worldPos.x) || !coinGetPool) return;
    auto* label = coinGetPool->Rent<CoinGetImageAnim>();
    if (!label) return;  // every label is out: this one is skipped
    // Must come before Play, which records the label's height as the one to rise from.
    label->transform()->SetPosition(worldPos);
    label->Play(value);
}

void WorldGetCoinAndExpView::PlayExpGetAnim(engine::Vector3 worldPos, int32_t exp) {
    if (!OnScreen(worldPos.x) || !expGetPool) return;
    auto* label = expGetPool->Rent<ExpGetImageAnim>();
    if (!label) return;
    label->transform()->SetPosition(worldPos);
    label->Play(exp);
}

void WorldGetCoinAndExpView::OnSceneReloaded() {
    if (coinGetPool) coinGetPool->ReturnAll();
    if (expGetPool) expGetPool->ReturnAll();
}

// --- countdown bar
// --------------------------------------------------------------------------------

void TimeBarUI::UpdateLeft(int32_t currentTime, int32_t goal) {
    // With totalSecs 60000, a current time of 15000 and a goal of 60000, 45000 is left and the
    // fill is 1 - 0.75 = 0.25: the bar fills up as time runs out.
    const int32_t left = goal - currentTime;
    hud::SetText(leftOfTimeText,
                 left < 1 ? std::string("00:00:00") : Utils::GetLeftTimeStrFromMsecs(left));
    // A zero length fills nothing instead of a non-finite amount.
    const float fill =
        totalSecs == 0 ? 0.0f : 1.0f - static_cast<float>(static_cast<double>(left) / totalSecs);
    if (fillImage) fillImage->SetFillAmount(fill);
}

void TimeBarUI::Setup(int32_t total) {
    // Set before UpdateLeft, which divides by it; the bar then starts empty with the full time
    // shown.
    totalSecs = total;
    UpdateLeft(0, totalSecs);
    isSetup = true;
    goalTime = total;
}

void TimeBarUI::UpdateUI(int32_t currentTime, int32_t total) {
    totalSecs = total;
    UpdateLeft(currentTime, totalSecs);
}

// --- HyperlinkUI --------------------------------------------------------------------------

void HyperlinkUI::OnPointerClick(engine::PointerEventData& e) {
    const auto* text = GetComponent<engine::Text>();
    if (!text) return;
    const auto* canvas = text->GetComponentInParent<engine::Canvas>();
    // An overlay canvas is laid out in screen pixels, so the hit test takes no camera; the other
    // modes need theirs to map the touch onto the text.
    const engine::Camera* camera =
        canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay
            ? canvas->worldCamera()
            : nullptr;
    // A negative index means that the touch hit no link.
    if (text->FindIntersectingLink(e.position, camera) < 0) return;
    const std::string id = text->LinkIdAt(e.position, camera);
    if (onClickLink) onClickLink(id);
}

// --- SafeAreaRect -------------------------------------------------------------------------

void SafeAreaRect::Apply(bool force) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect safe = engine::Screen::safeArea();
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // No size yet, so there is nothing to divide by. The last values are left as they were and the
    // next Update tries again.
    if (w == 0 || h == 0) return;
    const engine::Vector2 resolution{w, h};
    // An anchorMax of {0, 0} counts as not laid out yet and is redone even when nothing else has
    // changed.
    if (!force && !(rect->anchorMax() == engine::Vector2{0, 0}) && safe == lastSafeArea &&
        resolution == lastResolution && controlEdges == lastControlEgdes)
        return;
    lastSafeArea = safe;
    lastResolution = resolution;
    lastControlEgdes = controlEdges;
    // With offset and size delta at zero the anchors alone decide the rectangle. On a screen 1000
    // wide with a safe area from 50 to 950 they become 0.05 and 0.95; an edge whose bit is off
    // gets 0 or 1, the screen's own edge.
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchorMin({(controlEdges & Left) ? safe.xMin() / w : 0,
                        (controlEdges & Bottom) ? safe.yMin() / h : 0});
    rect->SetAnchorMax(
        {(controlEdges & Right) ? safe.xMax() / w : 1, (controlEdges & Top) ? safe.yMax() / h : 1});
}

}  // namespace solvane
