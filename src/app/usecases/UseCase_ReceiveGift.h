#pragma once
// The gift box: what the operators hand to the player through the backend (rewards, shop rows,
// event ranking rewards, store products placed in the inventory). Fetches and filters the gifts,
// keeps the option button's badge, opens the box and, on a row's receive button, claims the gift
// at the backend and grants it. The rules are in missions/.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Task.h"
#include "server/Gifts.h"

namespace solvane {

class IGiftRowUI;
class Main;
class UseCase_ViewBar;

class UseCase_ReceiveGift {
public:
    UseCase_ReceiveGift() = default;
    // A fetch still under way when the scene (and this use case) goes finds out through the token
    // and stops without touching what is gone.
    ~UseCase_ReceiveGift() { *alive_ = false; }
    UseCase_ReceiveGift(const UseCase_ReceiveGift&) = delete;
    UseCase_ReceiveGift& operator=(const UseCase_ReceiveGift&) = delete;

    void Setup(Main* mainRoot);

    // Fetches, corrects and filters the gifts into `serverGifts` and updates the badge; true
    // when the list is ready. A fetch while another runs waits for it instead of asking again.
    engine::Task<bool> CreateGiftBoxAsync();
    // Fetches again and opens the gift box, or shows the failure toast.
    engine::Task<> OpenGiftAsync();
    // The receive button of a row: starts the receipt without waiting for it.
    void OnReceived(const SolvaneGift& gift, IGiftRowUI* row);
    // Claims one gift at the backend (containers only) and grants it; a tap while another
    // receipt runs does nothing.
    engine::Task<> ReceiveGiftAsync(SolvaneGift gift, IGiftRowUI* row);
    // The gift count on the option button's badge (0 for none).
    void CheckGiftNum(const std::optional<std::vector<SolvaneGift>>& gifts);

    Main* main = nullptr;
    bool isFetching = false;
    bool isReceiving = false;
    UseCase_ViewBar* viewBar = nullptr;
    std::optional<std::vector<SolvaneGift>> serverGifts;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace solvane
