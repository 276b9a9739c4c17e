/*
 * Drives toggles, sliders, scroll views, input fields and dropdowns through injected touches and
 * text as well as direct setter calls, and checks their values, events and looks. Listeners append
 * to local vectors, which are cleared where a later check should see only newer events. Injected
 * input takes effect when a frame runs, so a Frame follows it before the result is read, while
 * many setters are checked with no frame between. The elastic scroll test has no event system and
 * steps its scroll view by hand. Touch points follow from the rectangles, most of which are placed
 * from the canvas's lower left corner.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using engine::Vector2;

namespace {

using uitest::UiTest;

// Choosing a toggle in a group first turns the old one off and then reports the new one, which is
// why the expected log reads "0-" before "1+".
TEST_F(UiTest, TogglesInAGroupKeepOneOn) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<engine::ToggleGroup>();
    engine::Toggle* t[3];
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // The toggles are 100 wide and start every 120, so they cover x 0 to 100, 120 to 220 and
        // 240 to 340. The taps at (150, 50) hit the second.
        engine::Image* img = MakeImage("t" + std::to_string(i), canvas, {100, 100}, {0, 0},
                                       {static_cast<float>(i) * 120.0f, 0});
        t[i] = img->gameObject()->AddComponent<engine::Toggle>();
        t[i]->SetGroup(group);
        t[i]->onValueChanged().AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    t[0]->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0+"}));
    heard.clear();
    Tap({150, 50});  // the second one
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
    heard.clear();
    Tap({150, 50});  // again: the last one on stays on (and says so)
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"1+"}));
    heard.clear();
    // The same tap that left the toggle on a moment ago can now turn it off, so the group may end
    // with none on.
    group->SetAllowSwitchOff(true);
    Tap({150, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    // Set silently, so the log checked two lines below still holds nothing but the "1-" of the
    // tap.
    t[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), t[2]);
    EXPECT_EQ(heard, (std::vector<std::string>{"1-"}));

    // The checkmark shows the state.
    engine::Image* mark = MakeImage("mark", t[2], {10, 10});
    // The mark takes on the toggle's state as soon as it is attached: the toggle is on, so the
    // alpha is 1 with no frame run.
    t[2]->SetGraphic(mark);
    EXPECT_FLOAT_EQ(mark->tintColor().a, 1);
    // The mark is hidden within the call too, with no fade to wait for.
    t[2]->SetIsOn(false);
    EXPECT_FLOAT_EQ(mark->tintColor().a, 0);
}

TEST_F(UiTest, SliderValueClampsRoundsAndFollowsTheFinger) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* track =
        MakeImage("slider", canvas, {200, 20}, {0, 0}, {100, 100});  // x 100..300
    // On this track a finger at x gives (x - 100) / 200 of the range, so with limits 0 and 10 the
    // value is (x - 100) / 20.
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    engine::RectTransform* fill = MakeRect("fill", track, {0, 0});
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> heard;
    slider->onValueChanged().AddListener([&](float v) { heard.push_back(v); });

    // The listener is given the clamped 10, not the 12 that was asked for.
    slider->SetValue(12);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // The fill's right anchor follows the normalized value even when no event is sent: 2.5 of 10
    // puts it at 0.25.
    slider->SetValueWithoutNotify(2.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    // Turning whole numbers on rounds the value already held and reports it. The log therefore has
    // 10 and 2, while the silent 2.5 is missing.
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 2);  // 2.5 to even
    EXPECT_EQ(heard, (std::vector<float>{10, 2}));

    heard.clear();
    engine::Input::InjectTouch(1, {150, 110},
                               engine::TouchPhase::Began);  // a quarter along: 2.5, rounds to 2
    Frame();
    // The press gives 2, the value the slider already has, so there is no change to report.
    EXPECT_TRUE(heard.empty());
    // (250 - 100) / 20 is 7.5, which rounds to the even 8. Lifting the finger at the same point
    // adds no second event.
    engine::Input::InjectTouch(1, {250, 110}, engine::TouchPhase::Moved);
    Frame();
    engine::Input::InjectTouch(1, {250, 110}, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(heard, (std::vector<float>{8}));
    EXPECT_FLOAT_EQ(slider->value(), 8);
}

// The view is 300 high and the content 1000, so the content's y runs from 0 at the top to 700 at
// the bottom, while the normalized position runs the other way, from 1 to 0.
TEST_F(UiTest, ScrollViewDragsClampsAndScrollsTo) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* view = MakeImage("view", canvas, {200, 300}, {0, 0}, {0, 0});  // the viewport
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = MakeRect("content", view, {200, 1000}, {0.5f, 1});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // With inertia the content could glide on after the finger lifts, and the exact offsets below
    // would not hold.
    scroll->SetInertia(false);
    Frame();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top

    // A button inside the content loses its click to the drag.
    engine::Image* row = MakeImage("row", content, {200, 100}, {0.5f, 1});
    auto* button = row->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    // The row fills y 200 to 300 at the top of the view, so this press lands on its button.
    engine::Input::InjectTouch(1, {100, 250}, engine::TouchPhase::Began);
    Frame();
    // The first move, from 250 to 270, only starts the drag. The remaining 80, from 270 to 350, is
    // what the content travels.
    for (float y : {270.0f, 300.0f, 350.0f}) {
        engine::Input::InjectTouch(1, {100, y}, engine::TouchPhase::Moved);
        Frame();
    }
    engine::Input::InjectTouch(1, {100, 350}, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(clicks, 0);
    // The drag began at 270, once the finger had moved past the threshold.
    EXPECT_NEAR(content->anchoredPosition().y, 80, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 80.0f / 700.0f, 1e-4f);

    // Dragging far past the end stops at the bottom.
    engine::Input::InjectTouch(2, {100, 10}, engine::TouchPhase::Began);
    Frame();
    // Again the first move starts the drag. The second asks for 1170 on top of the 80 already
    // scrolled, far more than the 700 there is.
    for (float y : {30.0f, 1200.0f}) {
        engine::Input::InjectTouch(2, {100, y}, engine::TouchPhase::Moved);
        Frame();
    }
    engine::Input::InjectTouch(2, {100, 1200}, engine::TouchPhase::Ended);
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);

    std::vector<Vector2> heard;
    // Added only now, so the drags above leave nothing in this log.
    scroll->onValueChanged().AddListener([&](Vector2 v) { heard.push_back(v); });
    // The content moves within the call. The event is looked for only after a frame, and by its
    // last value, so the test does not depend on how many are sent.
    scroll->SetVerticalNormalizedPosition(1);  // back to the top
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    Frame();
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 1, 1e-4f);
}

// No event system is made because no touch is involved: the test places the content or sets a
// velocity, then advances the scroll view itself. The movement type and inertia are left at their
// defaults.
TEST_F(UiTest, ElasticScrollViewSpringsBackAndInertiaSlowsDown) {
    auto* canvas = MakeCanvas("Canvas");
    engine::RectTransform* view = MakeRect("view", canvas, {200, 300}, {0, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = MakeRect("content", view, {200, 1000}, {0.5f, 1});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    content->SetAnchoredPosition({0, -80});  // pulled down past the top
    // Sixty steps make one second, within which the gap of 80 has to close to less than half a
    // unit.
    for (int i = 0; i < 60; ++i) scroll->Step(1.0f / 60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    // At 1000 a second the two steps of 0.1 cover at most about 200 of the 700 available, so the
    // end of the content does not take part in the slowdown.
    scroll->SetVelocity({0, 1000});
    float last = content->anchoredPosition().y;
    scroll->Step(0.1f);
    const float first = content->anchoredPosition().y - last;
    last = content->anchoredPosition().y;
    // Both steps last equally long, so a shorter distance means a lower speed.
    scroll->Step(0.1f);
    const float second = content->anchoredPosition().y - last;
    EXPECT_GT(first, 0);
    EXPECT_LT(second, first);
}

TEST_F(UiTest, InputFieldValidatesTypingAndEndsTheEdit) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* box = MakeImage("field", canvas, {300, 60}, {0, 0}, {0, 0});
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    auto* label = MakeRect("label", box, {300, 60})->gameObject()->AddComponent<engine::Text>();
    field->SetTextComponent(label);
    std::vector<std::string> changed, ended;
    field->onValueChanged().AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });

    struct Case {
        engine::InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    // A limit of 0 cuts nothing. Limits count characters, not bytes, as the three Japanese ones
    // kept are nine bytes in UTF-8. They apply to what passes the filter: "12a345" loses its
    // letter first and then keeps four digits, where cutting first would leave "123". The number
    // types keep only a leading minus and the first point, and an address keeps its first "@".
    const Case cases[] = {
        {engine::InputField::ContentType::Standard, 0, "héllo\nworld", "hélloworld"},
        {engine::InputField::ContentType::Standard, 3, "日本語です", "日本語"},
        {engine::InputField::ContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
        {engine::InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
        {engine::InputField::ContentType::Alphanumeric, 0, "ab_c 9!", "abc9"},
        {engine::InputField::ContentType::EmailAddress, 0, "a@b@c d", "a@bcd"},
        {engine::InputField::ContentType::Pin, 4, "12a345", "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        EXPECT_EQ(field->Validate(c.typed), c.kept);
    }
    field->SetContentType(engine::InputField::ContentType::Standard);
    field->SetCharacterLimit(5);
    changed.clear();
    // The label shows the new text at once although no change is reported.
    field->SetTextWithoutNotify("abc");
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(label->text(), "abc");

    Tap({100, 30});
    EXPECT_TRUE(field->isFocused());
    // The text goes in after "abc", so the limit of 5 leaves room for only two of the five
    // letters.
    engine::Input::InjectText("defgh");
    Frame();
    EXPECT_EQ(field->text(), "abcde");  // cut at the limit
    // Two backspaces leave "abc", then X is added and the line break ends the edit. All of it
    // falls in one frame, so listeners hear one change with the final text and none of the steps
    // between.
    engine::Input::InjectText("\b\bX\n");
    Frame();
    EXPECT_EQ(field->text(), "abcX");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changed, (std::vector<std::string>{"abcde", "abcX"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"abcX"}));

    // Tapping elsewhere ends an edit too.
    Tap({100, 30});
    // This point lies outside the 300 by 60 box. The end is reported although nothing was typed
    // during this edit.
    Tap({600, 600});
    EXPECT_EQ(ended.size(), 2u);

    // Changing the type redraws the label without any typing: the four characters of "abcX" become
    // four stars.
    field->SetContentType(engine::InputField::ContentType::Password);
    EXPECT_EQ(label->text(), "****");
}

TEST_F(UiTest, InputFieldShowsTheCompositionUnderlinedOutsideItsText) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    engine::Image* box = MakeImage("field", canvas, {400, 60}, {0, 0}, {0, 0});
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    auto* label = MakeRect("label", box, {400, 60})->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(40);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    field->SetTextComponent(label);
    auto* placeholder = MakeImage("placeholder", box, {10, 10});
    field->SetPlaceholder(placeholder);
    std::vector<std::string> changed;
    field->onValueChanged().AddListener([&](const std::string& s) { changed.push_back(s); });

    // Composing before the field has the focus shows nothing.
    engine::Input::InjectComposition("x");
    // The composition is injected without focus and taken back before the field is activated, so
    // it cannot leak into the edit that follows.
    Frame();
    EXPECT_EQ(field->compositionString(), "");
    engine::Input::InjectComposition("");

    field->SetTextWithoutNotify("ab");
    // Gives the field the focus without a tap, so the composition injected next has somewhere to
    // go.
    field->ActivateInputField();
    engine::Input::InjectComposition("なまえ");
    Frame();
    // The field's own text holds committed characters only. The label shows that text with the
    // composition appended, and no change is reported until something is committed.
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->compositionString(), "なまえ");
    EXPECT_EQ(label->text(), "abなまえ");
    EXPECT_TRUE(changed.empty());
    engine::Graphic* line = field->compositionUnderline();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->gameObject()->activeSelf());
    // Under the three composed glyphs only, below their baseline box.
    const auto& glyphs = label->layout().glyphs;
    // Glyphs 0 and 1 are "ab"; 2 to 4 are the composed characters, which the line has to span from
    // the left of the first to the right of the last.
    ASSERT_EQ(glyphs.size(), 5u);
    const engine::Rect r = line->GetComponent<engine::RectTransform>()->worldRect();
    const engine::Rect labelRect = label->GetComponent<engine::RectTransform>()->worldRect();
    // Glyph boxes are relative to the label's own origin, while the line's rectangle is in world
    // space. The label's world corner minus its local corner gives the offset: (0, 0) - (-200,
    // -30) = (200, 30) for this centred label.
    const engine::Vector2 origin =
        labelRect.position() - label->GetComponent<engine::RectTransform>()->rect().position();
    EXPECT_NEAR(r.xMin(), origin.x + glyphs[2].box.xMin(), 0.01f);
    EXPECT_NEAR(r.xMax(), origin.x + glyphs[4].box.xMax(), 0.01f);
    // With y growing upwards, the line's top may not rise above the bottom of the glyph box. The
    // 0.01 allows for float rounding.
    EXPECT_LE(r.yMax(), origin.y + glyphs[2].box.yMin() + 0.01f);

    // The input method commits something else than it showed: only the committed text stays.
    engine::Input::InjectComposition("");
    engine::Input::InjectText("名前");
    Frame();
    EXPECT_EQ(field->text(), "ab名前");
    EXPECT_EQ(field->compositionString(), "");
    EXPECT_EQ(label->text(), "ab名前");
    // The line's object is kept and only switched off, so the pointer taken earlier can still be
    // used here.
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_EQ(changed, (std::vector<std::string>{"ab名前"}));

    // A composition left when the edit ends goes with it; the placeholder waits for both.
    field->SetTextWithoutNotify("");
    engine::Input::InjectComposition("か");
    Frame();
    // The text is empty, but the open composition alone is enough to hide the placeholder.
    EXPECT_FALSE(placeholder->enabled());
    // Ending the edit discards the composition within the call. With no text and no composition
    // left, the placeholder returns without a frame.
    field->DeactivateInputField();
    EXPECT_EQ(label->text(), "");
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_FALSE(line->gameObject()->activeSelf());
}

TEST_F(UiTest, DropdownChoosesByTapAndFromCode) {
    MakeEventSystem();
    auto* canvas = MakeCanvas("Canvas");
    // The control covers x 100 to 400 and y 600 to 660, so the taps at (250, 630) hit its middle.
    engine::Image* box = MakeImage("drop", canvas, {300, 60}, {0, 0}, {100, 600});
    auto* drop = box->gameObject()->AddComponent<engine::Dropdown>();
    auto* caption = MakeRect("caption", box, {300, 60})->gameObject()->AddComponent<engine::Text>();
    drop->SetCaptionText(caption);
    drop->SetItemHeight(50);
    std::vector<int> heard;
    drop->onValueChanged().AddListener([&](int v) { heard.push_back(v); });

    drop->AddOptions({"ja", "en", "ko"});
    // The first option is shown as soon as there is one, without any choice being made.
    EXPECT_EQ(caption->text(), "ja");
    struct Case {
        int set;
        bool notify;
        int value;
        std::vector<int> heard;
    };
    // The rows share one dropdown and build on each other, so their order matters: the third is
    // silent only because the second has already set 1.
    const Case cases[] = {
        {2, false, 2, {}},   // silent
        {1, true, 1, {1}},   // a change is heard
        {1, true, 1, {}},    // the same value is not
        {9, true, 2, {2}},   // clamped to the list
        {-3, false, 0, {}},  // clamped, silent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        heard.clear();
        c.notify ? drop->SetValue(c.set) : drop->SetValueWithoutNotify(c.set);
        EXPECT_EQ(drop->value(), c.value);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(caption->text(), drop->options()[static_cast<std::size_t>(c.value)]);
    }

    // Emptied and filled again, it keeps its choice.
    drop->SetValueWithoutNotify(1);
    // Clearing empties the caption but not the remembered index, so the refilled list shows its
    // second entry, as a change of language would need.
    drop->ClearOptions();
    EXPECT_EQ(caption->text(), "");
    drop->AddOptions({"Japanese", "English", "Korean"});
    EXPECT_EQ(drop->value(), 1);
    EXPECT_EQ(caption->text(), "English");

    // A tap opens the list under the control; a row's tap chooses and closes it.
    heard.clear();
    Tap({250, 630});
    ASSERT_TRUE(drop->IsExpanded());
    // The list hangs from the control's lower edge at y 600 with rows 50 high. Two rows down and
    // half a row further is 600 - 100 - 25 = 475, the middle of the third.
    Tap({250, 600 - 2 * 50 - 25});  // the third row
    EXPECT_FALSE(drop->IsExpanded());
    EXPECT_EQ(drop->value(), 2);
    EXPECT_EQ(heard, (std::vector<int>{2}));
    // A tap beside the open list only closes it.
    Tap({250, 630});
    ASSERT_TRUE(drop->IsExpanded());
    Tap({650, 100});
    EXPECT_FALSE(drop->IsExpanded());
    // The log was not cleared after the choice above, so the single 2 shows that closing the list
    // this way reports nothing.
    EXPECT_EQ(heard, (std::vector<int>{2}));
}

}  // namespace
