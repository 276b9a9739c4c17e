// The developer console: a typed line finds its command by the first word (dotted names too) and
// hands it the rest split at blanks; an unknown name or a failing command is logged, never
// thrown; the overlay keeps the last lines of the log.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "debug/DebugConsole.h"
#include "engine/Log.h"
#include "engine_ui/UiFixture.h"

namespace solvane {
namespace {

class DebugConsoleTest : public uitest::UiTest {
protected:
    void SetUp() override {
        token = engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(message);
            });
    }
    void TearDown() override {
        engine::Log::MessageReceived().Unsubscribe(token);
        DebugConsole::Instance().Close();
    }
    std::vector<std::string> errors;
    engine::EventToken token{};
};

TEST_F(DebugConsoleTest, ALineRunsTheCommandOfItsFirstWordWithTheOthersAsArguments) {
    DebugConsole& console = DebugConsole::Instance();
    std::vector<std::vector<std::string>> calls;
    console.Register("Test.Echo", "ARG...",
                     [&](const std::vector<std::string>& args) { calls.push_back(args); });
    console.Register("Test.Fail", "", [](const std::vector<std::string>&) {
        throw std::invalid_argument("bad number");
    });
    const struct {
        const char* line;
        bool found;
        std::vector<std::vector<std::string>> calls;
        std::size_t errors;
    } cases[] = {
        {"Test.Echo a  b\tc", true, {{"a", "b", "c"}}, 0},
        {"  Test.Echo", true, {{}}, 0},
        {"", true, {}, 0},
        {"test.echo a", false, {}, 1},  // names are case-sensitive
        {"Test", false, {}, 1},
        {"Test.Fail 1", true, {}, 1},  // the failure is logged with the usage, not thrown
    };
    for (const auto& c : cases) {
        calls.clear();
        errors.clear();
        EXPECT_EQ(console.Execute(c.line), c.found) << c.line;
        EXPECT_EQ(calls, c.calls) << c.line;
        EXPECT_EQ(errors.size(), c.errors) << c.line;
    }
    EXPECT_TRUE(console.IsRegistered("Test.Echo"));
}

TEST_F(DebugConsoleTest, TheOverlayKeepsTheLastLinesOfTheLog) {
    DebugConsole& console = DebugConsole::Instance();
    console.Init();
    EXPECT_TRUE(console.IsOpen());
    for (int i = 0; i < 50; ++i) engine::Log::Info("line " + std::to_string(i));
    ASSERT_EQ(console.tail().size(), DebugConsole::kTailLines);
    EXPECT_EQ(console.tail().back(), "line 49");
    EXPECT_EQ(console.tail().front(), "line " + std::to_string(50 - DebugConsole::kTailLines));
    console.Close();
    EXPECT_FALSE(console.IsOpen());
    console.Init();  // a second opening builds nothing new
    EXPECT_TRUE(console.IsOpen());
}

}  // namespace
}  // namespace solvane
