#pragma once
// What the event modes drive outside the battle: the defence HUD (food and medal headers, the
// wave display, the wave-pass effects), the defence background's blood moon and the music. The
// HUD and the music are reached through `Screens`. The HUD is skipped while none is registered
// (headless); the music goes to the audio manager unless a stand-in is registered (tests).
#include <cstdint>
#include <string>

#include "foundation/BigInteger.h"

namespace solvane {

class CurrencyMaster;
class RewardBase;

// The notice of a wave passed in the defence: the medal's icon, the medals earned and the wave.
class IPerfectVfx {
public:
    virtual ~IPerfectVfx() = default;
    // Shows the reward's icon without an amount.
    virtual void Setup(const RewardBase& reward) = 0;
    virtual void Play(int medalAmount, int wave) = 0;
};

// The banner warning of a boss ahead; the modes play it at a big defence wave and at the start
// of the labyrinth's boss (the boss approach reaches it through the root UI).
class ICautionUI {
public:
    virtual ~ICautionUI() = default;
    virtual void Play() = 0;
};

class IDefendModeUI {
public:
    virtual ~IDefendModeUI() = default;
    // Prepares the wave-pass effects with the medal currency's look (none: they show no icon).
    virtual void Setup(const CurrencyMaster* medal) = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void ShowFood(const BigInteger& amount) = 0;
    virtual void ShowMedal(const BigInteger& amount) = 0;
    virtual void SetWaveShown(bool shown) = 0;
    // The wave display: the wave now, and the seconds left until the next one.
    virtual void SetNextWave(int32_t wave) = 0;
    virtual void UpdateNextWave(float leftSecs) = 0;
    // The wave-pass effect at that index (0 a hard wave, 1 a good one, 2 a clean one) with the
    // medals earned and the wave passed.
    virtual void PlayPassWaveEffect(int32_t index, int32_t medals, int32_t wave) = 0;
};

// The defence background's look the mode switches (none: nothing to switch); the
// presentation's BgDefendView implements it.
class IBgDefendView {
public:
    virtual ~IBgDefendView() = default;
    virtual void SetBloodMoon(bool on) = 0;
};

class ModeMusic {
public:
    virtual ~ModeMusic() = default;
    virtual void Play(const std::string& key) = 0;
    virtual void FadeIn(const std::string& key, float duration) = 0;
    virtual void FadeOut(float duration) = 0;
    virtual void Stop() = 0;

    // Looping at volume 1: to the registered stand-in, else the audio manager, else nowhere
    // (defined with the modes, modes/EventModeSeams.cpp).
    static void PlayLoop(const std::string& key);
    static void FadeInLoop(const std::string& key, float duration);
    static void FadeOutAll(float duration);
    static void StopAll();
};

}  // namespace solvane
