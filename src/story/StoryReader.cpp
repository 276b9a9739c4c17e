/*
 * Turns a JSON document of stories or of talk data into objects and throws StoryDataError at the
 * first thing it cannot accept. Each JSON object is wrapped in a NodeReader, which hands out
 * fields by name, remembers the names and in Finish refuses what nobody asked for. Commands and
 * conditions are made by looking up their class name in two tables, whose makers call back into
 * ReadEv and ReadCond for nested nodes. Results are appended to the caller's containers, so rows
 * read before an error stay there.
 */
#include "story/StoryReader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "masterdata/types/ChestGroupType.h"
#include "masterdata/types/EnumInfo.h"
#include "story/Conditions.h"
#include "story/commands/AudioCommands.h"
#include "story/commands/CameraCommands.h"
#include "story/commands/FeatureCommands.h"
#include "story/commands/ProgressCommands.h"
#include "story/commands/RewardCommands.h"
#include "story/commands/ScenarioCommands.h"
#include "story/commands/ShoppingCommands.h"
#include "story/commands/TalkCommands.h"
#include "story/commands/TutorialCommands.h"
#include "story/talk/TalkLibrary.h"

namespace solvane::events {

namespace {

using engine::Json;

// Shared by reference by all the node readers of one tree, so it has to outlive them, as the
// source text has to outlive it. Read changes the story field for each row, and the messages of
// every node below that row then carry the new key.
struct Context {
    const std::string& source;
    const StoryCalls* calls;
    std::string story;  // the story being read, for the messages
    std::string root;   // the path of a node read outside a story (talk data)
};

// One object of the file: its fields are read by name, and whatever is left unread at the end
// is an unknown field.
class NodeReader {
public:
    // The largest std::size_t, which no list position reaches, marks a node that is not an element
    // of a list.
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    // The node under `field` of `parent` (at `index` when the field is a list); no parent: the
    // story itself. The node's path is put together only for a message.
    NodeReader(const Json& node, const NodeReader* parent, const char* field, std::size_t index,
               const Context& ctx)
        : node_(node),
          parent_(parent),
          field_(field),
          index_(index),
          ctx_(ctx),
          depth_(parent ? parent->depth_ + 1 : 0) {
        // The root has depth 0 and each nested node one more than its parent, commands and
        // conditions alike. The limit is tested on the way down, before the children are read, so
        // a deeply nested file ends in a message instead of using up the stack through ReadEv and
        // ReadCond.
        if (depth_ > StoryReader::MaxDepth) Fail("nested too deep");
        // Tested once here, so that the field readers below can look up names without asking again
        // what kind of value the node is.
        if (!node_.is_object()) Fail("not an object");
    }

    // Builds the message from the outside in. For the third command of a set in story intro of
    // a.json it reads: a.json: story "intro": events.events[2] (Talk): key is not a text. The
    // class stands in it only once ClassName has run, and a problem of the story row itself shows
    // the word story in place of a path.
    [[noreturn]] void Fail(const std::string& problem) const {
        std::string where = ctx_.source + ": ";
        if (!ctx_.story.empty()) where += "story \"" + ctx_.story + "\": ";
        const std::string path = Path();
        where += path.empty() ? "story" : path;
        if (!className_.empty()) where += " (" + className_ + ")";
        throw StoryDataError(where + ": " + problem);
    }

    // Climbs to the root and adds one step per level on the way back. A story's root is empty, so
    // its first field gets no leading dot, as in events.events[2]; a talk node starts from the
    // root text of its context, as in menus.bar.rows[0].condition.
    std::string Path() const {
        if (!parent_) return ctx_.root;
        std::string path = parent_->Path();
        if (!path.empty()) path += ".";
        path += field_;
        if (index_ != kNoIndex) {
            path += '[';
            path += std::to_string(index_);
            path += ']';
        }
        return path;
    }

    // Called before the other fields are read, so that later messages can name the class. It also
    // marks the class field as read, without which Finish would refuse it. The reference returned
    // points into this reader and is good only as long as the reader lives.
    const std::string& ClassName() {
        const Json* cls = Take("class");
        if (!cls || !cls->is_string()) Fail("no \"class\"");
        className_ = cls->get<std::string>();
        return className_;
    }

