/*
 * Applies the background rules to scene objects. BgBase lays copies of its source tiles in a row;
 * a ParentBg fades the sprites of its ParallaxBg layers, whose roots lag behind the camera, and
 * BgManager switches whole parents on and off by the visible bounds. A set needs SetWorldContext
 * before its manager does any work, since visibility is tested against the boundaries passed
 * there. InfiniteBg is separate: it moves just two tiles along an endless backdrop. Small
 * components for shader values, fog and the blood moon close the list.
 */
#include "presentation/Backgrounds.h"

#include "app/screens/WorldCamera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/scene/EngineUtils.h"
#include "presentation/DraggableCameraControl.h"

namespace solvane {

namespace {

// Null when there is no place root or no camera for the place; the update methods then do nothing.
engine::Transform* PlaceCameraTransform(PlaceType placeType) {
    if (!PlaceRoot::Exists()) return nullptr;
    IWorldCamera* camera = PlaceRoot::Instance()->GetPlaceCamera(placeType);
    return camera ? camera->cameraTransform() : nullptr;
}

engine::Transform* WorldCameraTransform() {
    if (!World::Exists()) return nullptr;
    IWorldCamera* camera = World::Instance()->worldCam;
    return camera ? camera->cameraTransform() : nullptr;
}

void SetLocalX(engine::Transform* t, float x) {
    engine::Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
}

}  // namespace

float CameraWorldX(const engine::Transform* camera) {
    return camera ? camera->position().x : 0.0f;
}

// --- BgBase --------------------------------------------------------------------------------

float BgBase::leftX() const {
    return transform()->position().x;
}

float BgBase::GetSize() const {
    if (useSpriteSize && bgSprite) return bgSprite->size().x;
    return unitSize;
}

// Tiles take the sources in turn: sources A and B with length 3 and size 2 give A, B, A at x 0, 2
// and 4. A null source leaves its place empty, because the position follows the counter and not
// the number of tiles made.
void BgBase::Setup() {
    camTrans_ = PlaceCameraTransform(placeType);
    size_ = GetSize();
    created.clear();
    engine::Transform* parent = root ? root : transform();
    const std::size_t sources = originalBgs.size();
    for (int32_t i = 0; sources > 0 && i < length; ++i) {
        engine::GameObject* source = originalBgs[static_cast<std::size_t>(i) % sources];
        if (!source) continue;
        engine::GameObject* tile = engine::Object::Instantiate(source, parent);
        if (!tile) continue;
        // The source may itself be switched off, and its copy would be too.
        tile->SetActive(true);
        const float y = source->transform()->localPosition().y;
        tile->transform()->SetLocalPosition({size_ * static_cast<float>(i), y, 0});
        created.push_back(tile);
    }
    // The sources only serve as patterns.
    for (engine::GameObject* source : originalBgs)
        if (source) source->SetActive(false);
    OnUpdate();
}

// --- ParentBg ------------------------------------------------------------------------------

void ParentBg::Awake() {
    // The parent is laid out first, then each layer, whose placement reads the parent's position.
    Setup();
    for (ParallaxBg* child : childrenBgs)
        if (child) child->SetupAsChild(this);
}

void ParentBg::SetWorldContext(IWorldCamera* worldCamera, Boundaries* boundaries) {
    // Replaces the camera found in Setup; passing null stops the fading and leaves the last alpha
    // in place.
    camTrans_ = worldCamera ? worldCamera->cameraTransform() : nullptr;
    for (ParallaxBg* child : childrenBgs)
        if (child) child->SetWorldContext(worldCamera, boundaries);
}

void ParentBg::SetChildrenAlpha(float value) {
    for (ParallaxBg* child : childrenBgs) {
        if (!child) continue;
        for (engine::SpriteRenderer* sprite : child->allSprites) {
            // Only the alpha changes, so a sprite keeps its own tint.
            engine::Color c = sprite->color();
            c.a = value;
            sprite->SetColor(c);
        }
    }
}

void ParentBg::OnUpdate() {
    if (!camTrans_) return;
    // The fade returns false while the camera stays in the middle, which spares writing every
    // sprite each frame.
    if (fade.Update(CameraWorldX(camTrans_), leftX(), rightX())) SetChildrenAlpha(fade.alpha);
}

// --- ParallaxBg ----------------------------------------------------------------------------

void ParallaxBg::SetupAsChild(ParentBg* parent) {
    // Set before Setup, which ends in OnUpdate, and that does nothing without a parent.
    parentBg = parent;
    Setup();
    // Collected after Setup so that the new tiles are included; `true` also takes in inactive
    // objects.
    allSprites = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void ParallaxBg::SetWorldContext(IWorldCamera* worldCamera, Boundaries* bounds) {
    camTrans_ = worldCamera ? worldCamera->cameraTransform() : nullptr;
    boundaries = bounds;
}

void ParallaxBg::OnUpdate() {
    if (!camTrans_ || !parentBg || !root) return;
    SetLocalX(root,
              bg::ParallaxRootX(CameraWorldX(camTrans_), parentBg->leftX(), ratio, rootOffset));
}

float ParallaxBg::rightX() const {
    if (!parentBg) return BgBase::rightX();
    // Without boundaries the screen counts as having no width, which puts the right end further
    // out.
    const float screenWidth = boundaries ? boundaries->width() : 0.0f;
    return bg::ParallaxRightX(parentBg->leftX(), leftX(), size_, length, screenWidth, ratio);
}

// --- BgManager -----------------------------------------------------------------------------

void BgManager::SetWorldContext(IWorldCamera* worldCamera, Boundaries* bounds) {
    boundaries = bounds;
    for (ParentBg* parent : bgs)
        if (parent) parent->SetWorldContext(worldCamera, bounds);
}

ParentBg* BgManager::Get(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(bgs.size())) return nullptr;
    return bgs[static_cast<std::size_t>(index)];
}

// Tells the caller which step failed: an index out of range gives the default result, while an
// empty slot, a parent without spots and an unknown name each have their own.
BgSpotSearch BgManager::FindSpot(int32_t index, std::string_view spotName) const {
    using Result = BgSpotSearch::Result;
    if (index < 0 || index >= static_cast<int32_t>(bgs.size())) return {};
    const ParentBg* parent = bgs[static_cast<std::size_t>(index)];
    if (!parent) return {Result::NoBackground, nullptr};
    const BgSpots* spots = parent->bgSpots();
    if (!spots) return {Result::NoSpots, nullptr};
    BgSpot* spot = spots->FindSpot(spotName);
    if (!spot) return {Result::NoSpot, nullptr};
    return {Result::Found, spot->transform()};
}

// Tests, switches and records in one go: a visible parent becomes current, so the order of calls
// decides which one stays current.
bool BgManager::Check(int32_t index) {
    ParentBg* parent = Get(index);
    if (!parent || !boundaries) return false;
    // Both comparisons are strict. With leftX 20 and an offset of 3 the parent appears once the
    // screen's right edge passes 17, not at 17 itself.
    const bool visible = parent->leftX() - parent->activeLeftXOffset < boundaries->rightX() &&
                         boundaries->leftX() < parent->rightX() + parent->activeRightXOffset;
    EngineUtils::SetActiveIfChanged(parent->gameObject(), visible);
    if (visible) currentIndex = index;
    return visible;
}

// Normally touches only the parents around the current one, so others keep their active state;
// UpdateForce tests the whole set.
void BgManager::Update() {
    if (!boundaries) return;
    bg::WalkVisibleParents(static_cast<int32_t>(bgs.size()), currentIndex,
                           [this](int32_t i) { return Check(i); });
}

void BgManager::UpdateForce() {
    if (!boundaries) return;
    for (int32_t i = 0; i < static_cast<int32_t>(bgs.size()); ++i) Check(i);
}

void BgManager::UpdateInstantly() {
    // Visibility comes first, then fades and layer positions are brought up to date in the same
    // call, for hidden parents as well.
    UpdateForce();
    for (ParentBg* parent : bgs) {
        if (!parent) continue;
        parent->OnUpdate();
        for (ParallaxBg* child : parent->childrenBgs)
            if (child) child->OnUpdate();
    }
}

void BgManager::ActiveGlobalLights() {
    for (engine::GameObject* light : globalLights)
        if (light) EngineUtils::SetActiveIfChanged(light, true);
}

void BgManager::DeactivateGlobalLights() {
    for (engine::GameObject* light : globalLights)
        if (light) EngineUtils::SetActiveIfChanged(light, false);
}

// --- InfiniteBg ----------------------------------------------------------------------------

bg::InfiniteBgShape InfiniteBg::shape() const {
    // Uses the size measured in Awake, so it is meaningful only after that.
    bg::InfiniteBgShape s;
    s.offsetX = offsetX;
    s.size = size_;
    s.ratio = ratio;
    s.parallax = parallax;
    s.firstIndex = firstIndex;
    s.endIndex = endIndex;
    return s;
}

void InfiniteBg::Awake() {
    // A camera assigned beforehand is kept; the world's camera is only the fallback.
    if (!camTrans) camTrans = WorldCameraTransform();
    size_ = bgSprite ? bgSprite->size().x : 0.0f;
    halfSize_ = size_ * 0.5f;
    endOffsetX = halfSize_ + offsetX + halfSize_ * static_cast<float>(endIndex);
    // The camera travel that advances the index by one: a tile of 7 with ratio 0.3 gives 3.5 / 0.7
    // = 5. The ratio must stay below 1.
    unitHalf = halfSize_ / (1.0f - ratio);
    unit = 2.0f * unitHalf;
    UpdateOnce();
}

void InfiniteBg::UpdateOnce() {
    if (!camTrans) return;
    // Before `::` the name bg means the namespace; bg[0] and bg[1] below are this object's two
    // tiles.
    const bg::InfiniteLayout layout = bg::LayoutInfinite(shape(), unitHalf, CameraWorldX(camTrans));
    index = layout.index;
    leftOrRight = layout.leftOrRight;
    if (bg[0]) {
        EngineUtils::SetActiveIfChanged(bg[0], layout.tile0);
        // A hidden tile is not moved; it gets its position in the same call that shows it again.
        if (layout.tile0) SetLocalX(bg[0]->transform(), layout.tile0X);
    }
    if (bg[1]) {
        EngineUtils::SetActiveIfChanged(bg[1], layout.tile1);
        if (layout.tile1) SetLocalX(bg[1]->transform(), layout.tile1X);
    }
}

// Walks the whole tree below this backdrop, so subBg must never lead back to one of its ancestors.
void InfiniteBg::UpdateRecursively() {
    UpdateOnce();
    for (InfiniteBg* sub : subBg)
        if (sub) sub->UpdateRecursively();
}

// --- the small switches --------------------------------------------------------------------

const int TarvoShaderGlobalSetter::_unscaledTime = engine::Animator::StringToHash("_UnscaledTime");
const int TarvoShaderGlobalSetter::_orthographicSize =
    engine::Animator::StringToHash("_OrthographicSize");

// An id other than the two known ones reads as 0.
float TarvoShaderGlobalSetter::GetGlobalFloat(int id) const {
    if (id == _unscaledTime) return unscaledTime_;
    if (id == _orthographicSize) return orthographicSize_;
    return 0.0f;
}

void TarvoShaderGlobalSetter::Update() {
    unscaledTime_ = engine::Time::unscaledTime();
    // Without a world or a camera the last orthographic size is kept.
    if (World::Exists())
        if (IWorldCamera* camera = World::Instance()->worldCam)
            orthographicSize_ = camera->GetOrthoSize();
}

void OddFogController::SetOddPostProcessing() {
    if (image) image->SetEnabled(true);
}

void OddFogController::SetNormalPostProcessing() {
    if (image) image->SetEnabled(false);
}

// Must match the "blood" parameter of the animator controller that the event sets are given.
const int BgDefendView::Blood = engine::Animator::StringToHash("blood");

// Looked up on the set's own object; event sets carry this component only when they have a
// blood-moon picture.
IBgDefendView* BgManager::defendView() const {
    return GetComponent<BgDefendView>();
}

void BgDefendView::SetBloodMoon(bool on) {
    if (animator) animator->SetBool(Blood, on);
}

engine::Image* DepthView::image() {
    // Looked up on first use and then kept; while none is found, each call searches again.
    if (!image_) image_ = GetComponent<engine::Image>();
    return image_;
}

}  // namespace solvane
