#include "engine/world/Sprite.h"

#include <utility>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string textureKey, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->textureKey_ = std::move(textureKey);
    s->name_ = name.empty() ? s->textureKey_ : std::move(name);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // A zero or negative density would make every size infinite.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

}  // namespace engine
