#pragma once
// The player-name entry: the name dialog, refused characters, the padding of short names, the
// name-change cool-down, and the name sent to the backend as the display name.
#include <string>
#include <unordered_set>

#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_InputYourName {
public:
    void Setup(Main* mainRoot);
    // Shows the dialog and completes once it has closed; a second call meanwhile does nothing.
    engine::Task<> TryInputYourNameAsync(bool isCancellable, bool updateRestrictionDate);
    void OnOk();
    void OnCancel();
    // False when the name holds a refused character (compared one character at a time).
    bool CheckIfValidName(const std::string& name) const;

    Main* main = nullptr;
    // The characters a name may not hold (UTF-8; each is one character).
    std::string prohibitedCharacters = "<>\"{}~-/\u00A5\\,.!?_*+;#$%&()=";
    std::unordered_set<char32_t> prohibitCharacterSet;
    bool isInputting = false;
    bool updateRestrictionDate = false;
};

}  // namespace solvane
