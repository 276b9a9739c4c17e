#pragma once
// The buttons a scripted run can press by name (`press BUTTON`). A screen that is shown offers
// its buttons and withdraws them when it hides; nothing is kept while no script plays, because
// the table only exists then (engine::Service<ScriptButtons>, set by the program for `--play`).
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace solvane {

class ScriptButtons {
public:
    // Offers a button under `name` for `owner` (the screen). A later offer of the same name
    // wins until it is withdrawn.
    void Offer(const std::string& name, std::function<void()> press, const void* owner);
    // Takes back every button of the owner.
    void Withdraw(const void* owner);
    bool IsOffered(const std::string& name) const;
    // Presses the latest offer of the name; false when none is offered.
    bool Press(const std::string& name);
    std::vector<std::string> Offered() const;

    // The names the script's `press` lines name, given when it is read. A screen that a player
    // would have to answer waits for a script only when the script names one of its buttons;
    // otherwise nobody will ever press it.
    void SetNamed(std::vector<std::string> names) { named_ = std::move(names); }
    bool Names(const std::string& name) const;

    // The same through the process-wide table; nothing happens without one.
    static void OfferIfPlaying(const std::string& name, std::function<void()> press,
                               const void* owner);
    static void WithdrawIfPlaying(const void* owner);
    // Whether a script plays that names one of these buttons.
    static bool ScriptWillPress(std::initializer_list<const char*> names);

private:
    struct Entry {
        std::string name;
        std::function<void()> press;
        const void* owner;
    };
    std::vector<Entry> entries_;
    std::vector<std::string> named_;
};

}  // namespace solvane
