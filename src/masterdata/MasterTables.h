#pragma once
// The loaded tables that rows of other tables read (the kind rows behind an ability's texts, the
// monster rows behind a boss fight). The master manager registers its tables here when it has
// loaded them; until then each is none.
#include "engine/Service.h"

namespace solvane {

class MonsterParamTable;
class PlayerParamTable;

class MasterTables {
public:
    static const PlayerParamTable* playerTable() {
        return engine::Service<const PlayerParamTable>::Find();
    }
    static const MonsterParamTable* monsterTable() {
        return engine::Service<const MonsterParamTable>::Find();
    }
    static void SetPlayerTable(const PlayerParamTable* table) {
        engine::Service<const PlayerParamTable>::Set(table);
    }
    static void SetMonsterTable(const MonsterParamTable* table) {
        engine::Service<const MonsterParamTable>::Set(table);
    }
};

}  // namespace solvane
