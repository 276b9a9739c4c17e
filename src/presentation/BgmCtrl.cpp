/*
 * Keeps two looping tracks running side by side, so that moving between stage and boss music is
 * only a change of volumes. A camera move passes through OnCameraMoved to the mode's callback,
 * which answers with SetVolume. Stopping and fading out raise isStop, which cuts that path until a
 * fade-in or a finished start clears it. Locks work apart from this through stop2, which the flow
 * methods test before they touch a player.
 */
#include "presentation/BgmCtrl.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioDevice.h"

namespace solvane {

void BgmCtrl::EnsurePlayers() {
    auto make = [&](const char* name) {
        auto* p = engine::GameObject::Create(name, transform())->AddComponent<SoundPlayer>();
        p->SetOutput("BGM");
        return p;
    };
    if (!player1) player1 = make("bgmPlayer1");
    if (!player2) player2 = make("bgmPlayer2");
}

void BgmCtrl::Setup(World* w) {
    EnsurePlayers();
    world = w;
    player1->SetClip(engine::AudioClip::Load("bgm/sacred"));
    player2->SetClip(engine::AudioClip::Load("bgm/boss1"));
    for (SoundPlayer* p : {player1, player2}) {
        p->SetVolume(0);
        p->SetLoop(true);
        p->Play();
    }
    // Nothing has been mixed yet, so a FadeInBgm that comes before the first SetVolume raises the
    // stage track to full and leaves the boss track at 0.
    currentVolume1 = 1;
}

void BgmCtrl::SetTrack(SoundPlayer* p, const AudioClipPtr& clip) {
    EnsurePlayers();
    // Setting the clip that is already playing leaves it at its position instead of starting it
    // again.
    if (p->clip() == clip && p->isPlaying()) return;
    p->SetClip(clip);
    if (!stop2) {
        p->Stop();
        p->Play();
    }
}
void BgmCtrl::SetNormalBgm(const AudioClipPtr& clip) {
    // Needed before player1 is read: SetTrack takes the pointer by value, so its own EnsurePlayers
    // would come too late for a null one.
    EnsurePlayers();
    SetTrack(player1, clip);
}
void BgmCtrl::SetBossBgm(const AudioClipPtr& clip) {
    EnsurePlayers();
    SetTrack(player2, clip);
}

void BgmCtrl::RememberVolumes() {
    prevVolume1 = player1->volume();
    prevVolume2 = player2->volume();
}

void BgmCtrl::StopBgm() {
    if (stop2) return;
    EnsurePlayers();
    isStop = true;
    RememberVolumes();
    player1->SetMute(true);
    player2->SetMute(true);
}

void BgmCtrl::FadeOutBgm(float duration) {
    if (stop2) return;
    EnsurePlayers();
    isStop = true;
    // Read before the fades begin, so that StartBgm returns to the levels of the mix and not to
    // faded ones.
    RememberVolumes();
    player1->StopFade(duration);
    player2->StopFade(duration);
}

void BgmCtrl::FadeInBgm(float duration) {
    if (stop2) return;
    EnsurePlayers();
    isStop = false;
    RememberVolumes();
    player1->PlayCurrentFadeIn(duration, currentVolume1, true);
    player2->PlayCurrentFadeIn(duration, currentVolume2, true);
}

void BgmCtrl::StartBgm(float duration) {
    if (stop2) return;
    EnsurePlayers();
    player1->SetMute(false);
    player2->SetMute(false);
    engine::WeakRef<BgmCtrl> self(this);
    player1->PlayCurrentFadeIn(duration, prevVolume1, true).OnComplete([self] {
        // Camera mixing stays off until this fade ends, otherwise SetVolume would fight it. The
        // weak reference covers a controller destroyed in the meantime.
        if (self) self->isStop = false;
    });
    player2->PlayCurrentFadeIn(duration, prevVolume2, true);
}

void BgmCtrl::StartBgmPlayer1(float duration) {
    if (stop2) return;
    EnsurePlayers();
    prevVolume1 = 1;
    prevVolume2 = 0;
    player1->SetMute(false);
    player2->SetMute(false);
    engine::WeakRef<BgmCtrl> self(this);
    player1->PlayCurrentFadeIn(duration, 1, true).OnComplete([self] {
        if (self) self->isStop = false;
    });
    player2->PlayCurrentFadeIn(duration, 0, true);
}

void BgmCtrl::StartBgmPlayer2(float duration) {
    if (stop2) return;
    EnsurePlayers();
    prevVolume1 = 0;
    prevVolume2 = 1;
    player1->SetMute(false);
    player2->SetMute(false);
    engine::WeakRef<BgmCtrl> self(this);
    // The completion hangs on the boss track here, the one that rises to 1.
    player2->PlayCurrentFadeIn(duration, 1, true).OnComplete([self] {
        if (self) self->isStop = false;
    });
    player1->PlayCurrentFadeIn(duration, 0, true);
}

void BgmCtrl::RestartBgm() {
    if (stop2) return;
    EnsurePlayers();
    for (SoundPlayer* p : {player1, player2}) {
        p->audioSource()->Stop();
        p->Play();
    }
}

void BgmCtrl::SetMute(bool mute) {
    EnsurePlayers();
    player1->SetMute(mute);
    player2->SetMute(mute);
}

void BgmCtrl::OnCameraMoved(float x) {
    if (isStop || !world) return;
    if (modeCameraMoved) modeCameraMoved(x);
}

void BgmCtrl::SetVolume(float stageVolume, float bossVolume) {
    EnsurePlayers();
    currentVolume1 = stageVolume;
    currentVolume2 = bossVolume;
    player1->SetVolume(stageVolume);
    player2->SetVolume(bossVolume);
}

int BgmCtrl::Lock() {
    stop2 = true;
    const int id = lockCounter++;
    allLocks.insert(id);
    return id;
}

// Only the last lock to go lifts the freeze: with ids 0 and 1 held, Unlock(0) leaves {1} and stop2
// stays true. Unlocking starts no track by itself.
void BgmCtrl::Unlock(int id) {
    allLocks.erase(id);
    if (allLocks.empty()) stop2 = false;
}

}  // namespace solvane
