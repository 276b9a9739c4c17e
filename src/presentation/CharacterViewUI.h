#pragma once
// A fighter's flip-book animation shown in a screen, outside the battle lane: scaled and offset
// by the fighter's visual parameters, ordered above its screen's canvas, faded and posed.
#include <optional>

#include "app/Bar.h"
#include "battle/BattleRecords.h"
#include "battle/IVisualParams.h"
#include "battle/MonsterParams.h"
#include "battle/VisualParams.h"
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/world/SpriteRenderer.h"
#include "masterdata/types/FighterVariationType.h"
#include "presentation/CharaAnimation.h"

namespace solvane {

class CharacterViewUI : public engine::Behaviour {
public:
    ICharaViewAnimation* flipAnimation = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Transform* root = nullptr;
    bool autoStart = false;
    int startMasterIndex = 0;
    CharaAnimType startAnimType = CharaAnimType::Idle;

    // The visual parameters of a master row; none when the row is unknown.
    virtual const IVisualParams* GetParam(
        int masterIndex, FighterVariationType variationType = FighterVariationType::None) = 0;
    virtual void UpdateUI(int index, CharaAnimType animType = CharaAnimType::Idle,
                          FighterVariationType variationType = FighterVariationType::None);
    // Absent parameters leave the view as it was.
    void UpdateUI(const IVisualParams* param, CharaAnimType animType);
    void SetSortingOrder(int newOrder);
    void Play(CharaAnimType animType, float speedMultiplier = 1.0f);
    // With `backToPrevAnim`, the animation that played before resumes in a loop afterwards.
    void PlayOnce(CharaAnimType animType, float speedMultiplier = 1.0f, bool backToPrevAnim = true);
    void PlayPrevAnim();
    void SetAlpha(float alpha);
    engine::Tween DOFade(float endValue, float duration);
    void Test(int index) { UpdateUI(index, CharaAnimType::Idle); }

    void Start() override;
};

// A soldier kind's view: the visual parameters of its player master row with the variation. It is
// also the bar's hero figure.
class PlayerViewUI : public CharacterViewUI, public IPlayerViewUI {
public:
    using CharacterViewUI::UpdateUI;
    const IVisualParams* GetParam(
        int masterIndex, FighterVariationType variationType = FighterVariationType::None) override;
    void UpdateUI(int index, CharaAnimType animType = CharaAnimType::Idle,
                  FighterVariationType variationType = FighterVariationType::None) override {
        CharacterViewUI::UpdateUI(index, animType, variationType);
    }
    void SetAlpha(float alpha) override { CharacterViewUI::SetAlpha(alpha); }

private:
    // The flip-book keeps a reference to what it was set up with.
    std::optional<VisualParams> params_;
};

// A monster's view: the visual parameters of its monster master row with the variation's scale.
class MonsterViewUI : public CharacterViewUI {
public:
    const IVisualParams* GetParam(
        int masterIndex, FighterVariationType variationType = FighterVariationType::None) override;

private:
    MonsterParams params_;
};

}  // namespace solvane