    // The typed readers share one rule: a field that is left out or null gives the fallback, while
    // a value of the wrong kind is refused, not converted. Here the number 1 or the text "true" is
    // an error.
    bool Bool(const char* name, bool fallback) {
        const Json* v = Take(name);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(std::string(name) + " is not true or false");
        return v->get<bool>();
    }
    int32_t Int(const char* name, int32_t fallback) {
        const Json* v = Take(name);
        if (!v) return fallback;
        // A number with a fraction, such as 1.5, is refused here and not rounded.
        if (!v->is_number_integer()) Fail(std::string(name) + " is not a whole number");
        // An unsigned value is compared as unsigned first: 18446744073709551615 read as int64_t
        // would come out as -1 and pass the range test. Both 3000000000 and -3000000000 are
        // refused, so the cast below cannot change a value.
        if (v->is_number_unsigned()
                ? v->get<uint64_t>() > uint64_t{INT32_MAX}
                : (v->get<int64_t>() < INT32_MIN || v->get<int64_t>() > INT32_MAX))
            Fail(std::string(name) + " is out of range");
        return static_cast<int32_t>(v->get<int64_t>());
    }
    // Whole numbers are accepted too, so a file may write 2 for 2.0.
    float Float(const char* name, float fallback) {
        const Json* v = Take(name);
        if (!v) return fallback;
        if (!v->is_number()) Fail(std::string(name) + " is not a number");
        const double d = v->get<double>();
        // Tested while still a double, because converting a value beyond the range of float, such
        // as 1e300, is undefined behaviour.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            Fail(std::string(name) + " is out of range");
        return static_cast<float>(d);
    }
    // A text left out comes back empty, the same as one written empty. A caller that needs a text
    // has to test for that itself, as ReadEngineEvent does for the name of a call.
    std::string Text(const char* name) {
        const Json* v = Take(name);
        if (!v) return {};
        if (!v->is_string()) Fail(std::string(name) + " is not a text");
        return v->get<std::string>();
    }
    // A progress flag: left out it would mean the first flag, so it must be given.
    FlagType RequiredFlag(const char* name) {
        // Has only looks and does not mark the field as read; the call to Flag below does that. A
        // null counts as missing. The fallback handed to Flag is never used, since the field is
        // known to be there.
        if (!Has(name)) Fail(std::string(name) + " is missing");
        return Flag(name, FlagType::None);
    }
    // The fallback passes through the same test as a written value, so it has to be a defined flag
    // itself.
    FlagType Flag(const char* name, FlagType fallback) {
        const int32_t value = Int(name, static_cast<int32_t>(fallback));
        if (!IsFlagTypeDefined(value)) Fail(std::string(name) + " is not a progress flag");
        return static_cast<FlagType>(value);
    }
    // A trigger left out is read as 0 and tested like a written value. The number decides which
    // list of the catalogue the story lands in, so an undefined one is stopped here, with the
    // field named.
    EvTriggerType Trigger(const char* name) {
        const int32_t value = Int(name, 0);
        if (!IsDefined<EvTriggerType>(value)) Fail(std::string(name) + " is not a story moment");
        return static_cast<EvTriggerType>(value);
    }
    // The number is later used as a set of bits: CheckCondition compares it with the mode's route
    // by a bitwise and.
    AcquisitionRouteType Route(const char* name) {
        const int32_t value = Int(name, 0);
        if (!IsDefined<AcquisitionRouteType>(value))
            Fail(std::string(name) + " is not a set of routes");
        return static_cast<AcquisitionRouteType>(value);
    }
    StoryEventConditionType EventCondition(const char* name) {
        const int32_t value = Int(name, 0);
        // The bounds repeat the values of StoryEventConditionType. A new kind needs this range
        // widened and its own case in CheckCondition, which refuses the story for a kind it does
        // not know.
        if (value < 0 || value > 2) Fail(std::string(name) + " is not an event condition");
        return static_cast<StoryEventConditionType>(value);
    }
    // Agrees with Take that null means left out, but leaves no mark: a field only asked about
    // through Has is still unknown to Finish.
    bool Has(const char* name) const {
        const auto it = node_.find(name);
        return it != node_.end() && !it->is_null();
    }
    // A child node's value, or none when the field is left out.
    const Json* Child(const char* name) { return Take(name); }
    // Handed on to the readers of child nodes, so that a whole tree reports under one source and
    // story.
    const Context& ctx() const { return ctx_; }

    // Every field of the node was read.
    void Finish() const {
        // Has to come after the last read of the node. It goes by name alone, so a misspelt field
        // is refused even when its value is null. A maker therefore has to ask for every field it
        // accepts, also in cases where it has no use for the value.
        for (auto it = node_.begin(); it != node_.end(); ++it)
            if (!Used(it.key())) Fail("unknown field \"" + it.key() + "\"");
    }

private:
    // The name is noted before the lookup, whether or not the field is there. Only the pointer is
    // kept, so names must be string literals or otherwise outlive the reader. Past 24 names
    // nothing more is noted and Finish would refuse such a field, so a larger class needs a larger
    // array; class and isAsync take two of the places of a command.
    const Json* Take(const char* name) {
        if (usedCount_ < used_.size()) used_[usedCount_++] = name;
        const auto it = node_.find(name);
        return it == node_.end() || it->is_null() ? nullptr : &*it;
    }
    bool Used(const std::string& key) const {
        // Compares the texts, not the pointers, since the key comes from the file and the noted
        // name from the code. A plain search is enough for at most 24 names.
        for (std::size_t i = 0; i < usedCount_; ++i)
            if (key == used_[i]) return true;
        return false;
    }

