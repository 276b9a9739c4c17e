#pragma once
// The season pass: per season id, the season number the progress belongs to, the premium pass,
// the progress and the reward steps received on both tracks.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/CryptoBool.h"
#include "foundation/CryptoInt.h"
#include "foundation/DefaultDictionary.h"
#include "save/SavableBase.h"

namespace solvane {

class SeasonalMissionData : public SavableBase {
public:
    class OneSeasonData {
    public:
        using Json = nlohmann::json;
        OneSeasonData() { Initialize(); }
        void Initialize();
        // A new season starts over: no pass, no progress, nothing received.
        void ResetValues(int newSeasonNumber);
        void AddProgress(int progress);

        // Reward step positions; reading or writing beyond the end first extends the list.
        bool IsNormalReceived(int index) { return Read(normalReceived_, index); }
        bool IsPremiumReceived(int index) { return Read(premiumReceived_, index); }
        void SetNormalReceived(int index, bool received) {
            Write(normalReceived_, index, received);
        }
        void SetPremiumReceived(int index, bool received) {
            Write(premiumReceived_, index, received);
        }
        bool IsReceived(bool isNormal, int index) {
            return isNormal ? IsNormalReceived(index) : IsPremiumReceived(index);
        }
        void SetReceived(bool isNormal, int index, bool received) {
            isNormal ? SetNormalReceived(index, received) : SetPremiumReceived(index, received);
        }

        const std::vector<bool>& NormalReceived() const { return normalReceived_; }
        const std::vector<bool>& PremiumReceived() const { return premiumReceived_; }

        CryptoInt seasonNumber;
        CryptoBool isPurchasedPremiumPass;
        CryptoInt progress;

        template <class V>
        void Fields(V& v);
        void WriteFields(Json& data) const;
        void ReadFields(const Json& data);

    private:
        // False (and no growth) for a negative index or one no reward track can reach.
        static bool Extend(std::vector<bool>& list, int index);
        static bool Read(std::vector<bool>& list, int index);
        static void Write(std::vector<bool>& list, int index, bool value);

        std::vector<bool> normalReceived_;
        std::vector<bool> premiumReceived_;
    };

    std::string Key() const override { return "seasonMission"; }
    bool Validate() override { return true; }

    OneSeasonData& Get(int seasonId) { return id2data_[seasonId]; }
    bool IsContainsKey(int seasonKey) const { return id2data_.contains(seasonKey); }
    bool IsPurchasedSeasonPremiumPass(int seasonKey) {
        return Get(seasonKey).isPurchasedPremiumPass;
    }
    void ApplyPurchasedSeasonPremiumPass(int seasonId) {
        Get(seasonId).isPurchasedPremiumPass = true;
    }
    void AddProgress(int seasonId, int progress);
    void ResetSeasonalMissionData();

public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;

private:
    DefaultDictionary<std::int32_t, OneSeasonData> id2data_;
};

}  // namespace solvane
