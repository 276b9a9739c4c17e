#pragma once
// The presentation when a unique soldier becomes immortal: the soldier stands in its light, the
// two effects play with a sound, a second later the message comes, and a tap ends it. It waits
// for a tap with the touches themselves (not a button), so a tap that began before the wait and
// ends during it completes it.
//
// Nobody taps in a run without a window (also while a script plays): it then ends by itself a
// few frames after the message.
#include <memory>
#include <optional>
#include <string>

#include "app/screens/RosterScreens.h"
#include "battle/VisualParams.h"
#include "engine/Task.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CharaFlipAnimation;
class UniqueSoldierViewUIWithId;

class ImmortalGetUI : public OverlayUI, public IImmortalGetUI {
public:
    static constexpr int kEffectMs = 1000;

    // --- scene data ---
    UniqueSoldierViewUIWithId* uniqueSoldierViewUI = nullptr;
    engine::GameObject* infoPanel = nullptr;
    engine::Text* descTextUI = nullptr;
    engine::GameObject* vfxLens = nullptr;
    engine::GameObject* vfxWips = nullptr;
    std::unique_ptr<CharaFlipAnimation> figureAnimation;
    bool answerWhenNobodyCan = true;

    std::string ScreenName() const override { return "ImmortalGetUI"; }

    engine::Task<> WaitForImmortalEffect(const UniqueSoldierData& soldier) override;
    // Waits a frame, then completes in the first frame that sees the first touch ended.
    static engine::Task<> WaitForTap();

protected:
    void OnDestroy() override;

private:
    // The flip book keeps a reference to what it was set up with.
    std::optional<VisualParams> visual_;
    std::shared_ptr<bool> tapped_ = std::make_shared<bool>(false);
    UnwatchedAnswer unwatched_;
};

// Builds the screen hidden under `parent` (the root UI; the scene row "ImmortalGetUI") and
// registers it.
ImmortalGetUI* BuildImmortalGetUI(engine::Transform* parent);

}  // namespace solvane
