#pragma once
// The game's own small tween library for its most frequent animations (damage numbers, bars,
// fades): one float-like property of one object, from its value when the tween starts to an end
// value, through an ease curve. Tweens are grouped in one core per (target, value) type pair;
// finished tween objects are kept in a free list and reused, so a steady state allocates
// nothing. A killer handle remembers the registration number, so it cannot stop a later tween
// that reuses the same object.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "foundation/TarvoEaseUtil.h"
#include "foundation/TarvoLinkedList.h"
#include "foundation/scene/SceneSingleton.h"

namespace solvane::TarvoTween {

using TarvoEase::TarvoEaseType;

// Thrown when a tween touches an object that has been destroyed; the core drops such a tween.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ITweenCore {
public:
    virtual ~ITweenCore() = default;
    virtual void Update() = 0;
    virtual void ClearAllTween() = 0;
};

template <class TTarget, class TValue>
class ITarvoTweenExecutor {
public:
    virtual ~ITarvoTweenExecutor() = default;
    virtual TValue GetCurrentValue(TTarget* target) = 0;
    virtual void Execute(TTarget* target, TValue start, TValue end, float t) = 0;
};

template <class TTarget, class TValue>
class TarvoTweenExecutor final : public ITarvoTweenExecutor<TTarget, TValue> {
public:
    TarvoTweenExecutor(std::function<TValue(TTarget*)> getCurrentValue,
                       std::function<void(TTarget*, TValue, TValue, float)> execute)
        : getCurrentValue_(std::move(getCurrentValue)), execute_(std::move(execute)) {}
    TValue GetCurrentValue(TTarget* target) override { return getCurrentValue_(target); }
    void Execute(TTarget* target, TValue start, TValue end, float t) override {
        execute_(target, start, end, t);
    }

private:
    std::function<TValue(TTarget*)> getCurrentValue_;
    std::function<void(TTarget*, TValue, TValue, float)> execute_;
};

class ITarvoTweenCallback {
public:
    virtual ~ITarvoTweenCallback() = default;
    virtual void OnRemove() = 0;
    virtual void OnComplete() = 0;
};

class TarvoTweenCallback final : public ITarvoTweenCallback {
public:
    explicit TarvoTweenCallback(std::function<void()> onRemove = nullptr,
                                std::function<void()> onComplete = nullptr)
        : onRemove_(std::move(onRemove)), onComplete_(std::move(onComplete)) {}
    void OnRemove() override {
        if (onRemove_) onRemove_();
    }
    void OnComplete() override {
        if (onComplete_) onComplete_();
    }

private:
    std::function<void()> onRemove_;
    std::function<void()> onComplete_;
};

class TarvoTweenKiller;

class ITarvoTween {
public:
    virtual ~ITarvoTween() = default;
    virtual std::int32_t Index() const = 0;
    virtual void Kill(bool complete) = 0;
    virtual ITarvoTween* SetEase(TarvoEaseType easeType) = 0;
    virtual ITarvoTween* SetLink(engine::GameObject* linkedObject) = 0;
    virtual ITarvoTween* SetDelay(float delay) = 0;
    virtual ITarvoTween* WithCallback(std::shared_ptr<ITarvoTweenCallback> callback) = 0;
    virtual TarvoTweenKiller GetKiller() = 0;
};

// A handle that kills the tween it was made for, and nothing once that tween's object has been
// reused. The default handle does nothing.
class TarvoTweenKiller {
public:
    TarvoTweenKiller() = default;
    explicit TarvoTweenKiller(ITarvoTween* tween)
        : tween_(tween), index_(tween ? tween->Index() : 0) {}
    void Kill(bool complete) const {
        if (tween_ && tween_->Index() == index_) tween_->Kill(complete);
    }

private:
    ITarvoTween* tween_ = nullptr;
    std::int32_t index_ = 0;
};

template <class TTarget, class TValue>
class TarvoTweenCore;

