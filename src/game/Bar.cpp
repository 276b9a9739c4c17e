/*
 * Runs the bar as a place: it passes setup, mode starts and frame updates on to a list of use
 * cases, and redraws the party slots and the commander from the save and session data on entry.
 * Setup has to come first, because it stores the Main and the view use case that the later calls
 * read. Use cases are updated through Update, or through OnUpdateWhenHidden while the bar's object
 * is inactive, and both paths pause while a lock id is held. The scene pointers are checked before
 * use, so a bar with only some of its parts still works.
 */
#include "app/Bar.h"

#include "app/Main.h"
#include "app/screens/WorldCamera.h"
#include "app/usecases/PlaceUseCaseBase.h"
#include "app/usecases/UseCase_ViewBar.h"
#include "battle/VisualParams.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/world/Effects.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"
#include "foundation/scene/EngineUtils.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/UnlockFormingTable.h"
#include "presentation/SoundPlayer.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/MenuType.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UniqueSoldierFormingData.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane {

namespace {

// The hero's kind in the bar: the hard mode's own hero, else the first kind.
constexpr int32_t HardYouPlayerIndex = 20;

void SetLockIcon(const BarUniqueSoldierViewUI& slot, bool show) {
    if (slot.lockIcon != nullptr)
        EngineUtils::SetActiveIfChanged(slot.lockIcon->gameObject(), show);
}

// Answers false when there is no save manager, so the callers then draw the party as during a run.
bool IsAfterDead() {
    SaveManager* save = Mgr::SaveOrNull();
    return save != nullptr && save->Get<CachedData>(SaveRecordSlot::cache).isAfterDead;
}

// The battle place of this scene: Main's, else the scene's one world.
World* SceneWorld(const Main* mainRoot) {
    if (mainRoot != nullptr && mainRoot->world != nullptr) return mainRoot->world;
    return World::Exists() ? World::Instance() : nullptr;
}

// Both residents share these animation and offset values; only the sprite prefix and the mirroring
// differ.
InstanteVisualParams ResidentVisual(const char* prefix, bool mirrored) {
    InstanteVisualParams v(prefix);
    v.animSpd_ = 0.13f;
    v.walkAnimSpd_ = 0.052f;
    v.minOffsetY_ = -0.04f;
    v.maxOffsetY_ = 0.04f;
    v.centerX_ = 0.0f;
    v.centerY_ = 0.3f;
    v.flipX_ = mirrored;
    return v;
}

void DrawResident(const BarUniqueSoldierViewUI& slot, const IVisualParams& visual) {
    if (slot.viewUI != nullptr)
        slot.viewUI->UpdateUI(visual, CharaAnimType::Idle, FighterVariationType::None);
}

// Comparing first means SetEnabled is called only on lights whose state really changes.
void SwitchLights(const std::vector<engine::Light2D*>& lights, bool on) {
    for (engine::Light2D* light : lights)
        if (light != nullptr && light->enabled() != on) light->SetEnabled(on);
}

}  // namespace

const IVisualParams& Bar::bartenderVisualParams() {
    // A function-local static is built on the first call and then kept, so the returned reference
    // stays valid between calls.
    static const InstanteVisualParams visual = ResidentVisual("unique/bartender/bartender", false);
    return visual;
}

const IVisualParams& Bar::zovovoVisualParams() {
    static const InstanteVisualParams visual = ResidentVisual("unique/zovovo/zovovo", true);
    return visual;
}

void Bar::UpdateBartenderUI() {
    DrawResident(bartenderUI, bartenderVisualParams());
}

void Bar::UpdateZovovoUI() {
    DrawResident(zovovoUI, zovovoVisualParams());
}

// A null mainRoot is still passed on to the camera and the use cases; only the canvas binding,
// which reads mainCam from it, is skipped.
void Bar::Setup(Main* mainRoot) {
    main = mainRoot;
    if (barCam != nullptr) barCam->Setup(mainRoot);
    if (soundPlayerPool != nullptr) soundPlayerPool->Setup();
    for (PlaceUseCaseBase* u : useCases)
        if (u != nullptr) u->Setup(mainRoot);
    if (barUI != nullptr && mainRoot != nullptr) barUI->BindCanvasCamera(mainRoot->mainCam);
    SetCameraDefaultPos();
    viewBar = GetUseCase<UseCase_ViewBar>();
}

