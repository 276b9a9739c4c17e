/*
 * Turns script text into a list of verb calls ordered by frame, and runs them as the game's frame
 * count reaches them. Parse looks up each verb and checks its arguments, so a malformed line stops
 * the script before any line has run. RunDue then moves one cursor, next_, through the list; what
 * lies behind it is done, and pending() reports the rest. The lines hold pointers into the
 * ActionVerbs table, so that table must outlive the script; adding verbs later does not move the
 * entries of a std::map.
 */
#include "foundation/ActionScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace solvane {

namespace {

// Gives the prefix of the error texts, such as "play.txt:3: ".
std::string Where(const std::string& source, int line) {
    return source + ":" + std::to_string(line) + ": ";
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// Any run of blanks or tabs separates words and there is no quoting, so an argument cannot contain
// a space.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(std::move(w));
    return words;
}

}  // namespace

void ActionVerbs::Add(ActionVerb verb) {
    if (verb.name.empty() || !verb.run)
        throw std::logic_error("an action verb needs a name and a handler");
    // A verb that sets only minArgs thus takes exactly that many arguments.
    if (verb.maxArgs < verb.minArgs) verb.maxArgs = verb.minArgs;
    // Copied before the verb is moved from, as both the key and the error text need it.
    const std::string name = verb.name;
    if (!verbs_.emplace(name, std::move(verb)).second)
        throw std::logic_error("the action verb '" + name + "' is registered twice");
}

const ActionVerb* ActionVerbs::Find(const std::string& name) const {
    auto it = verbs_.find(name);
    return it == verbs_.end() ? nullptr : &it->second;
}

std::vector<std::string> ActionVerbs::Names() const {
    std::vector<std::string> names;
    // The map's order makes the list alphabetical, which keeps error texts the same whatever the
    // order of registration.
    for (const auto& [name, verb] : verbs_) names.push_back(name);
    return names;
}

ActionScript ActionScript::Parse(const std::string& text, const std::string& source,
                                 const ActionVerbs& verbs) {
    ActionScript script;
    script.source_ = source;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Skipped lines count too, so the number matches the one an editor shows.
        ++lineNo;
        // getline cuts at the newline only; a file with Windows line ends would leave the carriage
        // return in the text quoted by errors.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> words = SplitWords(raw);
        // Only a line whose first word begins with '#' is a comment; a '#' further on is an
        // ordinary word.
        if (words.empty() || words.front().front() == '#') continue;
        const std::string where = Where(source, lineNo);
        if (words.size() < 2)
            throw ActionScriptError(where + "expected \"FRAME ACTION [ARGS...]\", got \"" + raw +
                                    "\"");
        int64_t frame = 0;
        const std::string& f = words[0];
        auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), frame);
        // The number has to use up the whole word: "12x" stops at the x and is refused, as are
        // "+5", which from_chars does not accept, and a value too large for 64 bits.
        if (ec != std::errc() || end != f.data() + f.size() || frame < 1)
            throw ActionScriptError(
                where + "the frame must be a whole number of 1 or more, got \"" + f + "\"");
        const ActionVerb* verb = verbs.Find(words[1]);
        if (!verb)
            throw ActionScriptError(where + "unknown action \"" + words[1] +
                                    "\" (known: " + JoinNames(verbs.Names()) + ")");
        ActionCall call;
        call.frame = frame;
        call.line = lineNo;
        call.verb = words[1];
        call.args.assign(words.begin() + 2, words.end());
        const std::string usage =
            " (usage: " + verb->name + (verb->usage.empty() ? "" : " " + verb->usage) + ")";
        if (call.args.size() < verb->minArgs || call.args.size() > verb->maxArgs)
            throw ActionScriptError(
                where + verb->name + " takes " +
                (verb->minArgs == verb->maxArgs
                     ? std::to_string(verb->minArgs)
                     : std::to_string(verb->minArgs) + " to " + std::to_string(verb->maxArgs)) +
                " argument(s), got " + std::to_string(call.args.size()) + usage);
        // Runs after the count test, so a check may rely on having at least minArgs arguments.
        if (verb->check) {
            const std::string problem = verb->check(call.args);
            if (!problem.empty())
                throw ActionScriptError(where + verb->name + ": " + problem + usage);
        }
        script.lines_.push_back({std::move(call), verb});
    }
    // Stable, so lines for the same frame keep their file order. Being sorted lets RunDue stop at
    // the first line that is still to come.
    std::stable_sort(script.lines_.begin(), script.lines_.end(),
                     [](const Line& a, const Line& b) { return a.call.frame < b.call.frame; });
    return script;
}

ActionScript ActionScript::Load(const std::filesystem::path& path, const ActionVerbs& verbs) {
    // Binary mode passes the bytes through as they are; Parse deals with the carriage returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ActionScriptError("cannot read the action script " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string(), verbs);
}

void ActionScript::RunDue(int64_t frame) {
    // Frames may be skipped: with lines at 10, 11 and 15, a call with 12 runs the first two and
    // leaves the third.
    while (next_ < lines_.size() && lines_[next_].call.frame <= frame) {
        const Line& line = lines_[next_];
        if (line.verb->ready && !line.verb->ready(line.call)) {
            // The wait counts from the line's own frame. For a line at 100 with maxWaitFrames 30,
            // calls up to frame 129 return and try again later; at 130 the verb is asked once more
            // and, if still not ready, the run fails. With 0 it fails at the first refusal.
            if (frame - line.call.frame < line.verb->maxWaitFrames) return;
            ++next_;
            const std::string why = line.verb->waitFailure ? line.verb->waitFailure(line.call)
                                                           : std::string("never became ready");
            throw ActionScriptError(Where(source_, line.call.line) + line.call.verb + ": " + why);
        }
        // Moved on before the handler runs, so a line that throws is not run again by a later call
        // and no longer shows up in pending().
        ++next_;
        try {
            line.verb->run(line.call);
        } catch (const std::exception& e) {
            // Wraps the handler's message with source, line and verb, so handlers need not know
            // where they were called from.
            throw ActionScriptError(Where(source_, line.call.line) + line.call.verb + ": " +
                                    e.what());
        }
    }
}

// Copies in running order, by frame, which can differ from file order. A line still waiting to
// become ready is included.
std::vector<ActionCall> ActionScript::pending() const {
    std::vector<ActionCall> out;
    for (std::size_t i = next_; i < lines_.size(); ++i) out.push_back(lines_[i].call);
    return out;
}

}  // namespace solvane
