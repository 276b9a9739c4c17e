#pragma once
// The loaded tables that rows of other tables read (the kind rows behind an ability's texts, the
// monster rows behind a boss fight). The master manager registers its tables here when it has
// loaded them; until then each is none.
namespace solvane {

class MonsterParamTable;
class PlayerParamTable;

class MasterTables {
public:
    static const PlayerParamTable* playerTable() { return player_; }
    static const MonsterParamTable* monsterTable() { return monster_; }
    static void SetPlayerTable(const PlayerParamTable* table) { player_ = table; }
    static void SetMonsterTable(const MonsterParamTable* table) { monster_ = table; }
    // Forgets every table (test fixtures).
    static void Reset() {
        player_ = nullptr;
        monster_ = nullptr;
    }

private:
    static inline const PlayerParamTable* player_ = nullptr;
    static inline const MonsterParamTable* monster_ = nullptr;
};

}  // namespace solvane
