#include "battle/CharaViewSequence.h"

#include "battle/Fighter.h"

namespace solvane {

CharaViewSequence::CharaViewSequence() {
    dummy_.SetNext(&dummy_);
    dummy_.SetPrev(&dummy_);
}

LinkElem* CharaViewSequence::AsNode(Fighter* fighter) {
    return fighter;
}

void CharaViewSequence::InsertAfter(LinkElem* node, LinkElem* newNode) {
    LinkElem* next = node->Next();
    newNode->SetNext(next);
    newNode->SetPrev(node);
    next->SetPrev(newNode);
    node->SetNext(newNode);
    ++length_;
    OnLinked(newNode);
}

void CharaViewSequence::InsertBefore(LinkElem* node, LinkElem* newNode) {
    LinkElem* prev = node->Prev();
    newNode->SetPrev(prev);
    newNode->SetNext(node);
    prev->SetNext(newNode);
    node->SetPrev(newNode);
    ++length_;
    OnLinked(newNode);
}

void CharaViewSequence::AddFirst(LinkElem* newNode) {
    InsertBefore(dummy_.Next(), newNode);
}

void CharaViewSequence::AddLast(LinkElem* newNode) {
    InsertAfter(dummy_.Prev(), newNode);
}

void CharaViewSequence::Remove(LinkElem* node) {
    if (node->Prev() == nullptr) return;
    LinkElem* prev = node->Prev();
    LinkElem* next = node->Next();
    prev->SetNext(next);
    next->SetPrev(prev);
    node->SetNext(nullptr);
    node->SetPrev(nullptr);
    --length_;
    OnUnlinked(node, prev, next);
}

// A monster is past the front when the node before it is the frontmost soldier or a monster past
// the front (or there is no soldier at all); a soldier is before the first monster when the node
// after it is the first monster or a soldier before it (or there is no monster at all).
void CharaViewSequence::OnLinked(LinkElem* node) {
    Fighter* f = node->Value();
    LinkElem* prev = node->Prev();
    LinkElem* next = node->Next();
    if (f->isMonster()) {
        f->behindMonsters_ = false;
        const Fighter* before = prev->Value();
        f->pastFront_ = frontSoldier_ == nullptr || before == frontSoldier_ ||
                        (before != nullptr && before->isMonster() && before->pastFront_);
        const Fighter* after = next->Value();
        if (firstMonster_ == nullptr || after == firstMonster_ ||
            (after != nullptr && !after->isMonster() && after->behindMonsters_)) {
            // The new first monster: the soldiers up to the old one are behind it no more.
            for (LinkElem* p = next; !p->IsEnd() && p->Value() != firstMonster_; p = p->Next())
                p->Value()->behindMonsters_ = false;
            firstMonster_ = f;
        }
    } else {
        f->pastFront_ = false;
        const Fighter* after = next->Value();
        f->behindMonsters_ = firstMonster_ == nullptr || after == firstMonster_ ||
                             (after != nullptr && !after->isMonster() && after->behindMonsters_);
        const Fighter* before = prev->Value();
        if (frontSoldier_ == nullptr || before == frontSoldier_ ||
            (before != nullptr && before->isMonster() && before->pastFront_)) {
            // The new frontmost soldier: the monsters back to the old one are past it no more.
            for (LinkElem* p = prev; !p->IsEnd() && p->Value() != frontSoldier_; p = p->Prev())
                p->Value()->pastFront_ = false;
            frontSoldier_ = f;
        }
    }
}

void CharaViewSequence::OnUnlinked(LinkElem* node, LinkElem* prev, LinkElem* next) {
    Fighter* f = node->Value();
    f->pastFront_ = false;
    f->behindMonsters_ = false;
    if (f == firstMonster_) {
        // The next monster ahead becomes the first; the soldiers met on the way are behind it.
        firstMonster_ = nullptr;
        for (LinkElem* p = next; !p->IsEnd(); p = p->Next()) {
            Fighter* other = p->Value();
            if (other->isMonster()) {
                firstMonster_ = other;
                break;
            }
            other->behindMonsters_ = true;
        }
    } else if (f == frontSoldier_) {
        // The next soldier back becomes the front; the monsters met on the way are past it.
        frontSoldier_ = nullptr;
        for (LinkElem* p = prev; !p->IsEnd(); p = p->Prev()) {
            Fighter* other = p->Value();
            if (!other->isMonster()) {
                frontSoldier_ = other;
                break;
            }
            other->pastFront_ = true;
        }
    }
}

bool CharaViewSequence::BoundaryConsistent() const {
    const Fighter* front = nullptr;
    const Fighter* first = nullptr;
    for (LinkElem* p = First(); !p->IsEnd(); p = p->Next()) {
        const Fighter* f = p->Value();
        if (f->isMonster() && first == nullptr) first = f;
        if (!f->isMonster()) front = f;
    }
    if (front != frontSoldier_ || first != firstMonster_) return false;
    bool pastFront = front == nullptr, beforeFirst = true;
    for (LinkElem* p = First(); !p->IsEnd(); p = p->Next()) {
        const Fighter* f = p->Value();
        if (f == first) beforeFirst = false;
        const bool wantPast = f->isMonster() && pastFront;
        const bool wantBehind = !f->isMonster() && beforeFirst;
        if (f->pastFront_ != wantPast || f->behindMonsters_ != wantBehind) return false;
        if (f == front) pastFront = true;
    }
    return true;
}

void CharaViewSequence::InsertNewPlayerView(Fighter* newChara) {
    for (LinkElem* p = First(); !p->IsEnd(); p = p->Next()) {
        if (p->Value()->x > newChara->x) {
            InsertBefore(p, newChara);
            return;
        }
    }
    // Every fighter stands at or behind the newcomer: the end keeps the order.
    AddLast(newChara);
}

void CharaViewSequence::InsertNewMonsterView(Fighter* newChara) {
    for (LinkElem* p = Last(); !p->IsEnd(); p = p->Prev()) {
        if (p->Value()->x < newChara->x) {
            InsertAfter(p, newChara);
            return;
        }
    }
    // Every fighter stands at or ahead of the newcomer: the front keeps the order.
    AddFirst(newChara);
}

}  // namespace solvane
