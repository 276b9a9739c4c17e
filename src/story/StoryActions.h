#pragma once
// The story verbs of scripted play, so that a headless run can play a tutorial through:
//   wait-story KEY   holds the script until the story KEY plays;
//   wait-line        until the playing story shows a line the script has not waited for yet
//                    and waits for a tap (`tap TalkUI` then ends it);
//   wait-pointed     until the story lifts a control the script has not waited for yet;
//   tap-pointed      a real touch at the centre of the lifted control;
//   quit             (development builds) ends the run at once, as closing the window does.
namespace solvane {

class ActionVerbs;

void RegisterStoryActions(ActionVerbs& verbs);

}  // namespace solvane
