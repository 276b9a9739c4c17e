#pragma once
// Plays one looping video on a shop object: when the object starts it loads the clip (a
// flip-book asset, engine/ui/VideoPlayer.h), sets it on every player and starts them, and keeps
// the clip for as long as the object lives; when the object goes the clip is given back. An
// object destroyed while its clip is still loading starts no player: the clip is given back as
// soon as its load ends.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Cancellation.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/VideoPlayer.h"

namespace solvane {

class ShopVideosLoad : public engine::Behaviour {
public:
    // --- scene data ---
    std::vector<engine::VideoPlayer*> videoPlayers;
    engine::VideoClipReference videoClipReference;

    // The running load-and-play; none before the object starts.
    const engine::Task<>* task() const { return task_ ? &*task_ : nullptr; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // What the task needs after the object is gone.
    struct Load {
        engine::VideoClipReference reference;
        std::vector<engine::WeakRef<engine::VideoPlayer>> players;
    };
    static engine::Task<> RunAsync(std::shared_ptr<Load> load, engine::CancellationToken token);
    static engine::Task<> LoadAndPlay(std::shared_ptr<Load> load, engine::CancellationToken token);
    std::unique_ptr<engine::CancellationTokenSource> cts;
    std::shared_ptr<Load> load_;
    std::optional<engine::Task<>> task_;
};

}  // namespace solvane
