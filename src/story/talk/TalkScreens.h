#pragma once
// Builds the talk screen and the bar's talk screen under the root UI and hands them to it: a
// full-screen overlay each (dimming image, portrait places, speech bubble, four choices, black and
// fade layers, the two arrows, a front canvas), hidden until a story or a talk shows it.
#include "engine/Behaviour.h"
#include "ui/HudRoot.h"

namespace solvane {

class Main;
class TalkUI;
class BarTalkUI;

class TalkScreens : public engine::Behaviour, public ITalkScreens {
public:
    TalkUI* talk = nullptr;
    BarTalkUI* barTalk = nullptr;

    void Setup(Main* main) override;
    TalkUIBase* talkUI() override;
    void DestroyAllTalkCharaViews() override;
    void DestroyAllBarTalkCharaViews() override;
};

// The scene builder's row: both screens under the root UI's object, registered with the root UI.
void BuildTalkScreens(Main* main);

}  // namespace solvane
