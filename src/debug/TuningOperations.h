#pragma once
// The balance operations the developers' tool runs without a game: the level-curve bench, the
// soldier comparison and the two level tuners, each with its settings ("--Pa 2 --N 50").
// Settings left out take the objects' defaults; an operation's own arguments have none and must
// be given. Each operation logs as its object does and returns its table.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "debug/TuningTable.h"
#include "masterdata/types/BattleStatusType.h"

namespace solvane {

// A setting that is unknown, missing, given twice or not of its kind.
class TuningArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TuningValueKind { Int, Float, Bool, Status };

struct TuningSetting {
    std::string name;
    TuningValueKind kind = TuningValueKind::Int;
    // The default as typed; none: the setting must be given.
    std::optional<std::string> defaultText;
};

class TuningArgs {
public:
    int32_t Int(std::string_view name) const;
    float Float(std::string_view name) const;
    bool Bool(std::string_view name) const;
    BattleStatusType Status(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> values;
};

struct TuningOperation {
    std::string name;
    // Whether it reads the master tables (loaded before it runs).
    bool needsMaster = false;
    std::vector<TuningSetting> settings;
    std::function<TuningTable(const TuningArgs&)> run;

    // "--name value" pairs checked against the settings, defaults filled in.
    TuningArgs Parse(const std::vector<std::string>& words) const;
    // "--Pa 1 --N N ..." for a usage line.
    std::string Usage() const;
};

const std::vector<TuningOperation>& TuningOperations();
const TuningOperation* FindTuningOperation(std::string_view name);

}  // namespace solvane
