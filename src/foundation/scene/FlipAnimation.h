#pragma once
// Frame-by-frame sprite animation: a flip-book shows the sprites of a sequence one after another
// at a fixed time per frame, loops a number of times or forever, raises named events at chosen
// frames and reports the end of each loop and of the last one. Time is the scaled game time,
// read when the component updates.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/world/Material.h"
#include "engine/world/Sprite.h"

namespace engine {
class SpriteRenderer;
class Image;
}  // namespace engine

namespace solvane::DraviUtils {

struct FlipAnimationEventTrigger {
    std::int32_t index = 0;  // the frame at which the event fires
    std::string name;        // passed to the event handler
    friend bool operator<(const FlipAnimationEventTrigger& a, const FlipAnimationEventTrigger& b) {
        return a.index < b.index;
    }
};

// One animation (a data asset).
struct FlipAnimInfo {
    std::vector<engine::SpritePtr> sprites;
    std::vector<FlipAnimationEventTrigger> triggers;  // by ascending frame
    float secPerFrame = 0.1f;
};

// Animations by number (a data asset).
struct FlipAnimationController {
    std::vector<std::shared_ptr<const FlipAnimInfo>> animations;
};

class FlipAnimation : public engine::Behaviour {
public:
    bool playOnStart = false;
    // Advances every frame by itself; an animator clears it and drives the flip-book.
    bool autoUpdate = false;
    float secPerSpr = 0.1f;
    // Loops to play; below 1 means forever.
    std::int32_t loopCount = -1;
    std::vector<engine::SpritePtr> sprites;
    std::vector<FlipAnimationEventTrigger> triggers;
    std::int32_t leftLoopCount = -1;
    float nextUpdateSeconds = 0;
    std::int32_t nextEventTriggerIndex = -1;
    // Invoked once when the last loop ends, then cleared.
    std::function<void()> onComplete;
    std::function<void(const std::string&)> onEventTriggered;

    std::int32_t currentIndex() const { return currentIndex_; }
    bool isPaused() const { return isPaused_; }

    void Play();
    virtual void Setup() {}
    void Set(const FlipAnimInfo& info);
    void SetTriggers(std::vector<FlipAnimationEventTrigger> newTriggers, bool noSort = false);
    // Paused on frame 0 until played.
    virtual void SetSprites(std::vector<engine::SpritePtr> newSprites);
    virtual void SetSprites(std::vector<engine::SpritePtr> newSprites, float newSecPerSpr);
    void Rewind();
    void Restart();
    void PlayOnce();
    void Toggle();
    void Pause() { isPaused_ = true; }
    // Pauses on the frame shown; with `complete` also ends the loops and invokes onComplete.
    void Kill(bool complete);
    void SetSecPerSpr(float newSecPerSpr) { secPerSpr = newSecPerSpr; }
    void SetLoopCount(std::int32_t newLoopCount) {
        loopCount = newLoopCount;
        leftLoopCount = newLoopCount;
    }
    // The first trigger from `startEventTriggerIndex` on at or after the current frame; the
    // first trigger (of the next loop) when there is none; -1 without triggers.
    std::int32_t CheckNextEventTrigger(std::int32_t startEventTriggerIndex) const;
    void CheckTriggerFired();

    // Advances at most one frame; true when a loop ended in this update.
    bool OnUpdate();

protected:
    // Shows one frame.
    virtual void SetSprite(const engine::SpritePtr& sprite) = 0;
    void Start() override;
    void Update() override;

private:
    void ShowCurrent();

    std::int32_t currentIndex_ = 0;
    bool isPaused_ = true;
};

// Shows the frames on a sprite renderer.
class FlipAnimSprRenderer : public FlipAnimation {
public:
    engine::WeakRef<engine::SpriteRenderer> sprRenderer;

protected:
    void SetSprite(const engine::SpritePtr& sprite) override;
};

// Shows the frames on a UI image.
class FlipAnimImage : public FlipAnimation {
public:
    engine::WeakRef<engine::Image> image;
    engine::Image* targetImage() const { return image.get(); }

protected:
    void SetSprite(const engine::SpritePtr& sprite) override;
};

// Shows the frames as the texture of a private copy of a material, put on the renderer of the
// same object. Setup must run before the first frame is shown.
class FlipAnimMaterial : public FlipAnimation {
public:
    std::shared_ptr<engine::Material> sourceMaterial;
    std::string texturePropertyName = "_MainTex";
    std::shared_ptr<engine::Material> copiedMaterial;

