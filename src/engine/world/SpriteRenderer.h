#pragma once
// Draws a sprite at its object's transform: colour, flips, sorting layer and order, and a
// material instance whose texture properties can be set by name.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/world/Material.h"
#include "engine/world/Sprite.h"

namespace engine {

// The sorting of a renderer: layers by name (their order is the order they were first named,
// "Default" first), then the order in the layer.
class Renderer : public Behaviour {
public:
    Renderer();
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    std::int32_t sortingLayerID() const { return sortingLayerId_; }
    std::int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }

    // This renderer's own material (made on first use).
    Material& material();
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    // Negative when a draws before b (their own layers and orders; see SortingOf for groups).
    static int CompareSorting(const Renderer& a, const Renderer& b);
    // What a renderer sorts by: the layer and order of its sorting group (SortingGroup) when it
    // has one, else its own, then its own within the group. Compare keys with <.
    struct SortingKey {
        std::int32_t layer = 0, order = 0, innerLayer = 0, innerOrder = 0;
        friend bool operator<(const SortingKey& a, const SortingKey& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.innerLayer != b.innerLayer) return a.innerLayer < b.innerLayer;
            return a.innerOrder < b.innerOrder;
        }
    };
    static SortingKey SortingOf(const Renderer& r);
    // The rank of a sorting layer name (registered on first use).
    static std::int32_t SortingLayerRank(const std::string& name);

private:
    std::string sortingLayerName_ = "Default";
    std::int32_t sortingLayerId_ = 0;
    std::int32_t sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
};

class SpriteRenderer : public Renderer {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }

    // The sprite's rectangle in world space (transform position and scale; rotation ignored);
    // empty at the object's position without a sprite.
    Rect bounds() const;

private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
