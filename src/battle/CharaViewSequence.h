#pragma once
// The battle lane: one circular doubly linked list through a sentinel holding every fighter on
// the lane (soldiers, heroes, unique soldiers and monsters together) in ascending order of x.
// Target searches, area attacks and blocking walk it from a fighter to its neighbours. The nodes
// are the fighters themselves, so no list operation allocates; the list owns no fighter.
#include <cstdint>

namespace solvane {

class Fighter;

// A node of the lane.
class LinkElem {
public:
    virtual ~LinkElem() = default;
    // True only for the sentinel.
    virtual bool IsEnd() const = 0;
    virtual LinkElem* Next() const = 0;
    virtual void SetNext(LinkElem* node) = 0;
    virtual LinkElem* Prev() const = 0;
    virtual void SetPrev(LinkElem* node) = 0;
    // The node's fighter; null for the sentinel.
    virtual Fighter* Value() = 0;
};

class CharaViewSequence {
public:
    CharaViewSequence();
    CharaViewSequence(const CharaViewSequence&) = delete;
    CharaViewSequence& operator=(const CharaViewSequence&) = delete;

    LinkElem* Dummy() { return &dummy_; }
    LinkElem* First() const { return dummy_.Next(); }
    LinkElem* Last() const { return dummy_.Prev(); }
    int32_t Length() const { return length_; }
    void SetLength(int32_t value) { length_ = value; }

    void InsertAfter(LinkElem* node, LinkElem* newNode);
    void InsertBefore(LinkElem* node, LinkElem* newNode);
    void AddFirst(LinkElem* newNode);
    void AddLast(LinkElem* newNode);
    // Does nothing for a node that is in no list (null Prev).
    void Remove(LinkElem* node);

    // A soldier placed on the lane: before the first fighter strictly ahead of it, so after
    // every fighter at the same x; at the end when none is ahead.
    void InsertNewPlayerView(Fighter* newChara);
    // A monster placed on the lane: after the last fighter strictly behind it, so before every
    // fighter at the same x; at the front when none is behind.
    void InsertNewMonsterView(Fighter* newChara);

private:
    class DummyNode final : public LinkElem {
    public:
        bool IsEnd() const override { return true; }
        LinkElem* Next() const override { return next_; }
        void SetNext(LinkElem* node) override { next_ = node; }
        LinkElem* Prev() const override { return prev_; }
        void SetPrev(LinkElem* node) override { prev_ = node; }
        Fighter* Value() override { return nullptr; }

    private:
        LinkElem* next_ = nullptr;
        LinkElem* prev_ = nullptr;
    };

    DummyNode dummy_;
    int32_t length_ = 0;
};

}  // namespace solvane
