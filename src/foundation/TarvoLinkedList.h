#pragma once
// An intrusive doubly linked list: callers own the nodes and move them between lists by
// relinking, so moving a node never allocates. A node belongs to at most one list at a time.
#include <cstdint>

namespace solvane::TarvoLinkedList {

template <class TValue>
class TarvoLinkedListNode {
public:
    TarvoLinkedListNode* Previous = nullptr;
    TarvoLinkedListNode* Next = nullptr;
    TValue Value{};

    TarvoLinkedListNode* GetPrevious() const { return Previous; }
    TarvoLinkedListNode* GetNext() const { return Next; }
};

template <class TValue>
class TarvoLinkedList {
public:
    using Node = TarvoLinkedListNode<TValue>;

    std::int32_t GetCount() const { return _count; }
    Node* GetFirst() const { return _first; }
    Node* GetLast() const { return _last; }

    // The node must be detached.
    void AddFirst(Node* node) {
        if (!_first) {
            _first = _last = node;
        } else {
            _first->Previous = node;
            node->Next = _first;
            _first = node;
        }
        ++_count;
    }
    void AddLast(Node* node) {
        if (!_last) {
            _first = _last = node;
        } else {
            _last->Next = node;
            node->Previous = _last;
            _last = node;
        }
        ++_count;
    }
    // The node must belong to this list.
    void Remove(Node* node) {
        if (node->Previous)
            node->Previous->Next = node->Next;
        else
            _first = node->Next;
        if (node->Next)
            node->Next->Previous = node->Previous;
        else
            _last = node->Previous;
        node->Previous = nullptr;
        node->Next = nullptr;
        --_count;
    }

private:
    std::int32_t _count = 0;
    Node* _first = nullptr;
    Node* _last = nullptr;
};

}  // namespace solvane::TarvoLinkedList
