#pragma once
// The dialog before a locked chest opens: the chest, how many keys the player holds and what a
// key costs in the shop, and two choices: open it with a key, or try to break it open. The chest
// use case decides what each does and asks again until the chest is open or given up; the
// dialog stays shown meanwhile.
//
// Nobody can press in a headless run without a script: a few frames after each question the
// dialog then answers by itself, with the key when one is held, else the try.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/ChestScreens.h"
#include "engine/Object.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ChestSampleMaster;
class MyButton;

class LockedChestUI : public OverlayUI, public ILockedChestUI {
public:
    // --- scene data ---
    MyButton* exitButton = nullptr;  // tries to break the chest open
    MyButton* okButton = nullptr;    // opens it with a key
    engine::Image* chestImage = nullptr;
    engine::Text* headerTextUI = nullptr;
    engine::Text* descTextUI = nullptr;
    engine::Text* openTextUI = nullptr;
    engine::Image* currencyImg = nullptr;
    engine::Text* currencyNumTextUI = nullptr;
    engine::Text* breakOpenTextUI = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;
    bool answerWhenNobodyCan = true;

    // --- state ---
    const ChestSampleMaster* master = nullptr;

    std::string ScreenName() const override { return "LockedChestUI"; }

    // ILockedChestUI
    void UpdateUI(int32_t chestType) override;
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }
    engine::Task<ChooseBtnResult> WaitForInputAsync(Main* main) override;

    // The open text with the keys held now.
    void UpdateKeyEpicNum();
    int32_t HeldKeys() const;

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    UnwatchedAnswer unwatched_;
};

// Builds the dialog hidden under `parent` (the root UI; the scene row "LockedChestUI") and
// registers it.
LockedChestUI* BuildLockedChestUI(engine::Transform* parent);

}  // namespace solvane
