/*
 * Fetches the title news, keeps the unread badge, shows the list and single news, opens their
 * links and pays the rewards tied to clicked links. A fetch fills serverNews, which the list, the
 * badge and the reward lookup all read. The cached record carries what must outlast a news: the
 * ids read, the links clicked and the links already rewarded. A click is only noted when it
 * happens; CheckSurveyReusltAsync later matches the noted links with the served news and pays
 * them, so it finds nothing until a fetch has succeeded.
 */
#include "app/usecases/UseCase_ViewTitleNews.h"

#include <functional>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/Main.h"
#include "app/UIManager.h"
#include "app/UseCases.h"
#include "app/screens/NewsScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_Option.h"
#include "app/usecases/UseCase_ReceiveReward.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "foundation/Format.h"
#include "foundation/FormatException.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterText.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SessionData.h"
#include "save/UserData.h"
#include "server/ServerManager.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace view_title_news {

// Clears a flag on every way out of a scope.
class FetchScope {
public:
    // Holds a reference, so the flag must outlive the scope. As a local of a coroutine it clears
    // the flag at whichever co_return is taken.
    explicit FetchScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FetchScope() { flag_ = false; }
    // A copy would clear the flag when it ends, while the first scope is still running.
    FetchScope(const FetchScope&) = delete;
    FetchScope& operator=(const FetchScope&) = delete;

private:
    bool& flag_;
};

// The UI input lock and the small loading screen for a scope.
class LoadingScope {
public:
    LoadingScope() {
        if (ISimpleLoadingUI* screen = Screens::Find<ISimpleLoadingUI>()) screen->Show("");
        if (UIManager* ui = Mgr::UIOrNull()) ui->Lock();
    }
    // Undoes the constructor in reverse order. Screen and UI manager are looked up again and not
    // remembered, because a wait may lie between the two ends of the scope.
    ~LoadingScope() {
        if (UIManager* ui = Mgr::UIOrNull()) ui->Unlock();
        if (ISimpleLoadingUI* screen = Screens::Find<ISimpleLoadingUI>()) screen->Hide();
    }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
};

}  // namespace view_title_news

void UseCase_ViewTitleNews::Setup(Main* mainRoot) {
    serverNews.reset();
    isFetching = false;
    successReceiving = false;
    main = mainRoot;
    // The handler captures this object, which must therefore outlive the list's use of it.
    if (ITitleNewsListUI* list = Screens::Find<ITitleNewsListUI>())
        list->SetOnClicked(
            [this](const TarvoTitleNews& news, TitleNewsRowUI* row) { OpenEachNews(news, row); });
}

engine::Task<bool> UseCase_ViewTitleNews::FetchTitleNewsAsync() {
    // A call during a running fetch starts no second one: it waits for the first and returns that
    // one's result.
    if (isFetching) {
        const std::function<bool()> running = [this] { return isFetching; };
        co_await engine::Tasks::WaitWhile(running);
        co_return successReceiving;
    }
    // Stands after the branch above, so a call that merely waited does not touch the flag.
    view_title_news::FetchScope fetching(isFetching);
    // Outcome and news are reset before the first exit, so a player who is not logged in or a
    // failed fetch leaves false and no news behind.
    successReceiving = false;
    serverNews.reset();
    ServerManager* server = Mgr::ServerOrNull();
    if (!server || !server->isLoggedIn()) co_return false;
    auto fetch = server->FetchTitleNewsAsync();
    auto [code, fetched] = co_await fetch;
    if (code != 0 || !fetched) co_return false;  // the badge keeps its count
    std::vector<TarvoTitleNews> news = std::move(*fetched);
    // Taken after the answer has arrived, so a news whose time came during the fetch is judged by
    // the later time.
    const DateTime now = server->UtcNow();
    // A news scheduled ahead waits for its time without alarming anyone (a warning); one without
    // an id is a fault of the operators' data.
    for (std::size_t i = news.size(); i-- > 0;) {
        if (news[i].IsValid(now)) continue;
        if (now < news[i].postedDate)
            engine::Log::Warning("公開前のお知らせを除外: " + news[i].newsId);
        else
            engine::Log::Error("不正なお知らせを除外: " + news[i].newsId);
        // The walk runs from the back, so erasing moves just entries already looked at: with four
        // news, erasing index 2 shifts index 3 down, and index 1 comes next.
        news.erase(news.begin() + static_cast<std::ptrdiff_t>(i));
    }
    serverNews = std::move(news);
    successReceiving = true;
    CleanCashedReadNews();
    CheckBadge(serverNews);
    co_return true;
}

