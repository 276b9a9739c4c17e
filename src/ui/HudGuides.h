#pragma once
// The HUD's guides, each made by one row of the main scene: the tap guides' two templates (the
// pulsing finger and the arrow, which the tap-guide use case places over buttons), the
// auto-mode notice on the root UI, and the finger that taps the first monster attacking.
#include "engine/Template.h"

namespace engine {
class Transform;
}

namespace solvane {

class HudRoot;
class UseCase_ViewTapGuide;

inline constexpr const char* kTapGuideTemplateKey = "ui/TapGuideUI";
inline constexpr const char* kArrowTapGuideTemplateKey = "ui/TapGuideArrowUI";
inline constexpr const char* kMonsterTapHelpTemplateKey = "ui/MonsterTapHelpUI";

// Registers both templates (once) and hands them to the use case.
void SetupTapGuideTemplates(UseCase_ViewTapGuide& guides);
// The notice under the root UI, held by its indicator group; registered while it lives.
void BuildCameraAutoModeUI(HudRoot& root);
// The world tap hint's template (registered once) and the world-space canvas it is made under,
// kept by the root UI for the first monster attack.
// The swipe hint under the root UI, kept by it and played when either camera indicator is
// tapped: the view has come back to the lead, and the hint shows that dragging the lane looks
// around it.
void BuildCameraMoveHelp(HudRoot& root);
void SetupMonsterTapHelp(HudRoot& root, engine::Transform* worldCanvas);

}  // namespace solvane
