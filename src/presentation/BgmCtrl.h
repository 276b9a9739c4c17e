#pragma once
// The battle music: the stage track and the boss track play together all the time and the game
// mode mixes them by the camera position; stop, fade and restart serve the flows around the
// battle, and numbered locks freeze it (while locked every stop, fade, start and restart is
// ignored; setting a clip still changes it but does not start it).
#include <functional>
#include <set>

#include "presentation/SoundPlayer.h"

namespace solvane {

class World;

class BgmCtrl : public engine::Behaviour {
public:
    SoundPlayer* player1 = nullptr;  // stage track
    SoundPlayer* player2 = nullptr;  // boss track
    float currentVolume1 = 0;
    float currentVolume2 = 0;
    World* world = nullptr;
    bool isStop = false;
    bool stop2 = false;
    int lockCounter = 0;
    std::set<int> allLocks;
    float prevVolume1 = 0;
    float prevVolume2 = 0;
    // The running game mode's answer to a camera move (it calls SetVolume); the world's mode
    // sets it.
    std::function<void(float)> modeCameraMoved;

    bool IsStopped() const { return isStop || stop2; }
    // Makes the two players under this object on first use.
    void Setup(World* w);
    void SetNormalBgm(const AudioClipPtr& clip);
    void SetBossBgm(const AudioClipPtr& clip);
    void StopBgm();
    void FadeOutBgm(float duration);
    void FadeInBgm(float duration);
    void StartBgm(float duration);
    void StartBgmPlayer1(float duration);
    void StartBgmPlayer2(float duration);
    void RestartBgm();
    void SetMute(bool mute);
    void OnCameraMoved(float x);
    void SetVolume(float stageVolume, float bossVolume);
    int Lock();
    void Unlock(int id);

private:
    void EnsurePlayers();
    void SetTrack(SoundPlayer* p, const AudioClipPtr& clip);
    void RememberVolumes();
};

}  // namespace solvane