    // Node, parent and context are borrowed. This works because a child reader is a local of a
    // call made while its parent's reader is still on the stack; a NodeReader must not be kept
    // beyond the call that made it.
    const Json& node_;
    const NodeReader* parent_;
    const char* field_;
    std::size_t index_;
    const Context& ctx_;
    int depth_;
    std::string className_;
    // More than any class has fields.
    std::array<const char*, 24> used_{};
    std::size_t usedCount_ = 0;
};

// Declared ahead because the makers in the tables below call these two, and these two look their
// classes up in the tables: a tree is read through that circle.
EvCondPtr ReadCond(const Json& node, const NodeReader& parent, const char* field);
EvPtr ReadEv(const Json& node, const NodeReader& parent, const char* field,
             std::size_t index = NodeReader::kNoIndex);

// An operand that must be there.
EvCondPtr Operand(NodeReader& r, const char* name) {
    // A null operand counts as missing as well, so the combining conditions made below always get
    // a condition for each operand they name.
    const Json* child = r.Child(name);
    if (!child) r.Fail(std::string("operand ") + name + " is missing");
    return ReadCond(*child, r, name);
}

// Returns the concrete type, so a maker can fill the fields of the class before the pointer is
// converted to the general one.
template <class T>
std::shared_ptr<T> Made() {
    return std::make_shared<T>();
}

using CondMaker = EvCondPtr (*)(NodeReader&);
// Maps the class text of the files to a maker and is built on first use. The keys are part of the
// file format: renaming one makes existing story files fail with "unknown condition class". A
// maker only reads the fields of its class; ReadCond has already taken the class name and calls
// Finish afterwards.
const std::map<std::string, CondMaker, std::less<>>& CondClasses() {
    static const std::map<std::string, CondMaker, std::less<>> classes = {
        {"EvC_True", [](NodeReader&) -> EvCondPtr { return Made<EvC_True>(); }},
        {"EvC_And2",
         [](NodeReader& r) -> EvCondPtr {
             // An operand is a whole condition of its own, so trees nest: an EvC_And2 whose a is
             // an EvC_Or2 goes from Operand to ReadCond and back into this table, one level deeper
             // each time.
             auto c = Made<EvC_And2>();
             c->a = Operand(r, "a");
             c->b = Operand(r, "b");
             return c;
         }},
        {"EvC_And3",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_And3>();
             c->a = Operand(r, "a");
             c->b = Operand(r, "b");
             c->c = Operand(r, "c");
             return c;
         }},
        {"EvC_Or2",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_Or2>();
             c->a = Operand(r, "a");
             c->b = Operand(r, "b");
             return c;
         }},
        {"EvC_EvTrigger",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_EvTrigger>();
             c->trigger = r.Trigger("trigger");
             // The member carries an underscore because not is a reserved word in C++; the field
             // in the file is plain "not".
             c->not_ = r.Bool("not", false);
             return c;
         }},
        {"EvC_Flag",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_Flag>();
             // A flag left out is an error here, while on may be left out and then asks for the
             // flag to be set.
             c->flag = r.RequiredFlag("flag");
             c->on = r.Bool("on", true);
             return c;
         }},
        {"EvC_MaxDepth",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_MaxDepth>();
             c->maxDepth = r.Int("maxDepth", 0);
             c->on = r.Bool("on", true);
             return c;
         }},
        {"EvC_HasReward",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_HasReward>();
             c->rewardId = r.Int("rewardId", 0);
             c->requireSize = r.Int("requireSize", 0);
             return c;
         }},
        {"EvC_BarVisitCount",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_BarVisitCount>();
             c->count = r.Int("count", 0);
             return c;
         }},
        {"EvC_UniqueSoldierFreeRecruitCount",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_UniqueSoldierFreeRecruitCount>();
             c->count = r.Int("count", 0);
             return c;
         }},
        {"EvC_EventClearCount",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_EventClearCount>();
             c->eventId = r.Int("eventId", 0);
             c->clearCount = r.Int("clearCount", 0);
             c->on = r.Bool("on", true);
             return c;
         }},
        {"EvC_LabyrinthProgress",
         [](NodeReader& r) -> EvCondPtr {
             auto c = Made<EvC_LabyrinthProgress>();
             c->progress = r.Float("progress", 0);
             c->on = r.Bool("on", true);
             return c;
         }},
        {"EvC_HasSophie", [](NodeReader&) -> EvCondPtr { return Made<EvC_HasSophie>(); }},
        {"EvC_RememberSophieMemory",
         [](NodeReader&) -> EvCondPtr { return Made<EvC_RememberSophieMemory>(); }},
        {"EvC_ElieExists", [](NodeReader&) -> EvCondPtr { return Made<EvC_ElieExists>(); }},
        {"EvC_ElieNotExists", [](NodeReader&) -> EvCondPtr { return Made<EvC_ElieNotExists>(); }},
    };
    return classes;
}

// The class name comes first, since it selects the maker, and Finish last, once the maker has
// asked for its fields. Conditions do not take isAsync as commands do, so that field on a
// condition is refused as unknown.
EvCondPtr ReadCond(const Json& node, const NodeReader& parent, const char* field) {
    NodeReader r(node, &parent, field, NodeReader::kNoIndex, parent.ctx());
    const std::string& cls = r.ClassName();
    const auto it = CondClasses().find(cls);
    if (it == CondClasses().end()) r.Fail("unknown condition class");
    EvCondPtr cond = it->second(r);
    r.Finish();
    return cond;
}

// Looks each call up by name while the file is read, so a misspelt name fails at load and not in
// the middle of a story. The calls therefore have to be registered before the files are read. With
// the list left out, the event simply has no calls.
EngineEvent ReadEngineEvent(NodeReader& r, const char* name) {
    EngineEvent event;
    const Json* list = r.Child(name);
    if (!list) return event;
    if (!list->is_array()) r.Fail(std::string(name) + " is not a list of calls");
    for (std::size_t i = 0; i < list->size(); ++i) {
        NodeReader call((*list)[i], &r, name, i, r.ctx());
        EngineEvent::Call c;
        c.name = call.Text("call");
        if (c.name.empty()) call.Fail("no \"call\"");
        const StoryCalls* calls = r.ctx().calls;
        // Without a table the iterator is an empty one that must not be compared, which is why the
        // next line tests calls before it looks at found.
        const auto found = calls ? calls->find(c.name) : StoryCalls::const_iterator{};
        if (!calls || found == calls->end()) call.Fail("no call \"" + c.name + "\" is registered");
        c.call = found->second;
        if (const Json* args = call.Child("args")) {
            if (!args->is_array()) call.Fail("args is not a list");
            for (const Json& a : *args) {
                // Arguments are kept as text: 3 becomes "3" and true becomes "true" through dump.
                // A text is taken as it is, because dump would put quotation marks around it.
                // Null, lists and objects are refused.
                if (a.is_string())
                    c.args.push_back(a.get<std::string>());
                else if (a.is_number() || a.is_boolean())
                    c.args.push_back(a.dump());
                else
                    call.Fail("an argument is not a text, number or flag");
            }
        }
        // Each call is a node with a reader of its own, so its unknown fields have to be checked
        // here; the Finish of the command sees only the command's own fields.
        call.Finish();
        event.calls.push_back(std::move(c));
    }
    return event;
}

// The two fields every button wait starts with.
void ReadButtonWait(NodeReader& r, AbstractWaitForButtonPress& c) {
    // Read through the command's own reader, so the two names count as known when ReadEv finishes
    // the node, and a maker adds only what is particular to its button.
    c.isArrowUp = r.Bool("isArrowUp", false);
    c.arrowPosYOffset = r.Float("arrowPosYOffset", 0);
}

// The fields of the heroine's report lines.
void ReadReportLine(NodeReader& r, ReportLine& c) {
    c.key = r.Text("key");
    c.voiceKey = r.Text("voiceKey");
    c.noMouse = r.Bool("noMouse", false);
}

