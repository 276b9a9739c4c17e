#pragma once
// A view of a list that calls hooks around indexed access: readAction(index) before an indexed
// read, writeAction(value, index) before an indexed write (so the owner can keep an index of the
// values current). Searching, counting and iterating call no hook. The list itself belongs to the
// owner and must outlive the view.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/ArgumentOutOfRangeException.h"

namespace solvane {

template <class T>
class HookList {
public:
    using WriteAction = std::function<void(const T& value, std::int32_t index)>;
    using ReadAction = std::function<void(std::int32_t index)>;

    // Either hook may be empty.
    HookList(std::vector<T>& list, WriteAction onWrite = {}, ReadAction onRead = {})
        : list_(&list), writeAction(std::move(onWrite)), readAction(std::move(onRead)) {}

    // An index outside the list throws ArgumentOutOfRangeException ("index"), after the hook ran.
    const T& Get(std::int32_t index) const {
        if (readAction) readAction(index);
        return list_->at(Checked(index));
    }
    void Set(std::int32_t index, const T& value) {
        if (writeAction) writeAction(value, index);
        (*list_)[Checked(index)] = value;
    }

    // list[i] reads through Get, list[i] = v writes through Set.
    class Reference {
    public:
        operator const T&() const { return owner_->Get(index_); }  // NOLINT: implicit on purpose
        Reference& operator=(const T& value) {
            owner_->Set(index_, value);
            return *this;
        }
        Reference& operator=(const Reference& other) {
            return *this = static_cast<const T&>(other);
        }

    private:
        friend class HookList;
        Reference(HookList* owner, std::int32_t index) : owner_(owner), index_(index) {}
        HookList* owner_;
        std::int32_t index_;
    };
    Reference operator[](std::int32_t index) { return Reference(this, index); }
    const T& operator[](std::int32_t index) const { return Get(index); }

    bool Contains(const T& value) const {
        return std::find(list_->begin(), list_->end(), value) != list_->end();
    }
    std::int32_t IndexOf(const T& value) const {
        const auto it = std::find(list_->begin(), list_->end(), value);
        return it == list_->end() ? -1 : static_cast<std::int32_t>(it - list_->begin());
    }
    std::int32_t Count() const { return static_cast<std::int32_t>(list_->size()); }
    std::int32_t Length() const { return Count(); }

    typename std::vector<T>::const_iterator begin() const { return list_->cbegin(); }
    typename std::vector<T>::const_iterator end() const { return list_->cend(); }

private:
    std::size_t Checked(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= list_->size())
            throw ArgumentOutOfRangeException("index",
                                              "Index was out of range. Must be non-negative and "
                                              "less than the size of the collection.");
        return static_cast<std::size_t>(index);
    }

    std::vector<T>* list_;

public:
    WriteAction writeAction;
    ReadAction readAction;
};

}  // namespace solvane
