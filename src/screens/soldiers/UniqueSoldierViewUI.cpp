/*
 * Feeds the looks of a unique soldier, taken from a master row, a saved soldier or ready-made
 * parameters, to the shared character view, and builds the objects that show them. The UpdateUI
 * overloads differ in where the looks come from and in what happens to uniqueId_; looks made here
 * are kept in params_. Two free functions make the flip-book figure and the standing picture.
 */
#include "screens/soldiers/UniqueSoldierViewUI.h"

#include <exception>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"
#include "foundation/scene/FlipAnimation.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "presentation/CharaAnimation.h"
#include "save/UniqueSoldierData.h"

namespace solvane {

// The result points into params_, so it holds only until the next call that fills params_ again.
// No master data, a negative index or one past the last row gives null.
const IVisualParams* UniqueSoldierViewUIWithId::GetParam(int masterIndex,
                                                         FighterVariationType variationType) {
    (void)variationType;
    const MasterManager* master = Mgr::MasterOrNull();
    if (!master || masterIndex < 0 ||
        static_cast<std::size_t>(masterIndex) >= master->uniquePlayerTable.rows.size())
        return nullptr;
    params_.emplace(master->uniquePlayerTable.rows[static_cast<std::size_t>(masterIndex)]);
    return &*params_;
}

void UniqueSoldierViewUIWithId::UpdateUI(int index, CharaAnimType animType,
                                         FighterVariationType variationType) {
    uniqueId_ = -1;
    CharacterViewUI::UpdateUI(index, animType, variationType);
}

void UniqueSoldierViewUIWithId::UpdateUI(const UniquePlayerParamMaster& master,
                                         CharaAnimType animType) {
    uniqueId_ = -1;
    // Kept in the member and not in a local, because what is drawn goes on referring to it after
    // this call returns.
    params_.emplace(master);
    CharacterViewUI::UpdateUI(&*params_, animType);
}

void UniqueSoldierViewUIWithId::UpdateUI(UniqueSoldierData& soldier, CharaAnimType anim) {
    uniqueId_ = soldier.UniqueId();
    const UniquePlayerParamMaster* master = soldier.Master();
    // A damaged master index keeps the id (the slot still holds the soldier) but draws nothing.
    if (!master) return;
    // Combines the kind's row with the soldier itself, so two soldiers of one kind can look
    // different.
    params_.emplace(*master, soldier);
    CharacterViewUI::UpdateUI(&*params_, anim);
}

// Nothing is copied here: `visual` belongs to the caller and must live as long as the view shows
// it. The id stays as it was; ClearUniqueId drops it.
void UniqueSoldierViewUIWithId::UpdateUI(const IVisualParams& visual, CharaAnimType anim,
                                         FighterVariationType variation) {
    (void)variation;
    CharacterViewUI::UpdateUI(&visual, anim);
}

UniqueSoldierViewUIWithId* MakeScreenFigure(engine::Transform* place, const std::string& name,
                                            float scale,
                                            std::unique_ptr<CharaFlipAnimation>& animation) {
    auto* holder = engine::GameObject::Create(name, place);
    // The scale sits on the holder, above root and sprite, so it applies to the whole figure and
    // leaves the scale of view->root free.
    holder->transform()->SetLocalScale({scale, scale, 1});
    auto* root = engine::GameObject::Create(name + "Root", holder->transform());
    auto* sprite = engine::GameObject::Create(name + "Sprite", root->transform());
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    auto* driver = sprite->AddComponent<DraviUtils::FlipAnimSprRenderer>();
    driver->sprRenderer = renderer;
    driver->autoUpdate = true;
    auto* view = holder->AddComponent<UniqueSoldierViewUIWithId>();
    view->root = root->transform();
    view->spriteRenderer = renderer;
    animation = std::make_unique<CharaFlipAnimation>();
    animation->animator = driver;
    // The view gets a bare pointer while the caller's unique_ptr owns the animation, so the caller
    // must keep it as long as the view. Passing the same unique_ptr for a second figure destroys
    // the first one's animation.
    view->flipAnimation = animation.get();
    return view;
}

IStoryCharaView* MakeStandingPicture(const UniquePlayerParamMaster& master, int32_t style,
                                     engine::Transform* place, int sortingOrder,
                                     engine::Vector3 offset) {
    try {
        IStoryCharaView* tmpl = master.LoadStoryCharaView(style);
        if (!tmpl) return nullptr;
        IStoryCharaView* view = tmpl->Instantiate(place);
        // A kind without a picture has already returned quietly above; a template that yields no
        // instance is a failure, and throwing sends it to the same log line as an exception from
        // loading.
        if (!view) throw std::runtime_error("no portrait");
        view->SetScale(master.storyViewScale);
        view->SetSortingOrder(sortingOrder);
        view->SetLocalPosition(offset);
        return view;
    } catch (const std::exception&) {
        engine::Log::Error("不正な立ち絵 path: " + master.GetStoryCharaViewKey(style));
        return nullptr;
    }
}

}  // namespace solvane