using EvMaker = EvPtr (*)(NodeReader&);
// The command counterpart of CondClasses. A maker is handed a reader from which class and isAsync
// are already taken, reads the remaining fields, leaves Finish to ReadEv and has to return an
// object, because ReadEv writes isAsync into it straight away. A new command needs an entry here
// before a file can use it, and IsCommandClass then knows it too.
const std::map<std::string, EvMaker, std::less<>>& EvClasses() {
    static const std::map<std::string, EvMaker, std::less<>> classes = {
        {"EvSet",
         [](NodeReader& r) -> EvPtr {
             // The commands keep the order of the list. A set without the field is an empty set
             // and not an error. Each child gets its position, so a message can point at
             // events[2], and each level of sets counts towards the depth limit.
             auto set = Made<EvSet>();
             const Json* list = r.Child("events");
             if (!list) return set;
             if (!list->is_array()) r.Fail("events is not a list");
             for (std::size_t i = 0; i < list->size(); ++i)
                 set->events.push_back(ReadEv((*list)[i], r, "events", i));
             return set;
         }},
        {"Wait",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<Wait>();
             c->second = r.Float("second", 0);
             // Zero, which is also the value when the field is left out, is accepted; only a
             // negative time is refused.
             if (c->second < 0) r.Fail("second is below 0");
             return c;
         }},
        {"EvLog",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvLog>();
             c->msg = r.Text("msg");
             c->isError = r.Bool("isError", false);
             return c;
         }},
        {"EvExecuteAnotherStory",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvExecuteAnotherStory>();
             c->storyKey = r.Text("storyKey");
             return c;
         }},
        {"EvExecuteEvent",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvExecuteEvent>();
             // Every call named in the list has to be registered already, or the whole file is
             // refused.
             c->executedEvent = ReadEngineEvent(r, "executedEvent");
             return c;
         }},
        {"Talk",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<Talk>();
             c->key = r.Text("key");
             c->voiceKey = r.Text("voiceKey");
             c->noMouse = r.Bool("noMouse", false);
             // Left out, the size is 1 and not 0 as for most other numbers in this table.
             c->emSize = r.Float("emSize", 1.0f);
             return c;
         }},
        {"PlayAurDialogue",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<PlayAurDialogue>();
             c->key = r.Text("key");
             c->voiceKey = r.Text("voiceKey");
             return c;
         }},
        {"ShowBlackDialogue",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ShowBlackDialogue>();
             c->textKey = r.Text("textKey");
             c->duration = r.Float("duration", 0);
             return c;
         }},
        {"ShowWhiteDialogue",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ShowWhiteDialogue>();
             c->textKey = r.Text("textKey");
             c->duration = r.Float("duration", 0);
             return c;
         }},
        {"EvShowMessageUI",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvShowMessageUI>();
             c->headerKey = r.Text("headerKey");
             c->bodyKey = r.Text("bodyKey");
             return c;
         }},
        {"EvHideMessage", [](NodeReader&) -> EvPtr { return Made<EvHideMessage>(); }},
        {"HideSpeechWindow", [](NodeReader&) -> EvPtr { return Made<HideSpeechWindow>(); }},
        {"SetTalkInvisible",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<SetTalkInvisible>();
             c->invisible = r.Bool("invisible", false);
             return c;
         }},
        {"EvEnableTalkDark", [](NodeReader&) -> EvPtr { return Made<EvEnableTalkDark>(); }},
        {"EvDisableTalkDark", [](NodeReader&) -> EvPtr { return Made<EvDisableTalkDark>(); }},
        {"EvInputName",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvInputName>();
             c->isCancellable = r.Bool("isCancellable", false);
             c->updateRestrictionDate = r.Bool("updateRestrictionDate", false);
             return c;
         }},
        {"SetCharacter",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<SetCharacter>();
             c->type = static_cast<StoryCharaType>(r.Int("type", 0));
             // Left out it is -1, which cannot be mistaken for the first index, 0.
             c->uniqueMasterIndex = r.Int("uniqueMasterIndex", -1);
             return c;
         }},
        {"HideCharacter", [](NodeReader&) -> EvPtr { return Made<HideCharacter>(); }},
        {"EvPlayFace",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvPlayFace>();
             c->face = static_cast<FaceType>(r.Int("face", 0));
             c->group = static_cast<AdditionalFaceType>(r.Int("group", 0));
             return c;
         }},
        {"OpenEye",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<OpenEye>();
             c->close = r.Bool("close", false);
             return c;
         }},
        {"EvPlayCharacterParticle",
         [](NodeReader&) -> EvPtr { return Made<EvPlayCharacterParticle>(); }},
        {"EvStopCharacterParticle",
         [](NodeReader&) -> EvPtr { return Made<EvStopCharacterParticle>(); }},
        {"PlayCurseWords", [](NodeReader&) -> EvPtr { return Made<PlayCurseWords>(); }},
        {"EvEngineEvent",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvEngineEvent>();
             // The same list of calls as in EvExecuteEvent, with the same need for registered
             // names.
             c->executedEvent = ReadEngineEvent(r, "executedEvent");
             return c;
         }},
        {"PlaySE",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<PlaySE>();
             c->clip = r.Text("clip");
             return c;
         }},
        {"PlaySound",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<PlaySound>();
             c->key = r.Text("key");
             return c;
         }},
        {"StopSE",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<StopSE>();
             // Fades unless the file says false, so a sudden stop has to be written out.
             c->fadeOut = r.Bool("fadeOut", true);
             return c;
         }},
        {"ChangeBgm",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ChangeBgm>();
             c->global = r.Bool("global", false);
             c->key = r.Text("key");
             c->stop = r.Bool("stop", false);
             // The one switch of this command that is on when left out; the other four are off.
             c->fadeOut = r.Bool("fadeOut", true);
             c->resume = r.Bool("resume", false);
             c->boss = r.Bool("boss", false);
             return c;
         }},
        {"StopBgm",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<StopBgm>();
             c->global = r.Bool("global", false);
             // Left out, the duration is 5 here and 3 in ResumeBgm, while the fades and the mixer
             // change further on and above fall back to 0.
             c->duration = r.Float("duration", 5);
             return c;
         }},
        {"ResumeBgm",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ResumeBgm>();
             c->duration = r.Float("duration", 3);
             return c;
         }},
        {"TransitAudioMixerSnapshot",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<TransitAudioMixerSnapshot>();
             c->name = r.Text("name");
             c->duration = r.Float("duration", 0);
             return c;
         }},
        {"EvFreeNextShopping",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvFreeNextShopping>();
             const int32_t shop = r.Int("shopType", 0);
             // Tested by hand against the two values, because the number is cast to the enum next.
             // A further ShopType has to be allowed here as well.
             if (shop != 0 && shop != 1) r.Fail("shopType is not a shop");
             c->shopType = static_cast<EvFreeNextShopping::ShopType>(shop);
             c->flagType = r.Flag("flagType", static_cast<FlagType>(0));
             return c;
         }},
        {"SetFlag",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<SetFlag>();
             // The flag has to be written out: a fallback would make the command change a flag
             // that the file never named. With isOn left out the flag is turned on.
             c->flagType = r.RequiredFlag("flagType");
             c->isOn = r.Bool("isOn", true);
             return c;
         }},
        {"EvSavePlayData", [](NodeReader&) -> EvPtr { return Made<EvSavePlayData>(); }},
        {"EvWaitForButtonPress",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForButtonPress>();
             ReadButtonWait(r, *c);
             c->btn = r.Text("btn");
             return c;
         }},
        {"EvWaitForQuestCostBtn",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForQuestCostBtn>();
             ReadButtonWait(r, *c);
             c->questIndex = r.Int("questIndex", 0);
             return c;
         }},
        {"EvWaitForBarButtonPress",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForBarButtonPress>();
             ReadButtonWait(r, *c);
             c->rowIndex = r.Int("rowIndex", 0);
             return c;
         }},
        {"EvWaitForChestButtonPress",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForChestButtonPress>();
             ReadButtonWait(r, *c);
             c->groupType = r.Int("groupType", 0);
             // The command keeps the plain number, so this is the place where it is held to the
             // defined chest groups. A field left out is tested as 0.
             if (!IsDefined<ChestGroupType>(c->groupType)) r.Fail("groupType is not a chest group");
             return c;
         }},
        {"EvWaitForAbilityButtonPress",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForAbilityButtonPress>();
             ReadButtonWait(r, *c);
             c->abilityIndex = r.Int("abilityIndex", 0);
             return c;
         }},
        {"EvWaitForPlayerButtonPress",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForPlayerButtonPress>();
             ReadButtonWait(r, *c);
             c->playerIndex = r.Int("playerIndex", 0);
             return c;
         }},
        {"EvWaitForQuestStartBtn",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForQuestStartBtn>();
             ReadButtonWait(r, *c);
             c->questIndex = r.Int("questIndex", 0);
             return c;
         }},
        {"EvWaitForUniquePartyButtonPress",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForUniquePartyButtonPress>();
             ReadButtonWait(r, *c);
             c->rowIndex = r.Int("rowIndex", 0);
             return c;
         }},
        {"EvWaitForUniquePartyChangeButtonPress",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForUniquePartyChangeButtonPress>();
             ReadButtonWait(r, *c);
             c->rowIndex = r.Int("rowIndex", 0);
             return c;
         }},
        {"EvWaitForAnotherOverlay",
         [](NodeReader&) -> EvPtr { return Made<EvWaitForAnotherOverlay>(); }},
        {"EvWaitForEmployComplete",
         [](NodeReader&) -> EvPtr { return Made<EvWaitForEmployComplete>(); }},
        {"EvWaitForQuestTime",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvWaitForQuestTime>();
             c->questIndex = r.Int("questIndex", 0);
             return c;
         }},
        {"EvPlayPointOut",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvPlayPointOut>();
             c->target = r.Text("target");
             c->hide = r.Bool("hide", false);
             c->up = r.Bool("up", false);
             return c;
         }},
        {"EvPlayPointOutMenu",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvPlayPointOutMenu>();
             c->menuIndex = r.Int("menuIndex", 0);
             c->hide = r.Bool("hide", false);
             c->up = r.Bool("up", false);
             return c;
         }},
        {"EvStartTrySomething", [](NodeReader&) -> EvPtr { return Made<EvStartTrySomething>(); }},
        {"EvFinishTrySomething", [](NodeReader&) -> EvPtr { return Made<EvFinishTrySomething>(); }},
        {"ViewTutorial",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ViewTutorial>();
             c->key = r.Text("key");
             return c;
         }},
        {"FadeIn",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<FadeIn>();
             c->duration = r.Float("duration", 0);
             return c;
         }},
        {"FadeOut",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<FadeOut>();
             c->duration = r.Float("duration", 0);
             return c;
         }},
        {"FadeOutBlack", [](NodeReader&) -> EvPtr { return Made<FadeOutBlack>(); }},
        {"EvPlayStaffRoll", [](NodeReader&) -> EvPtr { return Made<EvPlayStaffRoll>(); }},
        {"ZoomCamera",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ZoomCamera>();
             // Left out, the end value is 10, while the duration falls back to 0.
             c->endValue = r.Float("endValue", 10);
             c->duration = r.Float("duration", 0);
             return c;
         }},
        {"UpdateUnlockBottomMenu",
         [](NodeReader&) -> EvPtr { return Made<UpdateUnlockBottomMenu>(); }},
        {"EvUpdateUnlockMenu", [](NodeReader&) -> EvPtr { return Made<EvUpdateUnlockMenu>(); }},
        {"YouDie",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<YouDie>();
             c->nextMode = r.Int("nextMode", 0);
             c->isReturn = r.Bool("isReturn", false);
             return c;
         }},
        {"YouReturn", [](NodeReader&) -> EvPtr { return Made<YouReturn>(); }},
        {"AddMonster",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<AddMonster>();
             c->key = r.Text("key");
             c->x = r.Float("x", 0);
             c->isBoss = r.Bool("isBoss", false);
             return c;
         }},
        {"AttackByAurgelmir", [](NodeReader&) -> EvPtr { return Made<AttackByAurgelmir>(); }},
        {"ChangePlace",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ChangePlace>();
             const int32_t place = r.Int("placeType", 0);
             // Only these two places are accepted, whatever else PlaceType may define. The
             // placeType of a story is tested separately in Read, so a new place has to be allowed
             // in both.
             if (place != static_cast<int32_t>(PlaceType::World) &&
                 place != static_cast<int32_t>(PlaceType::Bar))
                 r.Fail("placeType is not a place");
             c->placeType = static_cast<PlaceType>(place);
             return c;
         }},
        {"FocusCamera",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<FocusCamera>();
             c->bgIndex = r.Int("bgIndex", 0);
             c->spotName = r.Text("spotName");
             return c;
         }},
        {"FocusCurrentBoss", [](NodeReader&) -> EvPtr { return Made<FocusCurrentBoss>(); }},
        {"ShowEventAnimation",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ShowEventAnimation>();
             c->templateKey = r.Text("templateKey");
             c->isStatic = r.Bool("isStatic", false);
             return c;
         }},
        {"PlayAurYouAnimation", [](NodeReader&) -> EvPtr { return Made<PlayAurYouAnimation>(); }},
        {"UpdateBarListUI", [](NodeReader&) -> EvPtr { return Made<UpdateBarListUI>(); }},
        {"SophieEventClear", [](NodeReader&) -> EvPtr { return Made<SophieEventClear>(); }},
        {"ReportDeadBodyParts",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ReportDeadBodyParts>();
             // ReportDeadBodyParts and ReportSophieCount take the same three fields, so a field
             // added to ReadReportLine is accepted by both.
             ReadReportLine(r, *c);
             return c;
         }},
        {"ReportSophieCount",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ReportSophieCount>();
             ReadReportLine(r, *c);
             return c;
         }},
        {"ShowEventStill",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<ShowEventStill>();
             c->templateKey = r.Text("templateKey");
             return c;
         }},
        {"SetMainGoalIndex",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<SetMainGoalIndex>();
             c->index = r.Int("index", 0);
             return c;
         }},
        {"EvSaveConsumeData", [](NodeReader&) -> EvPtr { return Made<EvSaveConsumeData>(); }},
        {"ReceiveDailyBonus", [](NodeReader&) -> EvPtr { return Made<ReceiveDailyBonus>(); }},
        {"UpdateAchievementProgress",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<UpdateAchievementProgress>();
             const int32_t category = r.Int("category", 0);
             // The number is tested before the cast, so an undefined category stops the load with
             // the field named. A category left out is tested as 0.
             if (!IsDefined<AchievementCategory>(category))
                 r.Fail("category is not an achievement category");
             c->category = static_cast<AchievementCategory>(category);
             c->value = r.Int("value", 0);
             return c;
         }},
        {"AppReview", [](NodeReader&) -> EvPtr { return Made<AppReview>(); }},
        {"EvUpdateEventStatusAsync",
         [](NodeReader&) -> EvPtr { return Made<EvUpdateEventStatusAsync>(); }},
        {"StartNewGameEvent",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<StartNewGameEvent>();
             c->nextEventID = r.Int("nextEventID", 0);
             return c;
         }},
        {"TalkNextBonus",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<TalkNextBonus>();
             c->key = r.Text("key");
             c->voiceKey = r.Text("voiceKey");
             c->noMouse = r.Bool("noMouse", false);
             return c;
         }},
        {"EvReceiveReward",
         [](NodeReader& r) -> EvPtr {
             auto c = Made<EvReceiveReward>();
             c->rewardId = r.Int("rewardId", 0);
             c->value = r.Int("value", 0);
             return c;
         }},
    };
    return classes;
}

