#pragma once
// Touches, the mouse and keys, frame by frame. A back end (the window) or a test injects what
// happened; the injected events take effect at the start of the next frame, one change per
// finger, button or key a frame, so a press and a release injected together are seen in two
// consecutive frames as on a device. The mouse's left button is also reported as the touch with
// finger id 0 (when no real touch uses that id), and touches move the mouse position, so code
// written for either works with both.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int32_t fingerId = 0;
    Vector2 position;       // screen pixels, origin at the bottom left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    std::int32_t tapCount = 1;
};

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // the back key of phones
    Space = 32,
};

class Input {
public:
    static int touchCount();
    // The touch at an index of this frame (0 .. touchCount - 1); out of range: an error log and
    // an ended touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);  // pressed this frame
    static bool GetMouseButtonUp(int button);    // released this frame
    static Vector2 mouseScrollDelta();

    // Text typed this frame (UTF-8; "\b" for a deleted character, "\n" for Return).
    static const std::string& inputString();
    // The text the system's input method is composing and has not committed yet (UTF-8; empty
    // when none). It stays until the method changes or commits it; it is never part of
    // inputString().
    static const std::string& compositionString();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Injection (back ends and tests). A touch needs Began first; Moved, Ended and Canceled of an
    // unknown finger are ignored.
    static void InjectTouch(std::int32_t fingerId, Vector2 position, TouchPhase phase);
    static void InjectMousePosition(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    static void InjectScroll(Vector2 delta);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string text);
    // The input method's compose text as it is now (empty: composition ended or committed).
    static void InjectComposition(std::string text);

    // Applies the injected events for a new frame. The frame loop calls it at the start of each
    // frame; tests without frames call it themselves.
    static void BeginFrame();
    // Everything released and forgotten (test fixtures).
    static void Reset();
};

}  // namespace engine
