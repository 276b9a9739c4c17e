/*
 * Turns injected input events into a state that stays fixed for a whole frame. The Inject
 * functions only queue events; BeginFrame, run before the frame's updates, clears what lasted one
 * frame and applies the queue in order. An event that would change the same finger, button or key
 * a second time waits for the next frame, so a quick press and release are both seen. The query
 * functions just read the shared State. The left mouse button is also shown as finger 0 while no
 * real finger has that id.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

constexpr int kButtons = 3;

// One queued event of any kind. Each kind fills only the fields it needs and leaves the rest at
// neutral values; a scroll carries its delta in position.
struct Pending {
    enum class Kind { Touch, MousePosition, MouseButton, Scroll, Key, Text, Composition } kind;
    std::int32_t id = 0;  // finger, button or key
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
    bool down = false;
    std::string text;
};

// The input as game code sees it in this frame, plus the events still waiting. Held buttons and
// keys, the mouse position and the composition text last across frames; presses, releases, scroll
// and typed text are cleared in each BeginFrame.
struct State {
    std::vector<Touch> touches;  // this frame, real ones first, then the mouse's
    std::vector<Touch> realTouches;
    Vector2 mouse;
    std::array<bool, kButtons> held{}, pressed{}, released{};
    Vector2 scroll;
    std::unordered_map<int, bool> keysHeld;
    std::set<int> keysDown, keysUp;
    std::deque<Pending> pending;
    std::string typed;
    std::string composing;
    bool mouseTouchLive = false;  // the left button is shown as finger 0
    Vector2 mouseTouchLast;
    bool hooked = false;
};

State& S() {
    static State state;
    return state;
}

void Hook() {
    auto& s = S();
    // Subscribing twice would run BeginFrame twice in a frame, and the second run would wipe the
    // presses found by the first.
    if (s.hooked) return;
    s.hooked = true;
    Runtime::beforeUpdate().Subscribe([] { Input::BeginFrame(); });
}

// The pointer is valid only until realTouches grows or shrinks.
Touch* FindReal(std::int32_t id) {
    for (auto& t : S().realTouches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const Pending& e, std::set<std::int64_t>& changed) {
    auto& s = S();
    // Kind in the upper 32 bits, id in the lower: key 3 and finger 3 get different values. The
    // unsigned cast keeps a negative id from spreading its sign bits into the kind.
    const std::int64_t key =
        (static_cast<std::int64_t>(e.kind) << 32) | static_cast<std::uint32_t>(e.id);
    // Fingers, buttons and keys take one change per frame. Positions, scroll and text can be
    // merged, so they are not held back by this test.
    if (e.kind != Pending::Kind::MousePosition && e.kind != Pending::Kind::Scroll &&
        e.kind != Pending::Kind::Text && e.kind != Pending::Kind::Composition && changed.count(key))
        return false;
    switch (e.kind) {
        case Pending::Kind::Touch: {
            Touch* t = FindReal(e.id);
            if (e.phase == TouchPhase::Began) {
                if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
                    t->phase = TouchPhase::Canceled;  // a finger down twice: the old touch is lost
                    changed.insert(key);
                    // The new touch waits: the next BeginFrame removes the canceled one, and then
                    // this event begins a fresh touch under the same id.
                    return false;
                }
                s.realTouches.push_back(Touch{e.id, e.position, {}, TouchPhase::Began, 1});
            } else {
                // A move or end without a live touch is used up here, not queued again.
                if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
                    return true;  // ignored
                t->deltaPosition = e.position - t->position;
                t->position = e.position;
                t->phase = e.phase == TouchPhase::Stationary ? TouchPhase::Stationary : e.phase;
            }
            // The pointer follows touches as well; with several fingers it is at the one applied
            // last.
            s.mouse = e.position;
            changed.insert(key);
            return true;
        }
        case Pending::Kind::MousePosition:
            // A move after a press or release this frame belongs to the next frame.
            for (int b = 0; b < kButtons; ++b)
                if (changed.count((static_cast<std::int64_t>(Pending::Kind::MouseButton) << 32) |
                                  static_cast<std::uint32_t>(b)))
                    return false;
            s.mouse = e.position;
            return true;
        case Pending::Kind::MouseButton: {
            // True means the event is finished with, so an unknown button is dropped and does not
            // stay in the queue.
            if (e.id < 0 || e.id >= kButtons) return true;
            auto b = static_cast<std::size_t>(e.id);
            // A repeated state is no change: it sets no pressed flag and does not use up the
            // button's one change in this frame.
            if (s.held[b] == e.down) return true;
            s.held[b] = e.down;
            (e.down ? s.pressed : s.released)[b] = true;
            changed.insert(key);
            return true;
        }
        case Pending::Kind::Scroll:
            // Several scroll events in one frame add up.
            s.scroll += e.position;
            return true;
        case Pending::Kind::Text:
            s.typed += e.text;
            return true;
        case Pending::Kind::Composition:
            // Replaces the earlier text, unlike typed text, which is appended; an empty string
            // clears it.
            s.composing = e.text;
            return true;
        case Pending::Kind::Key: {
            // A key seen for the first time starts as not held, so a release without a press is
            // ignored. Repeated downs from a held key do not count as new presses either.
            bool& held = s.keysHeld[e.id];
            if (held == e.down) return true;
            held = e.down;
            (e.down ? s.keysDown : s.keysUp).insert(e.id);
            changed.insert(key);
            return true;
        }
    }
    return true;
}

}  // namespace

void Input::BeginFrame() {
    auto& s = S();
    // Ended and canceled touches were visible for one full frame. They must be gone before the
    // queue is applied, so that a waiting touch can reuse the finger id.
    std::erase_if(s.realTouches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.realTouches) {
        // A finger that gets no event in this frame keeps this phase and a zero delta.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.pressed = {};
    s.released = {};
    s.scroll = {};
    s.keysDown.clear();
    s.keysUp.clear();
    s.typed.clear();

    std::set<std::int64_t> changed;
    // Events put off to the next frame, in their original order. If press, move and release of a
    // button arrive together, this frame applies the press; the move waits because the button
    // changed, and the release because it is a second change. The next frame applies the move and
    // then the release, at the right position.
    std::deque<Pending> later;
    while (!s.pending.empty()) {
        Pending e = s.pending.front();
        s.pending.pop_front();
        // Once one event of a finger waits, the ones after it wait too, to keep their order.
        const std::int64_t key =
            (static_cast<std::int64_t>(e.kind) << 32) | static_cast<std::uint32_t>(e.id);
        bool blocked = false;
        for (const auto& w : later) {
            if (w.kind == e.kind && w.id == e.id) blocked = true;
            // The pointer's path stays in step with its buttons.
            if (e.kind == Pending::Kind::MousePosition && w.kind == Pending::Kind::MouseButton)
                blocked = true;
        }
        // A blocked event must not reach Apply, which would carry it out ahead of the earlier one
        // that waits.
        if (blocked || !Apply(e, changed)) {
            later.push_back(e);
            changed.insert(key);
        }
    }
    s.pending = std::move(later);

    // The mouse's touch is added to this copy only, so it does not enter realTouches and is built
    // anew in each frame.
    s.touches = s.realTouches;
    // The mouse's left button as finger 0.
    if (!FindReal(0)) {
        // Press and release of the button cannot both be set here, since a button changes at most
        // once per frame.
        if (s.pressed[0]) {
            s.touches.push_back(Touch{0, s.mouse, {}, TouchPhase::Began, 1});
            s.mouseTouchLive = true;
        } else if (s.mouseTouchLive && s.released[0]) {
            s.touches.push_back(
                Touch{0, s.mouse, s.mouse - s.mouseTouchLast, TouchPhase::Ended, 1});
            s.mouseTouchLive = false;
        } else if (s.mouseTouchLive) {
            // mouseTouchLast is the position at the end of the previous frame, so the delta covers
            // one frame.
            const Vector2 delta = s.mouse - s.mouseTouchLast;
            const bool moved = delta.sqrMagnitude() > 0;
            s.touches.push_back(
                Touch{0, s.mouse, delta, moved ? TouchPhase::Moved : TouchPhase::Stationary, 1});
        }
    } else {
        // A real finger 0 takes over the id. If the button is still held when that finger has
        // gone, the mouse shows no touch until the next press.
        s.mouseTouchLive = false;
    }
    s.mouseTouchLast = s.mouse;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::ErrorF("Input.GetTouch: index {} is out of range ({} touches)", index, t.size());
        // Finger -1 with phase Ended lets a caller go on without reading past the list.
        return Touch{-1, {}, {}, TouchPhase::Ended, 0};
    }
    return t[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    // The list behind this reference is replaced in each BeginFrame; copy it to keep touches
    // longer.
    return S().touches;
}

Vector3 Input::mousePosition() {
    return Vector3(S().mouse.x, S().mouse.y, 0);
}

bool Input::GetMouseButton(int button) {
    // The range test comes first, as the array has no entry for other numbers.
    return button >= 0 && button < kButtons && S().held[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kButtons && S().pressed[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kButtons && S().released[static_cast<std::size_t>(button)];
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}

bool Input::GetKey(KeyCode key) {
    // find, not the index operator, so that asking about a key adds no entry.
    auto it = S().keysHeld.find(static_cast<int>(key));
    return it != S().keysHeld.end() && it->second;
}
bool Input::GetKeyDown(KeyCode key) {
    return S().keysDown.count(static_cast<int>(key)) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return S().keysUp.count(static_cast<int>(key)) > 0;
}

// Takes effect at the next BeginFrame, like the other Inject functions; the first call of any of
// them also hooks BeginFrame into the frame loop.
void Input::InjectTouch(std::int32_t fingerId, Vector2 position, TouchPhase phase) {
    Hook();
    S().pending.push_back(Pending{Pending::Kind::Touch, fingerId, position, phase, false, {}});
}
void Input::InjectMousePosition(Vector2 position) {
    Hook();
    S().pending.push_back(
        Pending{Pending::Kind::MousePosition, 0, position, TouchPhase::Began, false, {}});
}
void Input::InjectMouseButton(int button, bool down) {
    Hook();
    S().pending.push_back(
        Pending{Pending::Kind::MouseButton, button, {}, TouchPhase::Began, down, {}});
}
void Input::InjectScroll(Vector2 delta) {
    Hook();
    S().pending.push_back(Pending{Pending::Kind::Scroll, 0, delta, TouchPhase::Began, false, {}});
}
void Input::InjectKey(KeyCode key, bool down) {
    Hook();
    S().pending.push_back(
        Pending{Pending::Kind::Key, static_cast<int>(key), {}, TouchPhase::Began, down, {}});
}

void Input::InjectText(std::string text) {
    Hook();
    Pending p{Pending::Kind::Text, 0, {}, TouchPhase::Began, false, std::move(text)};
    S().pending.push_back(std::move(p));
}

const std::string& Input::inputString() {
    // Holds all text applied in this frame, joined in the order it was injected.
    return S().typed;
}

void Input::InjectComposition(std::string text) {
    Hook();
    Pending p{Pending::Kind::Composition, 0, {}, TouchPhase::Began, false, std::move(text)};
    S().pending.push_back(std::move(p));
}

const std::string& Input::compositionString() {
    return S().composing;
}

void Input::Reset() {
    // The subscription outlives the reset, so its flag must too; otherwise the next injected event
    // would subscribe a second time.
    const bool hooked = S().hooked;
    S() = State{};
    S().hooked = hooked;
}

}  // namespace engine
