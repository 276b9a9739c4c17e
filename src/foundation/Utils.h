#pragma once
// Small game helpers used everywhere: lane, area, boss and depth conversions; dungeon, stage,
// reward and shop id packing; two-way random choices; percentage bonuses and reductions; time
// texts; text files in the app's data folder; mixer levels; random ids; and the generic array
// helpers with which save records repair themselves after loading. None of them saves anything.
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BigInteger.h"
#include "foundation/DateTime.h"
#include "foundation/TimeSpan.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/EnumInfo.h"
#include "masterdata/types/GameModeType.h"

namespace engine {
class Camera;
class RandomGenerator;
class Text;
class Tween;
}  // namespace engine

namespace solvane {

class IGameMode;
class ShopMaster;
class StatsData;
class RewardBase;
class ItemData;

class Utils {
public:
    // The alphabet of generated ids: digits 1-9 and capitals without I, O, Q, U, V.
    static constexpr std::string_view IdentifierChars = "123456789ABCDEFGHJKLMNPRSTWXYZ";

    // --- lane, area, boss and depth -------------------------------------------------------
    static int ToAreaIndex(float x);
    static int ToAreaIndexInt(int x);
    static int ToAreaIndexFromBossIndex(int bossIndex);
    static int ToDepth(int areaIndex);
    static int ToBossDepthFromBossIndex(int bossIndex);
    static int ToBossIndex(float x);
    static int ToBossIndexFromAreaIndex(int areaIndex);
    static int ToXFromBossIndex(int bossIndex);
    // The squared lane distance between the camera and a position; a null camera counts as at 0.
    static float Distance2(const engine::Camera* camera, float x);

    // --- dungeon, stage, reward and shop ids ----------------------------------------------
    // The event id, or 900 + the mode for the standard modes (eventId -1).
    static int ToDungeonId(GameModeType gameModeType, int eventId);
    static int ToDungeonAndStageIndex(int dungeonId, int stageIndex);
    static int ToDungeonAndStageIndex(GameModeType gameModeType, int stageIndex, int eventId);
    static int ToStageIndex(int dungeonAndStageIndex);
    static int ToIndexFromRewardId(int rewardId);
    static int ToIndexFromRewardIdForShopArtifact(int rewardId);
    static int ToSeasonalShopIndexFromOneServerSeasonalShopId(int shopId);
    static int ToItemIndexFromOneServerSeasonalShopId(int shopId);

    // --- random choices ---------------------------------------------------------------------
    // Uniform in [value - value * error, value + value * error].
    static float RandomWithError(float value, float error);
    // True with weight a against weight b (always when b <= 0).
    static bool BinaryChoose(float a, float b);
    // The same with a seeded generator; a null generator uses the engine's shared source.
    static bool BinaryChoose(float a, float b, engine::RandomGenerator* random);
    // True with p percent (always from 100 on, never from 0 down).
    static bool BinaryChoose100A(float p);
    static bool BinaryChoose100A(float p, engine::RandomGenerator* random);
    // True with probability p (always from 1 on).
    static bool BinaryChoose1A(float p);

    // --- percentages ------------------------------------------------------------------------
    static float Mult100P(float value, float up);
    static int Mult100P(int value, int up);
    static float Mult100Minus(float value, float down);
    static std::int64_t Mult100Minus(std::int64_t value, float down);
    static int Mult100Minus(int value, int down);
    static float MultInv100P(float value, int up);
    static float MultInv100P(float value, std::int64_t up);
    // Large numbers: value * (up + 100) / 100; value * max(100 - down, min) / 100; and the
    // inverse of the latter, value / (max(100 - down, min) / 100).
    static BigInteger Mult100P(const BigInteger& value, float up);
    static BigInteger Mult100Minus(const BigInteger& value, float down, float min);
    static BigInteger MultInv100Minus(const BigInteger& value, float down, float min);

    // --- time texts -------------------------------------------------------------------------
    // Hours, minutes and seconds of a time in milliseconds, rounded up to the second; three
    // digits of hours from 100 hours on.
    static std::string GetLeftTimeStrFromMsecs(int msecs);

