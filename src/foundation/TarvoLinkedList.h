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

    std::int32_t GetCount() const { return count_; }
    Node* GetFirst() const { return first_; }
    Node* GetLast() const { return last_; }

    // The node must be detached.
    void AddFirst(Node* node) {
        if (!first_) {
            first_ = last_ = node;
        } else {
            first_->Previous = node;
            node->Next = first_;
            first_ = node;
        }
        ++count_;
    }
    void AddLast(Node* node) {
        if (!last_) {
            first_ = last_ = node;
        } else {
            last_->Next = node;
            node->Previous = last_;
            last_ = node;
        }
        ++count_;
    }
    // The node must belong to this list.
    void Remove(Node* node) {
        if (node->Previous)
            node->Previous->Next = node->Next;
        else
            first_ = node->Next;
        if (node->Next)
            node->Next->Previous = node->Previous;
        else
            last_ = node->Previous;
        node->Previous = nullptr;
        node->Next = nullptr;
        --count_;
    }

private:
    std::int32_t count_ = 0;
    Node* first_ = nullptr;
    Node* last_ = nullptr;
};

}  // namespace solvane::TarvoLinkedList
