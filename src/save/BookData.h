#pragma once
// The monster book: one page per monster kind (by the master index of its parameter row).
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/CryptoInt.h"
#include "foundation/DefaultDictionary.h"
#include "save/SavableBase.h"

namespace solvane {

class MonsterPage {
public:
    using Json = nlohmann::json;
    void Initialize() {
        defeatSize = 0;
        found = false;
    }
    bool Validate() { return true; }

    CryptoInt defeatSize;
    bool found = false;

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);
};

class BookData : public SavableBase {
public:
    std::string Key() const override { return "book"; }
    bool Validate() override { return true; }

    // Every read makes the page of a monster not met yet.
    void IncreaseMonsterDefeat(int monsterIndex, int added);
    int GetDefeatSize(int monsterIndex) { return Page(monsterIndex).defeatSize; }
    bool IsMonsterFound(int monsterIndex) { return Page(monsterIndex).found; }
    void SetMonsterFound(int monsterIndex) { Page(monsterIndex).found = true; }

    const DefaultDictionary<CryptoInt, MonsterPage>& Pages() const { return monsterIndex2page_; }

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;

private:
    MonsterPage& Page(int monsterIndex) { return monsterIndex2page_[CryptoInt(monsterIndex)]; }

    DefaultDictionary<CryptoInt, MonsterPage> monsterIndex2page_;
};

}  // namespace solvane
