/*
 * Turns a backend news item into display text plus optional link metadata. The constructor cuts
 * the body at the separator and hands the block behind it to TryRead, which parses it and checks
 * field types through two small readers. Those readers count a missing key as success and leave
 * the target's default in place. A block that fails costs just the metadata, because title, id,
 * date and text are set before it is parsed.
 */
#include "server/TitleNews.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace solvane {

namespace {

constexpr std::string_view kSeparator = "@@@";

// An explicit null fails here, unlike in ReadText, because null is not an integer.
bool ReadInt(const nlohmann::json& object, const char* key, int32_t& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return false;
    const int64_t v = it->get<int64_t>();
    // Comparing in 64 bits before the cast refuses 2147483648 instead of storing it as a negative
    // number.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ReadText(const nlohmann::json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

bool TarvoTitleMetaNewsRewardData::TryRead(const std::string& text,
                                           TarvoTitleMetaNewsRewardData& out, std::string& error) {
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // A failure further down leaves the links read so far in out, so a caller must drop out when
    // the result is false, as the constructor does with its local meta.
    out.links.clear();
    auto links = doc.find("links");
    if (links == doc.end() || links->is_null()) return true;
    if (!links->is_array()) {
        error = "links is not a list";
        return false;
    }
    for (const auto& entry : *links) {
        if (!entry.is_object()) {
            error = "a link is not an object";
            return false;
        }
        OneLinkData link;
        int32_t type = 0;
        if (!ReadText(entry, "key", link.key) || !ReadText(entry, "url", link.url) ||
            !ReadInt(entry, "linkType", type)) {
            error = "a link field has the wrong type";
            return false;
        }
        // The enum has a fixed int32_t base, so a number without an enumerator, such as 7, is kept
        // as it stands.
        link.linkType = static_cast<LinkType>(type);
        if (auto rewards = entry.find("rewards"); rewards != entry.end() && !rewards->is_null()) {
            if (!rewards->is_array()) {
                error = "rewards is not a list";
                return false;
            }
            for (const auto& r : *rewards) {
                OneRewardData reward;
                if (!r.is_object() || !ReadInt(r, "rewardId", reward.rewardId) ||
                    !ReadInt(r, "value", reward.value)) {
                    error = "a reward is not a pair of integers";
                    return false;
                }
                link.rewards.push_back(reward);
            }
        }
        out.links.push_back(std::move(link));
    }
    return true;
}

TarvoTitleNews::TarvoTitleNews(const ServerNewsItem& item)
    : title(item.title), newsId(item.newsId), postedDate(item.timestamp) {
    const std::size_t first = item.body.find(kSeparator);
    // Without a separator first is npos, and substr then copies the whole body.
    body = item.body.substr(0, first);
    if (first == std::string::npos) return;
    const std::size_t from = first + kSeparator.size();
    const std::size_t second = item.body.find(kSeparator, from);
    // For "text@@@{}@@@rest" first is 4, from is 7 and second is 9, so the block is the two
    // characters "{}".
    const std::string block =
        item.body.substr(from, second == std::string::npos ? std::string::npos : second - from);
    TarvoTitleMetaNewsRewardData meta;
    std::string error;
    if (TarvoTitleMetaNewsRewardData::TryRead(block, meta, error))
        metaNewsData = std::move(meta);
    else
        engine::Log::Error("json パースに失敗しました: " + block);
}

bool TarvoTitleNews::IsValid(DateTime utcNow) const {
    if (utcNow < postedDate) return false;
    return newsId.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
}

}  // namespace solvane
