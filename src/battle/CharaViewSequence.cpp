#include "battle/CharaViewSequence.h"

#include "battle/Fighter.h"

namespace solvane {

CharaViewSequence::CharaViewSequence() {
    dummy_.SetNext(&dummy_);
    dummy_.SetPrev(&dummy_);
}

void CharaViewSequence::InsertAfter(LinkElem* node, LinkElem* newNode) {
    LinkElem* next = node->Next();
    newNode->SetNext(next);
    newNode->SetPrev(node);
    next->SetPrev(newNode);
    node->SetNext(newNode);
    ++length_;
}

void CharaViewSequence::InsertBefore(LinkElem* node, LinkElem* newNode) {
    LinkElem* prev = node->Prev();
    newNode->SetPrev(prev);
    newNode->SetNext(node);
    prev->SetNext(newNode);
    node->SetPrev(newNode);
    ++length_;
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