    // --- time, date and level texts (localized parts from Mgr::Local) -----------------------
    // Hours within the day, minutes and seconds, two digits each ("05:04:03").
    static std::string GetLeftTimeStr(TimeSpan span);
    static std::string GetLeftTimeStr(int msecs);
    // Minutes within the hour and seconds ("04:03").
    static std::string GetSkillLeftTimeStr(TimeSpan span);
    // Minutes, seconds and milliseconds ("04:03.021").
    static std::string GetTimeAttackLeftTimeStr(TimeSpan span);
    // Seconds within the minute and milliseconds ("03.021").
    static std::string GetLeftSecsStr(TimeSpan span);
    // "3 days 04:05:06", "1 day 04:05:06", "04:05:06"; "00:00:00" for zero or less.
    static std::string ToColonSeparatedText(TimeSpan span);
    // The time left of a limited pack: hours and minutes under a day, else days.
    static std::string GetLimitedTimeLeft(TimeSpan span);
    // Writes the time left of a limited pack into a rich text only when its shown value (hours
    // * 100 + minutes under a day, days * 10,000 from then on) differs from `prevValue`; gives
    // the value to pass next time. A null text is not written.
    static int SetLimitedTimeLeft(engine::Text* textUI, TimeSpan span, int prevValue);
    // The count of the largest unit that is not zero (days, hours, minutes, seconds).
    static int GetItemLeftTime(TimeSpan span);
    static std::string GetItemLeftTimeText(TimeSpan span);
    // Midnight of the Sunday that begins the week of `now`, and of the next Sunday.
    static DateTime GetThisWeekFirstDay(DateTime now);
    static DateTime GetNextWeekFirstDay(DateTime now);
    static bool DateTimeInRange(DateTime start, DateTime end, DateTime value);
    // "Lv.3/10"-style texts; a maximum of 100,000 or more shows as "*".
    static std::string GetEquipLevelText(int currentLv, int maxLevel);
    static std::string GetSimpleLevelText(int currentLv);

    // --- texts, files, audio, ids -------------------------------------------------------------
    // A name shorter than 4 characters loses its "*" marks; a longer one is shown as it is.
    static std::string ToDisplayedUserName(std::string_view userName);
    // `length` characters drawn uniformly from IdentifierChars.
    static std::string GenerateId(int length);
    // Whole text files in the persistent data folder, UTF-8 without a byte-order mark. Failures
    // throw std::runtime_error naming the file.
    static std::string ReadSaveFile(std::string_view fileName);
    static void WriteSaveFile(std::string_view fileName, std::string_view data);
    // A 0-to-1 volume as a mixer level in decibels, within [-80, 0].
    static float CalcMixerdB(float volume);
    // Opens the game's Android store page (through the engine's https-only opener).
    static void OpenStoreUrl();
    // The tween exists, is active and is playing (a stale or empty handle is not alive).
    static bool IsTweenAlive(const engine::Tween& tween);

    // --- balances, payments and holdings in the player's records (implemented with the
    // records, in save/RecordHelpers.cpp) ----------------------------------------------------
    // Whether the balance is at least the cost (compared as doubles). Only Coin, Medal and Food
    // (the run of `currentMode`) and Gem and Dia are known; any other currency is never enough.
    static bool CheckIfIsEnough(const IGameMode* currentMode, CurrencyType currencyType,
                                const BigInteger& cost);
    // Takes the cost from the run's Coin, Medal or Food; other currencies are left alone.
    static void Consume(const IGameMode* currentMode, CurrencyType currencyType,
                        const BigInteger& cost);
    // Pays a shop price in the row's currency. Neither payment checks the balance.
    static void ConsumeCurrency(const ShopMaster& shopMaster, const BigInteger& value,
                                const IGameMode* currentMode);
    static void ConsumeCurrency(CurrencyType priceType, const BigInteger& value, StatsData* stats,
                                int eventId);
    // The amount held of a reward row's kind; 0 for kinds nobody holds as a count.
    static std::int64_t GetItemSize(const RewardBase& rewardBase);
    // The level of an equipment (in the run's items), a soldier ability or an artifact; -1 for
    // other kinds and for an ability of a soldier without a record.
    static int GetEquipLevel(int rewardId, const ItemData* item);
    // Every "{You}" becomes the player's displayed name, or "You" while there is none.
    static void ReplaceYouText(std::string& message);

