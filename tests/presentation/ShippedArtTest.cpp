// Every picture and sound key the shipped rows and the game's effects name resolves to a
// committed file of the right kind: no fighter, icon or sound falls back to a placeholder.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/world/FlipBook.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/SkillTable.h"
#include "masterdata/StageTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/EnumFlags.h"
#include "presentation/FlipAnimAssets.h"

namespace solvane {
namespace {

// The buffer ends exactly where the magic ends, so a file that cannot be opened or is shorter than
// at + magic.size() bytes fails the read and gives false. For "WAVE" at 8, 12 bytes are read and
// bytes 8 to 11 are compared.
bool StartsWith(const std::filesystem::path& file, std::string_view magic, std::size_t at = 0) {
    std::ifstream in(file, std::ios::binary);
    std::string head(at + magic.size(), '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return false;
    return head.substr(at) == magic;
}

// Under assets/, not a fallback of another root.
bool Committed(const std::filesystem::path& file) {
    // Works on the path's text: the folder must stand between two forward slashes.
    return file.string().find("/assets/") != std::string::npos;
}

// The ASSERT leaves only this helper, so a missing key is reported and the caller goes on to its
// next key. It must come first because the lines after it dereference the result.
void ExpectPicture(const std::string& key) {
    const auto file = engine::Assets::Resolve(key);
    ASSERT_TRUE(file) << key;
    EXPECT_TRUE(Committed(*file)) << key << " " << *file;
    EXPECT_TRUE(engine::ReadPngSize(*file)) << key << " is no PNG picture";
}

// The log is captured before the load, so that when the load gives nothing, the first logged line
// can be quoted in the failure message. Of the frames' pictures only the first is looked up as a
// file; the others are merely counted.
void ExpectFlipBook(const std::string& key, int minFrames = 1) {
    engine::LogCapture log;
    const auto info = FlipAnimAssets::Load(key);
    ASSERT_TRUE(info) << key << ": " << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_GE(static_cast<int>(info->sprites.size()), minFrames) << key;
    EXPECT_GT(info->secPerFrame, 0) << key;
    ExpectPicture(info->sprites.front()->textureKey());
}

void ExpectSound(const std::string& key) {
    const auto file = engine::Assets::Resolve(key);
    ASSERT_TRUE(file) << key;
    EXPECT_TRUE(Committed(*file)) << key << " " << *file;
    // A WAV file starts with "RIFF", then four bytes of length that differ from file to file, then
    // "WAVE". The length is stepped over by asking for the second word at offset 8.
    EXPECT_TRUE(StartsWith(*file, "RIFF") && StartsWith(*file, "WAVE", 8)) << key;
}

// Takes any row type with these key getters, which lets players, unique soldiers and monsters
// share one set of checks. Frames count from zero, so a hit frame of 3 needs an attack run of at
// least 4 frames, 0 to 3.
template <class Row>
void ExpectFighterArt(const Row& row, FighterVariationType variation, int hitFrame) {
    SCOPED_TRACE(row.key);
    ExpectFlipBook(row.GetIdleAnimKey(variation));
    ExpectFlipBook(row.GetWalkAnimKey(variation));
    // The hit frame must exist, or the hit delay points past the run.
    ExpectFlipBook(row.GetAttackAnimKey(variation), hitFrame + 1);
    ExpectFlipBook(row.GetDieAnimKey(variation));
    // The joy run is optional: only a row that claims one has to ship it.
    if (row.HasJoyAnimation()) ExpectFlipBook(row.GetJoyAnimKey(variation));
    ExpectPicture(row.iconKey());
    // Arrows and fire balls fly by the attack view type; a row asking for them as a projectile
    // gets no projectile view and would never land a hit.
    EXPECT_TRUE(row.bulletType != BulletType::Bow && row.bulletType != BulletType::FireBow)
        << EnumName(row.bulletType);
}

// Each table must have rows before it is walked, as a loop over an empty table would check nothing
// and still pass.
TEST(ShippedArt, EveryFighterRowHasItsAnimationsAndIcon) {
    const auto players = LoadTable<PlayerParamTable>();
    ASSERT_GT(players.Count(), 0);
    for (const auto& row : players) {
        ExpectFighterArt(row, FighterVariationType{}, row.attackHitFrame);
        // Player rows are asked for their elite pictures too, while unique soldiers and monsters
        // are checked in the default variation only.
        ExpectFighterArt(row, FighterVariationType::Elite, row.attackHitFrame);
    }
    const auto uniques = LoadTable<UniquePlayerParamTable>();
    ASSERT_GT(uniques.Count(), 0);
    for (const auto& row : uniques)
        ExpectFighterArt(row, FighterVariationType{}, row.attackHitFrame);
    const auto monsters = LoadTable<MonsterParamTable>();
    ASSERT_GT(monsters.Count(), 0);
    for (const auto& row : monsters)
        ExpectFighterArt(row, FighterVariationType{}, row.attackHitFrame);
}

// The rows' speeds are the seconds a frame shows (the flip-books keep the default 0.1 s), and a
// one-shot run does not scale them: a speed of 1 would hold every attack and death frame for a
// second and the hit for three.
template <class Table>
void ExpectFrameTimes() {
    for (const auto& row : LoadTable<Table>()) {
        SCOPED_TRACE(row.key);
        // The braces build one list of floats, so the three fields must keep the same type for
        // this loop to compile.
        for (const float speed : {row.animSpd, row.walkAnimSpd, row.atkAnimSpd}) {
            EXPECT_GT(speed, 0);
            EXPECT_LE(speed, 0.3f);
        }
        // This bounds the product, which the limit on the speed alone does not. At 0.3 s a frame,
        // hit frame 3 lands after 0.9 s and passes, but hit frame 4 lands after 1.2 s and fails.
        EXPECT_LT(row.atkAnimSpd * static_cast<float>(row.attackHitFrame), 1.0f);
        const auto attack = FlipAnimAssets::Load(row.GetAttackAnimKey(FighterVariationType{}));
        // A failed ASSERT here leaves the function, so the later rows of this table go unchecked,
        // while the test still goes on to the next table.
        ASSERT_TRUE(attack);
        ASSERT_FALSE(attack->triggers.empty());
        // The hit frame is stored twice, in the row and as the first trigger of the attack
        // flip-book. Whoever moves one must move the other, and a trigger put in front of the hit
        // would break this check.
        EXPECT_EQ(attack->triggers.front().index, row.attackHitFrame);
    }
}

TEST(ShippedArt, FightersShowFramesForTheirRowsSecondsAndHitOnTheirHitFrame) {
    ExpectFrameTimes<PlayerParamTable>();
    ExpectFrameTimes<UniquePlayerParamTable>();
    ExpectFrameTimes<MonsterParamTable>();
}

TEST(ShippedArt, EveryCurrencyChestSkillArtifactAndInheritanceItemHasItsIcon) {
    for (const auto& row : LoadTable<CurrencyTable>()) {
        ExpectPicture(row.iconKey());
        // A currency needs two pictures: the one its row names and one whose key is built from the
        // row's own key. Renaming a currency row therefore means renaming this second file as
        // well.
        ExpectPicture("items/icon-" + row.key);
    }
    for (const auto& row : LoadTable<ChestSampleTable>()) ExpectPicture(row.baseIconKey());
    for (const auto& row : LoadTable<SkillTable>()) ExpectPicture(row.icon);
    for (const auto& row : LoadTable<UniqueSoldierInheritanceStatusTable>())
        ExpectPicture(row.baseIconKey());
    for (const auto& row : LoadTable<UniqueSoldierInheritanceAbilityTable>())
        ExpectPicture(row.baseIconKey());
    // Each artifact table keeps its icons under its own folder (the event shop's with the
    // event's goods), so every table is asked by its own key.
    for (const auto& row : LoadTable<ArtifactTable>()) ExpectPicture(row.baseIconKey());
    for (const auto& row : LoadTable<ShopArtifactTable>()) ExpectPicture(row.baseIconKey());
    for (const auto& row : LoadTable<EventArtifactTable>()) ExpectPicture(row.baseIconKey());
    for (const auto& row : LoadTable<EventShopArtifactTable>()) ExpectPicture(row.baseIconKey());
}

TEST(ShippedArt, EverySoundKeyIsAFile) {
    // A set, because many rows share a sound: each key is checked once, however many rows name it.
    // The keys listed here are written out by hand, so a new one of this kind has to be added to
    // the list.
    std::set<std::string> keys{
        "se/monster-die", "bgm/sacred", "bgm/boss1",
        // the effects' own sounds
        "se/damage/ice_mage_explosion", "se/damage/holy", "se/damage/bow_explosion",
        "se/damage/rock_explosion", "se/world/elite_thunder", "se/world/elite_thunder_2",
        "se/battle/warp", "se/lvup-10", "se/shoot_fireball", "se/lighting_start"};
    // Walks the enum's own member list, so a new damage type is covered without a change here.
    // Types that give no clip key are skipped.
    for (const auto& m : EnumInfo<DamageType>::members)
        if (auto key = DamageTypeExtensions::GetAudioClipKey(static_cast<DamageType>(m.value)))
            keys.insert(*key);
    // Takes the rows' common base, so one lambda serves all three fighter tables. An empty name
    // means the row has no such sound and must not become a key to look up.
    auto addRow = [&](const ParamMasterBase& row) {
        if (!row.attackSound.empty()) keys.insert(row.attackSound);
        if (!row.dieSound.empty()) keys.insert(row.dieSound);
    };
    for (const auto& row : LoadTable<PlayerParamTable>()) addRow(row);
    for (const auto& row : LoadTable<UniquePlayerParamTable>()) addRow(row);
    for (const auto& row : LoadTable<MonsterParamTable>()) addRow(row);
    // The normal and the hard stages are two assets read through the same table type, so the key
    // has to be passed each time.
    for (const auto key : {StageTable::AssetKey, StageTable::HardAssetKey})
        for (const auto& stage : LoadTable<StageTable>(key)) {
            // Stage and boss rows hold the bare track name and the folder is added here: "boss1"
            // becomes "bgm/boss1", which the set already holds. Unlike the fighters' sounds, these
            // names are not tested for being empty, so every stage and boss is expected to name a
            // track.
            keys.insert("bgm/" + stage.bgmKey);
            for (const auto& boss : stage.bosses) keys.insert("bgm/" + boss.bossBgmKey);
        }
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        ExpectSound(key);
    }
}

TEST(FlipBookAsset, DamagedDocumentsGiveNoneWithTheirFault) {
    struct Case {
        const char* doc;
        const char* fault;
    };
    // Each document is valid JSON, so parsing succeeds and the refusal comes from FromJson. The
    // fault is only a fragment of the expected message, which leaves the rest of the wording free
    // to change. The rows about frame counts, fit and time name the real picture effect/coin, so
    // that a missing file is not what gets reported. The row that does not fit relies on that
    // picture having no room for five 16 by 16 frames.
    const std::array<Case, 7> cases{{
        {R"([1, 2])", "is not an object"},
        {R"({"frames": 2})", "neither"},
        {R"({"sheet": "effect/coin-sheet-none", "frames": 1, "frameWidth": 4, "frameHeight": 4})",
         "missing"},
        {R"({"sheet": "effect/coin", "frames": 0, "frameWidth": 4, "frameHeight": 4})",
         "positive whole"},
        {R"({"sheet": "effect/coin", "frames": 5, "frameWidth": 16, "frameHeight": 16})",
         "do not fit"},
        {R"({"frameKeys": ["../../etc/passwd"]})", "leaves the asset folders"},
        {R"({"frameKeys": ["effect/coin"], "secPerFrame": -1})", "secPerFrame"},
    }};
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left by the case before cannot satisfy the
        // search below.
        std::string error;
        engine::LogCapture log;
        EXPECT_FALSE(engine::FlipBook::FromJson("t", engine::Json::parse(c.doc), error)) << c.doc;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.doc << " -> " << error;
    }
    // The counterpart that must load, without which a loader refusing everything would pass the
    // loop above. The same key twice has to stay two frames, and the trigger sits on frame 1, the
    // last index of the two.
    std::string error;
    const auto ok = engine::FlipBook::FromJson(
        "t",
        engine::Json::parse(R"({"frameKeys": ["effect/coin", "effect/coin"], "secPerFrame": 0.2,
                               "triggers": [{"frame": 1, "name": "hit"}]})"),
        error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->frames.size(), 2u);
    EXPECT_FLOAT_EQ(ok->secPerFrame, 0.2f);
    ASSERT_EQ(ok->triggers.size(), 1u);
    EXPECT_EQ(ok->triggers[0].name, "hit");
}

}  // namespace
}  // namespace solvane
