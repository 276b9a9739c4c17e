// The one frame loop over its front ends: what a run does frame by frame, which front end a
// program gets when the window cannot be had, and the window back end's own front end.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/FrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine_sdl/WindowFrontEnd.h"

namespace {

// Records what the loop asks of it.
class RecordingFrontEnd final : public engine::IFrontEnd {
public:
    // True here, so a test can tell this front end from the headless one, whose answer is false.
    bool hasWindow() const override { return true; }
    void PumpEvents() override { ++pumps; }
    float NextFrameTime() override { return 0.02f; }
    bool Present(const std::filesystem::path* screenshot, std::string& error) override {
        // Recorded before the failure check, so failed frames count too. A frame without a
        // screenshot is kept as an empty string: the size of shots is the number of frames
        // presented and its contents show which of them were shot.
        shots.push_back(screenshot ? screenshot->string() : std::string());
        if (failPresent) error = "the frame cannot be shown";
        return !failPresent;
    }
    std::string ScreenshotInfo() const override { return "1x1 (test renderer)"; }
    void WaitForNextFrame() override { ++waits; }
    void Close() override { ++closes; }

    int pumps = 0, waits = 0, closes = 0;
    bool failPresent = false;
    std::vector<std::string> shots;
};

class QuitOnFrame : public engine::Behaviour {
public:
    int frame = 0, at = 2;

protected:
    void Update() override {
        // The counter goes up before the comparison, so with at = 2 the first Update leaves frame
        // at 1 and the second one quits. The equality asks only once, even if more updates follow.
        if (++frame == at) engine::Application::Quit();
    }
};

class FrontEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Set before any test opens a window, because SDL reads the driver names when it
        // initialises. The offscreen and dummy drivers need neither a display nor a sound device,
        // and the final 1 replaces values already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(FrontEndTest, LoopStepsEachFrameAndShootsOnlyTheLast) {
    RecordingFrontEnd fe;
    // The recorder only notes the path, so no last.png is written to disk.
    const auto result = engine::RunFrames(fe, {3, "last.png"});
    EXPECT_EQ(result.ran, 3);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(fe.shots, (std::vector<std::string>{"", "", "last.png"}));
    EXPECT_EQ(fe.pumps, 3);
    // The loop waits after the last frame as well: three waits for three frames, not two.
    EXPECT_EQ(fe.waits, 3);
    // RunFrames closes the front end itself, so its callers need not.
    EXPECT_EQ(fe.closes, 1);
}

TEST_F(FrontEndTest, QuitEndsTheLoopAndAFailedFrameIsReportedButNotFatal) {
    // Created before the loop starts, so its first Update falls in the first frame and the quit in
    // the second.
    auto* quitter = engine::GameObject::Create("quitter")->AddComponent<QuitOnFrame>();
    RecordingFrontEnd fe;
    fe.failPresent = true;
    // A count of -1 sets no limit, which leaves Quit as the only way out; the empty path asks for
    // no screenshot.
    const auto result = engine::RunFrames(fe, {-1, {}});
    EXPECT_EQ(result.ran, 2);
    EXPECT_FALSE(result.ok);
    // The frame in which Quit was called is still presented, and the failure of the first frame
    // did not stop the second.
    EXPECT_EQ(fe.shots.size(), 2u);
    EXPECT_EQ(fe.closes, 1);
    (void)quitter;
}

// What a program gets for each answer of the window back end.
TEST_F(FrontEndTest, WithoutTheWindowPlayRunsHeadlessAndAScreenshotStops) {
    struct Case {
        const char* name;
        engine::WindowOpener opener;
        bool screenshot;
        bool expectFrontEnd;
        bool expectWindow;
        const char* notice;
    };
    // Both failing openers leave frontEnd null; the noDisplay flag is what separates a missing
    // display from a window that broke for another reason, and it changes the message expected
    // below.
    static const engine::WindowOpener noDisplay = [](const engine::FrontEndOptions&,
                                                     engine::WindowOpening& out) {
        out.noDisplay = true;
        out.reason = "no display";
    };
    static const engine::WindowOpener broken = [](const engine::FrontEndOptions&,
                                                  engine::WindowOpening& out) {
        out.reason = "the window cannot be opened: test";
    };
    static const engine::WindowOpener works = [](const engine::FrontEndOptions&,
                                                 engine::WindowOpening& out) {
        out.frontEnd = std::make_unique<RecordingFrontEnd>();
        // A notice can come with a working front end: it is printed, but the window is kept.
        out.notice = "no audio device (test): the game is silent";
    };
    const Case cases[] = {
        {"no display, play", noDisplay, false, true, false,
         "no display (no display): running headless"},
        {"no display, screenshot", noDisplay, true, false, false, "no display for the screenshot"},
        {"broken, play", broken, false, true, false, "running headless"},
        {"broken, screenshot", broken, true, false, false, "cannot be opened: test"},
        {"window", works, false, true, true, "the game is silent"},
        {"window, screenshot", works, true, true, true, "the game is silent"},
    };
    for (const Case& c : cases) {
        engine::FrontEndOptions options;
        options.screenshot = c.screenshot;
        // The capture wraps the opening alone and is collected before the checks, since gtest
        // allows one stderr capture at a time and the next row starts another.
        testing::internal::CaptureStderr();
        auto fe = engine::OpenFrontEnd(false, options, c.opener);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fe != nullptr, c.expectFrontEnd) << c.name;
        // Where no front end is expected there is nothing to ask, so expectWindow has no effect in
        // those rows.
        if (fe) {
            EXPECT_EQ(fe->hasWindow(), c.expectWindow) << c.name;
        }
        EXPECT_NE(err.find(c.notice), std::string::npos) << c.name << ": " << err;
    }
    // Asked for headless, the back end is not even asked.
    auto fe = engine::OpenFrontEnd(true, {}, broken);
    ASSERT_NE(fe, nullptr);
    EXPECT_FALSE(fe->hasWindow());
}

