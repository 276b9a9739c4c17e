/*
 * Sends toasts and sounds to the registered ActionFeedback when there is one, otherwise to the
 * matching manager in Mgr. With neither present a call simply does nothing, so callers need no
 * checks of their own. The feedback receives the raw text key, while the toast managers receive
 * the text already looked up through Text.
 */
#include "run/ActionSeams.h"

#include "app/screens/ActionScreens.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "ui/ToastManager.h"

namespace solvane::actions {

std::string Text(const std::string& key) {
    LocalizationManager* local = Mgr::LocalOrNull();
    return local ? local->Get(key) : std::string();
}

void Toast(const std::string& textKey, float seconds) {
    if (auto* feedback = Screens::Find<ActionFeedback>()) {
        // The last argument is all that tells the feedback a normal toast (false) from a middle
        // one (true).
        feedback->ShowToast(textKey, seconds, false);
        return;
    }
    if (ToastManager* toast = Mgr::ToastOrNull()) toast->ShowMsg(Text(textKey), seconds);
}

void ToastMiddle(const std::string& textKey, float seconds) {
    if (auto* feedback = Screens::Find<ActionFeedback>()) {
        feedback->ShowToast(textKey, seconds, true);
        return;
    }
    if (ToastManager* toast = Mgr::ToastMiddleOrNull()) toast->ShowMsg(Text(textKey), seconds);
}

void PlaySE(const std::string& key) {
    if (auto* feedback = Screens::Find<ActionFeedback>()) {
        feedback->PlaySE(key);
        return;
    }
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

}  // namespace solvane::actions
