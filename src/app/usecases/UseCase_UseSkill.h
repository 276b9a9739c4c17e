#pragma once
// The player's skills. Until the skill buttons come with their feature, no skill ever runs, so
// the reload only sets the skills' percentages to their resting value.
namespace solvane {

class Main;

class UseCase_UseSkill {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    // Sets the attack (skill 1) and walk-speed (skill 2) percentages the soldiers' parameters
    // read to 100, the value while the skill is not in use; they start at 0, which would leave
    // every soldier without attack and standing still.
    void Reload();
    void OnUpdate() {}

    Main* main = nullptr;
};

}  // namespace solvane
