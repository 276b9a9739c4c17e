/*
 * Reads event assets from the data store into typed tables and a monster tuner. Tables go through
 * one generic reader, while the tuner is checked field by field so that an error can name the
 * exact spot, such as "tuner.areaTuners[2].monsters[0].monsterKey". The small readers below share
 * the source name in tunerSource, which ReadMonsterCreationTuner sets before using them.
 */
#include "modes/EventAssets.h"

#include <cmath>
#include <stdexcept>

#include "masterdata/MasterTable.h"

namespace solvane {

namespace {

// None when the asset is missing; a file that is there but no valid document throws.
engine::JsonPtr LoadDocument(const std::string& key) {
    engine::DataLoadReport report = engine::Assets::LoadDataReported(key);
    if (report.data) return report.data;
    // Found without data means the file exists but couldn't be read as a document, which must not
    // pass for a missing asset.
    if (report.found)
        throw MasterDataError(report.file ? report.file->string() : key, "", report.failure);
    return nullptr;
}

// Gives none for a missing asset. OnLoaded runs after the rows are read in, and the resolved file
// path serves the error texts, with the key standing in when there is none.
template <class T>
std::optional<T> LoadTableAt(const std::string& path) {
    const std::string key = EventAssets::Key(path);
    engine::JsonPtr doc = LoadDocument(key);
    if (!doc) return std::nullopt;
    const auto file = engine::Assets::Resolve(key);
    T table;
    master_detail::ReadInto(table, *doc, file ? file->string() : key);
    table.OnLoaded();
    return table;
}

// The document being read, for the error texts (one tuner is read at a time, on the main thread).
thread_local std::string tunerSource;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw MasterDataError(tunerSource, where, what);
}

// The returned reference points into the document, so the caller must keep that document alive
// while using it.
const engine::Json& Member(const engine::Json& object, const char* name, const std::string& where) {
    if (!object.is_object()) Fail(where, "is not an object");
    auto it = object.find(name);
    if (it == object.end()) Fail(where, std::string("has no \"") + name + "\"");
    return *it;
}

float Number(const engine::Json& object, const char* name, const std::string& where) {
    const engine::Json& v = Member(object, name, where);
    if (!v.is_number()) Fail(where + "." + name, "is not a number");
    const double d = v.get<double>();
    // Checked as a double before narrowing: the 1e30 limit lies well inside the range of a float,
    // so the cast can't overflow.
    if (!std::isfinite(d) || std::fabs(d) > 1e30) Fail(where + "." + name, "is out of range");
    return static_cast<float>(d);
}

int32_t Integer(const engine::Json& object, const char* name, const std::string& where, int32_t lo,
                int32_t hi) {
    const engine::Json& v = Member(object, name, where);
    // A number written as 2.0 is refused too, because JSON stores it as a float. The value is then
    // read as 64 bits, so the range test comes before the narrowing.
    if (!v.is_number_integer()) Fail(where + "." + name, "is not a whole number");
    const auto n = v.get<int64_t>();
    if (n < lo || n > hi) Fail(where + "." + name, "is out of range");
    return static_cast<int32_t>(n);
}

const engine::Json& Array(const engine::Json& object, const char* name, const std::string& where) {
    const engine::Json& v = Member(object, name, where);
    if (!v.is_array()) Fail(where + "." + name, "is not a list");
    return v;
}

LinearGraph Graph(const engine::Json& v, const std::string& where) {
    return LinearGraph(Number(v, "minX", where), Number(v, "maxX", where), Number(v, "minY", where),
                       Number(v, "maxY", where));
}

MCTMonsterType MonsterType(const engine::Json& object, const std::string& where) {
    // The range check comes before the cast, so a number outside 0 to 4 never becomes a monster
    // type.
    return static_cast<MCTMonsterType>(Integer(object, "monsterType", where, 0, 4));
}

}  // namespace

std::optional<StageTable> EventAssets::LoadStageTable(const std::string& path) {
    return LoadTableAt<StageTable>(path);
}