// The registry of every core; registration numbers are shared by all of them.
template <>
class TarvoTweenCore<void, void> {
public:
    static void AddTweenCore(ITweenCore* core) { _coreList().push_back(core); }
    static std::int32_t GetNextIndex() {
        const std::int32_t index = _nextIndex;
        // Wraps instead of overflowing; a handle older than four billion tweens is long gone.
        _nextIndex = static_cast<std::int32_t>(static_cast<std::uint32_t>(_nextIndex) + 1u);
        return index;
    }
    static void Update() {
        for (std::size_t i = 0; i < _coreList().size(); ++i) _coreList()[i]->Update();
    }
    static void ClearAllTween() {
        ++_clearCount;
        for (std::size_t i = 0; i < _coreList().size(); ++i) _coreList()[i]->ClearAllTween();
    }
    // Grows at every ClearAllTween, so an update pass can tell its list was emptied under it.
    static std::uint64_t clearCount() { return _clearCount; }

private:
    static std::vector<ITweenCore*>& _coreList() {
        static std::vector<ITweenCore*> list;
        return list;
    }
    static inline std::int32_t _nextIndex = 0;
    static inline std::uint64_t _clearCount = 0;
};

template <class TTarget, class TValue>
class TarvoTween final : public ITarvoTween {
public:
    void Initialize(std::int32_t index, TTarget* target,
                    ITarvoTweenExecutor<TTarget, TValue>* tweenExecutor, TValue endValue,
                    float duration) {
        index_ = index;
        target_ = target;
        if constexpr (std::is_base_of_v<engine::Object, TTarget>) {
            targetLife_ = target ? static_cast<const engine::Object*>(target)->life() : nullptr;
        }
        tween_ = tweenExecutor;
        endValue_ = endValue;
        duration_ = duration;
        isStartValueInitialized_ = false;
        isWaitRemove_ = false;
        doOnComplete_ = false;
        hasLinkedObject_ = false;
        linkedObject_.reset();
        callback_.reset();
        delay_ = 0;
        startTime_ = engine::Time::time();
        easeType_ = TarvoEaseType::OutQuart;
    }

    void Execute(float time) {
        if (isWaitRemove_) return;
        if (time < startTime_ + delay_) return;
        if (hasLinkedObject_ && !linkedObject_.get()) {
            isWaitRemove_ = true;
            return;
        }
        if (!TargetAlive())
            throw MissingReferenceException(
                "The object of type " + TargetTypeName() +
                " has been destroyed but you are still trying to access it.");
        if (!isStartValueInitialized_) {
            startValue_ = tween_->GetCurrentValue(target_);
            isStartValueInitialized_ = true;
        }
        // A zero duration completes at once instead of dividing zero by zero.
        float p = duration_ > 0 ? (time - (startTime_ + delay_)) / duration_ : 1.0f;
        p = p < 0 ? 0 : (p > 1 ? 1 : p);
        tween_->Execute(target_, startValue_, endValue_,
                        TarvoEase::TarvoEaseUtil::Ease(p, easeType_));
        if (p >= 1) {
            isWaitRemove_ = true;
            doOnComplete_ = true;
        }
    }

    bool GetIsWaitRemove() const { return isWaitRemove_; }

    void OnRemove() {
        if (!callback_) return;
        // Held for the calls: a callback may register or kill tweens.
        const std::shared_ptr<ITarvoTweenCallback> callback = callback_;
        callback->OnRemove();
        if (doOnComplete_) callback->OnComplete();
    }

    std::int32_t Index() const override { return index_; }

    void Kill(bool complete) override {
        doOnComplete_ = complete;
        isWaitRemove_ = true;
        if (!callback_) return;
        const std::shared_ptr<ITarvoTweenCallback> callback = std::move(callback_);
        callback_.reset();
        callback->OnRemove();
        if (complete) callback->OnComplete();
    }

