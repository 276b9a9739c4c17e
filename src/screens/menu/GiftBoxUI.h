#pragma once
// The gift box: one row per gift from the backend with its own receive button, or the empty view.
// The box holds no rules: a receive button calls back with its gift and row, and the gift flow
// asks the box to drop the row once the gift was granted. Gifts are received one at a time.
//
// Logs "GiftBoxUI: <item id>, ..." (or "GiftBoxUI: empty") when shown and "GiftBoxUI: empty" when
// its last row goes. Scripted play presses "gift_receive_<i>" (0-based, the rows left in order)
// and "gift_box_close". Built by the scene row "GiftBoxUI" on the root UI.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/GiftScreens.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class MyButton;

// One gift: its reward (an item icon) or its shop entry (a plain picture in a frame), a name, a
// message, the date it can be received until, and the receive button.
class GiftRowUI : public engine::Behaviour, public IGiftRowUI {
public:
    ItemIconUI* itemIcon = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* iconFrame = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descText = nullptr;
    engine::Text* limitedText = nullptr;
    MyButton* recieveBtn = nullptr;
    engine::Text* recieveText = nullptr;
    SolvaneGift gift;

    void Setup(const SolvaneGift& rowGift,
               std::function<void(const SolvaneGift&, IGiftRowUI*)> onRecieve);
    void UpdateUI();
};

class GiftBoxUI : public OverlayUI, public IGiftBoxUI {
public:
    ~GiftBoxUI() override;

    // --- scene data ---
    GiftRowUI* rowUI = nullptr;  // the hidden template the rows are copied from
    engine::Transform* content = nullptr;
    engine::GameObject* scrollContent = nullptr;
    engine::GameObject* noItemContent = nullptr;
    MyButton* closeButton = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    std::vector<engine::WeakRef<GiftRowUI>> rows;
    std::function<void(const SolvaneGift&, IGiftRowUI*)> OnRecieve;

    std::string ScreenName() const override { return "GiftBoxUI"; }

    // --- IGiftBoxUI ---
    void SetOnRecieve(std::function<void(const SolvaneGift&, IGiftRowUI*)> callback) override {
        OnRecieve = std::move(callback);
    }
    void UpdateUI(const std::vector<SolvaneGift>& gifts) override;
    // Logs what it lists each time, also when already open.
    void Show() override;
    // A row that is not the box's (gone already, or of an earlier filling) changes nothing.
    void CheckRestGift(IGiftRowUI* row) override;

    int giftCount() const;

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
    void LogShown() const;
};

// Builds the box hidden under `parent` (the root UI) and registers it.
GiftBoxUI* BuildGiftBoxUI(engine::Transform* parent);

}  // namespace solvane
