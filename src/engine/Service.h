#pragma once
// One kind of process-wide slot for every service the program reaches without a handle: a
// manager, a table seam, a rule the layer above plugs in. A slot holds a pointer only; whoever
// owns the service sets it and clears it. Every slot that was ever set is listed, so one call
// (`Services::ResetAll`) empties them all between tests.
//
// A missing registration: `Find` gives null, `Get` throws std::logic_error("<Type> is not set
// up"). Callers that may legitimately run without the service use `Find`.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Services {
public:
    // Empties every slot that has been set since the process started (tests).
    static void ResetAll();
    // Demangled name of a type without its namespaces, for error texts.
    static std::string ShortTypeName(const std::type_info& type);

    // Internal: a slot registers its reset function the first time it is set.
    static void Track(void (*reset)());

private:
    static std::vector<void (*)()>& Resets();
};

template <class T>
class Service {
public:
    static T* Find() noexcept { return slot_; }

    static T& Get() {
        if (!slot_) throw std::logic_error(Services::ShortTypeName(typeid(T)) + " is not set up");
        return *slot_;
    }

    static void Set(T* value) {
        if (!tracked_) {
            tracked_ = true;
            Services::Track(&Service::Reset);
        }
        slot_ = value;
    }

    // Clears the slot only when it still holds `value` (an owner going away must not clear a
    // successor's registration).
    static void Clear(const T* value) {
        if (slot_ == value) slot_ = nullptr;
    }

    static void Reset() { slot_ = nullptr; }

private:
    static inline T* slot_ = nullptr;
    static inline bool tracked_ = false;
};

// A slot for a service given by value (a rule passed as a function): Set keeps the value in a
// process-wide store and points the Service<T> slot at it, so Find, Get and Services::ResetAll
// treat it like any other slot. Each such service needs a type of its own (a struct holding the
// function), since two rules of one signature would otherwise share a slot.
template <class T>
class OwnedService {
public:
    static void Set(T value) {
        Store() = std::move(value);
        Service<T>::Set(&Store());
    }
    static void Reset() { Service<T>::Reset(); }

private:
    static T& Store() {
        static T store;
        return store;
    }
};

// Sets a slot for the lifetime of a scope and puts back what was there before (fakes in tests).
template <class T>
class ScopedService {
public:
    explicit ScopedService(T& value) : previous_(Service<T>::Find()) { Service<T>::Set(&value); }
    explicit ScopedService(T* value) : previous_(Service<T>::Find()) { Service<T>::Set(value); }
    ~ScopedService() { Service<T>::Set(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    T* previous_;
};

}  // namespace engine
