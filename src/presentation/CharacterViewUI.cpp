/*
 * Dresses a figure from visual parameters and plays its animation. UpdateUI by index calls the
 * subclass's GetParam and passes the result to the pointer overload, which sets up the animation,
 * plays it, then scales and offsets the root. Each subclass keeps its parameters in one member, so
 * a later successful GetParam replaces what an earlier pointer showed.
 */
#include "presentation/CharacterViewUI.h"

#include "engine/Object.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"

namespace solvane {

void CharacterViewUI::Start() {
    if (autoStart) UpdateUI(startMasterIndex, startAnimType, FighterVariationType::None);
}

void CharacterViewUI::UpdateUI(int index, CharaAnimType animType,
                               FighterVariationType variationType) {
    // An unknown index gives null here, and the overload then leaves the previous figure in place.
    UpdateUI(GetParam(index, variationType), animType);
}

void CharacterViewUI::UpdateUI(const IVisualParams* param, CharaAnimType animType) {
    if (!param) return;
    if (flipAnimation) {
        // Setup comes before Play so that the animation starts with this fighter's parameters and
        // not the last one's.
        flipAnimation->OnSetup(*param);
        flipAnimation->Play(animType, 1.0f);
    }
    if (root) {
        // The scale is a percentage: 150 gives 1.5 on all three axes.
        const float scale = static_cast<float>(param->uiScalePercent()) / 100.0f;
        root->SetLocalScale({scale, scale, scale});
        // Only x and y come from the parameters; z is read back so the root keeps its depth.
        const engine::Vector3 p = root->localPosition();
        root->SetLocalPosition({param->uiOffsetX(), param->uiOffsetY(), p.z});
    }
}

void CharacterViewUI::SetSortingOrder(int newOrder) {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(newOrder);
}

void CharacterViewUI::Play(CharaAnimType animType, float speedMultiplier) {
    if (flipAnimation) flipAnimation->Play(animType, speedMultiplier);
}

void CharacterViewUI::PlayOnce(CharaAnimType animType, float speedMultiplier, bool backToPrevAnim) {
    if (!flipAnimation) return;
    std::function<void()> onComplete;
    if (backToPrevAnim) {
        // The view may be destroyed before the animation ends; the weak reference then yields null
        // and the callback does nothing.
        const engine::WeakRef<CharacterViewUI> self = this;
        onComplete = [self] {
            if (CharacterViewUI* view = self.get()) view->PlayPrevAnim();
        };
    }
    flipAnimation->PlayOnce(animType, speedMultiplier, std::move(onComplete));
}

void CharacterViewUI::PlayPrevAnim() {
    if (flipAnimation) flipAnimation->Play(flipAnimation->prevAnimType(), 1.0f);
}

void CharacterViewUI::SetAlpha(float alpha) {
    if (!spriteRenderer) return;
    engine::Color c = spriteRenderer->color();
    c.a = alpha;
    spriteRenderer->SetColor(c);
}

engine::Tween CharacterViewUI::DOFade(float endValue, float duration) {
    return engine::TweenTo::Fade(spriteRenderer, endValue, duration);
}

const IVisualParams* PlayerViewUI::GetParam(int masterIndex, FighterVariationType variationType) {
    const MasterManager* master = Mgr::MasterOrNull();
    // The index is a zero-based row position: with 3 rows, 0 to 2 pass, while -1 and 3 return null
    // and leave params_ untouched.
    if (!master || masterIndex < 0 ||
        static_cast<std::size_t>(masterIndex) >= master->playerTable.rows.size())
        return nullptr;
    params_.emplace(master->playerTable.rows[static_cast<std::size_t>(masterIndex)], variationType);
    return &*params_;
}

const IVisualParams* MonsterViewUI::GetParam(int masterIndex, FighterVariationType variationType) {
    const MasterManager* master = Mgr::MasterOrNull();
    if (!master || masterIndex < 0 ||
        static_cast<std::size_t>(masterIndex) >= master->monsterTable.rows.size())
        return nullptr;
    params_.CopyFrom(master->monsterTable.rows[static_cast<std::size_t>(masterIndex)]);
    // The variation is applied to the member after the row is copied in, so the shared master row
    // stays unchanged.
    params_.UpdateVariation(variationType);
    return &params_;
}

}  // namespace solvane
