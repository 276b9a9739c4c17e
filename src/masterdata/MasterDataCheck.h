#pragma once
// Consistency of a loaded master data set beyond what each table checks by itself: every reward
// a row hands out names a reward row, every ability type a row uses has its ability-type row, and
// no monster carries a flight attribute as its own attribute.
// The master_check tool reports these; the game itself tolerates them (a missing reward is
// skipped where it is granted).
#include <string>
#include <vector>

namespace solvane {

class MasterManager;

class MasterDataCheck {
public:
    // One text per fault, naming the table, the row and the id. Needs a loaded manager.
    static std::vector<std::string> CheckReferences(const MasterManager& master);
    // The text keys the rows and the generated entries show (names, descriptions, the formats of
    // the generated shop entries), each once, in the order first met. Needs a loaded manager.
    static std::vector<std::string> TextKeys(const MasterManager& master);
};

}  // namespace solvane