    void Setup() override;
    void SetSprites(std::vector<engine::SpritePtr> newSprites) override;
    void SetSprites(std::vector<engine::SpritePtr> newSprites, float newSecPerSpr) override;
    void CreateMaterial();

protected:
    void SetSprite(const engine::SpritePtr& sprite) override;
    void OnDisable() override;
};

// One request to an animator.
struct TrackEntry {
    std::int32_t animationIndex = -1;
    bool loop = false;
    // Invoked once when the entry stops (it ends or another entry replaces it).
    std::function<void()> onEnd;
    // Invoked each time a loop of the entry ends.
    std::function<void()> onCompleted;
};

// Plays numbered animations on the flip-book of the same object, queues one-shot animations
// and falls back to a default looping animation.
class FlipAnimatorBase : public engine::Behaviour {
public:
    bool playOnStart = true;
    std::int32_t defaultLoopAnimationIndex = -1;
    std::vector<std::shared_ptr<TrackEntry>> animationStacks;

    virtual const FlipAnimInfo* GetFlipAnimInfo(std::int32_t /*key*/) const { return nullptr; }
    virtual bool HasAnimation(std::int32_t /*index*/) const { return false; }

    FlipAnimation* animation();
    const std::shared_ptr<TrackEntry>& currentTrackEntry() const { return _currentTrackEntry; }
    std::int32_t currentAnimIndex() const { return _currentTrackEntry->animationIndex; }
    bool loop() const { return _currentTrackEntry->loop; }

    void SetDefaultLoopAnimation(std::int32_t animationIndex) {
        defaultLoopAnimationIndex = animationIndex;
    }
    void Play(std::int32_t animationIndex, bool loop, std::function<void()> onComplete = nullptr,
              std::function<void()> onEnd = nullptr);
    void Play(std::shared_ptr<TrackEntry> entry);
    void PlayLoop(std::int32_t animationIndex, std::function<void()> onComplete = nullptr,
                  std::function<void()> onEnd = nullptr);
    void PlayDefault(std::function<void()> onComplete = nullptr,
                     std::function<void()> onEnd = nullptr);
    // Queues a one-shot entry; with `loop` set the first queued entry starts at once.
    void AddAnimation(std::int32_t newIndex, bool loop, std::function<void()> onComplete = nullptr,
                      std::function<void()> onEnd = nullptr);
    bool CheckStacks();
    void ClearStacks() { animationStacks.clear(); }

    std::function<void(const std::string&)>& onEventTriggered();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool HasDefault() const { return defaultLoopAnimationIndex >= 0; }
    std::shared_ptr<TrackEntry> _currentTrackEntry = std::make_shared<TrackEntry>();
    engine::WeakRef<FlipAnimation> animation_;
    std::function<void(const std::string&)> noAnimationEvent_;
};

class FlipAnimator : public FlipAnimatorBase {
public:
    std::unordered_map<std::int32_t, std::shared_ptr<const FlipAnimInfo>> key2index;

    const FlipAnimInfo* GetFlipAnimInfo(std::int32_t key) const override;
    bool HasAnimation(std::int32_t index) const override { return key2index.count(index) != 0; }
    void AddNewAnimation(std::int32_t newKey, std::shared_ptr<const FlipAnimInfo> info) {
        key2index[newKey] = std::move(info);
    }
    void RemoveAnimation(std::int32_t newKey) { key2index.erase(newKey); }
    void Clear() { key2index.clear(); }
};

class IndexFlipAnimator : public FlipAnimatorBase {
public:
    std::shared_ptr<const FlipAnimationController> controller;

    const FlipAnimInfo* GetFlipAnimInfo(std::int32_t key) const override;
    bool HasAnimation(std::int32_t index) const override;
};

// Sprites swapped for other sprites (a data asset).
class SpriteMap {
public:
    struct Entry {
        engine::SpritePtr pre;
        engine::SpritePtr post;
    };
    std::vector<Entry> elements;

    // The mapped sprite, or `pre` itself when it has no entry.
    engine::SpritePtr GetSprite(const engine::SpritePtr& pre) const;

private:
    mutable bool built_ = false;
    mutable std::unordered_map<const engine::Sprite*, engine::SpritePtr> mapper_;
};

// After every frame's updates, replaces the renderer's sprite through the map.
class SpriteMapper : public engine::Behaviour {
public:
    engine::WeakRef<engine::SpriteRenderer> sr;
    std::shared_ptr<const SpriteMap> map;

protected:
    void LateUpdate() override;
};

}  // namespace solvane::DraviUtils
