/*
 * Drives three kinds of message display: a toast that fades through a canvas group, a dialog with
 * one button, and a text that slides while it fades. The toast keeps a single sequence in `seq`,
 * and each show or hide kills it before starting its own, so the latest call wins. Completion
 * callbacks and the dialog's default press hold weak references, since their owner may be
 * destroyed first.
 */
#include "ui/ToastManager.h"

#include "engine/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"

namespace solvane {

// ---------------------------------------------------------------- ToastManager

void ToastManager::OnDestroy() {
    if (seq.IsActive()) seq.Kill(false);
    // An instance may hold either global slot; a slot is cleared only if it still points here, so
    // a successor stays registered.
    if (Mgr::ToastOrNull() == this) Mgr::SetToast(nullptr);
    if (Mgr::ToastMiddleOrNull() == this) Mgr::SetToastMiddle(nullptr);
}

void ToastManager::SetCanvasOn(bool on) {
    if (canvas) canvas->SetEnabled(on);
}

engine::Tween ToastManager::Fade(float alpha, float secs) {
    // Without a canvas group, an empty wait of the same length keeps the sequence's timing.
    if (!cg) return engine::Tweens::DelayedCall(secs, [] {});
    return engine::TweenTo::Fade(cg, alpha, secs);
}

// The running sequence is killed without completing; its completion handler would switch off the
// canvas just turned on.
void ToastManager::Begin(const std::string& msg) {
    if (toastMsg) toastMsg->SetText(msg);
    SetCanvasOn(true);
    // No queue: the new toast replaces the old one and fades in from where the old one was.
    if (seq.IsActive()) seq.Kill(false);
}

// `time` is the whole length: with 2, half a second in, one second held, half a second out. The
// canvas goes off only after the last fade.
void ToastManager::ShowMsg(const std::string& msg, float time) {
    Begin(msg);
    engine::WeakRef<ToastManager> self = this;
    seq = engine::Tweens::NewSequence();
    seq.Append(Fade(1, 0.25f * time)).AppendInterval(0.5f * time).Append(Fade(0, 0.25f * time));
    seq.OnComplete([self] {
        if (auto* t = self.get()) t->SetCanvasOn(false);
    });
}

// There is no completion handler: the toast stays until a hide or another message replaces it, and
// `time` is the fade-in alone.
void ToastManager::ShowMsgWithoutHide(const std::string& msg, float time) {
    Begin(msg);
    seq = engine::Tweens::NewSequence();
    seq.Append(Fade(1, time));
}

void ToastManager::HideMsg(float time) {
    if (seq.IsActive()) seq.Kill(false);
    engine::WeakRef<ToastManager> self = this;
    seq = engine::Tweens::NewSequence();
    seq.Append(Fade(0, time));
    seq.OnComplete([self] {
        if (auto* t = self.get()) t->SetCanvasOn(false);
    });
}

void ToastManager::HideInstantly() {
    if (seq.IsActive()) seq.Kill(false);
    if (cg) cg->SetAlpha(0);
    SetCanvasOn(false);
}

// ---------------------------------------------------------------- MessageUI

void MessageUI::UpdateUI(const std::string& title, const std::string& msg,
                         const std::string& errorCode, const std::optional<std::string>& btnText,
                         engine::TextAnchor alignmentOptions, std::function<void()> action) {
    if (titleText) titleText->SetText(title);
    if (msgText) {
        // The code is appended without a space: "Failed" with "12" reads "Failed(ErrorCode:12)".
        msgText->SetText(errorCode.empty() ? msg : msg + "(ErrorCode:" + errorCode + ")");
        msgText->SetAlignment(alignmentOptions);
    }
    if (btnTextUI) {
        std::string label;
        // Only a missing text falls back to the OK label; an empty string that was passed in stays
        // empty.
        if (btnText) {
            label = *btnText;
        } else if (auto* local = Mgr::LocalOrNull()) {
            label = local->Get("btn-ok");
        } else {
            label = "btn-ok";
        }
        btnTextUI->SetText(std::move(label));
    }
    if (btnOk) {
        btnOk->onClick.RemoveAllListeners();
        // A given action replaces the default close, so it has to hide the dialog itself if that
        // is wanted.
        if (action) {
            btnOk->onClick.AddListener(std::move(action));
        } else {
            engine::WeakRef<MessageUI> self = this;
            btnOk->onClick.AddListener([self] {
                if (auto* ui = self.get()) ui->Hide();
            });
        }
    }
}

void MessageUI::OnAfterShown() {
    if (!panelRect || !msgText) return;
    const engine::Vector2 size = panelRect->sizeDelta();
    panelRect->SetSizeDelta({size.x, msgText->preferredHeight() + sizePadding});
}

// ---------------------------------------------------------------- MessageAnimation

void MessageAnimation::StopMoves() {
    if (move_.IsActive()) move_.Kill(false);
}

// Enters from `dy` and settles at 0, while `FadeOut` goes on to `-dy`: with 30 the text passes 30,
// 0 and -30, in one direction throughout.
void MessageAnimation::Show() {
    if (!text) return;
    StopMoves();
    engine::Transform* t = text->transform();
    engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, dy, p.z});
    engine::Color c = text->color();
    c.a = 0;
    text->SetColor(c);
    move_ = engine::TweenTo::LocalMoveY(t, 0, duration);
    engine::TweenTo::Fade(text, 1, duration);
}

// Both callers check `text` first, as this needs it. `then` runs when the fade completes, not the
// move.
void MessageAnimation::FadeOut(std::function<void()> then) {
    StopMoves();
    move_ = engine::TweenTo::LocalMoveY(text->transform(), -dy, duration);
    engine::TweenTo::Fade(text, 0, duration).OnComplete(std::move(then));
}

void MessageAnimation::Hide() {
    if (!text) return;
    engine::WeakRef<MessageAnimation> self = this;
    FadeOut([self] {
        if (auto* m = self.get(); m && m->text) m->text->SetText("");
    });
}

void MessageAnimation::HideAndNext(const std::string& nextMessage) {
    if (!text) return;
    engine::WeakRef<MessageAnimation> self = this;
    FadeOut([self, nextMessage] {
        auto* m = self.get();
        if (!m || !m->text) return;
        m->text->SetText(nextMessage);
        m->Show();
    });
}

}  // namespace solvane
