#pragma once
// Moves the player between the battle world and the bar: hands the cameras over, moves the
// entered place's sound player, starts the bar's music, cross-fades the mixer in 0.8 s and plays
// a story the first time a place is entered in some state. The rules live with the player's
// actions (src/actions).
#include <cstdint>

#include "engine/Task.h"
#include "engine/tween/Tween.h"

namespace solvane {

class Main;
class PlaceRoot;
class IPlace;
class StoryAsset;
// The places (battle/World.h): World 0, Bar 1.
enum class PlaceType : std::int32_t;

class UseCase_ChangePlace {
public:
    static constexpr float TransitionSeconds = 0.8f;

    void Setup(Main* mainRoot);
    // The world is where every scene load begins.
    void OnGameStart();
    // Enters a place other than the world; the world itself is left through BackToWorld.
    void ChangeAnotherPlace(PlaceType newPlaceType);
    void BackToWorld();
    // The story to play on entering the place, if any.
    bool TryGetOnEnterStory(PlaceType newPlaceType, StoryAsset*& story);
    engine::Task<> PlayOnEnterStoryAsync(StoryAsset* story, PlaceType placeType);

    IPlace* CurrentPlace() const { return currentPlace; }
    // The type of the place the player is in (World before set-up).
    PlaceType currentPlaceType() const;

    Main* main = nullptr;
    PlaceRoot* placeRoot = nullptr;
    IPlace* currentPlace = nullptr;
    int32_t lockBgmCtrl = -1;
    // Moves the last left place's sound player home once the cross-fade is over.
    engine::Sequence transitionSeq;

private:
    IPlace* ChangePlace(PlaceType newPlaceType);
    void CompleteTransition();
};

}  // namespace solvane
