/*
 * Keeps a list of named press actions in the order they were offered, each tagged with its owner,
 * and runs one on request by name. Screens go through the static functions, which look up the
 * process-wide table on each call and do nothing without one. The names a script mentions are a
 * separate list, so a name can be known to the script before a button is offered under it.
 */
#include "foundation/ScriptButtons.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Service.h"

namespace solvane {

void ScriptButtons::Offer(const std::string& name, std::function<void()> press, const void* owner) {
    // Duplicates are kept on purpose: withdrawing the newer offer uncovers the older one.
    entries_.push_back({name, std::move(press), owner});
}

void ScriptButtons::Withdraw(const void* owner) {
    // The owner is only compared as an address, never dereferenced.
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

bool ScriptButtons::IsOffered(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&name](const Entry& e) { return e.name == name; });
}

bool ScriptButtons::Press(const std::string& name) {
    // Searching from the back finds the latest offer first.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->name != name) continue;
        // The press may hide the screen, which withdraws this entry: call a copy.
        std::function<void()> press = it->press;
        press();
        // Return at once, since the press may have changed entries_ and left the iterator invalid.
        return true;
    }
    return false;
}

std::vector<std::string> ScriptButtons::Offered() const {
    std::vector<std::string> names;
    // Each name is listed once, at the place of its earliest remaining offer.
    for (const Entry& e : entries_)
        if (std::find(names.begin(), names.end(), e.name) == names.end()) names.push_back(e.name);
    return names;
}

bool ScriptButtons::Names(const std::string& name) const {
    return std::find(named_.begin(), named_.end(), name) != named_.end();
}

bool ScriptButtons::ScriptWillPress(std::initializer_list<const char*> names) {
    const auto* buttons = engine::Service<ScriptButtons>::Find();
    if (!buttons) return false;
    return std::any_of(names.begin(), names.end(),
                       [buttons](const char* name) { return buttons->Names(name); });
}

void ScriptButtons::OfferIfPlaying(const std::string& name, std::function<void()> press,
                                   const void* owner) {
    if (auto* buttons = engine::Service<ScriptButtons>::Find())
        buttons->Offer(name, std::move(press), owner);
}

void ScriptButtons::WithdrawIfPlaying(const void* owner) {
    if (auto* buttons = engine::Service<ScriptButtons>::Find()) buttons->Withdraw(owner);
}

}  // namespace solvane
