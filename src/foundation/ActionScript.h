#pragma once
// Scripted play for development builds (`solvane --play FILE`): a text file of lines
// "FRAME VERB ARGS..." that presses what the buttons press, at the frame given, so a headless
// run can die, return, watch an ad or answer a screen at a fixed point and still give the same
// figures every time. Blank lines and lines starting with '#' are skipped.
//
// Verbs live in a table (`ActionVerbs`, behind engine::Service<ActionVerbs>). Each subsystem
// adds its own verbs in its own file with `Add`; a verb's handler reaches its target at run time
// (through the target's own slot) and throws ActionScriptError when it cannot act, which stops
// the run with the script line named.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace solvane {

// A script that cannot be read or a verb that cannot act. The text names "FILE:LINE:" once the
// runner has seen it.
class ActionScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a script, as a verb's handler gets it.
struct ActionCall {
    int64_t frame = 0;
    int line = 0;  // 1-based line of the file
    std::string verb;
    std::vector<std::string> args;
};

struct ActionVerb {
    std::string name;
    // The argument names for error texts, e.g. "OUTCOME" or "BUTTON".
    std::string usage;
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    std::function<void(const ActionCall&)> run;
    // Optional: checks the arguments when the script is read; "" when they are fine, else what
    // is wrong (e.g. "unknown outcome 'x' (success, cancel)").
    std::function<std::string(const std::vector<std::string>&)> check;
    // Optional: the line (and every line after it) waits until this answers true, for at most
    // `maxWaitFrames` frames past its own frame; then the run fails naming the line with
    // `waitFailure(call)`. Lets `press` wait for the screen that shows its button.
    std::function<bool(const ActionCall&)> ready;
    int64_t maxWaitFrames = 0;
    std::function<std::string(const ActionCall&)> waitFailure;
};

// The verbs a script may use. Set up by the program before the script is read.
class ActionVerbs {
public:
    // Adds a verb; a second verb of the same name is a programming fault (std::logic_error).
    void Add(ActionVerb verb);
    const ActionVerb* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    bool empty() const { return verbs_.empty(); }

private:
    std::map<std::string, ActionVerb> verbs_;
};

class ActionScript {
public:
    // Reads a script against the verbs. Throws ActionScriptError "SOURCE:LINE: ..." for a line
    // without a frame, a frame that is not a whole number of 1 or more, an unknown verb, the
    // wrong number of arguments or arguments the verb's check refuses.
    static ActionScript Parse(const std::string& text, const std::string& source,
                              const ActionVerbs& verbs);
    // Reads the file; a file that cannot be read is an ActionScriptError naming it.
    static ActionScript Load(const std::filesystem::path& path, const ActionVerbs& verbs);

    // Runs, in file order, every line whose frame is `frame` or earlier and has not run yet
    // (a line whose verb is not ready yet holds back the lines after it). A handler's failure,
    // or a wait that ran out, is thrown as ActionScriptError "SOURCE:LINE: VERB: reason"; the
    // lines after it stay unrun.
    void RunDue(int64_t frame);

    // The lines not run yet (after the run: the ones whose frame never came).
    std::vector<ActionCall> pending() const;
    const std::string& source() const { return source_; }
    std::size_t size() const { return lines_.size(); }

private:
    struct Line {
        ActionCall call;
        const ActionVerb* verb = nullptr;
    };
    std::string source_;
    std::vector<Line> lines_;  // stable-sorted by frame
    std::size_t next_ = 0;
};

}  // namespace solvane
