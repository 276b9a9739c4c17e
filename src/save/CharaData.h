#pragma once
// The run's roster: soldiers on the lane per type, the run level of each type, per-type counters
// and the twelve unique-soldier slots. Saved inside the run record; validate before use (the
// slots are filled by Validate).
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/BigInteger.h"
#include "foundation/CryptoInt.h"
#include "save/OnePlayUniqueSoldierData.h"

namespace solvane {

class PlayerParamMaster;

class CharaData {
public:
    using Json = nlohmann::json;

    CharaData();

    int GetPlayerSize(int playerIndex) const;
    void GetSizeOfPlayer(int& lowRankTotalSize, int& kindTotalSize) const;
    int GetTotalTypes();
    bool IsUnlocked(int index) const;
    int AddPlayer(const PlayerParamMaster& master);
    void SetPlayerSize(int index, int size);
    int FirstIndex() const;
    int GetIndexFromUniqueId(int uniqueId) const;
    bool Validate();

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    std::vector<CryptoInt> playerLevels;
    CryptoInt totalNumber = 0;
    std::vector<CryptoInt> charaKills;
    std::vector<BigInteger> charaDamages;
    std::vector<CryptoInt> charaAttacked;
    bool isYouBossAttack = false;
    CryptoInt cachedTotalTypes = -1;
    // Empty positions (none) until Validate fills them.
    std::vector<std::optional<OnePlayUniqueSoldierData>> uniquePlayers;
    std::vector<CryptoInt> uniqueCharaKills;
    std::vector<BigInteger> uniqueCharaDamages;
    std::vector<CryptoInt> uniqueCharaAttacked;

private:
    std::vector<CryptoInt> sizeOfplayers_;
};

}  // namespace solvane