void Bar::Update() {
    // This comes before the stop check, so the draggable camera keeps updating while the bar is
    // locked.
    if (draggableCam != nullptr) draggableCam->OnUpdate();
    if (stop) return;
    if (barCam != nullptr) barCam->OnUpdate();
    for (PlaceUseCaseBase* u : useCases)
        if (u != nullptr) u->OnUpdate();
}

void Bar::OnUpdateWhenHidden() {
    // An active bar is left to Update. A bar without a game object counts as hidden and goes on to
    // the checks below.
    if (gameObject() != nullptr && gameObject()->activeSelf()) return;
    if (stop) return;
    SaveManager* save = Mgr::SaveOrNull();
    if (save == nullptr ||
        !save->Get<PlayData>(SaveRecordSlot::play).flag.IsMenuUnlocked(MenuType::Bar))
        return;
    for (PlaceUseCaseBase* u : useCases)
        if (u != nullptr) u->OnUpdateWhenHidden();
}

// Hands out a new id per call, so several callers can hold the bar at once. With ids 4 and 5 held,
// Unlock(4) leaves {5} and stop stays true until Unlock(5) empties the set.
int Bar::Lock() {
    const int id = lockCounter;
    lockCounter += 1;
    stop = true;
    allLocks.insert(id);
    return id;
}

void Bar::Unlock(int lockId) {
    // Erasing an id that is not in the set does nothing, so releasing the same lock twice cannot
    // release another caller's.
    allLocks.erase(lockId);
    if (allLocks.empty()) stop = false;
}

void Bar::Hide() {
    // Switches only the camera object. The bar's own object, the locks and stop keep their state,
    // so hiding does not pause the use cases.
    if (barCamObject != nullptr) EngineUtils::SetActiveIfChanged(barCamObject, false);
}

void Bar::Show() {
    if (barCamObject != nullptr) EngineUtils::SetActiveIfChanged(barCamObject, true);
}

void Bar::SetCameraDefaultPos() {
    if (draggableCam != nullptr) draggableCam->SetX(initialCameraX + draggableCam->offsetX());
}

void Bar::CreateBg() {
    // A bar without a background template (the stand-in bar) draws none.
    if (isBgcreated || BgTemplate.empty()) return;
    engine::Object::Instantiate(engine::Templates::Find(BgTemplate), bgLocation);
    // CreateBg runs on each entry to the place; this flag keeps a second visit from stacking
    // another background on bgLocation.
    isBgcreated = true;
}

void Bar::UpdateBartenderBadge(bool showBadge) {
    SetLockIcon(bartenderUI, showBadge);
}

void Bar::ActiveGlobalLights() {
    SwitchLights(globalLights, true);
}

void Bar::DeactivateGlobalLights() {
    SwitchLights(globalLights, false);
}

void Bar::OnModeStart() {
    for (PlaceUseCaseBase* u : useCases)
        if (u != nullptr) u->OnModeStart();
    SetCameraDefaultPos();
}

// Redraws everything that may have changed since the last visit, then counts the visit if one was
// reserved.
void Bar::OnPlaceEnter() {
    CreateBg();
    SetPlayerViewUI();
    UpdateYouGraphic();
    if (viewBar != nullptr) viewBar->UpdateBarListImmortalPotionNum();
    if (barUI != nullptr) EngineUtils::SetActiveIfChanged(barUI->screenObject(), true);
    if (soundPlayerPool != nullptr) soundPlayerPool->PlaySE("se/bar/bell");
    ActiveGlobalLights();
    SessionData& session = SessionData::Current();
    if (session.isBarVisitCountIncrementReserved) {
        // Clearing the reservation makes it count for one visit at most, however often the bar is
        // entered afterwards.
        session.isBarVisitCountIncrementReserved = false;
        if (SaveManager* save = Mgr::SaveOrNull()) {
            BarData& bar = save->Get<BarData>(SaveRecordSlot::bar);
            bar.visitCount = bar.visitCount + 1;
            bar.Save(false);
        }
    }
}

