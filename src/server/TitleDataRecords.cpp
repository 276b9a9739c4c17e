// The title-data records: their reading by field name, their date rules and their look-ups.
#include <cmath>

#include "engine/JsonDepth.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterTable.h"
#include "masterdata/PlayerRecords.h"
#include "save/FlagType.h"
#include "server/TitleData.h"

namespace solvane {

namespace {

// No title-data record nests deeper than this.
constexpr int kMaxTitleDepth = 32;

// An unreadable text gives no date and no error. What that means is left to the callers: the shops
// put an open end in its place, the login bonus and the limited boss count as out of their period.
std::optional<DateTime> ParseDate(const std::string& text) {
    return DateTime::TryParse(text);
}

// A date text with its cache: a parse that fails leaves the cache empty.
std::optional<DateTime> CachedDate(std::optional<DateTime>& cache, const std::string& text) {
    // Only a successful parse is kept, so an unreadable text is parsed again at each call. Once a
    // date is cached, a later change of the text goes unnoticed until the cache is written anew.
    if (cache) return cache;
    cache = ParseDate(text);
    return cache;
}

// -1 stands for "no flag needed" and passes without the player records. A real flag counts as
// locked while there are no records to ask.
bool FlagUnlocked(int32_t flag) {
    if (flag == -1) return true;
    const IPlayerRecords* records = PlayerRecords::Get();
    return records && records->Flags().IsTrue(static_cast<FlagType>(flag));
}

// Exact, case-sensitive match. A text that matches no pair gives nothing, and the caller picks the
// fallback.
template <class E, std::size_t N>
std::optional<E> ByName(const std::string& text, const std::pair<const char*, E> (&names)[N]) {
    for (const auto& [name, value] : names)
        if (text == name) return value;
    return std::nullopt;
}

std::optional<FlagType> FlagByName(const std::string& text) {
// The flag list macro applies this to each of its entries, which makes one comparison per flag. A
// flag added to the list is therefore found by its name with no change here.
#define SOLVANE_FLAG_BY_NAME_(name, value) \
    if (text == #name) return FlagType::name;
    SOLVANE_FLAG_TYPE(SOLVANE_FLAG_BY_NAME_)
#undef SOLVANE_FLAG_BY_NAME_
    return std::nullopt;
}

// A member name, else a decimal number that is a member.
template <class E>
std::optional<E> EnumFromText(const std::string& text) {
    using Info = EnumInfo<E>;
    for (const auto& m : Info::members)
        if (text == m.name) return static_cast<E>(m.value);
    // strtol reads an empty text as 0 with nothing left over, so without this line it would pass
    // as the member of value 0.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be the number and the number a member: "3" passes if 3 is defined,
    // "3x" does not.
    if (*end != '\0' || !IsDefined<E>(static_cast<int64_t>(v))) return std::nullopt;
    return static_cast<E>(v);
}

// Accepts a text only when strtol consumes all of it: "12" gives 12, while "12a" and "-" give
// nothing. GetLocalizeFormat uses this to tell a placeholder from ordinary braces.
std::optional<int32_t> NumberText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

template <class T>
void ReadOptionalRecord(FieldReader& r, const char* field, std::optional<T>& out);

// A nested record: keys it does not have are ignored, as everywhere in the title data.
template <class T>
void ReadNested(FieldReader& r, const char* field, T& out) {
    const engine::Json* j = r.Raw(field);
    // An absent or null field leaves out as it was, which for a fresh record means its defaults.
    if (!j || j->is_null()) return;
    // The lines below count on Fail not returning. ReadTitleRecord catches the exception and turns
    // it into its error text.
    if (!j->is_object()) r.Fail(field, "is not an object");
    // The sub-reader gets the path of the nested object, such as "header1.", and shares the source
    // name, which has to outlive every reader made from it.
    FieldReader sub(*j, r.source(), -1, "", std::string(field) + ".");
    out.Read(sub);
}

// A list of records, each read as ReadNested reads one.
template <class T>
void ReadList(FieldReader& r, const char* field, std::vector<T>& out) {
    const engine::Json* j = r.Raw(field);
    if (!j || j->is_null()) return;
    if (!j->is_array()) r.Fail(field, "is not an array");
    // The items are collected aside and moved into out at the end. A failing element thus leaves
    // the old list whole, and a good list replaces it instead of being appended.
    std::vector<T> items;
    items.reserve(j->size());
    int i = 0;
    for (const auto& element : *j) {
        if (!element.is_object()) r.Fail(field, "holds an element that is not an object");
        FieldReader sub(element, r.source(), i, "",
                        std::string(field) + "[" + std::to_string(i) + "].");
        // The element is read in place, at the back of the list. A default-made record is needed
        // each time, as fields the JSON lacks keep what the record already holds.
        items.emplace_back();
        items.back().Read(sub);
        ++i;
    }
    out = std::move(items);
}

// Keeps "not given" apart from "given but blank": an absent field leaves out alone, while an empty
// object gives a record with its default values.
template <class T>
void ReadOptionalRecord(FieldReader& r, const char* field, std::optional<T>& out) {
    if (!r.Has(field)) return;
    T value;
    ReadNested(r, field, value);
    out = std::move(value);
}

}  // namespace

// --- reading ---

template <class T>
bool ReadTitleRecord(const std::string& text, const std::string& key, T& out, std::string& error) {
    // Parser errors and field errors both arrive as exceptions and end in the one catch below, so
    // a bad title-data text costs its own key only and does not reach the caller as an exception.
    try {
        auto doc = engine::ParseJsonWithinDepth(text, kMaxTitleDepth);
        // An empty result is the depth limit of kMaxTitleDepth being passed. It is not an
        // exception, so it needs its own error text.
        if (!doc) {
            error = "nested too deeply";
            return false;
        }
        if (!doc->is_object()) {
            error = "not an object";
            return false;
        }
        // The reader keeps a reference to its source's name.
        const std::string source = "title data " + key;
        FieldReader reader(*doc, source, -1, "", "");
        // Read into a local record first, so out is untouched unless the whole key was readable.
        // On success error is not cleared; the return value alone tells the outcome.
        T record;
        record.Read(reader);
        out = std::move(record);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// The template's body is in this file only, so each record type that is read as a whole key needs
// an instantiation here. A new key type without one compiles at its caller but fails to link.
template bool ReadTitleRecord(const std::string&, const std::string&, EventTitleData&,
                              std::string&);
template bool ReadTitleRecord(const std::string&, const std::string&, ServerShopData&,
                              std::string&);
template bool ReadTitleRecord(const std::string&, const std::string&, SpecialLoginBonusTitleData&,
                              std::string&);
template bool ReadTitleRecord(const std::string&, const std::string&, LimitedSecretBossTitleData&,
                              std::string&);
template bool ReadTitleRecord(const std::string&, const std::string&, CampaignTitleData&,
                              std::string&);
template bool ReadTitleRecord(const std::string&, const std::string&, ServerSeasonalShopData&,
                              std::string&);
template bool ReadTitleRecord(const std::string&, const std::string&,
                              ServerSeasonalMissionTitleData&, std::string&);
template bool ReadTitleRecord(const std::string&, const std::string&, VersionTitleData&,
                              std::string&);

// The three texts are optional, and a language the JSON lacks stays empty. GetLocalize turns that
// into an empty text.
void ServerLocalizationData::Read(FieldReader& r) {
    r.Read("en", en);
    r.Read("ja", ja);
    r.Read("ko", ko);
}

void OneEventTitleData::Read(FieldReader& r) {
    r.Read("eventId", eventId);
    r.Read("minVersion", minVersion);
    r.Read("status", status);
}
void EventTitleData::Read(FieldReader& r) {
    ReadList(r, "events", events);
}

void OneCampaignTitleData::Read(FieldReader& r) {
    r.Read("eventId", eventId);
    r.Read("type", type);
    r.Read("repeatDays", repeatDays);
    // A weekday is checked here because it later serves as an index into the table of day names.
    // One value such as 7 fails the read of the whole campaign key, not just its event.
    for (DayOfWeek d : repeatDays)
        if (static_cast<int>(d) < 0 || static_cast<int>(d) > 6)
            r.Fail("repeatDays", "holds a weekday outside 0 to 6");
}
void CampaignTitleData::Read(FieldReader& r) {
    ReadList(r, "events", events);
}

// The dates are stored as text and not parsed here, so an unreadable date does not fail the read.
// StartDateTime and EndDateTime decide what it means.
void OneServerShopData::Read(FieldReader& r) {
    r.Read("shopId", shopId);
    r.Read("flag", flag);
    r.Read("startDate", startDate);
    r.Read("endDate", endDate);
    r.Read("weight", weight);
    r.Read("isResale", isResale);
    r.Read("isDiscount", isDiscount);
    r.Read("badgeType", badgeType);
}
void ServerShopData::Read(FieldReader& r) {
    ReadList(r, "shopItems", shopItems);
}

void LoginRewardData::Read(FieldReader& r) {
    r.Read("rewardId", rewardId);
    r.Read("value", value);
    r.Read("viewType", viewType);
}
// A missing header or body is no error: its languages stay empty and the matching getter returns
// an empty text. The dates stay text until StartDate or EndDate first needs them.
void OneSpecialLoginBonusTitleData::Read(FieldReader& r) {
    r.Read("key", key);
    ReadList(r, "rewards", rewards);
    r.Read("startDate", startDate);
    r.Read("endDate", endDate);
    r.Read("resourceLocationType", resourceLocationType);
    r.Read("resourcePath", resourcePath);
    ReadNested(r, "header1", header1);
    ReadNested(r, "header2", header2);
    ReadNested(r, "body", body);
    r.Read("characterIndex", characterIndex);
}
void SpecialLoginBonusTitleData::Read(FieldReader& r) {
    ReadList(r, "rows", rows);
}

void OneLimitedSecretBossTitleData::Read(FieldReader& r) {
    r.Read("key", key);
    r.Read("bossKey", bossKey);
    r.Read("appVersion", appVersion);
    r.Read("startDate", startDate);
    r.Read("endDate", endDate);
    r.Read("unlockFlag", unlockFlag);
    // An absent list does not touch the field, so without this a record read a second time would
    // keep its old rows. The same holds for limitedMission below.
    masters.clear();
    if (const engine::Json* list = r.Raw("masters"); list && !list->is_null()) {
        if (!list->is_array()) r.Fail("masters", "is not an array");
        int i = 0;
        for (const auto& element : *list) {
            if (!element.is_object()) r.Fail("masters", "holds an element that is not an object");
            // The position goes into the path, so the second element is read as "masters[1].".
            FieldReader sub(element, r.source(), i, "", "masters[" + std::to_string(i) + "].");
            LimitedStageBossMaster master;
            // The qualified call fills the StageBossMaster part. The two fields that belong to the
            // limited boss are then taken from the same JSON object, which is why this list does
            // not go through ReadList.
            master.StageBossMaster::Read(sub);
            sub.Read("dungeonId", master.dungeonId);
            sub.Read("appearanceRate", master.appearanceRate);
            masters.push_back(std::move(master));
            ++i;
        }
    }
    limitedMission.clear();
    ReadList(r, "limitedMission", limitedMission);
}

// The level counts from 0 among the missions of one category, skipping the others. With categories
// A, B, A in the list, level 1 of A is the third entry. Reordering the list therefore changes
// levels. The pointer leads into limitedMission and holds only while that list is unchanged.
const NormalMissionMaster* OneLimitedSecretBossTitleData::TryGetMission(MissionCategory category,
                                                                        int32_t level) const {
    int32_t position = 0;
    for (const NormalMissionMaster& m : limitedMission) {
        if (m.category != category) continue;
        if (position == level) return &m;
        ++position;
    }
    return nullptr;
}

// Remembers the last mission of the category on the way. With three missions, level 7 gives the
// third. A negative level matches no position and gives the last one too; null comes back only
// when the category has none.
const NormalMissionMaster* OneLimitedSecretBossTitleData::TryGetMissionOrMax(
    MissionCategory category, int32_t level) const {
    const NormalMissionMaster* last = nullptr;
    int32_t position = 0;
    for (const NormalMissionMaster& m : limitedMission) {
        if (m.category != category) continue;
        if (position == level) return &m;
        last = &m;
        ++position;
    }
    return last;
}

void LimitedSecretBossTitleData::Read(FieldReader& r) {
    ReadList(r, "rows", rows);
}

// A reward is a bare array whose positions carry the meaning, and its length is not checked. [10,
// 5, 100] gives conditionValue 10, normalRewardId 5 and normalValue 100, and the premium values
// and view types read as 0.
void SeasonalMissionRewardData::Read(FieldReader& r) {
    r.Read("v", v);
}
void OneServerSeasonalMissionTitleData::Read(FieldReader& r) {
    r.Read("seasonId", seasonId);
    ReadNested(r, "seasonNameLocalization", seasonNameLocalization);
    r.Read("cyclicType", cyclicType);
    r.Read("startDateTime", startDateTime);
    r.Read("endDateTime", endDateTime);
    r.Read("purchaseItemId", purchaseItemId);
    r.Read("seasonalMissionCategory", seasonalMissionCategory);
    ReadList(r, "rewards", rewards);
}
void ServerSeasonalMissionTitleData::Read(FieldReader& r) {
    ReadList(r, "missions", missions);
}

// Without a "required" field the flag stays false, so a version alone does not demand an update.
void VersionTitleData::Read(FieldReader& r) {
    r.Read("version", version);
    r.Read("required", required);
}

// costCoefficientType is stored as text and becomes an enum in CostCoefficientType(). Reading does
// not reset that method's cached value, so read into a fresh item, as ReadList does.
void OneServerSeasonalShopItemData::Read(FieldReader& r) {
    r.Read("itemIndex", itemIndex);
    r.Read("rewardId", rewardId);
    r.Read("rewardValue", rewardValue);
    r.Read("costBase", costBase);
    r.Read("costCoefficient", costCoefficient);
    r.Read("costCoefficientType", costCoefficientType);
    // The override texts are optional records, so an item without one can be told from an item
    // whose override is blank.
    ReadOptionalRecord(r, "overrideName", overrideName);
    ReadOptionalRecord(r, "overrideDesc", overrideDesc);
    r.Read("limit", limit);
    r.Read("unlockShopId", unlockShopId);
    r.Read("unlockShopCount", unlockShopCount);
}
// The cyclic type, unlock flag and price type are kept as texts, so an unknown name does not fail
// the read. Each is resolved and cached by its accessor at the first call, with a fallback of its
// own.
void OneServerSeasonalShopData::Read(FieldReader& r) {
    r.Read("seasonShopIndex", seasonShopIndex);
    r.Read("startDate", startDate);
    r.Read("endDate", endDate);
    r.Read("cyclicType", cyclicType);
    ReadNested(r, "name", name);
    r.Read("iconKey", iconKey);
    r.Read("unlockFlag", unlockFlag);
    r.Read("priceType", priceType);
    r.Read("eventId", eventId);
    ReadList(r, "shopItems", shopItems);
}
void ServerSeasonalShopData::Read(FieldReader& r) {
    ReadList(r, "shops", shops);
}

// --- texts ---

std::string ServerLocalizationData::GetLocalize() const {
    std::string lang;
    // Without a localization manager lang stays empty and the Japanese text is chosen, as for
    // every language other than English and Korean. A missing English or Korean text gives an
    // empty string, not the Japanese one.
    if (const auto* local = Mgr::LocalOrNull()) lang = local->usingLangCode();
    if (lang == "en") return en.value_or("");
    if (lang == "ko") return ko.value_or("");
    return ja.value_or("");
}

std::string ServerLocalizationData::GetLocalizeFormat(const std::vector<std::string>& args) const {
    // The Japanese text decides whether there is anything to format: without it the result is
    // empty in every language.
    if (!ja || ja->empty()) return {};
    const std::string text = GetLocalize();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "{0} of {1}" with the arguments 3 and 5 gives "3 of 5". A brace without a usable index
        // is copied as an ordinary character and the scan goes on right behind it, so "{a{0}"
        // becomes "{a3". Inserted arguments are not scanned again.
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i + 1);
            if (close != std::string::npos) {
                const auto n = NumberText(text.substr(i + 1, close - i - 1));
                if (n && *n >= 0 && static_cast<std::size_t>(*n) < args.size()) {
                    out += args[static_cast<std::size_t>(*n)];
                    // Stops on the closing brace; the loop's own increment steps past it.
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

// --- look-ups and dates ---

std::string OneCampaignTitleData::GetRepeatDaysString() const {
    // Indexed by the weekday's value, so Sunday has to stay at 0 and the order must follow
    // DayOfWeek.
    static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
    const LocalizationManager* local = Mgr::LocalOrNull();
    std::string out;
    for (std::size_t i = 0; i < repeatDays.size(); ++i) {
        // The unsigned cast turns a negative day into a huge number, so the one test below catches
        // both ends. Days 1 and 3 give the keys "day-of-week-Monday" and "day-of-week-Wednesday";
        // without a localization manager the keys themselves are shown.
        const auto day = static_cast<std::size_t>(repeatDays[i]);
        const std::string key = std::string("day-of-week-") + (day < 7 ? kNames[day] : "?");
        if (i > 0) out += "・";
        out += local ? local->Get(key) : key;
    }
    return out;
}

bool OneLimitedSecretBossTitleData::TryGetDefaultSampleChestType(ChestSampleType& type) const {
    // Only the first boss row is asked. If it has no chest types, later rows are not tried.
    if (masters.empty() || masters[0].bossChestTypes.empty()) {
        type = static_cast<ChestSampleType>(-1);
        return false;
    }
    type = masters[0].bossChestTypes[0];
    return true;
}

// With duplicate ids the first entry wins. The pointer leads into events and is valid as long as
// that list is neither changed nor destroyed.
const OneEventTitleData* EventTitleData::FindEventData(int32_t eventId) const {
    for (const auto& e : events)
        if (e.eventId == eventId) return &e;
    return nullptr;
}

// Parsed anew at each call, with no cache. The minimum and maximum dates act as open ends, so a
// shop without readable dates is always publishing, and HasEndDate recognizes the missing end by
// the maximum.
DateTime OneServerShopData::StartDateTime() const {
    return ParseDate(startDate).value_or(DateTime::MinValue);
}
DateTime OneServerShopData::EndDateTime() const {
    return ParseDate(endDate).value_or(DateTime::MaxValue);
}
// Both ends belong to the period: a shop is still published at exactly its end time.
bool OneServerShopData::IsPublishing(DateTime now) const {
    return StartDateTime() <= now && now <= EndDateTime();
}
const OneServerShopData* ServerShopData::Find(int32_t shopId) const {
    for (const auto& s : shopItems)
        if (s.shopId == shopId) return &s;
    return nullptr;
}

// Fills a mutable cache although the method is const, so calls on one shared record should stay on
// one thread. The same goes for the other cached accessors in this file.
std::optional<DateTime> OneSpecialLoginBonusTitleData::StartDate() const {
    return CachedDate(startDateCache_, startDate);
}
std::optional<DateTime> OneSpecialLoginBonusTitleData::EndDate() const {
    return CachedDate(endDateCache_, endDate);
}
// A missing date closes the period here, unlike in the shops, where it leaves that side open.
bool OneSpecialLoginBonusTitleData::IsTimeInRange(DateTime time) const {
    const auto start = StartDate();
    const auto end = EndDate();
    return start && end && *start <= time && time <= *end;
}

std::optional<DateTime> OneLimitedSecretBossTitleData::StartDate() const {
    return CachedDate(startDateCache_, startDate);
}
std::optional<DateTime> OneLimitedSecretBossTitleData::EndDate() const {
    return CachedDate(endDateCache_, endDate);
}
bool OneLimitedSecretBossTitleData::CheckValidation() const {
    // Both caches are overwritten before anything is tested, so they match the current texts
    // whatever the answer. A text that no longer parses empties its cache.
    startDateCache_ = ParseDate(startDate);
    endDateCache_ = ParseDate(endDate);
    return key.find_first_not_of(" \t\r\n") != std::string::npos && startDateCache_ &&
           endDateCache_;
}
bool OneLimitedSecretBossTitleData::CheckLimitedPeriod(DateTime serverTime) const {
    // The flag comes first, so a locked boss is refused without parsing a date. After that both
    // dates have to be readable, and a serverTime equal to either of them still counts as inside.
    if (!FlagUnlocked(unlockFlag)) return false;
    const auto start = StartDate();
    if (!start || *start > serverTime) return false;
    const auto end = EndDate();
    return end && !(*end < serverTime);
}

CoefficientType OneServerSeasonalShopItemData::CostCoefficientType() const {
    // Takes the name or its digit, so "Add" and "1" mean the same. An unknown text becomes None,
    // and unlike an unreadable date that fallback is cached as well.
    if (!costCoefficientType_)
        costCoefficientType_ =
            ByName<CoefficientType>(costCoefficientType, {{"None", CoefficientType::None},
                                                          {"Add", CoefficientType::Add},
                                                          {"Multiply", CoefficientType::Multiply},
                                                          {"0", CoefficientType::None},
                                                          {"1", CoefficientType::Add},
                                                          {"2", CoefficientType::Multiply}})
                .value_or(CoefficientType::None);
    return *costCoefficientType_;
}
void OneServerSeasonalShopItemData::SetCostCoefficientType(CoefficientType type) {
    // Sets the cache and the text together, so the accessor and the stored text agree. The names
    // are indexed by the enum's value, so type has to be one of the three.
    costCoefficientType_ = type;
    static constexpr const char* kNames[] = {"None", "Add", "Multiply"};
    costCoefficientType = kNames[static_cast<int>(type)];
}

SeasonalShopCyclicType OneServerSeasonalShopData::CyclicType() const {
    // An unknown text ends as None, which GetNextResetTime treats like Specified: no reset before
    // the shop's end.
    if (!cyclicType_) {
        using C = SeasonalShopCyclicType;
        cyclicType_ = ByName<C>(cyclicType, {{"None", C::None},
                                             {"Specified", C::Specified},
                                             {"Weekly", C::Weekly},
                                             {"Biweekly", C::Biweekly},
                                             {"Monthly", C::Monthly},
                                             {"0", C::None},
                                             {"1", C::Specified},
                                             {"2", C::Weekly},
                                             {"3", C::Biweekly},
                                             {"4", C::Monthly}})
                          .value_or(C::None);
    }
    return *cyclicType_;
}
void OneServerSeasonalShopData::SetCyclicType(SeasonalShopCyclicType type) {
    cyclicType_ = type;
    // The order must follow the enum's values, as the type is the index into this table.
    static constexpr const char* kNames[] = {"None", "Specified", "Weekly", "Biweekly", "Monthly"};
    cyclicType = kNames[static_cast<int>(type)];
}
FlagType OneServerSeasonalShopData::unlockFlagType() const {
    if (!unlockFlagType_) {
        // A flag's name is tried before its number, and a number counts only if it is a defined
        // flag. A text that is neither becomes -1, which IsPublishing takes as "no flag needed".
        std::optional<FlagType> flag = FlagByName(unlockFlag);
        if (!flag)
            if (auto n = NumberText(unlockFlag); n && IsFlagTypeDefined(*n))
                flag = static_cast<FlagType>(*n);
        unlockFlagType_ = flag.value_or(static_cast<FlagType>(-1));
    }
    return *unlockFlagType_;
}
CurrencyType OneServerSeasonalShopData::PriceType() const {
    // Accepts a currency's name or its number; any other text becomes CurrencyType::None and is
    // cached as that.
    if (!priceType_)
        priceType_ = EnumFromText<CurrencyType>(priceType).value_or(CurrencyType::None);
    return *priceType_;
}
// Writes the member's name back as the text, which is a form PriceType can read again.
void OneServerSeasonalShopData::SetPriceType(CurrencyType type) {
    priceType_ = type;
    priceType = EnumName(type);
}

DateTime OneServerSeasonalShopData::StartDateTime() const {
    return ParseDate(startDate).value_or(DateTime::MinValue);
}
DateTime OneServerSeasonalShopData::EndDateTime() const {
    return ParseDate(endDate).value_or(DateTime::MaxValue);
}
const OneServerSeasonalShopItemData* OneServerSeasonalShopData::Find(int32_t itemIndex) const {
    // Item indexes run from 1 to 1000. An entry outside that range may be in the list, but it is
    // not found here.
    if (itemIndex < 1 || itemIndex > 1000) return nullptr;
    for (const auto& item : shopItems)
        if (item.itemIndex == itemIndex) return &item;
    return nullptr;
}
// Needs both the unlock flag and the period. A shop that names a flag stays closed while there are
// no player records; one without a flag depends on its dates alone.
bool OneServerSeasonalShopData::IsPublishing(DateTime now) const {
    const FlagType flag = unlockFlagType();
    if (static_cast<int32_t>(flag) != -1 && !FlagUnlocked(static_cast<int32_t>(flag))) return false;
    return StartDateTime() <= now && now <= EndDateTime();
}

DateTime OneServerSeasonalShopData::NextWeeklyEnd(DateTime time, DayOfWeek weekday) {
    const DateTime date = time.Date();
    const int have = static_cast<int>(date.GetDayOfWeek());
    const int want = static_cast<int>(weekday);
    // Counts the days to the next such weekday, strictly after the given day. From Wednesday (3)
    // to Monday (1) it is (1 - 3 + 7) % 7 = 5. On a Monday the formula would give 0 and the reset
    // would be the day's own start, hence the 7.
    const int days = have == want ? 7 : (want - have + 7) % 7;
    return date.AddDays(days);
}

DateTime OneServerSeasonalShopData::NextBiweeklyEnd(DateTime time, DateTime start,
                                                    DayOfWeek weekday) {
    // Going to the next weekday and back by 7 days gives the last one on or before the start. A
    // start on Wednesday anchors to that week's Monday, a start on Monday to itself.
    const DateTime anchor = NextWeeklyEnd(start, weekday).AddDays(-7);
    const DateTime date = time.Date();
    // Integer division rounds toward zero, so a date 20 days before the anchor would otherwise
    // give the anchor itself. Before the first period the answer is that period's end.
    if (date < anchor) return anchor.AddDays(14);
    const int64_t days = (date - anchor).Ticks() / TimeSpan::TicksPerDay;
    // Whole 14-day periods since the anchor, plus one: day 13 gives 14, day 14 gives 28 and day 20
    // gives 28.
    return anchor.AddDays(static_cast<double>(days / 14 * 14 + 14));
}

DateTime OneServerSeasonalShopData::NextMonthlyEnd(DateTime time) {
    // Steps from the first of the month, so the length of the month does not matter: 31 January
    // gives 1 February, and December leads into the next year.
    return DateTime(time.Year(), time.Month(), 1).AddMonths(1);
}

DateTime OneServerSeasonalShopData::GetNextResetTime(DateTime now) const {
    const DateTime end = EndDateTime();
    // Near the end of the calendar a step past it cannot be made; the end is the answer.
    if (now.Ticks() > DateTime::MaxTicks - 40 * TimeSpan::TicksPerDay) return end;
    // None and Specified keep this value, so such a shop resets only when it ends.
    DateTime next = end;
    switch (CyclicType()) {
        case SeasonalShopCyclicType::Weekly:
            next = NextWeeklyEnd(now, DayOfWeek::Monday);
            break;
        case SeasonalShopCyclicType::Biweekly:
            // The periods are counted from the shop's own start, so two shops with different
            // starts can reset in different weeks. An unreadable start counts from the minimum
            // date.
            next = NextBiweeklyEnd(now, StartDateTime(), DayOfWeek::Monday);
            break;
        case SeasonalShopCyclicType::Monthly:
            next = NextMonthlyEnd(now);
            break;
        default:
            break;
    }
    // The shop's end caps the cycle: a weekly shop that ends on Friday answers Friday, not the
    // Monday after. Once the shop is over, the result is its past end.
    return next < end ? next : end;
}

const OneServerSeasonalShopData* ServerSeasonalShopData::Find(int32_t seasonShopIndex) const {
    // Shop indexes run from 1 to 100, and others are refused without a search. With duplicates the
    // first shop wins, and the pointer lives as long as the shops list stays unchanged.
    if (seasonShopIndex < 1 || seasonShopIndex > 100) return nullptr;
    for (const auto& shop : shops)
        if (shop.seasonShopIndex == seasonShopIndex) return &shop;
    return nullptr;
}

}  // namespace solvane
