/*
 * Holds the sorting rules shared by renderers, groups and masks, and works out a sprite's world
 * rectangle. Layer names become ranks through one process-wide list, and these ranks feed the keys
 * that decide draw order. Materials are copied only when a renderer asks to change one it shares.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/world/SortingGroup.h"

#include <cmath>
#include <vector>

#include "engine/Transform.h"

namespace engine {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

Renderer::Renderer() = default;

std::int32_t Renderer::SortingLayerRank(const std::string& name) {
    auto& layers = Layers();
    // The rank is the index in the list. Names are only appended, so a rank once handed out stays
    // valid.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<std::int32_t>(i);
    layers.push_back(name);
    return static_cast<std::int32_t>(layers.size() - 1);
}

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerId_ = SortingLayerRank(name);
    sortingLayerName_ = std::move(name);
}

Material& Renderer::material() {
    if (!material_)
        material_ = std::make_shared<Material>();
    else if (material_.use_count() > 1)
        material_ = std::make_shared<Material>(*material_);  // own copy
    return *material_;
}

int Renderer::CompareSorting(const Renderer& a, const Renderer& b) {
    if (a.sortingLayerId_ != b.sortingLayerId_)
        return a.sortingLayerId_ < b.sortingLayerId_ ? -1 : 1;
    if (a.sortingOrder_ != b.sortingOrder_) return a.sortingOrder_ < b.sortingOrder_ ? -1 : 1;
    return 0;
}

Renderer::SortingKey Renderer::SortingOf(const Renderer& r) {
    SortingKey key{r.sortingLayerId_, r.sortingOrder_, 0, 0};
    // A renderer at layer 0, order 7 under a group at layer 1, order 2 gets the key {1, 2, 0, 7}.
    if (const SortingGroup* group = SortingGroup::Of(r.transform())) {
        key.layer = group->sortingLayerID();
        key.order = group->sortingOrder();
        key.innerLayer = r.sortingLayerId_;
        key.innerOrder = r.sortingOrder_;
    }
    return key;
}

Rect SpriteRenderer::bounds() const {
    const Vector3 p = transform()->position();
    if (!sprite_) return Rect(p.x, p.y, 0, 0);
    const Vector3 s = transform()->lossyScale();
    const Vector2 size = sprite_->size();
    const float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    Vector2 pivot = sprite_->pivot();
    // Flipping mirrors the picture about the object's position: a pivot of 0.25 becomes 0.75, so a
    // sprite 4 units wide at x = 0 starts at -3 instead of -1.
    if (flipX_) pivot.x = 1 - pivot.x;
    if (flipY_) pivot.y = 1 - pivot.y;
    return Rect(p.x - pivot.x * w, p.y - pivot.y * h, w, h);
}

}  // namespace engine
