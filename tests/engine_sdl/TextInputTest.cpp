// Texts drawn with the real fonts (Japanese, Korean and Latin; rich-text colours; the glyph
// cache), and SDL touches, typed text and IME composition reaching the engine's input.
#include "SdlFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine_sdl/SdlInput.h"
#include "engine_sdl/TextRenderer.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::Vector2;

// Puts texts on a canvas, draws a frame and judges them by counting matching pixels in the text's
// rectangle, so the tests need no reference picture. Count relies on Pixels() having run first,
// because At() uses the width and height stored there.
class TextTest : public SdlTest {
protected:
    engine::Text* MakeText(engine::Canvas* canvas, const std::string& s, Vector2 centre,
                           Vector2 size = {600, 80}) {
        auto* go = engine::GameObject::Create("text", canvas->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        // With both anchors at the canvas's lower left, the anchored position is a screen pixel:
        // {360, 640} is the middle of a 720 x 1280 window.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        auto* t = go->AddComponent<engine::Text>();
        t->SetFontSize(40);
        t->SetColor(Color::white());
        t->SetAlignment(engine::TextAnchor::MiddleCenter);
        t->SetText(s);
        return t;
    }
    // Pixels inside a rectangle (screen pixels) matching a test.
    template <class F>
    int Count(const std::vector<std::uint32_t>& px, engine::Rect r, F test) const {
        int n = 0;
        // The upper edges are left out: a 600 x 80 text centred on {360, 640} is probed over x 60
        // to 659 and y 600 to 679. At() does not check its range, so the rectangle has to lie on
        // the screen.
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
                if (test(At(px, x, y))) ++n;
        return n;
    }
    // High in all three channels, so the dim edge pixels of a glyph and coloured text do not
    // count.
    static bool Lit(const Rgba& p) { return p.r > 200 && p.g > 200 && p.b > 200; }
};

TEST_F(TextTest, JapaneseKoreanAndLatinAllRender) {
    auto* canvas = MakeCanvas();
    const char* lines[] = {"日本語のテキスト", "한국어 텍스트", "Latin text"};
    std::vector<engine::Text*> texts;
    // Centres at y 1000, 800 and 600 with boxes 80 pixels high keep the rectangles apart, so each
    // count belongs to one script.
    for (int i = 0; i < 3; ++i)
        texts.push_back(MakeText(canvas, lines[i], {360, 1000.0f - 200 * static_cast<float>(i)}));
    Frame();
    const auto px = Pixels();
    for (int i = 0; i < 3; ++i) {
        const engine::Rect r =
            texts[static_cast<std::size_t>(i)]->GetComponent<engine::RectTransform>()->worldRect();
        EXPECT_GT(Count(px, r, Lit), 300) << lines[i];
    }
    EXPECT_GE(window.text().faceCount(), 2);
}

TEST_F(TextTest, RealMetricsWhileTheWindowIsOpen) {
    const auto& m = engine::Font::metrics();
    const auto& font = *engine::Font::Default();
    // Proportional Latin, full-width kana.
    EXPECT_LT(m.Advance(font, U'i', 40, false), m.Advance(font, U'W', 40, false));
    EXPECT_NEAR(m.Advance(font, U'あ', 40, false), 40, 2);
    // m was fetched for the open window, so the checks below ask metrics() again. TearDown calls
    // Close() a second time on this window.
    window.Close();
    // Headless metrics again once it closes.
    EXPECT_FLOAT_EQ(engine::Font::metrics().Advance(font, U'i', 40, false), 20);
    // Narrow and wide letters alike advance half the size of 40 here, unlike the proportional
    // values above.
    EXPECT_FLOAT_EQ(engine::Font::metrics().Advance(font, U'W', 40, false), 20);
}

TEST_F(TextTest, RichTextColourRunsAreDrawnInTheirColour) {
    auto* canvas = MakeCanvas();
    auto* t = MakeText(canvas, "<color=#ff0000>RED</color> <b>white</b>", {360, 640});
    Frame();
    const auto px = Pixels();
    const engine::Rect r = t->GetComponent<engine::RectTransform>()->worldRect();
    // This check needs green below 60 and Lit needs it above 200, so no pixel counts for both
    // runs.
    EXPECT_GT(Count(px, r, [](const Rgba& p) { return p.r > 200 && p.g < 60 && p.b < 60; }), 100);
    EXPECT_GT(Count(px, r, Lit), 100);
}

TEST_F(TextTest, UnchangedTextRendersNoNewGlyphInLaterFrames) {
    auto* canvas = MakeCanvas();
    auto* t = MakeText(canvas, "スコア 12345", {360, 640});
    Frame();
    const auto first = window.text().glyphsRendered();
    // Without this the equal counts below would also hold for a text that never rendered.
    EXPECT_GT(first, 0);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(window.text().glyphsRendered(), first);
    // A changed text renders only the characters not seen before at that size.
    t->SetText("スコア 54321");
    Frame();
    EXPECT_EQ(window.text().glyphsRendered(), first);
    // Only the 7 is new: スコア, the space and the digits 5, 4, 3 and 2 were drawn before, hence
    // first + 1.
    t->SetText("スコア 54327");
    Frame();
    EXPECT_EQ(window.text().glyphsRendered(), first + 1);
}

class InputTest : public SdlTest {
protected:
    // x and y are fractions of the window counted from the top left, unlike PushMouseButton, which
    // takes pixels from the bottom left.
    void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(window.sdlWindow());
        Push(e);
    }
};

