#include "screens/menu/ShopVideosLoad.h"

#include <exception>
#include <utility>

#include "engine/Tasks.h"

namespace solvane {

void ShopVideosLoad::Start() {
    cts = std::make_unique<engine::CancellationTokenSource>();
    load_ = std::make_shared<Load>();
    load_->reference = videoClipReference;
    for (engine::VideoPlayer* player : videoPlayers) load_->players.emplace_back(player);
    task_.emplace(RunAsync(load_, cts->Token()));
    task_->Forget();
}

void ShopVideosLoad::OnDestroy() {
    if (cts) cts->Cancel();
}

engine::Task<> ShopVideosLoad::RunAsync(std::shared_ptr<Load> load,
                                        engine::CancellationToken token) {
    bool cancelled = false;
    try {
        auto playing = LoadAndPlay(load, token);
        co_await playing;
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled) {
        load->reference.ReleaseAsset();
        throw engine::OperationCanceledException();
    }
}

engine::Task<> ShopVideosLoad::LoadAndPlay(std::shared_ptr<Load> load,
                                           engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto loading = load->reference.LoadAssetAsync();
    std::shared_ptr<const engine::VideoClip> clip = co_await loading;
    token.ThrowIfCancellationRequested();
    for (engine::WeakRef<engine::VideoPlayer>& ref : load->players) {
        engine::VideoPlayer* player = ref.get();
        if (!player) continue;
        player->SetClip(clip);
        player->Play();
    }
    while (true) {
        token.ThrowIfCancellationRequested();
        auto frame = engine::Tasks::Yield(engine::FramePhase::BeforeUpdate, token);
        co_await frame;
    }
}

}  // namespace solvane
