/*
 * Steps sprite sequences by game time and lets animators choose which sequence plays. OnUpdate is
 * the single step: it moves the frame index, fires a due trigger, counts loops and has the frame
 * shown through SetSprite, which each concrete flip-book directs to its own target. An animator
 * turns off the flip-book's self-update in Awake, loads an entry with Set, SetLoopCount and Play,
 * and takes a true result from OnUpdate as the end of a loop. It then runs the entry's handlers
 * and moves on to the queue or the default loop.
 */
#include "foundation/scene/FlipAnimation.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

namespace solvane::DraviUtils {

namespace {
// Takes the action out before calling it, so that it runs once even when it sets a new one.
template <class F>
void TakeAndInvoke(F& action) {
    if (!action) return;
    F taken = std::move(action);
    action = nullptr;
    taken();
}
}  // namespace

// --- FlipAnimation ----------------------------------------------------------------------------

void FlipAnimation::Start() {
    if (playOnStart) Play();
}

void FlipAnimation::Update() {
    if (autoUpdate) OnUpdate();
}

void FlipAnimation::ShowCurrent() {
    // An empty sequence or an index outside it passes a null sprite on, so the vector is never
    // read out of range.
    const bool inRange =
        currentIndex_ >= 0 && static_cast<std::size_t>(currentIndex_) < sprites.size();
    SetSprite(inRange ? sprites[static_cast<std::size_t>(currentIndex_)] : nullptr);
}

// Continues from the current frame, but with a full loop count and a full frame time. Pausing and
// playing again, as Toggle does, therefore forgets the loops already played.
void FlipAnimation::Play() {
    isPaused_ = false;
    leftLoopCount = loopCount;
    nextUpdateSeconds = engine::Time::time() + secPerSpr;
    ShowCurrent();
}

void FlipAnimation::Set(const FlipAnimInfo& info) {
    // Pauses on frame 0, so the caller has to call Play afterwards. It also searches the old
    // triggers, which is why the search is repeated once the new ones are in place.
    SetSprites(info.sprites);
    triggers = info.triggers;
    nextEventTriggerIndex = CheckNextEventTrigger(0);
    secPerSpr = info.secPerFrame;
}

void FlipAnimation::SetTriggers(std::vector<FlipAnimationEventTrigger> newTriggers, bool noSort) {
    triggers = std::move(newTriggers);
    // CheckNextEventTrigger takes the first match in list order, so noSort is only for lists
    // already ascending by frame.
    if (!noSort) {
        // Insertion sort: equal frames keep their order.
        for (std::size_t i = 1; i < triggers.size(); ++i) {
            FlipAnimationEventTrigger moving = std::move(triggers[i]);
            std::size_t j = i;
            for (; j > 0 && moving.index < triggers[j - 1].index; --j)
                triggers[j] = std::move(triggers[j - 1]);
            triggers[j] = std::move(moving);
        }
    }
    // The search starts from the frame now shown: on frame 4, triggers at 2 and 6 give position 1,
    // and the one at 2 waits for the next loop.
    nextEventTriggerIndex = CheckNextEventTrigger(0);
}

void FlipAnimation::SetSprites(std::vector<engine::SpritePtr> newSprites) {
    isPaused_ = true;
    currentIndex_ = 0;
    sprites = std::move(newSprites);
    leftLoopCount = loopCount;
    ShowCurrent();
    nextEventTriggerIndex = CheckNextEventTrigger(0);
}

void FlipAnimation::SetSprites(std::vector<engine::SpritePtr> newSprites, float newSecPerSpr) {
    secPerSpr = newSecPerSpr;
    // The qualified name bypasses virtual dispatch, so the one-argument override of a subclass
    // does not run as well.
    FlipAnimation::SetSprites(std::move(newSprites));
}

void FlipAnimation::Rewind() {
    isPaused_ = true;
    currentIndex_ = 0;
    leftLoopCount = loopCount;
    ShowCurrent();
    nextEventTriggerIndex = CheckNextEventTrigger(0);
}

void FlipAnimation::Restart() {
    isPaused_ = false;
    currentIndex_ = 0;
    leftLoopCount = loopCount;
    nextUpdateSeconds = engine::Time::time() + secPerSpr;
    ShowCurrent();
    nextEventTriggerIndex = CheckNextEventTrigger(0);
}

void FlipAnimation::PlayOnce() {
    Restart();
    // Overwrites loopCount too, so a later Play also runs a single loop.
    SetLoopCount(1);
}

void FlipAnimation::Toggle() {
    if (isPaused_)
        Play();
    else
        Pause();
}

void FlipAnimation::Kill(bool complete) {
    // Paused before the handler runs, so a handler that calls Play leaves the flip-book running.
    // Without `complete`, onComplete stays set.
    isPaused_ = true;
    if (!complete) return;
    leftLoopCount = loopCount;
    TakeAndInvoke(onComplete);
}

std::int32_t FlipAnimation::CheckNextEventTrigger(std::int32_t startEventTriggerIndex) const {
    if (triggers.empty()) return -1;
    const std::int32_t count = static_cast<std::int32_t>(triggers.size());
    // With triggers at frames 2, 5 and 8, frame 6 gives position 2. Frame 9, or a start past the
    // last trigger, skips to the return of 0 below.
    for (std::int32_t i = startEventTriggerIndex < 0 ? 0 : startEventTriggerIndex; i < count; ++i)
        if (triggers[static_cast<std::size_t>(i)].index >= currentIndex_) return i;
    return 0;
}

void FlipAnimation::CheckTriggerFired() {
    if (nextEventTriggerIndex < 0 ||
        static_cast<std::size_t>(nextEventTriggerIndex) >= triggers.size())
        return;
    const FlipAnimationEventTrigger& trigger =
        triggers[static_cast<std::size_t>(nextEventTriggerIndex)];
    if (trigger.index != currentIndex_) return;
    const std::string name = trigger.name;  // the handler may replace the triggers
    // Saved first because the handler may move nextEventTriggerIndex, for example through Rewind.
    const std::int32_t next = nextEventTriggerIndex;
    // `trigger` refers into the vector and must not be read after this call.
    if (onEventTriggered) onEventTriggered(name);
    nextEventTriggerIndex = CheckNextEventTrigger(next + 1);
}

bool FlipAnimation::OnUpdate() {
    if (isPaused_) return false;
    const float now = engine::Time::time();
    if (!(now > nextUpdateSeconds)) return false;
    if (sprites.empty()) return false;  // nothing to flip through
    // Counted from now, not from the missed due time, so a late update drops no frames: due at 1.0
    // with 0.1 per frame, an update at 1.35 moves one frame and the next is due at 1.45.
    nextUpdateSeconds = now + secPerSpr;
    // With 4 sprites the index runs 2, 3, 0; the return to 0 marks the end of a loop. With one
    // sprite every step ends a loop.
    currentIndex_ = (currentIndex_ + 1) % static_cast<std::int32_t>(sprites.size());
    // A trigger on frame 0 fires here when the loop wraps, before onComplete, and not when
    // playback starts.
    CheckTriggerFired();
    if (currentIndex_ == 0) {
        // The value before the decrement tells the last loop (1) from an endless count of 0, which
        // would look the same afterwards.
        const std::int32_t before = leftLoopCount;
        // Endless loops (below 1) never reach 1; they stay put instead of counting down forever.
        if (leftLoopCount > 0) --leftLoopCount;
        if (before == 1) {
            // The last frame stays on screen; a later Play starts from frame 0.
            isPaused_ = true;
            // Reset before the handler runs, so that a new sequence or loop count set there is not
            // overwritten.
            leftLoopCount = loopCount;
            TakeAndInvoke(onComplete);
            return true;
        }
    }
    ShowCurrent();
    return currentIndex_ == 0;
}

// --- concrete flip-books ---------------------------------------------------------------------

void FlipAnimSprRenderer::SetSprite(const engine::SpritePtr& sprite) {
    if (engine::SpriteRenderer* r = sprRenderer.get()) r->SetSprite(sprite);
}

void FlipAnimImage::SetSprite(const engine::SpritePtr& sprite) {
    if (engine::Image* i = image.get()) i->SetSprite(sprite);
}

void FlipAnimMaterial::Setup() {
    FlipAnimation::Setup();
    CreateMaterial();
}

void FlipAnimMaterial::SetSprites(std::vector<engine::SpritePtr> newSprites) {
    FlipAnimation::SetSprites(std::move(newSprites));
    CreateMaterial();
}

void FlipAnimMaterial::SetSprites(std::vector<engine::SpritePtr> newSprites, float newSecPerSpr) {
    FlipAnimation::SetSprites(std::move(newSprites), newSecPerSpr);
    CreateMaterial();
}

void FlipAnimMaterial::CreateMaterial() {
    // Setup and both SetSprites overloads end up here; one copy serves until OnDisable releases
    // it.
    if (copiedMaterial) return;
    // Working on a copy keeps texture changes away from other users of the source material.
    copiedMaterial = sourceMaterial ? std::make_shared<engine::Material>(*sourceMaterial)
                                    : std::make_shared<engine::Material>();
    if (auto* renderer = GetComponent<engine::Renderer>())
        renderer->SetSharedMaterial(copiedMaterial);
}

void FlipAnimMaterial::SetSprite(const engine::SpritePtr& sprite) {
    // Without the copy the frame is dropped, which is why Setup has to come first.
    if (copiedMaterial)
        copiedMaterial->SetTexture(texturePropertyName,
                                   sprite ? sprite->textureKey() : std::string());
}

void FlipAnimMaterial::OnDisable() {
    if (!copiedMaterial) return;
    // Detaches the copy only while the renderer still uses it, so a material assigned by other
    // code stays in place.
    if (auto* renderer = GetComponent<engine::Renderer>();
        renderer && renderer->sharedMaterial() == copiedMaterial)
        renderer->SetSharedMaterial(nullptr);
    copiedMaterial.reset();
}

// --- animators --------------------------------------------------------------------------------

FlipAnimation* FlipAnimatorBase::animation() {
    // Looked up again as long as the reference is empty, so a flip-book added later is still
    // found.
    if (!animation_.get()) animation_ = GetComponent<FlipAnimation>();
    return animation_.get();
}

std::function<void(const std::string&)>& FlipAnimatorBase::onEventTriggered() {
    FlipAnimation* a = animation();
    // The spare slot lets callers assign a handler without a null check; no flip-book calls what
    // is stored there.
    return a ? a->onEventTriggered : noAnimationEvent_;
}

void FlipAnimatorBase::Awake() {
    // Update below needs the result of OnUpdate. If the flip-book also stepped itself, it could
    // use up the end of a loop unseen, and its own Start could play another sequence.
    if (FlipAnimation* a = animation()) {
        a->autoUpdate = false;
        a->playOnStart = false;
    }
}

void FlipAnimatorBase::Start() {
    if (playOnStart && HasDefault()) PlayLoop(defaultLoopAnimationIndex);
}

void FlipAnimatorBase::Play(std::int32_t animationIndex, bool loop,
                            std::function<void()> onComplete, std::function<void()> onEnd) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animationIndex = animationIndex;
    entry->loop = loop;
    entry->onEnd = std::move(onEnd);
    entry->onCompleted = std::move(onComplete);
    Play(std::move(entry));
}