void Bar::OnPlaceExit() {
    isSamePlace = false;
    DeactivateGlobalLights();
}

// After a death, redraws the party once per stay: isSamePlace blocks repeats until OnPlaceExit
// clears it. Without a death it does nothing.
void Bar::OnSamePlaceEnter() {
    if (!IsAfterDead() || isSamePlace) return;
    isSamePlace = true;
    SetPlayerViewUI();
    UpdateYouGraphic();
}

void Bar::UpdatePlayerView() {
    SetPlayerViewUI();
    UpdateYouGraphic();
}

// Fills each slot with the soldier formed at the same position, or hides its root and decides on
// the lock icon. The slot's position is also the index into isUnlockForming and
// unlockFormingTable, so the three orders must agree.
void Bar::SetPlayerViewUI() {
    World* world = SceneWorld(main);
    const UniqueSoldierFormingData* forming =
        world != nullptr ? world->GetCurrentFormingData() : nullptr;
    SaveManager* save = Mgr::SaveOrNull();
    const bool afterDead = IsAfterDead();
    for (std::size_t i = 0; i < playerViewUIs.size(); ++i) {
        BarUniqueSoldierViewUI& slot = playerViewUIs[i];
        const auto index = static_cast<int32_t>(i);
        slot.index = index;
        // Without a world or forming data the id is -1, which fails the id > 0 test below and
        // leads to the empty-slot path, as an id of 0 does.
        const int32_t id = forming != nullptr ? forming->GetFormingUniqueSoldierIndex(index) : -1;
        UniqueSoldierData* soldier = nullptr;
        const bool loaded = id > 0 && save != nullptr &&
                            save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
                                .TryLoadSoldierData(id, soldier);
        if (loaded) {
            if (slot.root != nullptr) EngineUtils::SetActiveIfChanged(slot.root, true);
            if (slot.viewUI != nullptr) {
                slot.viewUI->UpdateUI(*soldier, CharaAnimType::Idle);
                // A soldier the world reports as on sortie is drawn at half alpha; after a death
                // this is skipped and all are drawn in full.
                const bool sortie = !afterDead && world != nullptr && world->IsSortie(id);
                slot.viewUI->SetAlpha(sortie ? 0.5f : 1.0f);
            }
            SetLockIcon(slot, false);
            continue;
        }
        if (slot.root != nullptr) EngineUtils::SetActiveIfChanged(slot.root, false);
        bool unlocked = false;
        if (save != nullptr) {
            const auto& flags = save->Get<BarData>(SaveRecordSlot::bar).isUnlockForming;
            // A slot past the end of the saved flags counts as locked.
            unlocked = i < flags.size() && flags[i];
        }
        const auto& rules = Mgr::Master().unlockFormingTable;
        const bool byPack =
            index < rules.Count() && rules[index].unlockType == LockFormingType::LockedByPack;
        // The icon is for slots that are locked for a reason other than a pack. With three saved
        // flags, slot 3 is locked: it shows the icon unless its rule is LockedByPack, and also
        // shows it when the table has no row 3.
        SetLockIcon(slot, !unlocked && !byPack);
        if (slot.viewUI != nullptr) slot.viewUI->ClearUniqueId();
    }
}

void Bar::UpdateYouGraphic() {
    if (partyCommanderViewUI == nullptr) return;
    const int32_t index =
        SessionData::Current().CurrentModeType() == GameModeType::Hard ? HardYouPlayerIndex : 0;
    partyCommanderViewUI->UpdateUI(index, CharaAnimType::Idle, FighterVariationType::None);
    // The commander is drawn in full after a death and at half alpha otherwise.
    partyCommanderViewUI->SetAlpha(IsAfterDead() ? 1.0f : 0.5f);
}

}  // namespace solvane
