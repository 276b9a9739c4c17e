#pragma once
// Setters that change one part of a UI colour, a sprite colour or a layout rectangle and keep
// the rest.
#include "engine/Math.h"

namespace engine {
class Image;
class Text;
class SpriteRenderer;
class RectTransform;
class Toggle;
}  // namespace engine

namespace solvane {

class ImageExtensions {
public:
    static void SetAlpha(engine::Image* image, float newAlpha);
    static void SetColorExcludingAlpha(engine::Image* image, engine::Color color);
};

class TextExtensions {
public:
    static void SetAlpha(engine::Text* text, float newAlpha);
};

class SpriteViewExtensions {
public:
    static void SetAlpha(engine::SpriteRenderer* sr, float newAlpha);
};

// The corner offsets are written as given (no sign change for the right and top edges).
class UiRectExtensions {
public:
    static void SetAnchoredPositionX(engine::RectTransform* t, float x);
    static void SetAnchoredPositionY(engine::RectTransform* t, float y);
    static void SetRight(engine::RectTransform* t, float value);
    static void SetTop(engine::RectTransform* t, float value);
    static void SetLeft(engine::RectTransform* t, float value);
    static void SetBottom(engine::RectTransform* t, float value);
};

class ToggleExtensions {
public:
    // Sets the toggle's state without any listener of its value-changed event hearing it.
    static void SetOnWithoutEvent(engine::Toggle* toggle, bool isOn);
};

}  // namespace solvane
