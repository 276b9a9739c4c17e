/*
 * Connects stories to the features around play: achievements, the server's event status, switching
 * to another game event and asking for a rating. The rating flow saves its answer in the user
 * record as lastReviewValue, and AppReview reads that value first and asks nothing once it is
 * above zero. A missing main object, server or login ends a command quietly or skips the step that
 * needs it, but an unknown event id throws.
 */
#include "story/commands/FeatureCommands.h"

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ReviewScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_Option.h"
#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterManager.h"
#include "platform/AppReviewer.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"
#include "server/ServerManager.h"
#include "story/StoryReader.h"

namespace solvane::events {

engine::Task<> UpdateAchievementProgress::ExecuteAsync(EvRunner& runner,
                                                       engine::CancellationToken) {
    Main* main = runner.main();
    if (main && main->useCase)
        main->useCase->viewLeaderboard.UpdateAchievementProgress(category, value);
    co_return;
}

engine::Task<> EvUpdateEventStatusAsync::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->isLoggedIn()) co_return;
    Main* main = runner.main();
    auto fetch = server->GetTitleDataAsync();
    const TitleDataResult reply = co_await fetch;
    if (main && main->useCase) {
        // The received event goes in before the status update is signalled; swapped, the update
        // would run ahead of the new data.
        main->useCase->gameEvent.OnServerTitleDataReceived(reply.event);
        main->useCase->gameEvent.OnServerStatusUpdated();
    }
}

engine::Task<> StartNewGameEvent::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    // Looked up before anything changes, so an unknown id throws with the session and the mode as
    // they were.
    const GameEventMaster* row = Mgr::Master().gameEventTable.Find(nextEventID);
    if (!row)
        throw StoryDataError("StartNewGameEvent: no event row has the id " +
                             std::to_string(nextEventID));
    // The session's event is switched first, so it is already the new one when the mode changes.
    SessionData::Current().ChangeCurrentEvent(row->eventId, CampaignType::None);
    if (Main* main = runner.main()) main->ChangeNewMode(row->gameModeType);
    co_return;
}

namespace {

void StoreRating(int32_t rating) {
    UserData& user = Mgr::Save().user();
    user.lastReviewValue = rating;
    user.Save(false);
}

}  // namespace

engine::Task<> AppReview::PlayAppReviewAsync(Main*, engine::CancellationToken) {
    IAppReviewUI* screen = Screens::Find<IAppReviewUI>();
    if (!screen) {
        engine::Log::Warning("AppReview: no rating screen; the player is not asked");
        co_return;
    }
    auto ask = screen->RequestAndShowAsync();
    const int32_t rating = co_await ask;
    if (rating == -1) co_return;  // later: asked again next time
    if (rating < 1 || rating > 5) {
        engine::Log::WarningF("AppReview: the rating screen answered {}, not 1 to 5", rating);
        co_return;
    }
    if (rating <= 3) {
        // Stored before the feedback screen is awaited, so a rating of 1 to 3 is kept even if that
        // screen is missing or fails.
        StoreRating(rating);
        if (IBadAppReviewResultUI* feedback = Screens::Find<IBadAppReviewResultUI>()) {
            auto shown = feedback->ShowAsync();
            co_await shown;
        }
        co_return;
    }
    auto review = platform::AppReviewer::RequestReviewIfCan();
    const bool reviewed = co_await review;
    // A 4 or 5 is stored only if the review request reports true. Otherwise the store page opens
    // and lastReviewValue is unchanged, so a later AppReview can ask again.
    if (reviewed)
        StoreRating(rating);
    else
        UseCase_Option::OpenStoreURL();
}

engine::Task<> AppReview::ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) {
    if (Mgr::Save().user().lastReviewValue > 0) co_return;
    auto flow = PlayAppReviewAsync(runner.main(), cancelToken);
    co_await flow;
}

}  // namespace solvane::events