TEST_F(FrontEndTest, WindowFrontEndWritesTheLastFrameOfAScreenshotRun) {
    engine::FrontEndOptions options;
    options.screenshot = true;
    engine::WindowOpening opening;
    engine::sdl::OpenWindowFrontEnd(options, opening);
    ASSERT_NE(opening.frontEnd, nullptr) << opening.reason;
    // Exact float equality holds because the step is the constant itself, not a measured time.
    EXPECT_TRUE(opening.frontEnd->hasWindow());
    // A screenshot run steps the same time each frame, whatever the machine's speed.
    EXPECT_EQ(opening.frontEnd->NextFrameTime(), engine::kFixedFrameStep);
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("solvane-front-end-" + std::to_string(::getpid()) + ".png");
    testing::internal::CaptureStdout();
    const auto result = engine::RunFrames(*opening.frontEnd, {2, file});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.ran, 2);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(out.find("720x1280 (software renderer)"), std::string::npos) << out;
    std::filesystem::remove(file);
}

TEST_F(FrontEndTest, TheOpenWindowIsCapturedOnDemandAtMost720High) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("solvane-capture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    // Before any window: none to capture, and the reason says so.
    EXPECT_FALSE(engine::ScreenCapture::Available());
    EXPECT_FALSE(engine::ScreenCapture::Capture(folder / "none.png", 720, error));
    EXPECT_EQ(error, "no window: a headless run takes no screenshot");
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
    {
        engine::FrontEndOptions options;
        options.screenshot = true;
        engine::WindowOpening opening;
        engine::sdl::OpenWindowFrontEnd(options, opening);
        ASSERT_NE(opening.frontEnd, nullptr) << opening.reason;
        // A red panel over the left half of the screen.
        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        auto* panel = engine::GameObject::Create("Panel", canvasObject->transform());
        auto* rect = panel->AddComponent<engine::RectTransform>();
        // Anchors from 0 to 0.5 across and 0 to 1 up, with no extra size, give a panel 360 pixels
        // wide and 1280 high in the 720x1280 window.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetSizeDelta({0, 0});
        panel->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
        engine::Runtime::Step(engine::kFixedFrameStep);
        ASSERT_TRUE(engine::ScreenCapture::Available());
        // Asked between frames, nothing shown: the window's 720x1280 scaled to 405x720.
        ASSERT_TRUE(engine::ScreenCapture::Capture(folder / "small.png", 720, error)) << error;
        // The limit only shrinks: 2000 is above the window's 1280, so the picture keeps its full
        // size. A limit of 64 gives a width of 720 * 64 / 1280 = 36.
        ASSERT_TRUE(engine::ScreenCapture::Capture(folder / "whole.png", 2000, error)) << error;
        ASSERT_TRUE(engine::ScreenCapture::Capture(folder / "tiny.png", 64, error)) << error;
        const struct {
            const char* file;
            int width, height;
        } cases[] = {{"small.png", 405, 720}, {"whole.png", 720, 1280}, {"tiny.png", 36, 64}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            SDL_Surface* loaded = IMG_Load((folder / c.file).string().c_str());
            ASSERT_NE(loaded, nullptr) << IMG_GetError();
            // The loaded file may have another pixel layout. RGBA32 puts red, green, blue and
            // alpha in that byte order on every machine, which the reader below depends on.
            SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->w, c.width);
            EXPECT_EQ(picture->h, c.height);
            // Rows are stepped by pitch, not by width * 4, because SDL may pad them. The lambda
            // holds the surface's pointer, so it must not be used once the picture is freed.
            const auto pixel = [picture](int x, int y) {
                const auto* p =
                    static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
                return std::vector<int>{p[0], p[1], p[2]};
            };
            // The panel's half red, the other half not, after the scaling too.
            EXPECT_EQ(pixel(c.width / 4, c.height / 2), (std::vector<int>{255, 0, 0}));
            EXPECT_NE(pixel(c.width * 3 / 4, c.height / 2), (std::vector<int>{255, 0, 0}));
            SDL_FreeSurface(picture);
        }
        // A file that cannot be written: the window's reason.
        EXPECT_FALSE(engine::ScreenCapture::Capture(folder / "missing" / "x.png", 720, error));
        EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
        // No RunFrames call here to close the window, so the test does it.
        opening.frontEnd->Close();
    }
    EXPECT_FALSE(engine::ScreenCapture::Available()) << "a closed window takes no picture";
    engine::Runtime::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
