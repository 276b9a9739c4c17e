/*
 * Copies the gift list and gives each gift a scripted button that carries its position. A press
 * records that position and calls the receive handler; CheckRestGift later removes the gift at the
 * recorded position. The buttons are then offered anew, because the gifts behind it have moved up.
 */
#include "ui/standins/GiftBoxStandIn.h"

#include <string>

#include "engine/Log.h"
#include "foundation/ScriptButtons.h"

namespace solvane {

StandInGiftBoxUI::~StandInGiftBoxUI() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInGiftBoxUI::SetOnRecieve(std::function<void(const SolvaneGift&, GiftRowUI*)> callback) {
    onReceive_ = std::move(callback);
}

void StandInGiftBoxUI::UpdateUI(const std::vector<SolvaneGift>& list) {
    gifts = list;
    if (shown) Offer();
}

void StandInGiftBoxUI::Show() {
    shown = true;
    std::string line = "GiftBoxUI:";
    for (std::size_t i = 0; i < gifts.size(); ++i) line += (i == 0 ? " " : ", ") + gifts[i].itemId;
    if (gifts.empty()) line += " empty";
    engine::Log::Info(line);
    Offer();
}

// The stand-in has no rows of its own: a receipt removes the gift whose button started it.
void StandInGiftBoxUI::CheckRestGift(GiftRowUI* row) {
    (void)row;
    // With three gifts and pending_ 1, the second goes and the third takes position 1. An empty
    // list is left alone.
    if (pending_ < gifts.size()) gifts.erase(gifts.begin() + static_cast<std::ptrdiff_t>(pending_));
    if (gifts.empty()) engine::Log::Info("GiftBoxUI: empty");
    if (shown) Offer();
}

void StandInGiftBoxUI::Hide() {
    shown = false;
    ScriptButtons::WithdrawIfPlaying(this);
}

void StandInGiftBoxUI::Offer() {
    ScriptButtons::WithdrawIfPlaying(this);
    for (std::size_t i = 0; i < gifts.size(); ++i)
        ScriptButtons::OfferIfPlaying(
            "gift_receive_" + std::to_string(i),
            [this, i] {
                if (i >= gifts.size() || !onReceive_) return;
                pending_ = i;
                // A copy, since the handler may lead back to CheckRestGift or UpdateUI, which
                // change the vector.
                const SolvaneGift gift = gifts[i];
                onReceive_(gift, nullptr);
            },
            this);
    ScriptButtons::OfferIfPlaying(
        "gift_box_close", [this] { Hide(); }, this);
}

}  // namespace solvane