TEST_F(InputTest, TouchesGetSmallFingerIdsAndScreenPositions) {
    PushFinger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 4242, 0.75f, 0.5f);
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
    EXPECT_EQ(a.fingerId, 0);
    EXPECT_EQ(b.fingerId, 1);
    EXPECT_EQ(a.phase, engine::TouchPhase::Began);
    // Normalised window points, y flipped: the origin is the bottom left.
    EXPECT_NEAR(a.position.x, 180, 1);
    // (1 - 0.25) * 1280 = 960, and x above is 0.25 * 720 = 180.
    EXPECT_NEAR(a.position.y, 960, 1);
    EXPECT_NEAR(b.position.x, 540, 1);
    EXPECT_NEAR(b.position.y, 640, 1);

    // The first finger lifts; a new finger takes the free id 0, the other keeps 1.
    PushFinger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    // The first frame delivers the lift and the second passes without events, so id 0 is free
    // before finger 7 arrives.
    Frame();
    Frame();
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    PushFinger(SDL_FINGERMOTION, 4242, 0.8f, 0.5f);
    Frame();
    ASSERT_EQ(engine::Input::touchCount(), 2);
    // Told apart by id and not by index, because finger 7 has the lower id but came down later.
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.fingerId == 0)
            EXPECT_EQ(t.phase, engine::TouchPhase::Began);
        else
            EXPECT_EQ(t.phase, engine::TouchPhase::Moved);
    }
    // Motion of a finger never seen down is ignored.
    PushFinger(SDL_FINGERMOTION, 31337, 0.1f, 0.1f);
    Frame();
    EXPECT_EQ(window.input().activeFingers(), 2);
}

TEST_F(InputTest, FocusedFieldGetsTypedTextEditingKeysAndComposition) {
    engine::GameObject::Create("events")->AddComponent<engine::EventSystem>();
    auto* canvas = MakeCanvas();
    auto* field = MakeImage(canvas, {300, 60}, {360, 640}, Color::white())
                      ->gameObject()
                      ->AddComponent<engine::InputField>();
    Frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
    field->ActivateInputField();
    Frame();
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    SDL_strlcpy(e.edit.text, "にほ", sizeof(e.edit.text));
    Push(e);
    Frame();
    EXPECT_EQ(window.input().compositionText(), "にほ");
    // The engine's input carries it to the focused field, which shows it outside its text.
    EXPECT_EQ(engine::Input::compositionString(), "にほ");
    EXPECT_EQ(field->compositionString(), "にほ");
    EXPECT_EQ(field->text(), "");

    // SDL_Event is a union, so the bytes of the editing event are cleared before the next kind is
    // filled in.
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "日本", sizeof(e.text.text));
    Push(e);
    Frame();
    EXPECT_EQ(window.input().compositionText(), "");
    EXPECT_EQ(engine::Input::compositionString(), "");
    EXPECT_EQ(field->compositionString(), "");
    EXPECT_EQ(field->text(), "日本");
    // 日本 is six bytes of UTF-8; one Backspace has to take the last character's three together,
    // leaving 日.
    PushKey(SDLK_BACKSPACE, true);
    PushKey(SDLK_BACKSPACE, false);
    Frame();
    EXPECT_EQ(field->text(), "日");

    // Without a focused field the system's text input stops and Backspace is only a key.
    field->DeactivateInputField();
    Frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
    for (int i = 0; i < 2; ++i) Frame();
    PushKey(SDLK_BACKSPACE, true);
    Frame();
    EXPECT_EQ(engine::Input::inputString(), "");
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Backspace));
    EXPECT_EQ(field->text(), "日");
}

TEST_F(InputTest, EditingKeysTypeOnlyWhileTextInputRuns) {
    // Return and Backspace arrive as keys; they become "\n" and "\b" only for a focused field.
    struct Case {
        SDL_Keycode key;
        const char* typed;
    };
    for (const Case c : {Case{SDLK_RETURN, "\n"}, Case{SDLK_BACKSPACE, "\b"}}) {
        // Text input is switched by hand and the event goes straight to Handle and BeginFrame: no
        // field has focus here, so the test must not depend on what a whole Frame() does with text
        // input.
        SDL_StartTextInput();
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = c.key;
        window.input().Handle(down, window.sdlRenderer());
        engine::Input::BeginFrame();
        EXPECT_EQ(engine::Input::inputString(), c.typed);
        SDL_StopTextInput();
        window.input().Handle(down, window.sdlRenderer());
        engine::Input::BeginFrame();
        EXPECT_EQ(engine::Input::inputString(), "");
        // The key is never released, so the state is cleared before the next case.
        engine::Input::Reset();
    }
}

}  // namespace
}  // namespace sdltest
