#pragma once
// The scripted-play verbs of the idle upgrades: `quest-buy INDEX`, `quest-start INDEX`,
// `powerup INDEX`, `skill INDEX`, `sortie`, and `clock TIME|+SECONDS` (sets or moves the device
// clock and the backend stand-in's clock together).
namespace solvane {

class ActionVerbs;

void RegisterUpgradeActions(ActionVerbs& verbs);

}  // namespace solvane