// Takes the class, then isAsync, which every command may carry, then lets the maker read the rest.
// For a Wait with second 2 and isAsync true the names noted are class, isAsync and second, and
// Finish passes; written as seconds, the field was never asked for and the node is refused. An
// unknown class fails before its fields are looked at.
EvPtr ReadEv(const Json& node, const NodeReader& parent, const char* field, std::size_t index) {
    NodeReader r(node, &parent, field, index, parent.ctx());
    const std::string& cls = r.ClassName();
    const auto it = EvClasses().find(cls);
    if (it == EvClasses().end()) r.Fail("unknown command class");
    const bool isAsync = r.Bool("isAsync", false);
    EvPtr ev = it->second(r);
    // Set after the maker has run, because only then is there an object to hold it; the makers
    // need not know of the field.
    ev->isAsync = isAsync;
    r.Finish();
    return ev;
}

// The fields both kinds of story share, read into either.
template <class S>
void ReadShared(NodeReader& r, S& s, const char* eventsField, EvPtr& events) {
    s.priority = r.Int("priority", 0);
    s.hasFlag = r.Bool("hasFlag", true);
    // The flag must be given only when the story uses one. With hasFlag false it may be left out,
    // but it is still read, so a file that keeps the field is not refused for an unknown one, and
    // a value that is no flag still is an error.
    s.flag = s.hasFlag ? r.RequiredFlag("flag") : r.Flag("flag", static_cast<FlagType>(0));
    s.alternativeFlag = r.Flag("alternativeFlag", FlagType::None);
    s.trigger = r.Trigger("trigger");
    s.routeType = r.Route("routeType");
    s.hasCondition = r.Bool("hasCondition", false);
    // A condition that is present is read and checked even when hasCondition is false, although
    // CheckCondition then does not evaluate it. The opposite case is refused here, because
    // CheckCondition turns down a story that claims a condition and has none, so it could never be
    // chosen.
    if (const Json* cond = r.Child("condition"))
        s.condition = ReadCond(*cond, r, "condition");
    else if (s.hasCondition)
        r.Fail("hasCondition is true and condition is missing");
    // The field is called events in a story asset and executedEvent in a scene story, hence the
    // name as a parameter. Left out, the pointer passed in stays as it was.
    if (const Json* ev = r.Child(eventsField)) events = ReadEv(*ev, r, eventsField);
}

