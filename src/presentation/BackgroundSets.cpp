#include "presentation/BackgroundSets.h"

#include <memory>

#include "app/ResourceManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/SolvaneConst.h"
#include "foundation/scene/SpriteLoader.h"
#include "presentation/Backgrounds.h"

namespace solvane {

namespace {

// One tile is this wide in world units; ten of them make a boss stretch.
constexpr float kTileWidth = SolvaneConst::BossWidth / 10.0f;
// The parallax layer is a little longer than its stretch, so its far end still covers the
// screen while it lags behind the camera.
constexpr int32_t kLayerTiles = 14;
constexpr float kLayerRatio = 0.3f;
constexpr float kFadeWidth = 6.0f;
// The tile is stretched to this height so it fills the view above and below the lane; its
// ground band (the lowest quarter of the picture) starts at the lane's ground line.
constexpr float kTileHeight = 8.0f;
constexpr float kGroundY = 0.78f;
constexpr float kTileCentreY = kGroundY + kTileHeight * 0.25f;
// Neighbouring tiles overlap by this share of a tile, so no seam shows between them.
constexpr float kOverlap = 1.01f;
// Behind every fighter and effect; each stretch's pictures under those of the stretch before,
// so that a stretch fading out uncovers the next one already drawn whole.
constexpr int32_t kSortingOrder = -1000;
// Each stretch reaches this many tiles into the next one: the next stretch fades in under it
// while it is still whole, and it fades out only once the next one covers the view.
constexpr int32_t kReachTiles = 2;
// The first stretch also begins this many tiles before the lane, where the camera looks after a
// death and at a run's start; it never fades at its left end.
constexpr int32_t kLeadTiles = 2;
constexpr float kNoFadeWidth = 0.01f;
// The layers of the later stretches begin this many tiles before their stretch: lagging behind
// the camera, a layer that began at its stretch would leave the view's left side bare while it
// fades in, and its left end would cut the sky in two over the stretch before (the picture of a
// stretch fades as a whole with the camera, so only a layer covering the whole view fades
// softly).
constexpr int32_t kLayerLeadTiles = 4;

std::string TileTemplateKey(const std::string& sprite) {
    return "bg/tile/" + sprite.substr(sprite.rfind('/') + 1);
}

// The object under a tile that shows the blood moon; off until the defence switches it on.
constexpr const char* kBloodObject = "Blood";

void RegisterTile(const std::string& spriteKey, const std::string& templateKey,
                  const std::string& bloodKey = {}) {
    engine::Templates::Register(templateKey, [spriteKey, bloodKey] {
        auto* tile = engine::GameObject::Create("Tile");
        auto* sprite = tile->AddComponent<engine::SpriteRenderer>();
        engine::SpritePtr picture = SpriteLoader::Load(spriteKey);
        sprite->SetSprite(picture);
        sprite->SetSortingOrder(kSortingOrder);
        if (picture && picture->size().x > 0 && picture->size().y > 0)
            tile->transform()->SetLocalScale(
                {kTileWidth * kOverlap / picture->size().x, kTileHeight / picture->size().y, 1});
        tile->transform()->SetLocalPosition({0, kTileCentreY, 0});
        if (!bloodKey.empty()) {
            auto* blood = engine::GameObject::Create(kBloodObject, tile->transform());
            auto* overlay = blood->AddComponent<engine::SpriteRenderer>();
            overlay->SetSprite(SpriteLoader::Load(bloodKey));
            overlay->SetSortingOrder(kSortingOrder + 1);
            blood->SetActive(false);
        }
        return tile;
    });
}

void RegisterTile(const std::string& spriteKey) {
    RegisterTile(spriteKey, TileTemplateKey(spriteKey));
}

// The blood-moon state of the defence's set: shows every blood-moon picture of the set while
// the animator is in it (the tiles are copied after the set is built, so they are found then).
class BloodMoonLook : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, int) override { Show(animator, true); }
    void OnStateExit(engine::Animator& animator, int) override { Show(animator, false); }

private:
    static void Show(engine::Animator& animator, bool on) {
        for (engine::SpriteRenderer* sprite :
             animator.GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (sprite->gameObject()->name() == kBloodObject) sprite->gameObject()->SetActive(on);
    }
};

std::shared_ptr<const engine::AnimatorController> BloodMoonController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->parameters = {{"blood", engine::AnimatorParameterType::Bool, 0}};
        c->states = {{"normal", 1.0f, true, {}},
                     {"blood", 1.0f, true, {std::make_shared<BloodMoonLook>()}}};
        c->transitions = {
            {"normal", "blood", {{"blood", engine::AnimatorConditionMode::If, 0}}},
            {"blood", "normal", {{"blood", engine::AnimatorConditionMode::IfNot, 0}}}};
        return c;
    }();
    return controller;
}

