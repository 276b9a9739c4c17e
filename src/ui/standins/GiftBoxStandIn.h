#pragma once
// The gift box's stand-in until the real box exists: it keeps the listed gifts, logs each showing
// as "GiftBoxUI: <item id>, ..." (or "GiftBoxUI: empty") and, while shown, offers scripted play
// "gift_receive_<i>" (0-based, the gifts in list order) and "gift_box_close". One row of the main
// scene (ui/standins/StandInSlot.h).
#include <cstddef>
#include <functional>
#include <vector>

#include "app/screens/GiftScreens.h"

namespace solvane {

class StandInGiftBoxUI : public IGiftBoxUI {
public:
    ~StandInGiftBoxUI() override;
    void SetOnRecieve(std::function<void(const SolvaneGift&, GiftRowUI*)> callback) override;
    void UpdateUI(const std::vector<SolvaneGift>& gifts) override;
    void Show() override;
    void CheckRestGift(GiftRowUI* row) override;
    void Hide();

    std::vector<SolvaneGift> gifts;
    bool shown = false;

private:
    void Offer();
    std::function<void(const SolvaneGift&, GiftRowUI*)> onReceive_;
    // The position of the gift whose receipt was started last.
    std::size_t pending_ = 0;
};

}  // namespace solvane
