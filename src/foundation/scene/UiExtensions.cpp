/*
 * The colour and rectangle setters read the current value, change one part and write the whole
 * back, because the components take a colour or a vector as a unit. The toggle helper only
 * forwards its call.
 */
#include "foundation/scene/UiExtensions.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/SpriteRenderer.h"

namespace solvane {

// The alpha is passed on as given, with no limit to [0, 1].
void ImageExtensions::SetAlpha(engine::Image* image, float newAlpha) {
    engine::Color c = image->color();
    c.a = newAlpha;
    image->SetColor(c);
}

void ImageExtensions::SetColorExcludingAlpha(engine::Image* image, engine::Color color) {
    const engine::Color old = image->color();
    // The argument's own alpha is ignored, so recolouring an image in mid-fade does not disturb
    // the fade.
    image->SetColor(engine::Color(color.r, color.g, color.b, old.a));
}

void TextExtensions::SetAlpha(engine::Text* text, float newAlpha) {
    engine::Color c = text->color();
    c.a = newAlpha;
    text->SetColor(c);
}

void SpriteViewExtensions::SetAlpha(engine::SpriteRenderer* sr, float newAlpha) {
    engine::Color c = sr->color();
    c.a = newAlpha;
    sr->SetColor(c);
}

void UiRectExtensions::SetAnchoredPositionX(engine::RectTransform* t, float x) {
    t->SetAnchoredPosition(engine::Vector2(x, t->anchoredPosition().y));
}
void UiRectExtensions::SetAnchoredPositionY(engine::RectTransform* t, float y) {
    t->SetAnchoredPosition(engine::Vector2(t->anchoredPosition().x, y));
}
// The value becomes the x of offsetMax with its sign unchanged, and the top offset in y is kept.
void UiRectExtensions::SetRight(engine::RectTransform* t, float value) {
    t->SetOffsetMax(engine::Vector2(value, t->offsetMax().y));
}
void UiRectExtensions::SetTop(engine::RectTransform* t, float value) {
    t->SetOffsetMax(engine::Vector2(t->offsetMax().x, value));
}
// Left and bottom share offsetMin, as right and top share offsetMax, so each setter carries the
// other coordinate over.
void UiRectExtensions::SetLeft(engine::RectTransform* t, float value) {
    t->SetOffsetMin(engine::Vector2(value, t->offsetMin().y));
}
void UiRectExtensions::SetBottom(engine::RectTransform* t, float value) {
    t->SetOffsetMin(engine::Vector2(t->offsetMin().x, value));
}

void ToggleExtensions::SetOnWithoutEvent(engine::Toggle* toggle, bool isOn) {
    toggle->SetIsOnWithoutNotify(isOn);
}

}  // namespace solvane
