#pragma once
// The screens story commands show beside the talk screen: the caption centred on black or white
// and the animated curse lines. Their screens come with their own change; until then none is
// registered, a caption only takes its time and the curse lines end at once.
#include <string>

#include "engine/Task.h"

namespace solvane {

class IBlackCenterDialogueUI {
public:
    virtual ~IBlackCenterDialogueUI() = default;
    // White: a white background with black text; else black with white text.
    virtual void Setup(bool isWhite) = 0;
    // Shows the text for that many seconds, then hides itself.
    virtual engine::Task<> Play(std::string text, float seconds) = 0;
};

class ICurseWordsUI {
public:
    virtual ~ICurseWordsUI() = default;
    virtual engine::Task<> Play(int count) = 0;
};

}  // namespace solvane
