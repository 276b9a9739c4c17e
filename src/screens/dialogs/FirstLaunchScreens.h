#pragma once
// The two questions of the first launch: the art style of the story characters (illustrated or
// pixel art, with a preview of the heroine in each) and the privacy notice with its link. The
// art-style screen also opens from the options. Where nobody can answer (no window, and no
// script that names their buttons) each answers at once as a player who takes the default
// would: the illustrated style, the notice accepted; so a headless run plays as before.
#include <functional>
#include <string>

#include "app/MainParts.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

class SelectArtStyleUI : public OverlayUI, public ISelectArtStyleUI {
public:
    ~SelectArtStyleUI() override;

    // --- scene data ---
    engine::GameObject* attentionTextObj = nullptr;  // shown until a style was ever chosen
    MyButton* normalBtn = nullptr;
    MyButton* dotBtn = nullptr;
    engine::Transform* nomalPlace = nullptr;
    engine::Transform* dotPlace = nullptr;
    // The previews of one showing.
    engine::GameObject* elieNormal = nullptr;
    engine::GameObject* elieDot = nullptr;

    void Setup(std::function<void(int)> selectElie) override;
    void CreateElieObject() override;
    void Show() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void Hide() override { OverlayUI::Hide(); }

    std::string ScreenName() const override { return "SelectArtStyleUI"; }

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void DestroyPreviews();
};

class PrivacyPolicyUI : public OverlayUI, public IPrivacyPolicyUI {
public:
    ~PrivacyPolicyUI() override;

    // --- scene data ---
    engine::Text* msg = nullptr;
    MyButton* serviceBtn = nullptr;  // the link to the policy page
    MyButton* okBtn = nullptr;

    void Setup() override;
    // Opens the policy page: the Japanese one for a Japanese system, the English one otherwise.
    void OnClickService();
    void Show() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }

    std::string ScreenName() const override { return "PrivacyPolicyUI"; }

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

struct FirstLaunchScreens {
    SelectArtStyleUI* selectArtStyle = nullptr;
    PrivacyPolicyUI* privacyPolicy = nullptr;
};

// Builds both hidden under `parent` (the root UI) for the root UI to hold. Scene row
// "FirstLaunchScreens".
FirstLaunchScreens BuildFirstLaunchScreens(engine::Transform* parent);

}  // namespace solvane
