// The background components in a scene: tiles made from their sources, a parallax layer that
// lags behind the camera and fades near its parent's ends, the visibility walk of a set after a
// camera jump, and every mode's set found by the world's background object manager.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ResourceManager.h"
#include "app/screens/WorldCamera.h"
#include "battle/World.h"
#include "battle/WorldBgObjectManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/SolvaneConst.h"
#include "presentation/BackgroundSets.h"
#include "presentation/Backgrounds.h"
#include "presentation/DraggableCameraControl.h"

namespace solvane {
namespace {

class FakeCamera : public IWorldCamera {
public:
    FakeCamera() : object(engine::GameObject::Create("camera")) {}
    void Setup(Main*) override {}
    void OnUpdate() override {}
    void OnMaxDepthPlayerUpdated(CharaViewBase&) override {}
    engine::Transform* cameraTransform() const override { return object->transform(); }
    float GetOrthoSize() const override { return 5.0f; }
    engine::Tween DOOrthoSize(float, float) override { return {}; }
    engine::Camera* camera() const override { return nullptr; }
    IDraggableCamera* draggableCamera() const override { return nullptr; }
    void SetCameraEnabled(bool) override {}
    const CharaViewBase* currentTarget() const override { return nullptr; }
    void FocusForce(CharaViewBase&) override {}
    void FocusPortal(float) override {}
    bool RaycastTouch(engine::Vector2, engine::RaycastHit2D& hit, std::int32_t) const override {
        hit = {};
        return false;
    }
    void MoveTo(float x) { object->transform()->SetPosition({x, 0, 0}); }
    engine::GameObject* object;
};

void RegisterPlainTile() {
    engine::Templates::Register("test/tile", [] {
        auto* tile = engine::GameObject::Create("tile");
        tile->AddComponent<engine::SpriteRenderer>();
        tile->transform()->SetLocalPosition({0, 2, 0});
        return tile;
    });
}

// A parent over x 0-30 (fade bands 10) with one layer of four 3-unit tiles at ratio 0.5.
struct OneParent {
    OneParent() {
        RegisterPlainTile();
        engine::Templates::Register("test/parent", [] {
            auto* parentObject = engine::GameObject::Create("parent");
            auto* made = parentObject->AddComponent<ParentBg>();
            made->useSpriteSize = false;
            made->unitSize = 3;
            made->length = 10;
            made->fade = {10, 10};
            auto* layerObject = engine::GameObject::Create("layer", parentObject->transform());
            auto* child = layerObject->AddComponent<ParallaxBg>();
            child->root = engine::GameObject::Create("root", layerObject->transform())->transform();
            child->useSpriteSize = false;
            child->unitSize = 3;
            child->length = 4;
            child->ratio = 0.5f;
            child->originalBgs.push_back(engine::Object::Instantiate(
                engine::Templates::Find("test/tile"), layerObject->transform()));
            made->childrenBgs.push_back(child);
            return parentObject;
        });
        parent = engine::Object::Instantiate<ParentBg>(engine::Templates::Find("test/parent"));
        layer = parent->childrenBgs.front();
        parent->SetWorldContext(&camera, &bounds);
    }
    void Frame(float cameraX) {
        camera.MoveTo(cameraX);
        engine::Runtime::Step(0.016f);
    }
    FakeCamera camera;
    Boundaries bounds;
    ParentBg* parent = nullptr;
    ParallaxBg* layer = nullptr;
};

TEST(BackgroundsTest, SetupCopiesTheSourcesSideBySideAndHidesThem) {
    OneParent scene;
    ParallaxBg& layer = *scene.layer;
    ASSERT_EQ(layer.created.size(), 4u);
    EXPECT_FALSE(layer.originalBgs.front()->activeSelf());
    for (std::size_t i = 0; i < layer.created.size(); ++i) {
        engine::GameObject* tile = layer.created[i];
        EXPECT_TRUE(tile->activeSelf());
        EXPECT_EQ(tile->transform()->parent(), layer.root);
        EXPECT_FLOAT_EQ(tile->transform()->localPosition().x, 3.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(tile->transform()->localPosition().y, 2.0f);  // the source's own y
    }
    EXPECT_EQ(layer.allSprites.size(), 5u);  // the tiles and the hidden source
    EXPECT_FLOAT_EQ(scene.parent->rightX(), 30.0f);
}

TEST(BackgroundsTest, TheLayerLagsBehindTheCameraAndFadesNearTheParentsEnds) {
    OneParent scene;
    scene.Frame(20);
    EXPECT_FLOAT_EQ(scene.layer->root->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(scene.layer->allSprites.front()->color().a, 1.0f);
    scene.Frame(0);
    EXPECT_FLOAT_EQ(scene.layer->root->localPosition().x, 0.0f);
    for (engine::SpriteRenderer* sprite : scene.layer->allSprites)
        EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
    scene.Frame(35);
    EXPECT_EQ(scene.parent->fadeState(), bg::ParentFade::RightFade);
    EXPECT_NEAR(scene.layer->allSprites.back()->color().a, 0.0f, 1e-5f);
}

TEST(BackgroundsTest, WithoutACameraNothingMoves) {
    OneParent scene;
    scene.parent->SetWorldContext(nullptr, nullptr);
    scene.layer->root->SetLocalPosition({7, 0, 0});
    scene.Frame(20);
    EXPECT_FLOAT_EQ(scene.layer->root->localPosition().x, 7.0f);
}

// Five parents 30 wide side by side; the screen is 10 wide around the camera.
TEST(BackgroundsTest, ASetShowsOnlyTheParentsOnScreenAndFindsThemAfterAJump) {
    // Built as a template, as the game's sets are: the parents measure themselves once the
    // builder has set them up.
    engine::Templates::Register("test/set", [] {
        auto* setObject = engine::GameObject::Create("set");
        auto* made = setObject->AddComponent<BgManager>();
        for (int i = 0; i < 5; ++i) {
            auto* parentObject = engine::GameObject::Create("parent", setObject->transform());
            parentObject->transform()->SetLocalPosition({30.0f * static_cast<float>(i), 0, 0});
            auto* parent = parentObject->AddComponent<ParentBg>();
            parent->useSpriteSize = false;
            parent->unitSize = 3;
            parent->length = 10;
            made->bgs.push_back(parent);
        }
        return setObject;
    });
    auto* set = engine::Object::Instantiate<BgManager>(engine::Templates::Find("test/set"));
    Boundaries bounds;
    FakeCamera camera;
    auto place = [&](float x) {
        bounds.leftRectX = x - 5;
        bounds.rightRectX = x + 5;
        bounds.Update();
        camera.MoveTo(x);
    };
    engine::Runtime::Step(0.016f);
    EXPECT_TRUE(set->bgs[4]->gameObject()->activeSelf());  // no boundaries: no walk yet

    set->SetWorldContext(&camera, &bounds);
    place(15);
    set->UpdateInstantly();
    EXPECT_EQ(set->currentIndex, 0);
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(set->bgs[i]->gameObject()->activeSelf()) << i;

    place(130);  // a jump past three parents: the walk around index 0 finds none
    engine::Runtime::Step(0.016f);
    EXPECT_EQ(set->currentIndex, 4);
    EXPECT_TRUE(set->bgs[4]->gameObject()->activeSelf());
    EXPECT_FALSE(set->bgs[0]->gameObject()->activeSelf());

    // The screen spans the edge of parents 2 and 3: the walk from 4 starts at 3 and finds it;
    // the next frame's walk starts at 2 and shows it too, ending on 3 again.
    place(88);
    engine::Runtime::Step(0.016f);
    EXPECT_TRUE(set->bgs[3]->gameObject()->activeSelf());
    EXPECT_FALSE(set->bgs[4]->gameObject()->activeSelf());
    EXPECT_EQ(set->currentIndex, 3);
    engine::Runtime::Step(0.016f);
    EXPECT_TRUE(set->bgs[2]->gameObject()->activeSelf());
    EXPECT_EQ(set->currentIndex, 3);
}

TEST(BackgroundsTest, TheLightsSwitchWithTheSet) {
    auto* set = engine::GameObject::Create("set")->AddComponent<BgManager>();
    auto* light = engine::GameObject::Create("light");
    set->globalLights = {light, nullptr};
    set->SetGlobalLights(false);
    EXPECT_FALSE(light->activeSelf());
    set->SetGlobalLights(true);
    EXPECT_TRUE(light->activeSelf());
}

TEST(BackgroundsTest, EveryModeHasASetTheWorldFinds) {
    RegisterBackgroundSets();
    ResourceManager res;
    res.Setup();
    res.FillBgTemplates();
    engine::ScopedService<ResourceManager> resSlot(&res);
    WorldBgObjectManager backgrounds;
    engine::LogCapture log;
    for (const BackgroundSetShape& shape : BackgroundSetShapes()) {
        IBgManager* found = backgrounds.CreateBgManagerOrCache(shape.mode, -1, nullptr, nullptr);
        auto* set = dynamic_cast<BgManager*>(found);
        ASSERT_NE(set, nullptr) << EnumName(shape.mode);
        EXPECT_EQ(set->bgs.size(), static_cast<std::size_t>(shape.stretches));
        EXPECT_FALSE(set->bgs.front()->childrenBgs.front()->created.empty());
    }
    // Back to the first mode: the set made before, shown again.
    IBgManager* normal = backgrounds.cachedBgManagers.at(900).manager;
    EXPECT_EQ(backgrounds.CreateBgManagerOrCache(GameModeType::Normal, -1, nullptr, nullptr),
              normal);
    EXPECT_EQ(backgrounds.cachedBgManagers.size(), BackgroundSetShapes().size());
    EXPECT_EQ(log.Errors() + log.Warnings(), 0);
}

// The normal set while the camera walks its first three stretches: every stretch whose pictures
// show (alpha above 0) covers the whole view with them, so one stretch fades into the next as a
// whole and no edge of a layer cuts the sky; and some stretch is always whole in the view.
TEST(BackgroundsTest, EveryShownStretchCoversTheWholeViewWhileItFades) {
    RegisterBackgroundSets();
    auto* set = engine::Object::Instantiate<BgManager>(
        engine::Templates::Find(ResourceManager::BgTemplateKey(GameModeType::Normal)));
    ASSERT_NE(set, nullptr);
    Boundaries bounds;
    FakeCamera camera;
    set->SetWorldContext(&camera, &bounds);
    // The view of a tall window (720 x 1280 at orthographic size 5) is 5.6 wide; a margin more.
    const float halfWidth = 3.5f;
    const float tileHalf = SolvaneConst::BossWidth / 20.0f;
    for (float x = -3.0f; x < 95.0f; x += 0.25f) {
        bounds.leftRectX = x - halfWidth;
        bounds.rightRectX = x + halfWidth;
        bounds.Update();
        camera.MoveTo(x);
        engine::Runtime::Step(0.016f);
        bool wholeShown = false;
        for (std::size_t i = 0; i < set->bgs.size(); ++i) {
            ParentBg* parent = set->bgs[i];
            if (!parent->gameObject()->activeInHierarchy()) continue;
            ParallaxBg* layer = parent->childrenBgs.front();
            ASSERT_FALSE(layer->allSprites.empty());
            const float alpha = layer->allSprites.front()->color().a;
            if (alpha <= 0.001f) continue;
            float left = 1e9f, right = -1e9f;
            for (engine::GameObject* tile : layer->created) {
                left = std::min(left, tile->transform()->position().x - tileHalf);
                right = std::max(right, tile->transform()->position().x + tileHalf);
            }
            EXPECT_LE(left, x - halfWidth) << "stretch " << i << " at camera x " << x;
            EXPECT_GE(right, x + halfWidth) << "stretch " << i << " at camera x " << x;
            if (alpha >= 0.999f) wholeShown = true;
        }
        EXPECT_TRUE(wholeShown) << "camera x " << x;
    }
}

}  // namespace
}  // namespace solvane
