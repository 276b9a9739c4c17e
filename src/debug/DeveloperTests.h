#pragma once
// Small pieces a developer tries by hand in a development scene: the save-file package on a
// statistics record, awaitable and cancellable fades of a sprite, one setting and two character
// tests. The development main scene carries them on one object ("DeveloperTests").
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Cancellation.h"
#include "engine/Task.h"
#include "foundation/scene/SceneSingleton.h"
#include "platform/SaveFile.h"
#include "save/StatsData.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace solvane {

class SaveFileTest : public engine::Behaviour {
public:
    std::vector<std::vector<std::string>> data;
    StatsData statsData;

    // The package's default file: plain JSON under this name in the save folder.
    static constexpr const char* kFileName = "SaveFileTest.json";
    static platform::SaveSettings DefaultSettings();

    void Start() override;
    void AddRow();
    // Row i gets empty cells until it has more than j, then cell j is val; a missing row throws
    // std::out_of_range.
    void Add(int32_t i, int32_t j, const std::string& val);
    // "row,cell=text" per cell, rows and cells in order.
    void DebugLog() const;
    void SetDateTime();
    void SetMaxCoinVal();
    // The raw text of the default file.
    void DebugLogRow() const;
    // statsData under "key" in the default file, and back.
    void Save() const;
    void Load();
};

class AsyncTaskTest : public engine::Behaviour {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::CancellationTokenSource source;

    // Ties `source` to the object's destruction.
    void Start() override;
    void Show();
    void Hide();
    void Cancel() { source.Cancel(); }
    // A new source, tied to nothing.
    void CreateNewSource() { source = engine::CancellationTokenSource(); }
    void CheckIsCancellationRequested() const;

    engine::Task<> ShowAsync(engine::CancellationToken token);
    engine::Task<> HideAsync(engine::CancellationToken token);

private:
    // The sprite's alpha to `alpha` over two seconds; a cancellation kills the fade and ends the
    // wait with OperationCanceledException.
    engine::Task<> FadeAsync(float alpha, engine::CancellationToken token);
};

class MainTest : public SceneSingleton<MainTest> {
public:
    int32_t trialSize = 100;
};

class FontTest : public engine::Behaviour {
public:
    static bool CheckIfAscii(char16_t ch) { return ch < 128; }
    static bool CheckIfExtendedAscii(char16_t ch) { return ch < 256; }
};

}  // namespace solvane