// Finds the key before any NodeReader exists, so that the context can name the story in all later
// messages. Its own message has no key to show and gives the position instead, as in stories[4]:
// no storyKey. An empty key is refused like a missing one.
std::string StoryKeyOf(const Json& row, const Context& ctx, std::size_t index, const char* list) {
    const auto it = row.is_object() ? row.find("storyKey") : row.end();
    // The kind of the row and the presence of the field are tested first, because the iterator may
    // be looked into only when it points at a field.
    if (!row.is_object() || it == row.end() || !it->is_string() || it->get<std::string>().empty())
        throw StoryDataError(ctx.source + ": " + list + "[" + std::to_string(index) +
                             "]: no storyKey");
    return it->get<std::string>();
}

// One row of a talk menu.
TalkChoiceMaster ReadTalkRow(NodeReader& r) {
    TalkChoiceMaster row;
    row.nameKey = r.Text("nameKey");
    const int32_t type = r.Int("choiceType", 0);
    if (!IsDefined<TalkChoiceMaster::Type>(type)) r.Fail("choiceType is not a choice type");
    row.choiceType = static_cast<TalkChoiceMaster::Type>(type);
    row.choiceTable = r.Text("choiceTable");
    row.story = r.Text("story");
    // Both conditions are optional here, and a row without one keeps its pointer unset.
    if (const Json* cond = r.Child("condition")) row.condition = ReadCond(*cond, r, "condition");
    if (const Json* badge = r.Child("badge")) row.badge = ReadCond(*badge, r, "badge");
    // Only the presence of the target is tested for these two types. Whether the story or menu
    // exists cannot be known yet, as other files may still follow; LoadTalks calls CheckRows after
    // the last one.
    if (row.choiceType == TalkChoiceMaster::Type::Story && row.story.empty())
        r.Fail("a Story row names no story");
    if (row.choiceType == TalkChoiceMaster::Type::JumpAnotherChoiceTable && row.choiceTable.empty())
        r.Fail("a JumpAnotherChoiceTable row names no menu");
    // Finished here and not by the caller, so the menu loop only has to collect the rows.
    r.Finish();
    return row;
}