engine::GameObject* BuildSet(const BackgroundSetShape& shape,
                             const std::string& tileTemplate = {}) {
    auto* setObject = engine::GameObject::Create(std::string("BgManager ") + EnumName(shape.mode));
    auto* manager = setObject->AddComponent<BgManager>();
    const float stretchWidth = kTileWidth * 10.0f;
    for (int32_t i = 0; i < shape.stretches; ++i) {
        const bool first = i == 0;
        const int32_t lead = first ? kLeadTiles : 0;
        auto* parentObject = engine::GameObject::Create("Parent", setObject->transform());
        parentObject->transform()->SetLocalPosition(
            {stretchWidth * static_cast<float>(i) - kTileWidth * static_cast<float>(lead), 0, 0});
        auto* parent = parentObject->AddComponent<ParentBg>();
        // The parent spans its stretch and its reach; its layer carries the pictures.
        parent->useSpriteSize = false;
        parent->unitSize = kTileWidth;
        parent->length = 10 + kReachTiles + lead;
        parent->fade.fadeLeftWidth = first ? kNoFadeWidth : kFadeWidth;
        parent->fade.fadeRightWidth = kFadeWidth;
        parent->activeLeftXOffset = kFadeWidth * 0.5f;
        parent->activeRightXOffset = kFadeWidth * 0.5f;

        auto* layerObject = engine::GameObject::Create("Layer", parentObject->transform());
        auto* layer = layerObject->AddComponent<ParallaxBg>();
        layer->root = engine::GameObject::Create("Root", layerObject->transform())->transform();
        layer->useSpriteSize = false;
        layer->unitSize = kTileWidth;
        const int32_t layerLead = first ? 0 : kLayerLeadTiles;
        layer->length = kLayerTiles + lead + layerLead;
        layer->rootOffset = -kTileWidth * static_cast<float>(layerLead);
        layer->ratio = kLayerRatio;
        const std::string& tile =
            shape.stageTiles[static_cast<std::size_t>(i) % shape.stageTiles.size()];
        const std::string sourceKey = tileTemplate.empty() ? TileTemplateKey(tile) : tileTemplate;
        if (engine::GameObject* source = engine::Object::Instantiate(
                engine::Templates::Find(sourceKey), layerObject->transform())) {
            if (auto* sprite = source->GetComponent<engine::SpriteRenderer>())
                sprite->SetSortingOrder(kSortingOrder - i);
            layer->originalBgs.push_back(source);
        }
        parent->childrenBgs.push_back(layer);
        manager->bgs.push_back(parent);
    }
    // Every picture of a stretch, the tiles made from the source included, under those of the
    // stretch before.
    for (std::size_t i = 0; i < manager->bgs.size(); ++i)
        for (engine::SpriteRenderer* sprite :
             manager->bgs[i]->GetComponentsInChildren<engine::SpriteRenderer>(true))
            sprite->SetSortingOrder(kSortingOrder - static_cast<int32_t>(i));
    return setObject;
}

}  // namespace

const std::vector<BackgroundSetShape>& BackgroundSetShapes() {
    static const std::vector<BackgroundSetShape> shapes = {
        {GameModeType::Normal, {"bg/stage0", "bg/stage1", "bg/stage2"}, 24},
        {GameModeType::Defender, {"bg/stage1"}, 3},
        {GameModeType::Hard, {"bg/stage2", "bg/stage1"}, 24},
        {GameModeType::Labyrinth, {"bg/stage1", "bg/stage2"}, 12},
        {GameModeType::LabyrinthBoss, {"bg/stage2"}, 3},
    };
    return shapes;
}

void RegisterBackgroundSets() {
    for (const BackgroundSetShape& shape : BackgroundSetShapes()) {
        for (const std::string& tile : shape.stageTiles) RegisterTile(tile);
        engine::Templates::Register(ResourceManager::BgTemplateKey(shape.mode),
                                    [shape] { return BuildSet(shape); });
    }
}

bool RegisterEventBackgroundSet(const std::string& bgKey, GameModeType mode) {
    if (engine::Templates::Contains(bgKey)) return true;
    const std::string tileKey = bgKey + "-tile";
    if (!engine::Assets::Exists(tileKey)) return false;
    BackgroundSetShape shape{mode, {tileKey}, 3};
    for (const BackgroundSetShape& known : BackgroundSetShapes())
        if (known.mode == mode) shape.stretches = known.stretches;
    const std::string bloodKey = bgKey + "-blood";
    const bool blood = engine::Assets::Exists(bloodKey);
    const std::string tileTemplate = "bg/tile/" + bgKey;
    RegisterTile(tileKey, tileTemplate, blood ? bloodKey : std::string());
    engine::Templates::Register(bgKey, [shape, tileTemplate, blood] {
        engine::GameObject* set = BuildSet(shape, tileTemplate);
        if (blood) {
            auto* animator = set->AddComponent<engine::Animator>();
            animator->SetController(BloodMoonController());
            set->AddComponent<BgDefendView>()->animator = animator;
        }
        return set;
    });
    return true;
}

}  // namespace solvane