void FlipAnimatorBase::Play(std::shared_ptr<TrackEntry> entry) {
    if (!entry) return;
    const FlipAnimInfo* info = GetFlipAnimInfo(entry->animationIndex);
    FlipAnimation* a = animation();
    // Returns before anything is ended, so with an unknown index the current entry keeps playing.
    if (!info) {
        engine::Log::WarningF("指定のアニメーション index は存在しない: {}", entry->animationIndex);
        return;
    }
    // The replaced entry ends; its handler may have set another one, which ends too.
    while (_currentTrackEntry->onEnd) TakeAndInvoke(_currentTrackEntry->onEnd);
    _currentTrackEntry = std::move(entry);
    if (!a) return;
    a->Set(*info);
    // Has to come between Set, which refills the counter from the previous loopCount, and Play,
    // which copies the new one.
    a->SetLoopCount(_currentTrackEntry->loop ? -1 : 1);
    a->Play();
}

void FlipAnimatorBase::PlayLoop(std::int32_t animationIndex, std::function<void()> onComplete,
                                std::function<void()> onEnd) {
    Play(animationIndex, true, std::move(onComplete), std::move(onEnd));
}

void FlipAnimatorBase::PlayDefault(std::function<void()> onComplete, std::function<void()> onEnd) {
    if (HasDefault()) PlayLoop(defaultLoopAnimationIndex, std::move(onComplete), std::move(onEnd));
}

