#pragma once
// The title news: one item per notice of the operators, its text and the links (with rewards
// bound to them) behind the "@@@" separator of its body.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTime.h"

namespace solvane {

// A news item as the backend gives it.
struct ServerNewsItem {
    std::string title;
    std::string body;
    std::string newsId;
    DateTime timestamp;  // UTC
};

struct OneRewardData {
    int32_t rewardId = 0;
    int32_t value = 0;
};

enum class LinkType : int32_t { None = 0, Survey = 1 };

struct OneLinkData {
    std::string key;
    std::string url;
    LinkType linkType = LinkType::None;
    std::vector<OneRewardData> rewards;
};

struct TarvoTitleMetaNewsRewardData {
    std::vector<OneLinkData> links;
    // Reads the JSON block of a news body; false (and a message) when it is not one.
    static bool TryRead(const std::string& text, TarvoTitleMetaNewsRewardData& out,
                        std::string& error);
};

class TarvoTitleNews {
public:
    TarvoTitleNews() = default;
    // Splits the body at "@@@": the text before the first, the block after it read as the
    // links (a block that does not read is logged and left out); later parts are ignored.
    explicit TarvoTitleNews(const ServerNewsItem& item);

    // False before the posting time; otherwise true exactly when the news id is not blank.
    bool IsValid(DateTime utcNow) const;

    std::string title;
    std::string body;
    std::string urlEntryInfo;
    std::optional<TarvoTitleMetaNewsRewardData> metaNewsData;
    std::string newsId;
    DateTime postedDate;
};

}  // namespace solvane
