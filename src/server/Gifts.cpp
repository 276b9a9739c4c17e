// Reading what a gift holds from its catalogue custom data.
#include "server/Gifts.h"

#include <charconv>
#include <cstdlib>

#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "save/FlagData.h"
#include "server/ServerManager.h"

namespace solvane {

namespace {

// The text of a JSON value as the custom data's reader sees it: a text as it is, anything
// else as written.
std::string TextOf(const nlohmann::json& value) {
    // Returned without quotes, which dump() would add. The number 12 and the text "12" therefore
    // both read as 12 further on.
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// A 32-bit integer written as text: an optional sign and digits, spaces around allowed.
std::optional<int32_t> ParseInt32(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n");
    text = text.substr(first, last - first + 1);
    // from_chars accepts a leading minus but not a plus, so the plus is removed first: " +7 " is
    // trimmed to "+7" and read as 7.
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up and fit into 32 bits. "12a" stops at the a, "1.5" at the
    // point, and "2147483648" is out of range; all three give nullopt.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Names are tried first, in any case, then numbers: "shop", 2 and "2" all give Shop. The number 9
// is kept as GiftType 9 and is turned down later by IsValid, while an unknown word, or a JSON
// null, throws.
GiftType ParseGiftType(const nlohmann::json& value) {
    const std::string text = TextOf(value);
    static constexpr std::pair<std::string_view, GiftType> kNames[] = {
        {"None", GiftType::None},
        {"Reward", GiftType::Reward},
        {"Shop", GiftType::Shop},
        {"Event", GiftType::Event},
        {"IAPItem", GiftType::IAPItem}};
    for (const auto& [name, type] : kNames)
        if (EqualsIgnoringCase(text, name)) return type;
    if (auto number = ParseInt32(text)) return static_cast<GiftType>(*number);
    throw GiftDataFault("giftType names no gift kind: " + text);
}

// An element of the list form: its text read as JSON, which must be an object.
nlohmann::json ElementObject(const nlohmann::json& element) {
    // With exceptions switched off, broken JSON comes back as a discarded value, which is not an
    // object either. One test thus covers both bad text and good JSON of the wrong kind.
    nlohmann::json object =
        element.is_object() ? element : nlohmann::json::parse(TextOf(element), nullptr, false);
    if (!object.is_object()) throw GiftDataFault("a custom data element is not an object");
    return object;
}

}  // namespace

// The object form takes precedence over the list form, and with neither the kind is None. In a
// list the first element alone decides the kind for the whole gift. A missing "giftType" is no
// fault here: it gives None, which IsValid refuses.
GiftType ServerManager::GetGiftType(const nlohmann::json* object, const nlohmann::json* list) {
    if (object) {
        auto it = object->find("giftType");
        return it == object->end() ? GiftType::None : ParseGiftType(*it);
    }
    if (list) {
        // The emptiness test has to come before front(), which is undefined on an empty array.
        if (!list->is_array() || list->empty()) throw GiftDataFault("an empty custom data list");
        const nlohmann::json first = ElementObject(list->front());
        auto it = first.find("giftType");
        return it == first.end() ? GiftType::None : ParseGiftType(*it);
    }
    return GiftType::None;
}

// Looks up the reward that "id" names and pairs it with the amount in "value". A null reward is
// the sign of failure, not the amount: an id unknown to the master data still returns the parsed
// amount beside nullptr.
std::pair<const RewardBase*, int32_t> ServerManager::CreateRewardFromIDict(
    const nlohmann::json& object) {
    auto id = object.find("id");
    auto value = object.find("value");
    if (id == object.end() || value == object.end()) return {nullptr, -1};
    const auto rewardId = ParseInt32(TextOf(*id));
    const auto amount = ParseInt32(TextOf(*value));
    if (!rewardId || !amount) return {nullptr, -1};
    const MasterManager* master = Mgr::MasterOrNull();
    return {master ? master->FindRewardById(*rewardId) : nullptr, *amount};
}

// In the object form an unresolved reward gives nullopt; in the list form it is just left out, so
// the result may be an empty list. IsValid treats both as having no reward. An element that is no
// object is stricter: ElementObject throws and the whole list fails.
std::optional<GiftRewards> ServerManager::ParseReward(const nlohmann::json* object,
                                                      const nlohmann::json* list) {
    if (object) {
        const auto pair = CreateRewardFromIDict(*object);
        if (!pair.first) return std::nullopt;
        return GiftRewards{pair};
    }
    if (list) {
        GiftRewards out;
        for (const auto& element : *list) {
            const auto pair = CreateRewardFromIDict(ElementObject(element));
            if (pair.first) out.push_back(pair);
        }
        return out;
    }
    return std::nullopt;
}

// No object, no "id" and an id that is not a 32-bit integer all end as -1, the same value a
// SolvaneGift starts with.
int32_t ServerManager::ParseId(const nlohmann::json* object) {
    if (!object) return -1;
    auto it = object->find("id");
    if (it == object->end()) return -1;
    return ParseInt32(TextOf(*it)).value_or(-1);
}

std::pair<bool, std::optional<std::string>> SolvaneGift::IsValid(const MasterManager* master,
                                                                 const FlagData* flags) const {
    static const char* const kNoShop =
        "GiftType.Shop の shopId に対応する ShopMaster が見つかりません.";
    // What `id` refers to depends on the kind: a shop entry for Shop and IAPItem, a ranking reward
    // for Event. Reward ignores it and looks at the parsed list.
    switch (giftType) {
        case GiftType::Reward:
            if (reward && !reward->empty()) return {true, std::nullopt};
            return {false, "GiftType.Reward は最低１つ以上の reward が必要."};
        case GiftType::Shop:
            if (master && master->GetShopMaster(id)) return {true, std::nullopt};
            return {false, kNoShop};
        case GiftType::Event:
            if (master && master->gameEventTable.FindRankingReward(id)) return {true, std::nullopt};
            return {false,
                    "GiftType.Event の eventRewardId に対応する RankingReward が見つかりません."};
        case GiftType::IAPItem:
            if (!master || !master->GetShopMaster(id)) return {false, kNoShop};
            // The record is kept by item instance and not by product, so a second purchase of the
            // same product is judged on its own. The missing reason sets an already granted item
            // apart from a broken one.
            if (flags && flags->ContainsIAPItemId(itemInstanceId)) return {false, std::nullopt};
            return {true, std::nullopt};
        // Reached by None and by numbers outside the table that ParseGiftType let through; 9 is
        // reported as "9".
        default:
            return {false,
                    "不正な GiftType: " + (giftType == GiftType::None
                                               ? std::string("None")
                                               : std::to_string(static_cast<int32_t>(giftType)))};
    }
}

}  // namespace solvane
