/*
 * Turns hit points into a fill between 0 and 1 and draws it as a sprite's horizontal scale or an
 * image's fill amount. Both kinds of bar can jump to a value or tween to it, and each keeps a
 * handle on its tween so that a later change can stop it. The small bar is pooled, so renting and
 * returning reset what one fighter could leave behind for the next. The boss bar also remembers
 * its current hit points, from which its number counts and its opening fill is computed.
 */
#include "ui/HpBars.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "ui/HudCommon.h"

namespace solvane {

float HpFillRatio(const BigInteger& current, const BigInteger& maxHp) {
    if (maxHp.Value() == 0) return 0.0f;
    const float r = current.CalcProp(maxHp);
    // Written as a negated comparison because NaN fails every comparison: r <= 0 would let it
    // through.
    if (!(r > 0.0f)) return 0.0f;  // negative or not a number
    // Hit points above the maximum, such as 120 of 100, fill the bar exactly.
    return r > 1.0f ? 1.0f : r;
}

// --- small bar ----------------------------------------------------------------------------------

void HpView::Setup(bool isMonster) {
    if (renderer) renderer->SetColor(isMonster ? monsterColor : playerColor);
}

void HpView::UpdatePosition() {
    // Sets an absolute position, so running more than once in a frame does no harm. Without a
    // target the bar stays where it is.
    if (target) transform()->SetPosition(target->position() + offset);
}

void HpView::RentInner() {
    // The last renter's scale is still on the pooled bar, so it starts full again. The colour is
    // not reset here; Setup chooses it.
    if (scaler) scaler->SetLocalScale({1, 1, 1});
}

void HpView::ReturnInner() {
    // A returned bar must neither follow its old fighter nor have an old tween scale it under its
    // next renter.
    target = nullptr;
    tween.Kill(false);
    tween = {};
}

// Neither clamps the amount nor stops a running tween, which would go on writing the same scale;
// the overload below does both.
void HpView::UpdateUI(float newAmount) {
    if (scaler) scaler->SetLocalScale({newAmount, 1, 1});
}

void HpView::UpdateUI(const BigInteger& current, const BigInteger& maxHp) {
    tween.Kill(false);
    UpdateUI(HpFillRatio(current, maxHp));
}

void HpView::Play(const BigInteger& current, const BigInteger& maxHp, float duration) {
    // The earlier tween is stopped first, or two would write the same scale.
    tween.Kill(false);
    if (!scaler) return;
    TarvoTween::ITarvoTween* t =
        TarvoTween::TarvoTweenUtil::DOLocalScaleX(scaler, HpFillRatio(current, maxHp), duration);
    if (!t) return;
    t->SetLink(gameObject());
    tween = t->GetKiller();
}

void HpView::Hide() {
    // Returns the bar to its pool, and only while rented, so a repeated Hide does nothing.
    if (isRent()) Return();
}

// --- unique soldier's bars
// ------------------------------------------------------------------------

void UniqueHpView::SetUp(const std::string& name, bool isMonster) {
    hud::SetText(nameText, name);
    if (hpView) hpView->Setup(isMonster);
    if (spView) spView->Setup(isMonster);
    // A countdown left from an earlier use must not show for the new soldier.
    hud::SetActiveIfDiffers(reviveTimeText, false);
}

std::string UniqueHpView::ReviveCountdown(int32_t seconds) {
    // The seconds are padded to two digits and minutes are not split into hours: 125 gives "2:05"
    // and 3600 gives "60:00".
    const int32_t s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void UniqueHpView::ChangeReviveTime(int32_t seccond) {
    if (seccond < 1) {
        HideRevieTimeText();
        return;
    }
    hud::SetText(reviveTimeText,
                 hud::LocalizedFormat("revive-time-text", {ReviveCountdown(seccond)}));
    hud::SetActiveIfDiffers(reviveTimeText, true);
}

void UniqueHpView::HideRevieTimeText() {
    hud::SetActiveIfDiffers(reviveTimeText, false);
}

// --- boss bar
// -------------------------------------------------------------------------------------

void BossHpUI::Setup(int32_t index, const std::string& bossName, const BigInteger& current,
                     const BigInteger& max, bool isSecret) {
    bossIndex = index;
    gameObject()->SetActive(true);
    hud::SetText(nameUI, bossName);
    hud::SetText(maxHpText, max.ToReadableString());
    const engine::Color c = isSecret ? secretNameColor : normalNameColor;
    for (engine::Text* t : {nameUI, currentHpText, hpSlashText, maxHpText})
        if (t) t->SetColor(c);
    // Runs last to store both amounts and draw the fill and current number. The maximum's text is
    // written only in Setup.
    UpdateUI(current, max);
}

void BossHpUI::UpdateUI(const BigInteger& current, const BigInteger& max) {
    maxHp = max;
    currentHp = current;
    if (image) image->SetFillAmount(HpFillRatio(current, max));
    hud::SetText(currentHpText, current.ToReadableString());
}

void BossHpUI::Show() {
    gameObject()->SetActive(true);
    if (!image) return;
    // Empties the bar and refills it to the stored ratio, so Setup or UpdateUI has to supply the
    // hit points beforehand.
    image->SetFillAmount(0);
    tween.Kill(false);
    tween = engine::TweenTo::FillAmount(image, HpFillRatio(currentHp, maxHp), 1.2f);
    engine::SetLink(tween, gameObject());
}

void BossHpUI::Play(const BigInteger& current, const BigInteger& max, float duration) {
    if (tween.IsActive()) tween.Kill(false);
    if (tween2.IsActive()) tween2.Kill(false);
    if (image) {
        tween = engine::TweenTo::FillAmount(image, HpFillRatio(current, max), duration);
        engine::SetLink(tween, gameObject());
    }
    engine::WeakRef<BossHpUI> self = this;
    // The fill and the number are tweened separately over the same duration. The number starts
    // from currentHp and writes each step back to it, so a new Play continues from the stored
    // value. The callbacks hold a weak reference because the tween may outlive the bar.
    tween2 = engine::Tweens::To<double>(
        [self] {
            BossHpUI* ui = self.get();
            return ui ? ui->currentHp.Value() : 0.0;
        },
        [self](double v) {
            BossHpUI* ui = self.get();
            if (!ui) return;
            ui->currentHp = BigInteger(v);
            hud::SetText(ui->currentHpText, ui->currentHp.ToReadableString());
        },
        current.Value(), duration);
    engine::SetLink(tween2, gameObject());
}

void BossHpUI::Hide() {
    gameObject()->SetActive(false);
    if (tween.IsActive()) tween.Kill(false);
    if (tween2.IsActive()) tween2.Kill(false);
}

}  // namespace solvane
