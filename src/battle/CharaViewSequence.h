#pragma once
// The battle lane: one circular doubly linked list through a sentinel holding every fighter on
// the lane (soldiers, heroes, unique soldiers and monsters together) in ascending order of x.
// Target searches, area attacks and blocking walk it from a fighter to its neighbours. The nodes
// are the fighters themselves, so no list operation allocates; the list owns no fighter.
//
// The lane also keeps the boundary between the two sides: the frontmost soldier (the last node
// that is no monster) and the first monster (the one nearest the soldiers' side). Every monster
// past the frontmost soldier knows it is, and every soldier before the first monster; the list
// operations keep these marks (a change walks only the fighters between the old and the new
// boundary). A monster's search for the nearest soldier behind it then starts at the frontmost
// soldier instead of walking back past every monster, and a soldier's search for the nearest
// monster at the first monster: the same fighters are met in the same order, minus a run of the
// searcher's own side that the search skips anyway.
#include <cstdint>

namespace solvane {

class Fighter;

// A node of the lane: the sentinel or a fighter. Plain links (no virtual calls): the lane's walks
// are the battle's innermost loops.
class LinkElem {
public:
    LinkElem(const LinkElem&) = delete;
    LinkElem& operator=(const LinkElem&) = delete;

    // True only for the sentinel.
    bool IsEnd() const { return value_ == nullptr; }
    LinkElem* Next() const { return next_; }
    void SetNext(LinkElem* node) { next_ = node; }
    LinkElem* Prev() const { return prev_; }
    void SetPrev(LinkElem* node) { prev_ = node; }
    // The node's fighter; null for the sentinel.
    Fighter* Value() const { return value_; }

protected:
    explicit LinkElem(Fighter* value) : value_(value) {}
    ~LinkElem() = default;

private:
    LinkElem* next_ = nullptr;
    LinkElem* prev_ = nullptr;
    Fighter* value_;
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

    // The last fighter that is no monster, and the first monster; null when the side is empty.
    Fighter* FrontSoldier() const { return frontSoldier_; }
    Fighter* FirstMonster() const { return firstMonster_; }
    // A fighter on the lane changes sides (its new kind is set by `change`).
    template <class Change>
    void ChangeSide(Fighter* fighter, Change&& change) {
        LinkElem* before = AsNode(fighter)->Prev();
        Remove(AsNode(fighter));
        change();
        InsertAfter(before, AsNode(fighter));
    }
    // Whether the boundary and the marks agree with the list (for tests).
    bool BoundaryConsistent() const;

    // A soldier placed on the lane: before the first fighter strictly ahead of it, so after
    // every fighter at the same x; at the end when none is ahead.
    void InsertNewPlayerView(Fighter* newChara);
    // A monster placed on the lane: after the last fighter strictly behind it, so before every
    // fighter at the same x; at the front when none is behind.
    void InsertNewMonsterView(Fighter* newChara);

private:
    class DummyNode final : public LinkElem {
    public:
        DummyNode() : LinkElem(nullptr) {}
    };

    static LinkElem* AsNode(Fighter* fighter);
    // The marks after `node` was linked in, and after it was unlinked from between prev and next.
    void OnLinked(LinkElem* node);
    void OnUnlinked(LinkElem* node, LinkElem* prev, LinkElem* next);

    DummyNode dummy_;
    int32_t length_ = 0;
    Fighter* frontSoldier_ = nullptr;
    Fighter* firstMonster_ = nullptr;
};

}  // namespace solvane
