#pragma once
// A picture cut from a texture: the texture's asset key, the rectangle in the texture (pixels),
// the pivot (0..1 of the rectangle) and how many pixels make one world unit.
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::string textureKey, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, std::string name = {});

    const std::string& name() const { return name_; }
    const std::string& textureKey() const { return textureKey_; }
    Rect rect() const { return rect_; }
    // Normalised pivot, (0.5, 0.5) the centre.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

private:
    std::string name_;
    std::string textureKey_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