// Forgets the read marks of news that are no longer served, so the set does not grow forever.
// Without fetched news it does nothing, but a successful fetch with no news clears every mark.
void UseCase_ViewTitleNews::CleanCashedReadNews() {
    CachedData* cache = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
    if (!cache || !serverNews) return;
    // The ids are gathered first and erased afterwards, because erasing inside the walk would
    // invalidate the set's iterator.
    std::vector<std::string> gone;
    for (const std::string& id : cache->readNewsSet) {
        bool served = false;
        for (const TarvoTitleNews& news : *serverNews) served = served || news.newsId == id;
        if (!served) gone.push_back(id);
    }
    for (const std::string& id : gone) cache->readNewsSet.erase(id);
}

// Without a cached record each news counts as unread, and without news the number is 0. Three news
// with one of them read give 2.
void UseCase_ViewTitleNews::CheckBadge(const std::optional<std::vector<TarvoTitleNews>>& news) {
    if (!main || !main->useCase) return;
    const CachedData* cache = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
    int unread = 0;
    if (news)
        for (const TarvoTitleNews& item : *news)
            if (!cache || !cache->readNewsSet.contains(item.newsId)) ++unread;
    UseCase_Option& option = main->useCase->option;
    option.badgedNewsNumber = unread;
    option.OnBadgeNumberChanged();
}

engine::Task<> UseCase_ViewTitleNews::OpenNewsAsync() {
    bool ready = false;
    {
        // The inner block ends the loading screen and the input lock before the toast or the list
        // appears.
        view_title_news::LoadingScope loading;
        UseCase_ViewTitleNews& flow = main && main->useCase ? main->useCase->ViewTitleNews : *this;
        auto fetch = flow.FetchTitleNewsAsync();
        ready = co_await fetch;
    }
    if (!ready) {
        if (ToastManager* toast = Mgr::ToastOrNull())
            toast->ShowMsg(MasterText::Get("title-news-fetch-failed"), 2.0f);
        co_return;
    }
    if (ITitleNewsListUI* list = Screens::Find<ITitleNewsListUI>()) {
        list->SetOnClicked(
            [this](const TarvoTitleNews& news, TitleNewsRowUI* row) { OpenEachNews(news, row); });
        list->RebuildUI(serverNews ? *serverNews : std::vector<TarvoTitleNews>{});
        list->Show();
    }
}

void UseCase_ViewTitleNews::OpenEachNews(const TarvoTitleNews& news, TitleNewsRowUI* row) {
    (void)row;
    // A copy, since a link may be clicked after a later fetch has replaced the news the row
    // pointed to.
    openNews = news;
    if (INewsMessageMaker* maker = Screens::Find<INewsMessageMaker>())
        if (INewsMessageUI* screen = maker->InstantiateUI()) {
            screen->Setup([this](const std::string& key) { OnClickLink(key); });
            screen->UpdateUI(news);
            screen->Show();
        }
    // Marked as read even when no message screen could be made. The recount below has to follow
    // the insert to leave this news out.
    if (CachedData* cache = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache))
        cache->readNewsSet.insert(news.newsId);
    CheckBadge(serverNews);
}

