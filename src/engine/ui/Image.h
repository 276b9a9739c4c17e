#pragma once
// A UI picture: a sprite tinted by the colour, drawn whole or partly (filled: horizontally,
// vertically or radially by a fill amount), optionally keeping the sprite's aspect.
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/world/Sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal fills start at the left (0) or right (1); vertical at the bottom (0) or top (1);
    // radial ones at the bottom (0), right (1), top (2) or left (3).
    enum class Origin { Origin0 = 0, Origin1, Origin2, Origin3 };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);

    // The sprite's pixel size as the rectangle's size.
    void SetNativeSize();
    // The part of the rectangle the picture covers (its own space), aspect kept when asked.
    Rect DrawingRect() const;

    float preferredWidth() const override { return sprite_ ? sprite_->rect().width : 0; }
    float preferredHeight() const override { return sprite_ ? sprite_->rect().height : 0; }
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    bool layoutEnabled() const override { return isActiveAndEnabled(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
