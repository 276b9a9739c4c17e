/*
 * Turns the seed files into an ordered list of operator requests: title data in table order, then
 * the catalogue, then the news entry by entry. A file the reader cannot give adds nothing, so the
 * list can be empty. Nothing is sent here.
 */
#include "server/BackendSeed.h"

#include "engine/Log.h"
#include "foundation/DateTime.h"

namespace solvane {

namespace {

// The title-data keys, each served from its file.
struct TitleFile {
    // The key and the file name may differ: "specialLoginBonus" is served from "eventLoginBonus".
    const char* key;
    const char* file;
};
constexpr TitleFile kTitleFiles[] = {
    {"eventData", "eventData"},
    {"shop", "shop"},
    {"specialLoginBonus", "eventLoginBonus"},
    {"limitedSecretBoss", "limitedSecretBoss"},
    {"campaign", "campaign"},
    {"seasonalShop", "seasonalShop"},
    {"seasonalMission", "seasonalMission"},
    {"version", "version"},
    {"leaderboards", "leaderboards"},
};

}  // namespace

std::vector<BackendOperatorRequest> BackendSeedRequests(const std::string& titleId,
                                                        const BackendDataReader& read) {
    std::vector<BackendOperatorRequest> out;
    // The value travels as dumped text, not as nested JSON, because BackendServerManager reads
    // each title-data value as a string and parses it afterwards.
    for (const TitleFile& entry : kTitleFiles)
        if (auto doc = read(entry.file))
            out.push_back({"SetTitleData",
                           {{"titleId", titleId}, {"key", entry.key}, {"value", doc->dump()}}});

    if (auto doc = read("catalog"); doc && doc->is_object() && doc->contains("items"))
        out.push_back({"SetCatalogItems", {{"titleId", titleId}, {"items", (*doc)["items"]}}});

    // The document is not const, so indexing an absent "news" yields null; is_array thus covers
    // both a missing and a mistyped list.
    if (auto doc = read("news"); doc && doc->is_object() && (*doc)["news"].is_array()) {
        for (const auto& item : (*doc)["news"]) {
            // A posting time is written as a date text; the backend keeps its ticks (UTC).
            std::optional<DateTime> posted;
            if (item.is_object() && item.contains("posted") && item["posted"].is_string())
                posted = DateTime::TryParse(item["posted"].get<std::string>());
            // TryParse gives no value for a text that is not a date, so such an entry ends here
            // too.
            if (!posted || !item.contains("newsId") || !item.contains("title") ||
                !item.contains("body")) {
                engine::Log::Error(
                    "backend news: an entry without newsId, title, body or a "
                    "posted date is left out: " +
                    item.dump().substr(0, 200));
                // Only this entry is lost; the following ones are still published.
                continue;
            }
            out.push_back({"PutNews",
                           {{"titleId", titleId},
                            {"newsId", item["newsId"]},
                            {"title", item["title"]},
                            {"body", item["body"]},
                            {"timestamp", posted->ToUniversalTime().Ticks()}}});
        }
    }
    return out;
}

}  // namespace solvane