void FlipAnimatorBase::AddAnimation(std::int32_t newIndex, bool loop,
                                    std::function<void()> onComplete, std::function<void()> onEnd) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animationIndex = newIndex;
    entry->loop = false;
    entry->onEnd = std::move(onEnd);
    entry->onCompleted = std::move(onComplete);
    animationStacks.push_back(std::move(entry));
    if (loop) CheckStacks();
}

bool FlipAnimatorBase::CheckStacks() {
    if (animationStacks.empty()) return false;
    std::shared_ptr<TrackEntry> first = animationStacks.front();
    // Removed before Play, whose onEnd handlers may themselves change the queue.
    animationStacks.erase(animationStacks.begin());
    Play(std::move(first));
    return true;
}

void FlipAnimatorBase::Update() {
    FlipAnimation* a = animation();
    if (!a || !a->OnUpdate()) return;
    // This copy keeps the entry alive through its handlers and shows afterwards whether one of
    // them started another.
    const std::shared_ptr<TrackEntry> entry = _currentTrackEntry;
    if (entry->onCompleted) {
        const std::function<void()> completed = entry->onCompleted;  // may replace the entry
        completed();
    }
    // A handler that started another entry has decided what plays next.
    if (_currentTrackEntry != entry || entry->loop) return;
    // Cleared as it is called, so the Play that starts the next entry does not invoke it again.
    TakeAndInvoke(entry->onEnd);
    if (_currentTrackEntry != entry) return;
    // Queued entries go before the default loop. With neither, the last frame stays on screen.
    if (!CheckStacks() && HasDefault()) PlayLoop(defaultLoopAnimationIndex);
}

