// Taps on the bar's figures.
#include "app/usecases/UseCase_TapBarPlayer.h"

#include <cmath>

#include "actions/ActionRecords.h"
#include "app/Bar.h"
#include "app/GameInitializer.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/screens/WorldCamera.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/world/Physics2D.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/UnlockFormingTable.h"
#include "save/BarData.h"
#include "save/SaveManager.h"

namespace solvane {

// Without a bar the camera and the view use case are null as well. The other methods test for
// that, so taps then do nothing.
void UseCase_TapBarPlayer::Setup(Main* mainRoot) {
    main = mainRoot;
    bar = mainRoot ? mainRoot->bar : nullptr;
    barCamera = bar ? bar->barCam : nullptr;
    _viewBar = bar ? bar->GetUseCase<UseCase_ViewBar>() : nullptr;
    const int32_t layer = MyLayers::NameToLayer(MyLayers::PlayerLayerName);
    // Turns a layer number into a bit: layer 8 gives 1 << 8 = 256. A name that is not found gives
    // a negative number, which must not be used as a shift count, so the mask becomes 0.
    layerMask = layer >= 0 ? (1 << layer) : 0;
    tapBeginPlayer = nullptr;
    touchBeganX = 0;
}

void UseCase_TapBarPlayer::OnUpdate() {
    HandleTouches(engine::Input::touches());
}

// Null stands for no camera, no hit and a hit without a collider alike; HandleTouches treats them
// all as a touch on empty space.
engine::GameObject* UseCase_TapBarPlayer::HitObject(engine::Vector2 screen) const {
    engine::RaycastHit2D hit;
    if (barCamera == nullptr || !barCamera->RaycastTouch(screen, hit, layerMask)) return nullptr;
    return hit.collider != nullptr ? hit.collider->gameObject() : nullptr;
}

// Without a UI manager no finger counts as being over the UI.
bool UseCase_TapBarPlayer::IsOverUI(int32_t fingerId) const {
    UIManager* ui = Mgr::UIOrNull();
    return ui != nullptr && ui->IsPointerOverUI(fingerId);
}

// Climbs from the touched object through its parents, so a hit on a child part still finds its
// figure, and the nearest matching ancestor wins. The result points at the bar's own view object,
// which lets HandleTouches compare figures by address between touches.
BarUniqueSoldierViewUI* UseCase_TapBarPlayer::FigureOf(engine::GameObject* object) const {
    if (bar == nullptr) return nullptr;
    for (engine::Transform* t = object ? object->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        engine::GameObject* candidate = t->gameObject();
        for (BarUniqueSoldierViewUI& slot : bar->playerViewUIs)
            if (slot.root == candidate || (slot.tapArea && slot.tapArea == candidate)) return &slot;
        if (bar->bartenderUI.root == candidate) return &bar->bartenderUI;
        if (bar->zovovoUI.root == candidate) return &bar->zovovoUI;
    }
    return nullptr;
}

// A tap takes two touches' phases: Began stores the figure and its x, and Ended must come on the
// same figure without too much sideways movement. The stored start survives between calls in
// tapBeginPlayer and touchBeganX. At most one tap is handled in a call.
void UseCase_TapBarPlayer::HandleTouches(const std::vector<engine::Touch>& touches) {
    if (bar == nullptr || !bar->IsVisiting() || bar->IsTapLocked()) return;
    if (UIManager* ui = Mgr::UIOrNull(); ui && ui->isUIEvent()) return;
    for (const engine::Touch& touch : touches) {
        // This ends the whole pass, not just this finger: one finger on the UI also stops the
        // touches after it in the list.
        if (IsOverUI(touch.fingerId)) return;
        const bool began = touch.phase == engine::TouchPhase::Began;
        // The phases between press and release are passed over, so a held or moving finger leaves
        // the stored start alone.
        if (!began && touch.phase != engine::TouchPhase::Ended) continue;
        engine::GameObject* object = HitObject(touch.position);
        if (object == nullptr) {
            // Forgets the start, so a press on a figure followed by a release on empty space
            // cannot be completed by a later release.
            tapBeginPlayer = nullptr;
            return;
        }
        // An object without the player tag only skips this touch; the stored start stays and the
        // next finger is still looked at.
        if (!object->CompareTag(MyTags::Player)) continue;
        BarUniqueSoldierViewUI* figure = FigureOf(object);
        if (figure == nullptr) {
            tapBeginPlayer = nullptr;
            return;
        }
        if (began) {
            tapBeginPlayer = figure;
            // Only x is kept, so vertical movement does not count against a tap. Pressing at 100
            // and releasing at 104 gives a distance of 4, which must be below threshold.
            touchBeganX = touch.position.x;
            return;
        }
        // Released on another figure than the one pressed, or with no press stored: not a tap.
        if (figure != tapBeginPlayer) continue;
        // A finger that moved this far sideways dragged the bar camera: no tap, and the touch
        // that began stays the start of the next one.
        if (std::fabs(touch.position.x - touchBeganX) < threshold) {
            TapPlayer(*figure);
            touchBeganX = 0;
            tapBeginPlayer = nullptr;
        }
        return;
    }
}

// Sorts the figure into party slot, bartender or zovovo. A party slot with a soldier starts a
// talk; an empty one leads to its unlock rule, unless it is already open.
void UseCase_TapBarPlayer::TapPlayer(BarUniqueSoldierViewUI& view) {
    if (bar == nullptr) return;
    bool partySlot = false;
    // Membership is decided by address, so the view must be the bar's own object as returned by
    // FigureOf, not a copy.
    for (const BarUniqueSoldierViewUI& slot : bar->playerViewUIs)
        if (&slot == &view) partySlot = true;
    if (partySlot) {
        // Ids from 1 up are soldiers; a missing view gives -1, and anything below 1 is handled as
        // an empty slot.
        const int32_t id = view.viewUI != nullptr ? view.viewUI->uniqueId() : -1;
        if (id >= 1) {
            engine::Log::InfoF("BarTap: slot {}: talk with soldier {}", view.index, id);
            if (talkUniqueSoldier) talkUniqueSoldier(id);
            return;
        }
        SaveManager* save = Mgr::SaveOrNull();
        if (save == nullptr || view.index < 0) return;
        const auto& unlocked = save->Get<BarData>(SaveRecordSlot::bar).isUnlockForming;
        const auto slot = static_cast<std::size_t>(view.index);
        // An open slot without a soldier has nothing to offer. An index beyond the saved flags
        // counts as still locked.
        if (slot < unlocked.size() && unlocked[slot]) return;
        const auto& rules = Mgr::Master().unlockFormingTable;
        if (view.index >= rules.Count()) return;
        const UnlockFormingMaster& rule = rules[view.index];
        if (rule.unlockType == LockFormingType::LockedByDia) {
            engine::Log::InfoF("BarTap: slot {}: offered for {} dia", view.index, rule.unlockValue);
            // The flow runs on by itself after this call returns; the index is passed by value, so
            // it does not depend on the view.
            UnlockByDia(view.index).Forget();
        } else if (rule.unlockType == LockFormingType::LockedByBarLevel) {
            engine::Log::InfoF("BarTap: slot {}: opens at bar level {}", view.index,
                               rule.unlockValue);
            ShowToast(
                MasterText::Format("unlock-forming-bar", {static_cast<int64_t>(rule.unlockValue)}),
                2.0f);
        }
        return;
    }
    engine::GameObject* root = view.root;
    if (root == nullptr) return;
    if (root->name() == "bartender") {
        engine::Log::Info("BarTap: talk with the bartender");
        if (talkBartender) talkBartender();
    } else if (root->name() == "zovovo") {
        engine::Log::Info("BarTap: talk with Zovovo");
        if (talkZovovo) talkZovovo();
    }
}

// Waits for the purchase flow before redrawing the party, so a slot bought in the dialog is read
// after the flow. The redraw also happens when nothing was bought or the index is out of range.
engine::Task<> UseCase_TapBarPlayer::UnlockByDia(int32_t index) {
    const auto& rules = Mgr::Master().unlockFormingTable;
    if (_viewBar != nullptr && index >= 0 && index < rules.Count())
        co_await _viewBar->OnClickExpandFormingAsync(&rules[index]);
    if (bar != nullptr) bar->UpdatePlayerView();
}

}  // namespace solvane
