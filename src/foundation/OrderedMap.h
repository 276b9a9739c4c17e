#pragma once
// Hash map and hash set that enumerate in insertion order. Game rules pick "the first entry",
// walk a set to a drawn position or write entries out in order, so every dictionary or set whose
// order is observable uses these instead of std::unordered_map / std::unordered_set.
//
// Entries live in a list (stable addresses, O(1) erase); a hash index maps keys to list nodes.
// Erasing an entry keeps the order of the others; re-inserting a key appends it at the end.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace solvane {

// std::hash plus the composite keys the game uses: pairs, tuples and enumerations.
template <class T, class = void>
struct KeyHash {
    std::size_t operator()(const T& v) const { return std::hash<T>{}(v); }
};

namespace detail {
inline std::size_t HashCombine(std::size_t seed, std::size_t h) {
    return seed ^ (h + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}
}  // namespace detail

template <class A, class B>
struct KeyHash<std::pair<A, B>> {
    std::size_t operator()(const std::pair<A, B>& v) const {
        return detail::HashCombine(KeyHash<A>{}(v.first), KeyHash<B>{}(v.second));
    }
};

template <class... T>
struct KeyHash<std::tuple<T...>> {
    std::size_t operator()(const std::tuple<T...>& v) const {
        std::size_t seed = 0;
        std::apply(
            [&](const auto&... e) {
                ((seed = detail::HashCombine(seed, KeyHash<std::decay_t<decltype(e)>>{}(e))), ...);
            },
            v);
        return seed;
    }
};

template <class K, class V, class Hash = KeyHash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;

private:
    using List = std::list<value_type>;

public:
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (const auto& e : init) insert_or_assign(e.first, e.second);
    }
    OrderedMap(const OrderedMap& other) { CopyFrom(other); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    // Moving a std::list keeps its nodes, so the index stays valid.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_iterator cbegin() const { return items_.cbegin(); }
    const_iterator cend() const { return items_.cend(); }

    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        index_.clear();
        items_.clear();
    }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? items_.cend() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index_.find(key) != index_.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    // Throws std::out_of_range when the key is missing.
    V& at(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end())
            throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second->second;
    }
    const V& at(const K& key) const {
        auto it = index_.find(key);
        if (it == index_.end())
            throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second->second;
    }

    // Inserts a default value at the end when the key is missing.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... A>
    std::pair<iterator, bool> try_emplace(const K& key, A&&... args) {
        auto it = index_.find(key);
        if (it != index_.end()) return {it->second, false};
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<A>(args)...));
        auto node = std::prev(items_.end());
        try {
            index_.emplace(key, node);
        } catch (...) {
            items_.pop_back();
            throw;
        }
        return {node, true};
    }
    std::pair<iterator, bool> insert(const value_type& v) { return try_emplace(v.first, v.second); }
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto r = try_emplace(key, std::forward<M>(value));
        if (!r.second) r.first->second = std::forward<M>(value);
        return r;
    }
    template <class M>
    std::pair<iterator, bool> emplace(const K& key, M&& value) {
        return try_emplace(key, std::forward<M>(value));
    }

    // Adds a new entry; a key already present is an error (a duplicate in a table is a data fault).
    template <class M>
    V& Add(const K& key, M&& value) {
        auto r = try_emplace(key, std::forward<M>(value));
        if (!r.second)
            throw std::invalid_argument("An item with the same key has already been added.");
        return r.first->second;
    }

    size_type erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        items_.erase(it->second);
        index_.erase(it);
        return 1;
    }
    iterator erase(const_iterator pos) {
        index_.erase(pos->first);
        return items_.erase(pos);
    }

    value_type& front() { return items_.front(); }
    const value_type& front() const { return items_.front(); }
    value_type& back() { return items_.back(); }
    const value_type& back() const { return items_.back(); }

    // Equal when both hold the same keys with equal values (order is not compared).
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if (a.size() != b.size()) return false;
        for (const auto& [k, v] : a) {
            auto it = b.find(k);
            if (it == b.end() || !(it->second == v)) return false;
        }
        return true;
    }

private:
    void CopyFrom(const OrderedMap& other) {
        for (const auto& e : other.items_) try_emplace(e.first, e.second);
    }

    List items_;
    std::unordered_map<K, iterator, Hash, Eq> index_;
};

template <class K, class Hash = KeyHash<K>, class Eq = std::equal_to<K>>
class OrderedSet {
    using List = std::list<K>;

public:
    using key_type = K;
    using value_type = K;
    using size_type = std::size_t;
    using iterator = typename List::const_iterator;  // elements are keys: never changed in place
    using const_iterator = typename List::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<K> init) {
        for (const auto& e : init) insert(e);
    }
    template <class It>
    OrderedSet(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }
    OrderedSet(const OrderedSet& other) { CopyFrom(other); }
    OrderedSet& operator=(const OrderedSet& other) {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    const_iterator begin() const { return items_.cbegin(); }
    const_iterator end() const { return items_.cend(); }

    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        index_.clear();
        items_.clear();
    }

    bool contains(const K& key) const { return index_.find(key) != index_.end(); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? items_.cend() : const_iterator(it->second);
    }

    // Appends the key when missing; returns whether it was added.
    std::pair<const_iterator, bool> insert(const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return {it->second, false};
        items_.push_back(key);
        auto node = std::prev(items_.end());
        try {
            index_.emplace(key, node);
        } catch (...) {
            items_.pop_back();
            throw;
        }
        return {node, true};
    }
    bool Add(const K& key) { return insert(key).second; }

    size_type erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        items_.erase(it->second);
        index_.erase(it);
        return 1;
    }
    const_iterator erase(const_iterator pos) {
        index_.erase(*pos);
        return items_.erase(pos);
    }

    const K& front() const { return items_.front(); }
    const K& back() const { return items_.back(); }

    friend bool operator==(const OrderedSet& a, const OrderedSet& b) {
        if (a.size() != b.size()) return false;
        for (const auto& k : a)
            if (!b.contains(k)) return false;
        return true;
    }

private:
    void CopyFrom(const OrderedSet& other) {
        for (const auto& e : other.items_) insert(e);
    }

    List items_;
    std::unordered_map<K, typename List::iterator, Hash, Eq> index_;
};

}  // namespace solvane
