#pragma once
// Clips sprites to a rectangle: every sprite of the mask's sorting layer whose sorting order lies
// from the back order (included) up to the front order (left out) draws only inside the mask's
// shape; sprites sorted elsewhere, and UI graphics, are left alone. A sprite in a sorting group
// sorts by the group's order. The shape is the object's RectTransform rectangle when it has one,
// else its sprite's rectangle at the object's transform; a mask with neither hides what it covers.
// A mask acts on the sprites of its own space: one under a screen canvas on the screens' sprites
// (screen pixels), any other on the world's (world units).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

class SpriteMask : public Behaviour {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    std::int32_t sortingLayerID() const { return sortingLayerId_; }
    std::int32_t backSortingOrder() const { return backSortingOrder_; }
    std::int32_t frontSortingOrder() const { return frontSortingOrder_; }
    void SetBackSortingOrder(std::int32_t order) { backSortingOrder_ = order; }
    void SetFrontSortingOrder(std::int32_t order) { frontSortingOrder_ = order; }
    void SetRange(std::int32_t back, std::int32_t front) {
        backSortingOrder_ = back;
        frontSortingOrder_ = front;
    }
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    // Whether a sprite sorted by `key` (Renderer::SortingOf) draws only inside this mask.
    bool Covers(const Renderer::SortingKey& key) const;
    // The shape in the mask's own space, axis-aligned (a turned rectangle gives its bounds).
    Rect Shape() const;

    // Where a sprite sorted by `key` may draw, among `masks` (of the sprite's space): none when
    // no enabled mask covers it, else the covering masks' shapes together (the rectangle around
    // them when there are several).
    static std::optional<Rect> ClipFor(const Renderer::SortingKey& key,
                                       const std::vector<const SpriteMask*>& masks);

private:
    std::string sortingLayerName_ = "Default";
    std::int32_t sortingLayerId_ = 0;
    std::int32_t backSortingOrder_ = 0;
    std::int32_t frontSortingOrder_ = 0;
    SpritePtr sprite_;
};

}  // namespace engine