    // --- generic array helpers for record repair ----------------------------------------------
    // Grows the list to `count` default elements; never shrinks it.
    template <class T>
    static void CheckArrValidation(int count, std::vector<T>& array) {
        if (static_cast<int>(array.size()) < count) array = ExtendArray(array, count);
    }
    // The same; the elements added are `defaultValue`.
    template <class T>
    static void CheckArrValidation(int count, std::vector<T>& array, const T& defaultValue) {
        const int old = static_cast<int>(array.size());
        CheckArrValidation(count, array);
        for (int i = old; i < count; ++i) array[i] = defaultValue;
    }
    // A list of owned objects: missing elements become new instances and the list grows to
    // `count` new instances; never shrinks it.
    template <class T>
    static void CheckClassArrValidation(int count, std::vector<std::unique_ptr<T>>& array) {
        for (auto& element : array) CheckNullAndInstantiate(element);
        if (static_cast<int>(array.size()) < count) array = ExtendArrayNew(std::move(array), count);
    }
    template <class T>
    static void CheckNullAndInstantiate(std::unique_ptr<T>& instance) {
        if (!instance) instance = std::make_unique<T>();
    }
    template <class T>
    static void CheckNullAndInstantiate(std::optional<T>& instance) {
        if (!instance) instance.emplace();
    }
    // A new list: the old elements, then default elements up to newSize.
    template <class T>
    static std::vector<T> ExtendArray(const std::vector<T>& array, int newSize) {
        std::vector<T> result(array);
        if (newSize > static_cast<int>(result.size()))
            result.resize(static_cast<std::size_t>(newSize));
        return result;
    }
    // The same for owned objects, the appended elements being new instances.
    template <class T>
    static std::vector<std::unique_ptr<T>> ExtendArrayNew(std::vector<std::unique_ptr<T>> array,
                                                          int newSize) {
        while (static_cast<int>(array.size()) < newSize) array.push_back(std::make_unique<T>());
        return array;
    }
    template <class T>
    static bool ExistValueAtIndex(const std::vector<T>& array, int index) {
        return index >= 0 && index < static_cast<int>(array.size());
    }
    template <class T>
    static bool ExistValueAtIndex(const std::vector<std::unique_ptr<T>>& array, int index) {
        return index >= 0 && index < static_cast<int>(array.size()) && array[index] != nullptr;
    }
    template <class T>
    static bool ExistValueAtIndex(const std::vector<T*>& array, int index) {
        return index >= 0 && index < static_cast<int>(array.size()) && array[index] != nullptr;
    }
    // The element at the index and true, or a default value and false.
    template <class T>
    static bool TryGetValue(const std::vector<T>& array, int index, T& value) {
        if (ExistValueAtIndex(array, index)) {
            value = array[index];
            return true;
        }
        value = T{};
        return false;
    }
    template <class T>
    static bool TryGetValue(const std::vector<std::unique_ptr<T>>& array, int index, T*& value) {
        value = ExistValueAtIndex(array, index) ? array[index].get() : nullptr;
        return value != nullptr;
    }

    // A copy with every field copied as it is; pointers and shared references in it still
    // point at the same objects.
    template <class T>
    static T DeepCopy(const T& source) {
        return source;
    }

    // The member named by the text (exact case), or the member numbered by a decimal text, or
    // `defaultValue`. A number is taken even when no member has it, as the stored values of
    // newer builds must survive a round trip.
    template <class E>
    static E ParseEnum(std::string_view text, E defaultValue) {
        if constexpr (EnumInfo<E>::known) {
            for (const auto& m : EnumInfo<E>::members)
                if (m.name == text) return static_cast<E>(m.value);
        }
        std::string_view digits = text;
        if (!digits.empty() && digits.front() == '+') {
            digits.remove_prefix(1);
            if (!digits.empty() && digits.front() == '-') return defaultValue;
        }
        std::int32_t number = 0;
        const char* end = digits.data() + digits.size();
        auto [ptr, ec] = std::from_chars(digits.data(), end, number);
        if (!digits.empty() && ec == std::errc() && ptr == end) return static_cast<E>(number);
        return defaultValue;
    }
};

}  // namespace solvane