// The click is remembered before anything else, so that the survey's rewards come at the next
// login even when the page cannot be opened. Addresses come from the backend: they are opened
// only as https pages through the engine's opener, never through a shell.
void UseCase_ViewTitleNews::OnClickLink(const std::string& linkKey) {
    if (CachedData* cache = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
        cache && !cache->clickLinkSet.contains(linkKey)) {
        cache->clickLinkSet.insert(linkKey);
        // Saved on the first click of a link only; later clicks find the key in the set.
        cache->Save(false);
    }
    const OneLinkData* link = nullptr;
    if (openNews && openNews->metaNewsData)
        for (const OneLinkData& candidate : openNews->metaNewsData->links)
            if (candidate.key == linkKey) {
                link = &candidate;
                break;
            }
    if (!link) {
        engine::Log::Error("リンク情報が正しく取得できませんでした。");
        return;
    }
    // A copy, because FormatUrl writes its result over the template, which the link must keep for
    // the next click. Other link types are opened with their address unchanged.
    std::string address = link->url;
    if (link->linkType == LinkType::Survey && !FormatUrl(address)) return;
    engine::Application::OpenURL(address);
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes. The space becomes a plus
// sign, which fits values in a query but not in a path: "a b&c" gives "a+b%26c".
std::string UseCase_ViewTitleNews::EscapeUrlValue(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte above 0x7F would be negative and the shift below would
        // index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// A template that does not read (a stray brace, a placeholder past {8}) opens nothing: the
// address is the operators' data and a bad one must not reach the opener half-filled.
bool UseCase_ViewTitleNews::FormatUrl(std::string& url) const {
    // A missing record does not stop the link: the name stays empty and the numbers stay 0.
    SaveManager* save = Mgr::SaveOrNull();
    std::string playerName;
    double playTime = 0, maxDepth = 0, rebirth = 0;
    int32_t artifacts = 0;
    if (save && save->HasRecord(SaveRecordSlot::user))
        playerName = save->Get<UserData>(SaveRecordSlot::user).userName;
    if (save && save->HasRecord(SaveRecordSlot::play)) {
        PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
        playTime = play.playStats.GetValue(PlayStatsCategory::PlayTime);
        maxDepth = play.playStats.GetValue(PlayStatsCategory::MaxDepth);
        rebirth = play.playStats.GetValue(PlayStatsCategory::Rebirth);
        artifacts = play.GetArtifactNum();
    }
    // The order is the contract with the templates: {0} is the player id, {3} the platform, {8}
    // the artifact count. Moving an entry changes what existing addresses send. Each value is
    // escaped first, so an ampersand or a brace in a player's name cannot alter the address around
    // it.
    const std::string values[] = {
        EscapeUrlValue(SessionData::Current().backendPlayerId),
        EscapeUrlValue(playerName),
        EscapeUrlValue(engine::Application::version()),
        EscapeUrlValue("Android"),
        EscapeUrlValue(engine::Application::deviceModel()),
        EscapeUrlValue(ToText(playTime)),
        EscapeUrlValue(ToText(maxDepth)),
        EscapeUrlValue(ToText(rebirth)),
        EscapeUrlValue(ToText(artifacts)),
    };
    try {
        // The assignment happens after Format has returned, so on an exception url still holds the
        // template that the log prints.
        url = Format(url, values[0], values[1], values[2], values[3], values[4], values[5],
                     values[6], values[7], values[8]);
        return true;
    } catch (const FormatException& e) {
        engine::Log::Error("アンケートの URL を組み立てられません: " + url + " (" + e.what() + ")");
        return false;
    }
}

// No value means that no news is loaded or the link is not among them; an empty list means a link
// that is served without rewards. The first link with the key wins.
std::optional<std::vector<OneRewardData>> UseCase_ViewTitleNews::GetSurveyRewards(
    const std::string& linkKey) const {
    if (!serverNews) return std::nullopt;
    for (const TarvoTitleNews& news : *serverNews) {
        if (!news.metaNewsData) continue;
        for (const OneLinkData& link : news.metaNewsData->links)
            if (link.key == linkKey) return link.rewards;
    }
    return std::nullopt;
}

engine::Task<> UseCase_ViewTitleNews::CheckSurveyReusltAsync() {
    CachedData* cache = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache);
    if (!cache) co_return;
    // A copy: granting saves the cache, and the set must not change under the walk.
    const std::vector<std::string> clicked(cache->clickLinkSet.begin(), cache->clickLinkSet.end());
    for (const std::string& key : clicked) {
        // A clicked key stays in clickLinkSet, so this second set is what prevents another
        // payment.
        if (cache->receivedLinkRewardSet.contains(key)) continue;
        std::optional<std::vector<OneRewardData>> rewards = GetSurveyRewards(key);
        // A link not served now is passed over without a mark, so it can still pay on a later
        // call. An empty list goes on and is marked as received.
        if (!rewards) continue;
        auto grant = GetSurveyRewardAsync(key, std::move(*rewards));
        co_await grant;
    }
}

// Key and rewards are taken by value, so the coroutine owns them across its wait.
engine::Task<> UseCase_ViewTitleNews::GetSurveyRewardAsync(std::string linkKey,
                                                           std::vector<OneRewardData> rewards) {
    IRewardGetUI* popup = Screens::Find<IRewardGetUI>();
    if (popup) popup->ClearUI();
    for (const OneRewardData& reward : rewards) {
        if (main && main->useCase)
            main->useCase->receiveReward.ReceiveReward(reward.rewardId, BigInteger(reward.value),
                                                       false);
        engine::Log::Info("Survey: received " + std::to_string(reward.rewardId) + " x " +
                          std::to_string(reward.value) + " for " + linkKey);
    }
    // The mark goes in before SaveAll, so that it is in the record when everything is saved with
    // the rewards. Set after it, a restart could find the rewards saved and the link still unpaid.
    if (CachedData* cache = SavedRecordOrNull<CachedData>(SaveRecordSlot::cache))
        cache->receivedLinkRewardSet.insert(linkKey);
    if (SaveManager* save = Mgr::SaveOrNull()) save->SaveAll(false);
    // By now the rewards are granted, so a missing popup costs the player just the display.
    if (!popup || rewards.empty()) co_return;
    popup->ClearUI();
    for (const OneRewardData& reward : rewards)
        popup->AddReward(reward.rewardId, BigInteger(reward.value));
    popup->Show();
    const std::function<bool()> shown = [popup] { return popup->IsShown(); };
    // Returns when the popup is closed, so that the next survey does not clear it while it is
    // being read.
    co_await engine::Tasks::WaitWhile(shown);
}

}  // namespace solvane
