/*
 * Decides which sprites a mask clips and to what rectangle. ClipFor takes a sprite's sorting key,
 * asks each active mask whether it covers that key, and merges the shapes of those that do. Layer
 * ranks come from the same registry as the renderers', which is what makes the ids comparable.
 */
#include "engine/world/SpriteMask.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SpriteMask::SetSortingLayerName(std::string name) {
    sortingLayerId_ = Renderer::SortingLayerRank(name);
    sortingLayerName_ = std::move(name);
}

bool SpriteMask::Covers(const Renderer::SortingKey& key) const {
    // Back 0 and front 5 cover orders 0 to 4; with equal orders, as by default, the range is empty
    // and nothing is covered.
    return key.layer == sortingLayerId_ && key.order >= backSortingOrder_ &&
           key.order < frontSortingOrder_;
}

Rect SpriteMask::Shape() const {
    const Transform* t = transform();
    if (const auto* rect = gameObject()->GetComponent<RectTransform>()) {
        Vector3 c[4];
        rect->GetWorldCorners(c);
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const Vector3& p : c) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }
    const Vector3 p = t->position();
    if (!sprite_) return Rect(p.x, p.y, 0, 0);
    const Vector3 s = t->lossyScale();
    const Vector2 size = sprite_->size();
    // A negative scale mirrors the object, so its sign is dropped to keep width and height from
    // going negative.
    const float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    const Vector2 pivot = sprite_->pivot();
    return Rect(p.x - pivot.x * w, p.y - pivot.y * h, w, h);
}

std::optional<Rect> SpriteMask::ClipFor(const Renderer::SortingKey& key,
                                        const std::vector<const SpriteMask*>& masks) {
    std::optional<Rect> clip;
    for (const SpriteMask* mask : masks) {
        if (!mask || !mask->isActiveAndEnabled() || !mask->Covers(key)) continue;
        const Rect shape = mask->Shape();
        // The first covering mask sets the clip and later ones only widen it: x ranges 0..2 and
        // 5..6 give 0..6, gap included.
        clip = clip
                   ? Rect::MinMaxRect(
                         std::min(clip->xMin(), shape.xMin()), std::min(clip->yMin(), shape.yMin()),
                         std::max(clip->xMax(), shape.xMax()), std::max(clip->yMax(), shape.yMax()))
                   : shape;
    }
    return clip;
}

}  // namespace engine
