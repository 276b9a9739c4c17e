#pragma once
// The commands a story calls other features with: achievement progress, a refresh of the event
// status from the backend, the start of a new limited event, and the store-rating request.
#include <cstdint>
#include <string>

#include "masterdata/types/AchievementCategory.h"
#include "story/Ev.h"

namespace solvane {
class Main;
}

namespace solvane::events {

// Queues the platform achievement reports of a category.
class UpdateAchievementProgress : public Ev {
public:
    AchievementCategory category{};
    int32_t value = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override {
        return "UpdateAchievementProgress(" + EnumName(category) + ", " + std::to_string(value) +
               ")";
    }
};

// Fetches the title data and hands the event part to the game-event flow (nothing when logged
// out); completes after the fetch.
class EvUpdateEventStatusAsync : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvUpdateEventStatusAsync"; }
};

// Makes the event row of `nextEventID` the current event and reloads into its mode. An id no
// event row has is a fault of the data, found before anything changes.
class StartNewGameEvent : public Ev {
public:
    int32_t nextEventID = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override {
        return "StartNewGameEvent(" + std::to_string(nextEventID) + ")";
    }
};

// Asks for a store rating once: a player who has rated is never asked again. A high rating goes
// on to the platform's review prompt (the store page when that fails, nothing stored); a low one
// is stored and answered with the feedback screen; "later" stores nothing.
class AppReview : public Ev {
public:
    // The rating flow without the once-only test.
    static engine::Task<> PlayAppReviewAsync(Main* main, engine::CancellationToken cancelToken);
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "AppReview"; }
};

}  // namespace solvane::events
