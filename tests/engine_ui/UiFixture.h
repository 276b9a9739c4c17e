#pragma once
// A clean engine, screen, input and tween state per test, and helpers that build UI objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiTest : public ::testing::Test {
public:
    // Every test starts from a clean engine (tests/common/ProcessState.h); Clean gives a table
    // test's next case the same start.
    static void Clean() {
        engine::Runtime::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Tweens::Reset();
    }

    static engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }
    // A child with a rectangle of the given size, anchored and pivoted at `anchor`.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Component* parent,
                                           engine::Vector2 size,
                                           engine::Vector2 anchor = {0.5f, 0.5f},
                                           engine::Vector2 position = {}) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin(anchor);
        rt->SetAnchorMax(anchor);
        rt->SetPivot(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    static engine::Image* MakeImage(const std::string& name, engine::Component* parent,
                                    engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f},
                                    engine::Vector2 position = {}) {
        return MakeRect(name, parent, size, anchor, position)
            ->gameObject()
            ->AddComponent<engine::Image>();
    }
    // A full-screen image on its own canvas.
    static engine::Image* FullScreenImage(engine::Canvas* canvas) {
        auto* rt = MakeRect(canvas->name() + "/image", canvas, {0, 0});
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        return rt->gameObject()->AddComponent<engine::Image>();
    }
    static engine::EventSystem* MakeEventSystem() {
        return engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    static void Frame(float dt = 1.0f / 60.0f) { engine::Runtime::Step(dt); }
    // A finger pressed and lifted at points, each in its own frame.
    static void Tap(engine::Vector2 down, engine::Vector2 up, int finger = 1) {
        engine::Input::InjectTouch(finger, down, engine::TouchPhase::Began);
        Frame();
        if (up != down) {
            engine::Input::InjectTouch(finger, up, engine::TouchPhase::Moved);
            Frame();
        }
        engine::Input::InjectTouch(finger, up, engine::TouchPhase::Ended);
        Frame();
    }
    static void Tap(engine::Vector2 at) { Tap(at, at); }
};

}  // namespace uitest
