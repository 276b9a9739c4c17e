#pragma once
// The prize wheel played after buying a roulette entry: a tier is drawn and its prizes fill the
// wheel, a highlight runs until the player taps, slows down over one more lap and stops on a
// prize drawn by weight; the prize is granted, saved and shown. The rules are in missions/.
#include <cstdint>

#include "engine/Task.h"
#include "foundation/BigInteger.h"

namespace solvane {

class Main;
struct RouletteSampleMaster;

class UseCase_Roulette {
public:
    // Keeps the root, gives the wheel its stop button and clears the flags.
    void Setup(Main* mainRoot);
    // One whole play, from the tier draw to the closing of the reward popup.
    engine::Task<> RouletteAsync();
    void TapRoulette() { isTap = true; }
    // The prize of a row: its value, or for coins that many monsters' coins of the run's area.
    BigInteger CalcValue(const RouletteSampleMaster& row) const;
    // One slow-down step: each 50 milliseconds longer than the one before.
    engine::Task<> StopRouletteAnimationAsync();

    Main* main = nullptr;
    bool isTap = false;
    bool isStop = false;
    bool isOneLap = false;
    int32_t rouletteIndex = 0;
    int32_t rowCount = 0;
    int32_t delayCount = 0;

private:
    void Highlight();
};

}  // namespace solvane
