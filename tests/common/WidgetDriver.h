#pragma once
// Presses and scrolls the UI by the names in the widget tree, the way a finger would: a tap goes
// through the input and the event system at the centre of the named object's rectangle, so a
// cover over it, an inactive parent or a disabled button shows in the result instead of a press
// from code that no player could make. Engine only; the game's tests give it their frame step.
//
//   WidgetDriver ui;                       // steps the engine 1/60 s a frame
//   ASSERT_TRUE(ui.Tap("Footer/MenuBtnBar"));
//   ASSERT_TRUE(ui.Scroll("BarList", {0, 300}));
//   ASSERT_TRUE(ui.ScrollUntilShown("BarList", "BarRow_3", {0, 200}));
//
// A name is an object's name or a path of names "A/B/C": C whose parent is B, whose parent is A
// (A need not be a root). The name must pick one active object; two or more fail as ambiguous.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace solvane::testing {

class WidgetDriver {
public:
    // `frame` steps the game one frame; none: engine::Runtime::Step(1/60 s).
    explicit WidgetDriver(std::function<void()> frame = {});

    // Every active object the name picks.
    std::vector<engine::GameObject*> FindAll(std::string_view name) const;
    // The one active object the name picks, or none (also when it picks several).
    engine::GameObject* Find(std::string_view name) const;
    // The path of names from the root down to the object.
    static std::string PathOf(const engine::GameObject* go);
    // The screen point at the centre of the object's rectangle, or none without one.
    static std::optional<engine::Vector2> ScreenCentre(const engine::GameObject* go);

    // Taps the named object: a finger down, then up, each in its own frame. Fails, without
    // touching anything, when the name picks no single active object, the object has no
    // rectangle, or another object takes the touch at its centre; fails after the tap when
    // the button it reached was not interactable.
    ::testing::AssertionResult Tap(std::string_view name);
    // Drags inside the named scroll view (or any named object) from its centre by `delta`
    // screen pixels in `steps` moves, a frame each, and lifts the finger.
    ::testing::AssertionResult Scroll(std::string_view name, engine::Vector2 delta, int steps = 6);
    // Scrolls the named view by `delta` until the named item is active and its centre lies
    // inside the view, at most `maxDrags` times.
    ::testing::AssertionResult ScrollUntilShown(std::string_view view, std::string_view item,
                                                engine::Vector2 delta, int maxDrags = 20);
    // Steps frames (a wait between presses).
    void Frames(int count);

private:
    ::testing::AssertionResult Pick(std::string_view name, engine::GameObject*& out) const;
    ::testing::AssertionResult Reachable(engine::GameObject* go, engine::Vector2& at) const;

    std::function<void()> frame_;
};

}  // namespace solvane::testing