std::optional<MainGoalTable> EventAssets::LoadMainGoalTable(const std::string& path) {
    return LoadTableAt<MainGoalTable>(path);
}

std::optional<MonsterCreationTuner> EventAssets::LoadMonsterCreationTuner(const std::string& path) {
    engine::JsonPtr doc = LoadDocument(Key(path));
    if (!doc) return std::nullopt;
    const auto file = engine::Assets::Resolve(Key(path));
    return ReadMonsterCreationTuner(*doc, file ? file->string() : Key(path));
}

MonsterCreationTuner EventAssets::ReadMonsterCreationTuner(const engine::Json& doc,
                                                           const std::string& source) {
    // Must come first, since Fail puts this name in its errors and would otherwise give the one
    // from an earlier read.
    tunerSource = source;
    MonsterCreationTuner tuner;
    const std::string root = "tuner";
    if (!doc.is_object()) Fail(root, "is not an object");
    // The defaults go in before the other parts, so that whatever the document gives replaces them
    // and isn't overwritten.
    if (doc.contains("defaultStageCount"))
        tuner.SetupDefault(Integer(doc, "defaultStageCount", root, 1, 100000));
    // The document is const, and indexing a const JSON object with an absent key is undefined, so
    // optional parts are tested with contains first.
    if (doc.contains("popPerSeconds"))
        tuner.popPerSeconds = Graph(doc["popPerSeconds"], root + ".popPerSeconds");
    if (doc.contains("settings")) {
        // A given list replaces the default settings as a whole; a monster type left out of it
        // doesn't keep its default entry.
        tuner.monsterTypeSettings.settings.clear();
        const engine::Json& list = Array(doc, "settings", root);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = root + ".settings[" + std::to_string(i) + "]";
            MCTMonsterTypeOneSettings s;
            s.monsterType = MonsterType(list[i], where);
            const engine::Json& probs = Array(list[i], "variationProbs", where);
            for (std::size_t k = 0; k < probs.size(); ++k)
                s.variationProbs.push_back(
                    Graph(probs[k], where + ".variationProbs[" + std::to_string(k) + "]"));
            s.minIntervals = Graph(Member(list[i], "minIntervals", where), where + ".minIntervals");
            s.maxIntervals = Graph(Member(list[i], "maxIntervals", where), where + ".maxIntervals");
            tuner.monsterTypeSettings.settings.push_back(std::move(s));
        }
    }
    // Unlike the parts above, areaTuners is required: Array throws when it is absent. An empty
    // list is accepted.
    const engine::Json& areas = Array(doc, "areaTuners", root);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::string where = root + ".areaTuners[" + std::to_string(i) + "]";
        MCTOneAreaTuner area;
        // Negative area indices are allowed.
        area.minAreaIndex = Integer(areas[i], "minAreaIndex", where, -1000000, 1000000);
        area.maxAreaIndex = Integer(areas[i], "maxAreaIndex", where, -1000000, 1000000);
        const engine::Json& monsters = Array(areas[i], "monsters", where);
        for (std::size_t k = 0; k < monsters.size(); ++k) {
            const std::string at = where + ".monsters[" + std::to_string(k) + "]";
            MCTOneMonster m;
            m.occurencePercent = Integer(monsters[k], "occurencePercent", at, 0, 1000000);
            const engine::Json& key = Member(monsters[k], "monsterKey", at);
            if (!key.is_string()) Fail(at + ".monsterKey", "is not a text");
            m.monsterKey = key.get<std::string>();
            m.monsterType = MonsterType(monsters[k], at);
            area.monsters.push_back(std::move(m));
        }
        tuner.areaTuners.push_back(std::move(area));
    }
    // Optional: without it the tuner keeps the key it already has.
    if (doc.contains("rareMonsterKey")) {
        const engine::Json& key = doc["rareMonsterKey"];
        if (!key.is_string()) Fail(root + ".rareMonsterKey", "is not a text");
        tuner.rareMonsterKey = key.get<std::string>();
    }
    return tuner;
}

}  // namespace solvane