// A section left out gives a shared empty object, so the loops over it run zero times without a
// test of their own. Otherwise the reference points into doc, which has to outlive its use. Unlike
// a field of a node, a section written as null is refused.
const Json& ObjectField(const Json& doc, const std::string& source, const char* name) {
    static const Json kEmpty = Json::object();
    const auto it = doc.find(name);
    if (it == doc.end()) return kEmpty;
    if (!it->is_object()) throw StoryDataError(source + ": " + name + " is not an object");
    return *it;
}

}  // namespace

// The table of calls is borrowed and has to outlive the reader. The maker of scene stories may be
// empty, as in a reader used for talk data; a row under sceneStories is then an error.
StoryReader::StoryReader(std::string source, const StoryCalls* calls,
                         std::function<EvBehaviour*()> makeSceneStory)
    : source_(std::move(source)), calls_(calls), makeSceneStory_(std::move(makeSceneStory)) {}

void StoryReader::Read(const engine::Json& doc, std::vector<std::shared_ptr<StoryAssets>>& stories,
                       std::vector<EvBehaviour*>& sceneStories) const {
    // One context serves all rows of the file; only its story field changes from row to row.
    Context ctx{source_, calls_, {}, {}};
    if (!doc.is_object()) throw StoryDataError(source_ + ": not an object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "stories" && it.key() != "sceneStories")
            throw StoryDataError(source_ + ": unknown field \"" + it.key() + "\"");
    const auto list = doc.find("stories");
    const auto scene = doc.find("sceneStories");
    // At least one of the two lists has to be there. The next two tests catch a mixed case: with
    // stories as a text and sceneStories as a list this one passes, and the following one refuses
    // the text.
    if ((list == doc.end() || !list->is_array()) && (scene == doc.end() || !scene->is_array()))
        throw StoryDataError(source_ + ": no list \"stories\"");
    if (list != doc.end() && !list->is_array())
        throw StoryDataError(source_ + ": \"stories\" is not a list");
    if (scene != doc.end() && !scene->is_array())
        throw StoryDataError(source_ + ": \"sceneStories\" is not a list");

    if (list != doc.end()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& row = (*list)[i];
            // Set before the reader is made, since the constructor itself may already fail and
            // should name this story and not the one before.
            ctx.story = StoryKeyOf(row, ctx, i, "stories");
            NodeReader r(row, nullptr, "", NodeReader::kNoIndex, ctx);
            auto s = std::make_shared<StoryAssets>();
            // The key was found above, but it has to be read through the reader too, or Finish
            // would call storyKey an unknown field.
            s->storyKey = r.Text("storyKey");
            ReadShared(r, *s, "events", s->events);
            s->bossIndex = r.Int("bossIndex", -1);
            s->dailyBonusDay = r.Int("dailyBonusDay", -1);
            s->placeType = r.Int("placeType", -1);
            // -1 stands for no place, and it is the value when the field is left out; 0 and 1 are
            // the accepted places, so 2 is refused.
            if (s->placeType < -1 || s->placeType > 1) r.Fail("placeType is not a place");
            s->eventConditionType = r.EventCondition("eventConditionType");
            s->eventId = r.Int("eventId", -1);
            s->restartOnSuspend = r.Bool("restartOnSuspend", false);
            s->showBadge = r.Bool("showBadge", false);
            r.Finish();
            // Added only after Finish, so a refused row never enters the list, though the rows
            // before it stay there when the error goes out.
            stories.push_back(std::move(s));
        }
    }
    if (scene != doc.end()) {
        for (std::size_t i = 0; i < scene->size(); ++i) {
            const Json& row = (*scene)[i];
            ctx.story = StoryKeyOf(row, ctx, i, "sceneStories");
            NodeReader r(row, nullptr, "", NodeReader::kNoIndex, ctx);
            // Tested per row, so an empty sceneStories list is accepted even by a reader that
            // cannot make scene stories.
            if (!makeSceneStory_) r.Fail("scene stories need the main scene");
            // Read whole before the component is made: a refused node makes none.
            EvBehaviourFields fields;
            fields.storyKey = r.Text("storyKey");
            ReadShared(r, fields, "executedEvent", fields.executedEvent);
            r.Finish();
            EvBehaviour* s = makeSceneStory_();
            // Assigns only the EvBehaviourFields part of the component; the cast keeps its engine
            // side as it was made.
            static_cast<EvBehaviourFields&>(*s) = std::move(fields);
            // The list only points at the component, which belongs to its game object.
            // StoryCatalogue::Setup goes through this list to destroy the components before it
            // reads the files again.
            sceneStories.push_back(s);
        }
    }
}