    ITarvoTween* SetEase(TarvoEaseType easeType) override {
        easeType_ = easeType;
        return this;
    }
    ITarvoTween* SetLink(engine::GameObject* linkedObject) override {
        linkedObject_ = linkedObject;
        hasLinkedObject_ = true;
        return this;
    }
    ITarvoTween* SetDelay(float delay) override {
        delay_ = delay;
        return this;
    }
    ITarvoTween* WithCallback(std::shared_ptr<ITarvoTweenCallback> callback) override {
        if (callback_)
            engine::Log::Warning("すでにCallbackが登録されているため、上書きします(非推奨)");
        callback_ = std::move(callback);
        return this;
    }
    TarvoTweenKiller GetKiller() override { return TarvoTweenKiller(this); }

private:
    bool TargetAlive() const {
        if constexpr (std::is_base_of_v<engine::Object, TTarget>)
            return targetLife_ && targetLife_->alive;
        else
            return target_ != nullptr;
    }
    static std::string TargetTypeName() {
        return scene_singleton_detail::TypeName(typeid(TTarget));
    }

    std::int32_t index_ = 0;
    bool isWaitRemove_ = false;
    bool doOnComplete_ = false;
    bool isStartValueInitialized_ = false;
    TTarget* target_ = nullptr;
    std::shared_ptr<engine::detail::Life> targetLife_;
    ITarvoTweenExecutor<TTarget, TValue>* tween_ = nullptr;
    TValue startValue_{};
    TValue endValue_{};
    float startTime_ = 0;
    float duration_ = 0;
    TarvoEaseType easeType_ = TarvoEaseType::OutQuart;
    bool hasLinkedObject_ = false;
    engine::WeakRef<engine::GameObject> linkedObject_;
    float delay_ = 0;
    std::shared_ptr<ITarvoTweenCallback> callback_;
};

template <class TTarget, class TValue>
class TarvoTweenCore final : public ITweenCore {
public:
    using Tween = TarvoTween<TTarget, TValue>;
    using List = TarvoLinkedList::TarvoLinkedList<Tween>;
    using Node = TarvoLinkedList::TarvoLinkedListNode<Tween>;

    // The executor must outlive the tween (the shortcuts use shared ones that live forever).
    static ITarvoTween* Register(TTarget* target,
                                 ITarvoTweenExecutor<TTarget, TValue>* tweenExecutor, TValue end,
                                 float duration) {
        if (!_instance) {
            _instance = new TarvoTweenCore();  // lives for the process, like the registry
            TarvoTweenCore<void, void>::AddTweenCore(_instance);
        }
        Node* node = _cachedList.GetFirst();
        if (node) {
            _cachedList.Remove(node);
        } else {
            _nodes.push_back(std::make_unique<Node>());
            node = _nodes.back().get();
        }
        node->Value.Initialize(TarvoTweenCore<void, void>::GetNextIndex(), target, tweenExecutor,
                               end, duration);
        _updateList.AddLast(node);
        return &node->Value;
    }

    void Update() override {
        const float time = engine::Time::time();
        const std::uint64_t clears = TarvoTweenCore<void, void>::clearCount();
        Node* node = _updateList.GetFirst();
        while (node) {
            Node* next = node->Next;
            bool missing = false;
            try {
                node->Value.Execute(time);
            } catch (const MissingReferenceException& e) {
                engine::Log::Warning(std::string("[TarvoTween] Execute Error:\n") + e.what());
                missing = true;
            }
            if (missing) {
                _updateList.Remove(node);
                _cachedList.AddLast(node);
            } else if (node->Value.GetIsWaitRemove()) {
                _updateList.Remove(node);
                _cachedList.AddLast(node);
                node->Value.OnRemove();
                // A callback that cleared every tween moved `next` to the free list.
                if (TarvoTweenCore<void, void>::clearCount() != clears) return;
            }
            node = next;
        }
    }

    void ClearAllTween() override {
        while (Node* node = _updateList.GetFirst()) {
            _updateList.Remove(node);
            _cachedList.AddLast(node);
        }
    }

    // Running and free tweens of this pair, for checks.
    static std::int32_t RunningCount() { return _updateList.GetCount(); }
    static std::int32_t CachedCount() { return _cachedList.GetCount(); }

private:
    static inline TarvoTweenCore* _instance = nullptr;
    static inline List _updateList;
    static inline List _cachedList;
    // Owns every node (and its tween); nodes are never released, only moved between the lists.
    static inline std::vector<std::unique_ptr<Node>> _nodes;
};

}  // namespace solvane::TarvoTween
