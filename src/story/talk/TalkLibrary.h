#pragma once
// The talks' designer data: the menus (with their rows' conditions and badges in the story
// files' condition form), the greeting lines, and for each talk the names of its menus,
// greetings and stories. It is read from the data assets labelled "talk" (data/story/) when the
// story catalogue is set up, after the stories: a menu row naming a story or a menu that does not
// exist stops the set-up, and so does a talk's key naming nothing, when its use case resolves it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "masterdata/StoryTables.h"

namespace solvane::events {

class IStoryAssets;
class StoryCatalogue;

class TalkLibrary {
public:
    struct Talk {
        std::string source;
        std::map<std::string, std::string, std::less<>> fields;
    };
    template <class T>
    struct Entry {
        std::string source;
        std::shared_ptr<T> table;
    };

    std::map<std::string, Entry<TalkChoiceTable>, std::less<>> menus;
    std::map<std::string, Entry<GreetingTable>, std::less<>> greetings;
    std::map<std::string, Talk, std::less<>> talks;

    void Clear();
    bool HasTalk(std::string_view talk) const { return talks.find(talk) != talks.end(); }
    // The talk's named menu, greeting table or story key; a field left out or naming nothing
    // throws StoryDataError naming the file, the talk and the field. The tables are shared, so
    // a talk under way keeps its own when the catalogue reads the files again.
    std::shared_ptr<const TalkChoiceTable> Menu(std::string_view talk,
                                                std::string_view field) const;
    std::shared_ptr<const TalkChoiceTable> MenuNamed(std::string_view name) const;
    std::shared_ptr<const GreetingTable> Greeting(std::string_view talk,
                                                  std::string_view field) const;
    std::string StoryKey(std::string_view talk, std::string_view field,
                         const StoryCatalogue& catalogue) const;
    // Every menu row's story and sub-menu exist.
    void CheckRows(const StoryCatalogue& catalogue) const;

private:
    const std::string& Field(std::string_view talk, std::string_view field) const;
    [[noreturn]] void Fail(std::string_view talk, std::string_view field,
                           const std::string& problem) const;
};

}  // namespace solvane::events
