#pragma once
// The run's quest state kept masked in memory beside the saved quest record: levels and end times
// as masked integers, running flags as masked flags. The quest features work on this copy only;
// the run record rebuilds it from the saved record after a load and copies it back before a save.
//
// The saved record is any type with the arrays `level` and `questIndex2endTime` (CryptoInt) and
// `questIndex2running` (plain flags) under those names.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/CryptoBool.h"
#include "foundation/CryptoInt.h"

namespace solvane {

class EncryptedQuestData {
public:
    std::vector<CryptoInt> level;
    std::vector<CryptoBool> questIndex2running;
    std::vector<CryptoInt> questIndex2endTime;

    // Replaces the three arrays with new ones built from the saved record.
    template <class QuestRecord>
    void CopyFrom(const QuestRecord& data) {
        level = CopyIntTo(data.level);
        questIndex2endTime = CopyIntTo(data.questIndex2endTime);
        questIndex2running = CopyBoolTo(data.questIndex2running);
    }

    // Writes the three arrays into the saved record's existing arrays, which are at least as long
    // (the record validates their lengths); a shorter one throws std::out_of_range.
    template <class QuestRecord>
    void CopyTo(QuestRecord& data) const {
        CopyIntFrom(level, data.level);
        CopyIntFrom(questIndex2endTime, data.questIndex2endTime);
        CopyBoolFrom(questIndex2running, data.questIndex2running);
    }

    // An index outside the arrays throws std::out_of_range.
    bool IsLocked(std::int32_t questId) const { return GetLevel(questId) == 0; }
    std::int32_t GetLevel(std::int32_t questId) const { return level.at(Index(questId)).value(); }
    void SetLevel(std::int32_t questId, std::int32_t newLevel) {
        level.at(Index(questId)) = CryptoInt(newLevel);
    }

    // A new array of the same length, each element with its masked words unchanged.
    template <class Source>
    static std::vector<CryptoInt> CopyIntTo(const Source& value) {
        return std::vector<CryptoInt>(value.begin(), value.end());
    }
    // A new array of masked flags, each plain flag masked as a new value, in index order.
    template <class Source>
    static std::vector<CryptoBool> CopyBoolTo(const Source& value) {
        std::vector<CryptoBool> out;
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            out.emplace_back(static_cast<bool>(value[i]));
        return out;
    }
    // Copies each element into the same index of the existing destination.
    template <class Dest>
    static void CopyIntFrom(const std::vector<CryptoInt>& value, Dest& dest) {
        for (std::size_t i = 0; i < value.size(); ++i) dest.at(i) = value[i];
    }
    template <class Dest>
    static void CopyBoolFrom(const std::vector<CryptoBool>& value, Dest& dest) {
        for (std::size_t i = 0; i < value.size(); ++i) dest.at(i) = value[i].value();
    }

private:
    static std::size_t Index(std::int32_t questId) {
        // A negative id becomes an index that at() rejects.
        return questId < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(questId);
    }
};

}  // namespace solvane
