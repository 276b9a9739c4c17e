#pragma once
// The title news screens: the list of news (one row per news, or the empty view) and the text of
// one news, whose link tags call back with their link key. They hold no rules.
#include <functional>
#include <string>
#include <vector>

#include "server/TitleNews.h"

namespace solvane {

class TitleNewsRowUI;

class ITitleNewsListUI {
public:
    virtual ~ITitleNewsListUI() = default;
    // A row's button calls back with its news and the row.
    virtual void SetOnClicked(std::function<void(const TarvoTitleNews&, TitleNewsRowUI*)> cb) = 0;
    // One row per news in order; an empty list shows the empty view.
    virtual void RebuildUI(const std::vector<TarvoTitleNews>& news) = 0;
    virtual void Show() = 0;
    virtual bool IsShown() const = 0;
};

class INewsMessageUI {
public:
    virtual ~INewsMessageUI() = default;
    // The callback of a tap on a link of the body.
    virtual void Setup(std::function<void(const std::string&)> onClickLink) = 0;
    // Header = title, body = the text; the text area grows with the body.
    virtual void UpdateUI(const TarvoTitleNews& news) = 0;
    virtual void Show() = 0;
};

// Makes a news text screen from its template on the overlay stack; it is destroyed when it
// closes.
class INewsMessageMaker {
public:
    virtual ~INewsMessageMaker() = default;
    virtual INewsMessageUI* InstantiateUI() = 0;
};

}  // namespace solvane
