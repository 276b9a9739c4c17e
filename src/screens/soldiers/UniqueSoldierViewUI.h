#pragma once
// The animated picture of a unique soldier in a screen: a soldier type by its master row, or a
// particular soldier with its own looks. The bar's party slots keep the id of the soldier they
// show (-1 for a type only or an empty slot), which the bar's taps read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Bar.h"
#include "battle/VisualParams.h"
#include "engine/Math.h"
#include "presentation/CharacterViewUI.h"

namespace engine {
class Transform;
}

namespace solvane {

class CharaFlipAnimation;
class IStoryCharaView;
class UniquePlayerParamMaster;

class UniqueSoldierViewUIWithId : public CharacterViewUI, public UniqueSoldierViewUI {
public:
    // The unique-soldier master row at that index; the variation is not used.
    const IVisualParams* GetParam(
        int masterIndex, FighterVariationType variationType = FighterVariationType::None) override;

    // A soldier type by master index: the picture no longer stands for a particular soldier.
    void UpdateUI(int index, CharaAnimType animType = CharaAnimType::Idle,
                  FighterVariationType variationType = FighterVariationType::None) override;
    // A soldier type by its master row.
    void UpdateUI(const UniquePlayerParamMaster& master, CharaAnimType animType);
    // A particular soldier: its master row's looks with its own.
    void UpdateUI(UniqueSoldierData& soldier, CharaAnimType anim) override;
    // Someone drawn from parameters of their own (the bar's residents).
    void UpdateUI(const IVisualParams& visual, CharaAnimType anim,
                  FighterVariationType variation) override;
    void SetAlpha(float alpha) override { CharacterViewUI::SetAlpha(alpha); }
    void ClearUniqueId() override { uniqueId_ = -1; }
    int32_t uniqueId() const override { return uniqueId_; }

private:
    int32_t uniqueId_ = -1;
    // The flip book keeps a reference to what it was set up with.
    std::optional<VisualParams> params_;
};

// A soldier's figure in a screen: a holder named `name` under `place`, `scale` screen pixels to a
// unit of the flip book, with the flip book under it; `animation` keeps what it plays.
UniqueSoldierViewUIWithId* MakeScreenFigure(engine::Transform* place, const std::string& name,
                                            float scale,
                                            std::unique_ptr<CharaFlipAnimation>& animation);

// A kind's standing picture under `place`, scaled as its master says, drawn at `sortingOrder`
// and put at `offset`; not shown yet. None when the kind has no picture; a picture that cannot
// be made is logged ("不正な立ち絵 path: " with its key) and none is returned, so the screen
// goes on without it.
IStoryCharaView* MakeStandingPicture(const UniquePlayerParamMaster& master, int32_t style,
                                     engine::Transform* place, int sortingOrder,
                                     engine::Vector3 offset);

}  // namespace solvane
