#pragma once
// Short texts for the player: the toast that fades in, stays and fades out by itself over
// everything else (two of them: the upper and the middle one), the generic message dialog, and
// a text line that slides and fades in and out.
#include <functional>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MyButton.h"
#include "ui/OverlayUI.h"

namespace solvane {

class ToastManager : public engine::Behaviour {
public:
    // Scene data.
    engine::CanvasGroup* cg = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Text* toastMsg = nullptr;
    engine::Sequence seq;

    void ShowMsg(const std::string& msg, float time = 2.0f);
    // Fades in and stays until hidden or replaced (waiting texts).
    void ShowMsgWithoutHide(const std::string& msg, float time = 0.5f);
    void HideMsg(float time = 0.5f);
    void HideInstantly();

protected:
    // A toast that goes with its scene leaves the registry's slot it held.
    void OnDestroy() override;

private:
    void Begin(const std::string& msg);
    void SetCanvasOn(bool on);
    engine::Tween Fade(float alpha, float secs);
};

class MessageUI : public OverlayUI {
public:
    engine::Text* titleText = nullptr;
    engine::Text* msgText = nullptr;
    engine::Text* btnTextUI = nullptr;
    MyButton* btnOk = nullptr;
    engine::RectTransform* panelRect = nullptr;
    float sizePadding = 204.8f;

    void UpdateUI(const std::string& title, const std::string& msg,
                  const std::string& errorCode = "",
                  const std::optional<std::string>& btnText = std::nullopt,
                  engine::TextAnchor alignmentOptions = engine::TextAnchor::MiddleCenter,
                  std::function<void()> action = {});
    void OnAfterShown() override;
    std::string ScreenName() const override { return "MessageUI"; }
};

class MessageAnimation : public engine::Behaviour {
public:
    engine::Text* text = nullptr;
    float dy = 0.5f;
    float duration = 0.3f;

    void Show();
    void Hide();
    void HideAndNext(const std::string& nextMessage);

private:
    void StopMoves();
    void FadeOut(std::function<void()> then);
    engine::Tween move_;
};

}  // namespace solvane