void StoryReader::ReadTalks(const engine::Json& doc, TalkLibrary& talks) const {
    if (!doc.is_object()) throw StoryDataError(source_ + ": not an object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "menus" && it.key() != "greetings" && it.key() != "talks")
            throw StoryDataError(source_ + ": unknown field \"" + it.key() + "\"");
    // Always throws. The names are tested against the library, which is shared by all talk files,
    // so a name repeated in a second file is caught too; emplace alone would keep the first entry
    // and drop the second without a word.
    const auto twice = [this](const char* list, const std::string& name) {
        throw StoryDataError(source_ + ": " + list + "." + name + ": given twice");
    };

    const Json& menus = ObjectField(doc, source_, "menus");
    for (auto it = menus.begin(); it != menus.end(); ++it) {
        if (talks.menus.count(it.key())) twice("menus", it.key());
        // Talk data belongs to no story, so the story stays empty and the root carries the place
        // instead. A bad row then reads like this: menus.bar.rows[2]: a Story row names no story.
        Context ctx{source_, calls_, {}, "menus." + it.key()};
        NodeReader r(*it, nullptr, "", NodeReader::kNoIndex, ctx);
        auto table = std::make_shared<TalkChoiceTable>();
        table->hasVoice = r.Bool("hasVoice", true);
        table->voiceKey = r.Text("voiceKey");
        table->hasDialogue = r.Bool("hasDialogue", true);
        table->dialogueLocalKey = r.Text("dialogueLocalKey");
        const Json* rows = r.Child("rows");
        // A menu has to offer at least one row, so a missing, null or empty list is refused alike.
        if (!rows || !rows->is_array() || rows->empty()) r.Fail("rows is not a list of rows");
        for (std::size_t i = 0; i < rows->size(); ++i) {
            NodeReader row((*rows)[i], &r, "rows", i, ctx);
            table->rows.push_back(ReadTalkRow(row));
        }
        r.Finish();
        // Stored only after Finish, together with the name of the file the menu came from.
        talks.menus.emplace(it.key(), TalkLibrary::Entry<TalkChoiceTable>{source_, table});
    }

    const Json& greetings = ObjectField(doc, source_, "greetings");
    for (auto it = greetings.begin(); it != greetings.end(); ++it) {
        if (talks.greetings.count(it.key())) twice("greetings", it.key());
        const std::string where = source_ + ": greetings." + it.key();
        // A greeting is a bare list, not an object with fields, so it is tested by hand here and
        // only its lines get a NodeReader.
        if (!it->is_array() || it->empty())
            throw StoryDataError(where + ": not a list of lines (a greeting needs one)");
        auto table = std::make_shared<GreetingTable>();
        for (std::size_t i = 0; i < it->size(); ++i) {
            // Each line is the root of its own small tree, so its position has to be part of the
            // root text, as in greetings.morning[0].
            Context ctx{
                source_, calls_, {}, "greetings." + it.key() + "[" + std::to_string(i) + "]"};
            NodeReader r((*it)[i], nullptr, "", NodeReader::kNoIndex, ctx);
            GreetingInfo line;
            line.localKey = r.Text("localKey");
            line.voice = r.Text("voice");
            // The text key is required, while the voice may be left out and is then empty.
            if (line.localKey.empty()) r.Fail("localKey is missing");
            r.Finish();
            table->rows.push_back(std::move(line));
        }
        talks.greetings.emplace(it.key(), TalkLibrary::Entry<GreetingTable>{source_, table});
    }

    const Json& list = ObjectField(doc, source_, "talks");
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (talks.talks.count(it.key())) twice("talks", it.key());
        if (!it->is_object())
            throw StoryDataError(source_ + ": talks." + it.key() + ": not an object");
        TalkLibrary::Talk talk{source_, {}};
        // The fields of a talk have free names, so nothing is refused as unknown here; only the
        // kind of the value is checked. Null is not a text and is refused, unlike in a node read
        // by NodeReader.
        for (auto f = it->begin(); f != it->end(); ++f) {
            if (!f->is_string())
                throw StoryDataError(source_ + ": talks." + it.key() + "." + f.key() +
                                     ": not a text");
            talk.fields.emplace(f.key(), f->get<std::string>());
        }
        talks.talks.emplace(it.key(), std::move(talk));
    }
}

// Compares the exact name, including upper and lower case, with the same table that ReadEv uses,
// so the two cannot disagree. Condition classes such as EvC_Flag are not commands and give false.
bool StoryReader::IsCommandClass(std::string_view className) {
    return EvClasses().find(className) != EvClasses().end();
}

}  // namespace solvane::events