const FlipAnimInfo* FlipAnimator::GetFlipAnimInfo(std::int32_t key) const {
    // A missing key and a key stored with a null animation both give null, which Play reports as
    // an unknown index.
    auto it = key2index.find(key);
    return it == key2index.end() ? nullptr : it->second.get();
}

const FlipAnimInfo* IndexFlipAnimator::GetFlipAnimInfo(std::int32_t key) const {
    if (!HasAnimation(key)) return nullptr;
    return controller->animations[static_cast<std::size_t>(key)].get();
}

bool IndexFlipAnimator::HasAnimation(std::int32_t index) const {
    return controller && index >= 0 &&
           static_cast<std::size_t>(index) < controller->animations.size();
}

// --- sprite map -------------------------------------------------------------------------------

engine::SpritePtr SpriteMap::GetSprite(const engine::SpritePtr& pre) const {
    // Built on the first lookup and then kept, so later changes to `elements` have no effect. When
    // two entries share a `pre`, emplace keeps the first.
    if (!built_) {
        for (const Entry& e : elements)
            if (e.pre) mapper_.emplace(e.pre.get(), e.post);
        built_ = true;
    }
    // Matches by object address, not by content. Null is never a key, so a null sprite comes back
    // unchanged.
    auto it = mapper_.find(pre.get());
    return it == mapper_.end() ? pre : it->second;
}

void SpriteMapper::LateUpdate() {
    engine::SpriteRenderer* r = sr.get();
    if (!r || !map) return;
    // If nothing set a new sprite since the last frame, this reads the one already mapped; it
    // stays as it is when no entry has it as `pre`.
    r->SetSprite(map->GetSprite(r->sprite()));
}

}  // namespace solvane::DraviUtils
