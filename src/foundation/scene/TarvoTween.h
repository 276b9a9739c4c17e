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
        : _getCurrentValue(std::move(getCurrentValue)), _execute(std::move(execute)) {}
    TValue GetCurrentValue(TTarget* target) override { return _getCurrentValue(target); }
    void Execute(TTarget* target, TValue start, TValue end, float t) override {
        _execute(target, start, end, t);
    }

private:
    std::function<TValue(TTarget*)> _getCurrentValue;
    std::function<void(TTarget*, TValue, TValue, float)> _execute;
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
        : _onRemove(std::move(onRemove)), _onComplete(std::move(onComplete)) {}
    void OnRemove() override {
        if (_onRemove) _onRemove();
    }
    void OnComplete() override {
        if (_onComplete) _onComplete();
    }

private:
    std::function<void()> _onRemove;
    std::function<void()> _onComplete;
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
        : _tween(tween), _index(tween ? tween->Index() : 0) {}
    void Kill(bool complete) const {
        if (_tween && _tween->Index() == _index) _tween->Kill(complete);
    }

private:
    ITarvoTween* _tween = nullptr;
    std::int32_t _index = 0;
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
        _index = index;
        _target = target;
        if constexpr (std::is_base_of_v<engine::Object, TTarget>) {
            _targetLife = target ? static_cast<const engine::Object*>(target)->life() : nullptr;
        }
        _tween = tweenExecutor;
        _endValue = endValue;
        _duration = duration;
        _isStartValueInitialized = false;
        _isWaitRemove = false;
        _doOnComplete = false;
        _hasLinkedObject = false;
        _linkedObject.reset();
        _callback.reset();
        _delay = 0;
        _startTime = engine::Time::time();
        _easeType = TarvoEaseType::OutQuart;
    }

    void Execute(float time) {
        if (_isWaitRemove) return;
        if (time < _startTime + _delay) return;
        if (_hasLinkedObject && !_linkedObject.get()) {
            _isWaitRemove = true;
            return;
        }
        if (!TargetAlive())
            throw MissingReferenceException(
                "The object of type " + TargetTypeName() +
                " has been destroyed but you are still trying to access it.");
        if (!_isStartValueInitialized) {
            _startValue = _tween->GetCurrentValue(_target);
            _isStartValueInitialized = true;
        }
        // A zero duration completes at once instead of dividing zero by zero.
        float p = _duration > 0 ? (time - (_startTime + _delay)) / _duration : 1.0f;
        p = p < 0 ? 0 : (p > 1 ? 1 : p);
        _tween->Execute(_target, _startValue, _endValue,
                        TarvoEase::TarvoEaseUtil::Ease(p, _easeType));
        if (p >= 1) {
            _isWaitRemove = true;
            _doOnComplete = true;
        }
    }

    bool GetIsWaitRemove() const { return _isWaitRemove; }

    void OnRemove() {
        if (!_callback) return;
        // Held for the calls: a callback may register or kill tweens.
        const std::shared_ptr<ITarvoTweenCallback> callback = _callback;
        callback->OnRemove();
        if (_doOnComplete) callback->OnComplete();
    }

    std::int32_t Index() const override { return _index; }

    void Kill(bool complete) override {
        _doOnComplete = complete;
        _isWaitRemove = true;
        if (!_callback) return;
        const std::shared_ptr<ITarvoTweenCallback> callback = std::move(_callback);
        _callback.reset();
        callback->OnRemove();
        if (complete) callback->OnComplete();
    }

    ITarvoTween* SetEase(TarvoEaseType easeType) override {
        _easeType = easeType;
        return this;
    }
    ITarvoTween* SetLink(engine::GameObject* linkedObject) override {
        _linkedObject = linkedObject;
        _hasLinkedObject = true;
        return this;
    }
    ITarvoTween* SetDelay(float delay) override {
        _delay = delay;
        return this;
    }
    ITarvoTween* WithCallback(std::shared_ptr<ITarvoTweenCallback> callback) override {
        if (_callback)
            engine::Log::Warning("すでにCallbackが登録されているため、上書きします(非推奨)");
        _callback = std::move(callback);
        return this;
    }
    TarvoTweenKiller GetKiller() override { return TarvoTweenKiller(this); }

private:
    bool TargetAlive() const {
        if constexpr (std::is_base_of_v<engine::Object, TTarget>)
            return _targetLife && _targetLife->alive;
        else
            return _target != nullptr;
    }
    static std::string TargetTypeName() {
        return scene_singleton_detail::TypeName(typeid(TTarget));
    }

    std::int32_t _index = 0;
    bool _isWaitRemove = false;
    bool _doOnComplete = false;
    bool _isStartValueInitialized = false;
    TTarget* _target = nullptr;
    std::shared_ptr<engine::detail::Life> _targetLife;
    ITarvoTweenExecutor<TTarget, TValue>* _tween = nullptr;
    TValue _startValue{};
    TValue _endValue{};
    float _startTime = 0;
    float _duration = 0;
    TarvoEaseType _easeType = TarvoEaseType::OutQuart;
    bool _hasLinkedObject = false;
    engine::WeakRef<engine::GameObject> _linkedObject;
    float _delay = 0;
    std::shared_ptr<ITarvoTweenCallback> _callback;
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
