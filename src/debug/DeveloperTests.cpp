/*
 * Runs hand-started checks of saving and of cancellable fades. The save test keeps text rows and a
 * statistics record in memory; only the record goes to the file and back, and the rows serve the
 * log. The fade test starts its show and hide coroutines without waiting for them, and both take
 * their token from one shared source. Start must link that source before the first fade if
 * destruction of the object is to cancel it, and after a cancel a new source is needed before
 * another fade can run.
 */
#include "debug/DeveloperTests.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/BigInteger.h"

namespace solvane {

platform::SaveSettings SaveFileTest::DefaultSettings() {
    platform::SaveSettings settings;
    settings.path = kFileName;
    return settings;
}

void SaveFileTest::Start() {
    data.clear();
    statsData = StatsData();
}

void SaveFileTest::AddRow() {
    data.emplace_back();
}

void SaveFileTest::Add(int32_t i, int32_t j, const std::string& val) {
    // The row must already exist, so AddRow comes first; only cells are created on demand.
    if (i < 0 || static_cast<std::size_t>(i) >= data.size())
        throw std::out_of_range("SaveFileTest: no row " + std::to_string(i));
    // A negative j must stop here: cast to size_t, -1 becomes the largest value, adding 1 wraps to
    // 0, and the resize below would empty the row before an out-of-range write.
    if (j < 0) throw std::out_of_range("SaveFileTest: no cell " + std::to_string(j));
    std::vector<std::string>& row = data[static_cast<std::size_t>(i)];
    // The row only grows: j = 3 on a row of one cell makes four, while j = 2 on a row of five
    // leaves all five in place.
    if (row.size() <= static_cast<std::size_t>(j)) row.resize(static_cast<std::size_t>(j) + 1);
    row[static_cast<std::size_t>(j)] = val;
}

void SaveFileTest::DebugLog() const {
    for (std::size_t i = 0; i < data.size(); ++i)
        for (std::size_t j = 0; j < data[i].size(); ++j)
            engine::Log::Info(std::to_string(i) + "," + std::to_string(j) + "=" + data[i][j]);
}

void SaveFileTest::SetDateTime() {
    statsData.skillUseEndTime.at(0) = 0;
}

void SaveFileTest::SetMaxCoinVal() {
    // The largest finite double, about 1.8e308, so a following Save and Load handles the coin
    // count at the top of the double range.
    statsData.coin = BigInteger(std::numeric_limits<double>::max());
}

void SaveFileTest::DebugLogRow() const {
    // Reads the file, not statsData, so changes made since the last Save do not show.
    engine::Log::Info(platform::SaveFile::LoadRawBytes(kFileName));
}

void SaveFileTest::Save() const {
    platform::Json value = platform::Json::object();
    statsData.WriteFields(value);
    platform::SaveFile::Save("key", value, DefaultSettings());
}

void SaveFileTest::Load() {
    const platform::Json value = platform::SaveFile::Load("key", DefaultSettings());
    // Reading into a local first keeps the current statsData whole if ReadFields throws halfway.
    StatsData loaded;
    loaded.ReadFields(value);
    statsData = std::move(loaded);
}

void AsyncTaskTest::Start() {
    source = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {gameObject()->GetCancellationTokenOnDestroy()});
}

void AsyncTaskTest::Show() {
    // The token is taken at this call, so a source created later does not reach a fade already
    // running.
    ShowAsync(source.Token()).Forget();
}

void AsyncTaskTest::Hide() {
    HideAsync(source.Token()).Forget();
}

void AsyncTaskTest::CheckIsCancellationRequested() const {
    engine::Log::Info(source.Token().IsCancellationRequested() ? "True" : "False");
}

engine::Task<> AsyncTaskTest::FadeAsync(float alpha, engine::CancellationToken token) {
    // A token cancelled beforehand ends the call here, before a tween exists that would need
    // killing.
    token.ThrowIfCancellationRequested();
    if (!spriteRenderer) throw std::runtime_error("AsyncTaskTest: no sprite renderer");
    engine::Tween fade = engine::TweenTo::Fade(spriteRenderer, alpha, 2.0f);
    engine::CancellationTokenRegistration killOnCancel =
        token.Register([fade]() mutable { fade.Kill(); });
    // A tween is inactive after finishing and after Kill alike, so this test cannot tell the two
    // apart; the token given to WaitUntil turns a cancellation into an exception.
    std::function<bool()> ended = [fade] { return !fade.IsActive(); };
    co_await engine::Tasks::WaitUntil(ended, engine::FramePhase::BeforeUpdate, token);
}

engine::Task<> AsyncTaskTest::ShowAsync(engine::CancellationToken token) {
    engine::Log::Info("Start");
    // Activation comes before the fade because a completed HideAsync leaves the object inactive.
    if (spriteRenderer) spriteRenderer->gameObject()->SetActive(true);
    bool cancelled = false;
    try {
        engine::Task<> fade = FadeAsync(1.0f, token);
        co_await fade;
        engine::Log::Info("Successfully Finish");
    } catch (const engine::OperationCanceledException&) {
        // The flag carries the cancellation past the catch, so "Finally Show" is logged on success
        // and on cancellation; the throw below then reports it to whoever awaits and skips "Method
        // Finish".
        cancelled = true;
    }
    engine::Log::Info("Finally Show");
    if (cancelled) throw engine::OperationCanceledException();
    engine::Log::Info("Method Finish");
}

engine::Task<> AsyncTaskTest::HideAsync(engine::CancellationToken token) {
    engine::Log::Info("StartHide");
    bool cancelled = false;
    try {
        engine::Task<> fade = FadeAsync(0.0f, token);
        co_await fade;
        // Catches a cancellation that arrives after the fade has ended but before the object is
        // switched off, so a cancelled hide leaves it active.
        token.ThrowIfCancellationRequested();
        engine::Log::Info("Successfully Finish");
        if (spriteRenderer) spriteRenderer->gameObject()->SetActive(false);
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
        engine::Log::Info("Cancelled");
    }
    engine::Log::Info("Finally Hide");
    if (cancelled) throw engine::OperationCanceledException();
}

}  // namespace solvane
