#pragma once
// The roulette's wheel until its screen exists: it offers "roulette_stop" and stops by itself
// after 30 frames when nobody watches.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/screens/MissionScreens.h"
#include "ui/standins/StandInPanelView.h"
#include "ui/standins/StandInTimer.h"

namespace solvane {

class StandInRouletteUI : public IRouletteUI {
public:
    ~StandInRouletteUI() override;
    void Setup(std::function<void()> onTap) override { onTap_ = std::move(onTap); }
    void UpdateUI(const std::vector<const RouletteSampleMaster*>& rows,
                  const std::function<BigInteger(const RouletteSampleMaster&)>& amount) override;
    void Show() override;
    void Hide() override;
    void Roulette(int cell) override { highlighted = cell; }
    engine::Task<> BlinkAsync(int cell) override;
    int highlighted = -1;

private:
    void Stop();
    std::function<void()> onTap_;
    std::string body_;
    bool shown_ = false;
    StandInTimer timer_;
    StandInPanelView panel_{"Roulette"};
};

}  // namespace solvane
