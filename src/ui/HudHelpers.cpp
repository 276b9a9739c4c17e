#include "ui/HudHelpers.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/Utils.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "presentation/DraggableCameraControl.h"
#include "ui/HudCommon.h"

namespace solvane {

// --- rising labels
// --------------------------------------------------------------------------------

void GetImageAnimBase::RentInner() {
    isSetup = false;
    gameObject()->SetActive(true);
}

void GetImageAnimBase::ReturnInner() {
    gameObject()->SetActive(false);
}

void GetImageAnimBase::BeginPlay(std::string text) {
    if (!isSetup) {
        origLocalY = rect ? rect->anchoredPosition().y : 0.0f;
        isSetup = true;
    }
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, origLocalY});
    hud::SetText(valueText, std::move(text));
    gameObject()->SetActive(true);
}

float GetImageAnimBase::RiseTo() const {
    const float scale = rect ? rect->transform()->localScale().y : 1.0f;
    return origLocalY + kRise * scale;
}

void GetImageAnimBase::EndPlay() {
    gameObject()->SetActive(false);
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, origLocalY});
    if (isRent()) Return();
}

void CoinGetImageAnim::Play(const BigInteger& value) {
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
    t->SetEase(TarvoTween::TarvoEaseType::OutBack)->SetLink(gameObject())->WithCallback(self_);
    tween = t->GetKiller();
}

// --- placing the labels
// ---------------------------------------------------------------------------

bool WorldGetCoinAndExpView::OnScreen(float x) const {
    if (!boundaries) return true;
    return !(x < boundaries->leftX() || x > boundaries->rightX());
}

void WorldGetCoinAndExpView::PlayCoinGetAnim(engine::Vector3 worldPos, const BigInteger& value) {
    if (!OnScreen(worldPos.x) || !coinGetPool) return;
    auto* label = coinGetPool->Rent<CoinGetImageAnim>();
    if (!label) return;  // every label is out: this one is skipped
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
    const int32_t left = goal - currentTime;
    hud::SetText(leftOfTimeText,
                 left < 1 ? std::string("00:00:00") : Utils::GetLeftTimeStrFromMsecs(left));
    // A zero length fills nothing instead of a non-finite amount.
    const float fill =
        totalSecs == 0 ? 0.0f : 1.0f - static_cast<float>(static_cast<double>(left) / totalSecs);
    if (fillImage) fillImage->SetFillAmount(fill);
}

void TimeBarUI::Setup(int32_t total) {
    totalSecs = total;
    UpdateLeft(0, totalSecs);
    isSetup = true;
    goalTime = total;
}

void TimeBarUI::UpdateUI(int32_t currentTime, int32_t total) {
    totalSecs = total;
    UpdateLeft(currentTime, totalSecs);
}

}  // namespace solvane
