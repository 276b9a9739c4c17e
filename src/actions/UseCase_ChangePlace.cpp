// Moving between the world and the bar.
#include "app/usecases/UseCase_ChangePlace.h"

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/ResourceManager.h"
#include "app/screens/WorldCamera.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/Mgr.h"
#include "presentation/SoundPlayer.h"
#include "run/ActionSeams.h"
#include "save/CachedData.h"
#include "save/SaveManager.h"

namespace solvane {

namespace {

// A null place or a place without a camera is skipped, so callers can pass either side of a change
// unchecked. Dragging is an optional part of a camera and is switched together with it.
void SetCamera(IPlace* place, bool on) {
    IWorldCamera* camera = place ? place->GetPlaceCamera() : nullptr;
    if (!camera) return;
    if (IDraggableCamera* drag = camera->draggableCamera()) drag->SetDraggable(on);
    camera->SetCameraEnabled(on);
}

engine::Transform* TransformOf(engine::GameObject* object) {
    return object ? object->transform() : nullptr;
}

// Starts the place's music a moment after the place switched (the cross-fade begins first).
engine::Task<> PlayBgmSoon(engine::WeakRef<SoundPlayer> player, engine::AudioClipPtr clip) {
    // The delay runs on unscaled time, so a slowed or paused game does not hold the music back.
    co_await engine::Tasks::Delay(10, engine::DelayType::Unscaled);
    // The player may be destroyed during the delay, so the weak reference is resolved after it and
    // not before.
    if (SoundPlayer* p = player.get()) p->Play(clip, 1.0f, true, 1.0f, 0.0f);
}

}  // namespace

void UseCase_ChangePlace::Setup(Main* mainRoot) {
    // Both fields must be set before OnGameStart, which looks up the first place through
    // placeRoot.
    main = mainRoot;
    placeRoot = mainRoot ? mainRoot->placeRoot : nullptr;
    OnGameStart();
}

void UseCase_ChangePlace::OnGameStart() {
    // The game starts in the world. Only the visiting flag is set here; the enter hook, camera
    // switch and mixer change belong to ChangePlace.
    currentPlace = placeRoot ? placeRoot->GetPlace(PlaceType::World) : nullptr;
    if (currentPlace) currentPlace->SetIsVisiting(true);
}

PlaceType UseCase_ChangePlace::currentPlaceType() const {
    return currentPlace ? currentPlace->placeType() : PlaceType::World;
}

// Moves to a place other than the world. Asking for the current place only fires its same-place
// hook, and this test comes first, so asking for the world while in it still reaches the hook.
// From elsewhere a request for the world is ignored, because BackToWorld handles that trip.
void UseCase_ChangePlace::ChangeAnotherPlace(PlaceType newPlaceType) {
    if (!currentPlace) return;
    if (newPlaceType == currentPlace->placeType()) {
        currentPlace->OnSamePlaceEnter();
        return;
    }
    if (newPlaceType == PlaceType::World) return;
    IPlace* entered = ChangePlace(newPlaceType);
    // currentPlace moves on only after ChangePlace succeeded, so a place that cannot be found
    // leaves the player where they were.
    if (!entered) return;
    currentPlace = entered;
    if (engine::GameObject* object = entered->thisSceneObject()) object->SetActive(true);
    Story* story = main ? main->story : nullptr;
    StoryAsset* found = nullptr;
    // A running story stops the lookup as well as the playback, since the conditions are tested
    // left to right.
    if (story && !story->IsRunning() && TryGetOnEnterStory(newPlaceType, found))
        PlayOnEnterStoryAsync(found, newPlaceType).Forget();
}

void UseCase_ChangePlace::BackToWorld() {
    if (!currentPlace) return;
    if (currentPlace->placeType() == PlaceType::World) {
        currentPlace->OnSamePlaceEnter();
        return;
    }
    // Remembered before the change, because this object is switched off afterwards while
    // currentPlace becomes the world.
    IPlace* left = currentPlace;
    IPlace* world = ChangePlace(PlaceType::World);
    if (!world) return;
    if (engine::GameObject* object = left->thisSceneObject()) object->SetActive(false);
    currentPlace = world;
}

// Finishes a pending sound hand-over early. ChangePlace calls it before it starts another, as
// transitionSeq holds just one sequence.
void UseCase_ChangePlace::CompleteTransition() {
    if (transitionSeq.IsActive()) transitionSeq.Complete();
}

// Does the switch itself but leaves currentPlace to the caller. Both places are resolved before
// anything is touched, so a null result means that no hook, camera or sound has changed.
IPlace* UseCase_ChangePlace::ChangePlace(PlaceType newPlaceType) {
    IPlace* old = currentPlace;
    IPlace* entered = placeRoot ? placeRoot->GetPlace(newPlaceType) : nullptr;
    if (!old || !entered) return nullptr;
    World* world = main ? main->world : nullptr;
    if (main && main->ui) main->ui->OnPlaceChanged(entered, world);

    // The old place is closed completely before the new one opens: its camera goes off before the
    // other comes on, and the entered place is already marked as visited when its enter hook runs.
    old->OnPlaceExit();
    old->SetIsVisiting(false);
    SetCamera(old, false);
    SetCamera(entered, true);
    entered->SetIsVisiting(true);
    entered->OnPlaceEnter();

    if (entered->placeType() != PlaceType::World) {
        CompleteTransition();
        // While visited, the place's sounds hang under placeRoot and not under its own scene
        // object. BackToWorld deactivates that object at once, and sounds below it would be cut
        // off in the middle of the fade.
        if (SoundPlayerPool* sound = entered->soundPlayer())
            sound->transform()->SetParent(TransformOf(placeRoot->gameObject()));
        ResourceManager* res = Mgr::ResOrNull();
        const std::string key = entered->bgmKey();
        // An empty key or a missing resource manager gives an empty clip, and then no music is
        // started.
        engine::AudioClipPtr clip =
            res && !key.empty() ? res->Load<engine::AudioClip>(key) : engine::AudioClipPtr{};
        if (clip && entered->bgmPlayer())
            PlayBgmSoon(engine::WeakRef<SoundPlayer>(entered->bgmPlayer()), clip).Forget();
    }
    if (old->placeType() != PlaceType::World) {
        CompleteTransition();
        // The callback runs later, when either object may be gone, so it holds weak references and
        // moves the sounds only if both still exist.
        engine::WeakRef<SoundPlayerPool> sound = old->soundPlayer();
        engine::WeakRef<engine::GameObject> home = old->thisSceneObject();
        transitionSeq = engine::Tweens::NewSequence();
        // The sounds return to their own place after TransitionSeconds, the same time the mixer
        // fade below takes.
        transitionSeq.AppendInterval(TransitionSeconds).AppendCallback([sound, home] {
            SoundPlayerPool* s = sound.get();
            engine::GameObject* h = home.get();
            if (s && h) s->transform()->SetParent(h->transform());
        });
        transitionSeq.SetUnscaledTime(true);
    }
    if (engine::AudioMixer* mixer = Mgr::MixserOrNull()) {
        // Weights pair with snapshots by position: the old place goes to 0 and the entered one to
        // 1.
        std::vector<engine::AudioMixerSnapshot*> snapshots{old->GetAudioMixerSnapShot(),
                                                           entered->GetAudioMixerSnapShot()};
        mixer->TransitionToSnapshots(snapshots, {0.0f, 1.0f}, TransitionSeconds);
    }
    return entered;
}

bool UseCase_ChangePlace::TryGetOnEnterStory(PlaceType newPlaceType, StoryAsset*& story) {
    Story* stories = main ? main->story : nullptr;
    // The out parameter is written in every case, and is null when there is no story.
    story = stories ? stories->ChooseWithPriority(EvTriggerType::OnPlaceEnter,
                                                  static_cast<int32_t>(newPlaceType))
                    : nullptr;
    return story != nullptr;
}

engine::Task<> UseCase_ChangePlace::PlayOnEnterStoryAsync(StoryAsset* story, PlaceType placeType) {
    (void)placeType;
    if (!story || !main || !main->story) co_return;
    // The lock lives in the coroutine's frame, so the world stays locked across the wait below and
    // is released when the task ends.
    ScopedWorldLock lock(main->world);
    SaveManager* save = Mgr::SaveOrNull();
    CachedData* cached = save ? &save->Get<CachedData>(SaveRecordSlot::cache) : nullptr;
    if (cached) {
        // Saved before playback starts and cleared after it ends, so a key found in the cache
        // belongs to a story that did not reach its end.
        cached->playingStoryKey = story->key();
        cached->Save(false);
    }
    co_await main->story->Play(*story, false, false);
    // The manager is looked up again, since the pointer taken before the wait may be out of date
    // by now.
    if (SaveManager* after = Mgr::SaveOrNull()) {
        CachedData& c = after->Get<CachedData>(SaveRecordSlot::cache);
        c.playingStoryKey.clear();
        c.Save(false);
    }
}

}  // namespace solvane
