/*
 * Resolves the names held in a talk's fields to menus, greetings and story keys, and throws
 * StoryDataError naming the place when one does not resolve. Menu, Greeting and StoryKey get the
 * name through Field and report through Fail, while CheckRows tests the references inside the
 * menus themselves. Tables are handed out as shared pointers, so one already taken outlives Clear.
 */
#include "story/talk/TalkLibrary.h"

#include "story/StoryCatalogue.h"
#include "story/StoryReader.h"

namespace solvane::events {

void TalkLibrary::Clear() {
    menus.clear();
    greetings.clear();
    talks.clear();
}

// Never returns, which is why callers use their iterator right after the check. For the source
// "a.json", talk "shop" and field "menu" the text starts with "a.json: talks.shop.menu: "; an
// unknown talk has no source, so "talk data" is put there.
void TalkLibrary::Fail(std::string_view talk, std::string_view field,
                       const std::string& problem) const {
    const auto it = talks.find(talk);
    const std::string source = it == talks.end() ? std::string("talk data") : it->second.source;
    throw StoryDataError(source + ": talks." + std::string(talk) + "." + std::string(field) + ": " +
                         problem);
}

// An empty value counts as missing. The reference points into talks, so it lasts until that entry
// changes or Clear runs.
const std::string& TalkLibrary::Field(std::string_view talk, std::string_view field) const {
    const auto it = talks.find(talk);
    if (it == talks.end()) Fail(talk, field, "no talk \"" + std::string(talk) + "\"");
    const auto f = it->second.fields.find(field);
    if (f == it->second.fields.end() || f->second.empty()) Fail(talk, field, "missing");
    return f->second;
}

std::shared_ptr<const TalkChoiceTable> TalkLibrary::Menu(std::string_view talk,
                                                         std::string_view field) const {
    const std::string& name = Field(talk, field);
    const auto it = menus.find(name);
    if (it == menus.end()) Fail(talk, field, "no menu \"" + name + "\"");
    return it->second.table;
}

std::shared_ptr<const TalkChoiceTable> TalkLibrary::MenuNamed(std::string_view name) const {
    const auto it = menus.find(name);
    if (it == menus.end()) throw StoryDataError("no talk menu \"" + std::string(name) + "\"");
    return it->second.table;
}

std::shared_ptr<const GreetingTable> TalkLibrary::Greeting(std::string_view talk,
                                                           std::string_view field) const {
    const std::string& name = Field(talk, field);
    const auto it = greetings.find(name);
    if (it == greetings.end()) Fail(talk, field, "no greetings \"" + name + "\"");
    return it->second.table;
}

std::string TalkLibrary::StoryKey(std::string_view talk, std::string_view field,
                                  const StoryCatalogue& catalogue) const {
    const std::string& key = Field(talk, field);
    if (!catalogue.FindStoryAssets(key)) Fail(talk, field, "no story \"" + key + "\"");
    return key;
}

// Needs all menus in place first, since a row may jump to any of them. It throws at the first bad
// row, counting rows from 0.
void TalkLibrary::CheckRows(const StoryCatalogue& catalogue) const {
    for (const auto& [name, menu] : menus) {
        for (std::size_t i = 0; i < menu.table->rows.size(); ++i) {
            const TalkChoiceMaster& row = menu.table->rows[i];
            const std::string where =
                menu.source + ": menus." + name + ".rows[" + std::to_string(i) + "]: ";
            if (row.choiceType == TalkChoiceMaster::Type::Story &&
                !catalogue.FindStoryAssets(row.story))
                throw StoryDataError(where + "no story \"" + row.story + "\"");
            if (row.choiceType == TalkChoiceMaster::Type::JumpAnotherChoiceTable &&
                menus.find(row.choiceTable) == menus.end())
                throw StoryDataError(where + "no menu \"" + row.choiceTable + "\"");
        }
    }
}

}  // namespace solvane::events
