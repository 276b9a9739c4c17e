#pragma once
// A deep link from the analytics service: its query key "eventId" opens that event's detail
// screen. Everything else in the link is only logged; a faulty link is logged and dropped.
#include <map>
#include <optional>
#include <string>

namespace solvane {

class Main;

class UseCase_HandleDynamicLink {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void OnDynamicLink(const std::string& link);

    // The query pairs of a link (a key without "=" has no value); none for a link that is not an
    // absolute URI or repeats a key (both logged).
    static std::optional<std::map<std::string, std::optional<std::string>>> ParseQuery(
        const std::string& link);

    Main* main = nullptr;
};

}  // namespace solvane
