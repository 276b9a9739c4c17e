#include "presentation/BackgroundSets.h"

#include "app/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Transform.h"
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
// Where the tile's centre stands, so that its ground band meets the lane's ground line.
constexpr float kTileCentreY = 2.1f;
// Behind every fighter and effect.
constexpr int32_t kSortingOrder = -1000;

std::string TileTemplateKey(const std::string& sprite) {
    return "bg/tile/" + sprite.substr(sprite.rfind('/') + 1);
}

void RegisterTile(const std::string& spriteKey) {
    engine::Templates::Register(TileTemplateKey(spriteKey), [spriteKey] {
        auto* tile = engine::GameObject::Create("Tile");
        auto* sprite = tile->AddComponent<engine::SpriteRenderer>();
        engine::SpritePtr picture = SpriteLoader::Load(spriteKey);
        sprite->SetSprite(picture);
        sprite->SetSortingOrder(kSortingOrder);
        if (picture && picture->size().x > 0) {
            const float scale = kTileWidth / picture->size().x;
            tile->transform()->SetLocalScale({scale, scale, 1});
        }
        tile->transform()->SetLocalPosition({0, kTileCentreY, 0});
        return tile;
    });
}

engine::GameObject* BuildSet(const BackgroundSetShape& shape) {
    auto* setObject = engine::GameObject::Create(std::string("BgManager ") + EnumName(shape.mode));
    auto* manager = setObject->AddComponent<BgManager>();
    const float stretchWidth = kTileWidth * 10.0f;
    for (int32_t i = 0; i < shape.stretches; ++i) {
        auto* parentObject = engine::GameObject::Create("Parent", setObject->transform());
        parentObject->transform()->SetLocalPosition({stretchWidth * static_cast<float>(i), 0, 0});
        auto* parent = parentObject->AddComponent<ParentBg>();
        // The parent only spans its stretch; its layer carries the pictures.
        parent->useSpriteSize = false;
        parent->unitSize = kTileWidth;
        parent->length = 10;
        parent->fade.fadeLeftWidth = kFadeWidth;
        parent->fade.fadeRightWidth = kFadeWidth;
        parent->activeLeftXOffset = kFadeWidth * 0.5f;
        parent->activeRightXOffset = kFadeWidth * 0.5f;

        auto* layerObject = engine::GameObject::Create("Layer", parentObject->transform());
        auto* layer = layerObject->AddComponent<ParallaxBg>();
        layer->root = engine::GameObject::Create("Root", layerObject->transform())->transform();
        layer->useSpriteSize = false;
        layer->unitSize = kTileWidth;
        layer->length = kLayerTiles;
        layer->ratio = kLayerRatio;
        const std::string& tile =
            shape.stageTiles[static_cast<std::size_t>(i) % shape.stageTiles.size()];
        if (engine::GameObject* source = engine::Object::Instantiate(
                engine::Templates::Find(TileTemplateKey(tile)), layerObject->transform()))
            layer->originalBgs.push_back(source);
        parent->childrenBgs.push_back(layer);
        manager->bgs.push_back(parent);
    }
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

}  // namespace solvane
