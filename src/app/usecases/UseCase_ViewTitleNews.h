#pragma once
// The title news: the operators' announcements on the backend. Fetches them, hides those not
// yet due, keeps the unread count on the option button's badge, shows the list and one text at a
// time, opens a text's links (survey links filled with the player's data first) and grants the
// rewards a link promises once the player has opened it. The rules are in missions/.
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "server/TitleNews.h"

namespace solvane {

class Main;
class TitleNewsRowUI;

class UseCase_ViewTitleNews {
public:
    void Setup(Main* mainRoot);

    // Fetches and filters the news, cleans the read set, updates the badge; true on success. A
    // fetch while another runs waits for it instead of asking again.
    engine::Task<bool> FetchTitleNewsAsync();
    // Fetches and shows the list, or the failure toast.
    engine::Task<> OpenNewsAsync();
    // Opens one news text and marks it read.
    void OpenEachNews(const TarvoTitleNews& news, TitleNewsRowUI* row);
    // The unread count of the list on the option button's badge.
    void CheckBadge(const std::optional<std::vector<TarvoTitleNews>>& news);
    // Forgets read ids of news no longer served.
    void CleanCashedReadNews();
    // A tap on a link of the open news text.
    void OnClickLink(const std::string& linkKey);
    // Fills a survey address with the player's data, each value URL-escaped; false (and the
    // address untouched) when the template does not read.
    bool FormatUrl(std::string& url) const;
    // Grants the rewards of the links clicked and not rewarded yet, one link at a time.
    engine::Task<> CheckSurveyReusltAsync();
    // The rewards of the first link with that key in the served news; none when no link has it.
    std::optional<std::vector<OneRewardData>> GetSurveyRewards(const std::string& linkKey) const;
    engine::Task<> GetSurveyRewardAsync(std::string linkKey, std::vector<OneRewardData> rewards);

    // UTF-8 bytes as a query value: unreserved characters kept, a space as "+", the rest %XX.
    static std::string EscapeUrlValue(const std::string& text);

    Main* main = nullptr;
    bool isFetching = false;
    bool successReceiving = false;
    std::optional<TarvoTitleNews> openNews;
    std::optional<std::vector<TarvoTitleNews>> serverNews;
};

}  // namespace solvane
