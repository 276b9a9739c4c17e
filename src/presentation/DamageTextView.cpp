/*
 * Runs a pooled damage label through one showing. RentInner enables the text, Play styles it and
 * starts three tweens, and the fade-out's completion calls OnComplete, which returns the label.
 * ReturnInner stops the tweens and disables the text, so a label has to be rented before Play for
 * its text to be enabled.
 */
#include "presentation/DamageTextView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/ArgumentOutOfRangeException.h"
#include "foundation/scene/TarvoTweenUtil.h"
#include "presentation/DamageTextStyle.h"

namespace solvane {

using TarvoTween::TarvoTweenUtil;

engine::Vector3 DamageTextView::RandomUnitVector(float z) {
    const float a = engine::Random::Presentation().Range(0.0f, 260.0f);
    return {std::cos(a), std::sin(a), z};
}

void DamageTextView::Play(const BigInteger& damage, engine::Vector3 pos, DamageEffectType type,
                          float totalAttrVal, engine::Canvas* parentCanvas) {
    engine::Text* label = _txtDamage.get();
    if (!label) return;
    const DamageTextStyle style = StyleDamageText(type, totalAttrVal);
    engine::Transform* t = transform();
    if (parentCanvas) {
        engine::Transform* canvas = parentCanvas->transform();
        if (t->parent() == canvas)
            t->SetAsLastSibling();  // drawn over the numbers already there
        else
            t->SetParent(canvas, true);
    }
    label->SetColor(style.color);
    label->SetFontSize(style.fontSize);
    // Heal amounts are flipped for display: -50 is shown as 50.
    const BigInteger shown = style.negate ? damage * -1 : damage;
    label->SetText(style.speedUpText ? "SpdUp" : shown.ToReadableString());
    prevDamage = shown;

    // The label starts on a circle of radius 0.1 around the hit in x and y, so repeated hits on
    // one spot rarely overlap exactly.
    t->SetPosition(pos + RandomUnitVector(pos.z) * 0.1f);

    // Tweens of an earlier showing must stop before the alpha is reset; an old fade-out could
    // otherwise keep changing it and return the label in the middle of this showing.
    KillTweens();
    engine::Color c = label->color();
    c.a = 0;
    label->SetColor(c);
    engine::GameObject* link = gameObject();
    fadeInTween = TarvoTweenUtil::DOFade(label, 1, fadeTime)->SetLink(link)->GetKiller();
    // With the default fadeTime of 0.3 this runs from 0.8 to 1.1 s. Its end closes the showing, so
    // the 0.9 s rise has finished by then while the 1.2 s rise is still under way.
    fadeOutTween = TarvoTweenUtil::DOFade(label, 0, fadeTime)
                       ->SetDelay(0.8f)
                       ->SetLink(link)
                       ->WithCallback(self_)
                       ->GetKiller();
    moveTween =
        TarvoTweenUtil::DOLocalMoveY(t, t->position().y + style.riseHeight(), style.riseSeconds())
            ->SetLink(link)
            ->GetKiller();
}

void DamageTextView::KillTweens() {
    fadeInTween.Kill(false);
    fadeOutTween.Kill(false);
    moveTween.Kill(false);
    // Emptied handles let KillTweens run again, as on return and then on destruction, without
    // reaching the old tweens.
    fadeInTween = fadeOutTween = moveTween = {};
}

void DamageTextView::RentInner() {
    if (engine::Text* label = _txtDamage.get()) label->SetEnabled(true);
}

void DamageTextView::ReturnInner() {
    KillTweens();
    if (engine::Text* label = _txtDamage.get()) label->SetEnabled(false);
}

void DamageTextView::OnDestroy() {
    // The fade-out holds this label as its callback without owning it.
    KillTweens();
    PoolElement::OnDestroy();
}

engine::Canvas* WorldCanvas::GetDamageCanvas(DamageEffectType damageEffectType) const {
    switch (damageEffectType) {
        case DamageEffectType::Normal:
            return normalDamageCanvas;
        case DamageEffectType::Heal:
        case DamageEffectType::BufSpdUp:
            return healCanvas;
        case DamageEffectType::Critical:
        case DamageEffectType::Critical100:
            return criticalDamageCanvas;
    }
    // The switch has no default, so only a number outside the enum's named values gets here.
    throw ArgumentOutOfRangeException("damageEffectType", "not a damage effect",
                                      std::to_string(static_cast<int>(damageEffectType)));
}

void WorldCanvas::OnSceneReloaded() {
    if (damageTextPool) damageTextPool->ReturnAll();
}

}  // namespace solvane
