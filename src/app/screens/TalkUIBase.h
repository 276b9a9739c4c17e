#pragma once
// The talk screen a story plays on: the story player shows it before a story's commands and
// hides it after them (unless the caller set it up itself). The talk screens implement it; with
// none a story plays without one.
namespace solvane {

class TalkUIBase {
public:
    virtual ~TalkUIBase() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace solvane
