#pragma once
// The soldier menu's flows over the soldiers' fixture: soldier kinds 1 (Soldier, Rare, summons
// kind 2) and 2 (Archer, Legend), both drawable, two recipes, a run with coins, a mode whose
// soldier level costs the level itself (so a batch costs the sum of its levels) and whose unique
// one-level cost a test sets, the use-case registry's root and recording fakes of the soldier list,
// the gacha screen and the toasts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SoldiersFixture.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Audio.h"
#include "app/screens/SoldierMenuScreens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "app/screens/UpgradeScreens.h"
#include "battle/World.h"
#include "common/game/NullScreens.h"
#include "common/game/RecordingAudio.h"
#include "engine/Service.h"
#include "growth/CharaManager.h"
#include "masterdata/CookingTable.h"
#include "masterdata/MasterText.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane::testing_soldiers {

class MenuMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t n) const override {
        // The price is zero for any quest, level or count, and the last value is the count passed
        // in, not level plus count as for soldiers.
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    // Level l costs l coins; a batch of -1 buys as many as the coins cover.
    LevelCost CalcSoldierCost(const PlayerParamMaster&, int32_t level, int32_t n) const override {
        double sum = 0;
        int32_t to = level;
        // The condition has two forms. With n of -1 it asks whether the next level still fits:
        // from level 3 with 12 coins it takes 3, 4 and 5, then stops as 12 + 6 exceeds 12, giving
        // cost 12 and level 6. Otherwise it runs n times and ignores the coins, so affordability
        // is left to the caller. If not even one level fits, the result is cost 0 at the unchanged
        // level.
        for (int32_t i = 0; n == -1 ? sum + to <= run->stats.coin.Value() : i < n; ++i) sum += to++;
        return {CurrencyType::Coin, BigInteger(sum), to};
    }
    LevelCost CalcUniqueSoldierCost(const UniquePlayerParams&, int32_t level,
                                    int32_t n) const override {
        // The cost is linear and ignores the current level: at 100 a level, three levels cost 300.
        return {CurrencyType::Coin, BigInteger(uniqueCost * n), level + n};
    }
    HireCost CalcSoldierHireCost(const PlayerParamMaster&) const override {
        return {CurrencyType::Coin, BigInteger(50)};
    }
    bool CanDrawSoldier(const PlayerParamMaster&) const override { return true; }
    BigInteger CalcGachaCost(int32_t, int32_t) const override { return BigInteger(gachaCost); }
    bool CanUseMagicKey() const override { return magicKeys; }
    OnePlayData* one() const override { return run; }
    // Returned unscaled, so a soldier's parameters in a test are the ones its rows and save data
    // give.
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t) const override { return val; }
    BigInteger CalcCoin(int32_t) const override { return BigInteger(0); }
    BigInteger CalcQuestReward(double, double, int32_t) const override { return BigInteger(0); }
    BigInteger CalcPowerUpValue(int32_t first, int32_t, int32_t, PowerUpType) const override {
        return BigInteger(first);
    }

    // Not owned. SoldierMenuTest::SetUp points it at the fixture's run; until then a batch of -1
    // must not be priced, as that reads the coins through it.
    OnePlayData* run = nullptr;
    // Read again at each call, like the two fields below, so a test may change it between two
    // clicks; zero makes unique levels free.
    double uniqueCost = 100;
    double gachaCost = 500;
    bool magicKeys = false;
};

// Totals by ability type, also when asked for one soldier kind.
class MenuAbility : public FakeAbility {
public:
    // Both overloads are declared because a Get declared here hides every inherited Get of that
    // name when called through MenuAbility.
    int64_t Get(AbilityType type) const override { return FakeAbility::Get(type); }
    int64_t Get(const PlayerParamMasterBase&, AbilityType type) const override {
        return FakeAbility::Get(type);
    }
};

// Each key is found and is its own text, so a test compares a message with its key and needs no
// text table.
struct KeyText : IMasterTextSource {
    bool TryGet(std::string_view key, std::string& text) const override {
        text = std::string(key);
        return true;
    }
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string text(key);
        // Arguments follow the key in order, each after a bar: key "k" with "a" and 5 gives
        // "k|a|5". An argument that is neither a string nor a 64-bit integer adds nothing.
        for (const TextArg& a : args) {
            if (const auto* s = std::get_if<std::string>(&a)) text += "|" + *s;
            if (const auto* i = std::get_if<int64_t>(&a)) text += "|" + std::to_string(*i);
        }
        return text;
    }
};

struct Toasts : UpgradeToasts {
    void Show(const std::string& message, float) override { shown.push_back(message); }
    void ShowMiddle(const std::string& message, float) override { middle.push_back(message); }
    std::vector<std::string> shown, middle;
};

// The maps keep the last value for an index, while reinforced keeps each call in order with
// repeats, which is what shows the order of refreshes.
struct RecordingList : fakes::NullPlayerListUI {
    void UpdateUI(int32_t index, int32_t level) override { levels[index] = level; }
    void UpdateUniqueCost(int32_t slot, int32_t level, const BigInteger& unused) override {
        uniqueCosts[slot] = {level, unused.Value()};
    }
    void UpdateCanReinforce(int32_t index) override { reinforced.push_back(index); }
    std::map<int32_t, int32_t> levels;
    std::map<int32_t, std::pair<int32_t, double>> uniqueCosts;
    std::vector<int32_t> reinforced;
};

struct RecordingGacha : fakes::NullGachaUI {
    void UpdateUI(int32_t index, int32_t number, bool canReroll, bool, RarityType rarity,
                  GachaCallbacks c) override {
        shownIndex = index;
        shownNumber = number;
        reroll = canReroll;
        rerollRarity = rarity;
        // Kept so that a test can press the screen's buttons by calling them; they are empty until
        // the first UpdateUI.
        callbacks = std::move(c);
    }
    void Show() override { ++shows; }
    void UpdateRedrawButton(RarityType, int32_t left) override { redrawsLeft = left; }
    // The -1 values tell "not called yet" from a real index 0 or no redraws left.
    int32_t shownIndex = -1, shownNumber = 0, shows = 0, redrawsLeft = -1;
    bool reroll = false;
    RarityType rerollRarity{};
    GachaCallbacks callbacks;
};

using RecordingSounds = fakes::RecordingAudio;

class SoldierMenuTest : public SoldiersTest {
protected:
    // Rows 0 to 2 of the player table must exist already; the cooking table is the one resized
    // here.
    void AddRows(MasterManager& m) override {
        m.playerTable.rows[1].type = FighterType::Soldier;
        m.playerTable.rows[2].type = FighterType::Archer;
        m.playerTable.rows[1].summonIndex = 2;
        // Drawable: kind 1 (Rare) and kind 2 (Legend); kind 0 stands for the hero.
        m.playerTable.rows[0].canDraw = false;
        m.playerTable.rows[2].canDraw = true;
        // The weights add up to 100.1, so they are not exact percentages.
        m.drawGachaRarityTable.weights = {60, 28, 9, 2.5f, 0.5f, 0.1f};
        // Recipe 0 takes two of material 0 (its second slot empty), recipe 1 one of each.
        m.cookingTable.rows.resize(2);
        for (int32_t i = 0; i < 2; ++i) {
            CookingMaster& r = m.cookingTable.rows[static_cast<std::size_t>(i)];
            r.index = i;
            r.rewardId = 200000010 + i;
            // Ids and amounts pair up by position, so both lists need the same length; an empty
            // slot is id -1 with amount 0.
            r.costIds = i == 0 ? std::vector<int32_t>{200000000, -1}
                               : std::vector<int32_t>{200000000, 200000001};
            r.costValues = i == 0 ? std::vector<int32_t>{2, 0} : std::vector<int32_t>{1, 1};
            r.cost = 100;
            r.maxLevel = 3;
        }
    }
    // The base goes first because the save manager and master tables used below come from it. The
    // mode has its run before anything receives the mode.
    void SetUp() override {
        SoldiersTest::SetUp();
        run = std::make_unique<OnePlayData>();
        run->Validate();
        run->stats.coin = BigInteger(100000);
        mode.run = run.get();
        world.currentMode = &mode;
        root.world = &world;
        root.useCase = &useCases;
        abilities.Setup(master());
        abilities.SetCurrentMode(&mode);
        Mgr::SetAbility(&abilities);
        chara.Setup(master());
        chara.SetCurrentMode(&mode);
        MasterText::SetSource(&texts);
        // One level a click by default; a test sets 10 or -1 for the batches.
        config().levelUpNum = 1;
        Mgr::SetAudio(&sounds);
    }
    // The global services point at members of this fixture, so they are cleared, in reverse order
    // of SetUp, before those members are destroyed.
    void TearDown() override {
        Mgr::SetAudio(nullptr);
        MasterText::SetSource(nullptr);
        Mgr::SetAbility(nullptr);
        SoldiersTest::TearDown();
    }
    // A reference into the save manager's record, so a write through it is seen by the code under
    // test.
    ConfigData& config() { return manager().Get<ConfigData>(SaveRecordSlot::config); }
    CachedData& cached() { return manager().Get<CachedData>(SaveRecordSlot::cache); }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    int32_t Level(int32_t kind) {
        return run->chara.playerLevels.at(static_cast<std::size_t>(kind));
    }
    // A unique soldier of master 0 (a Soldier) in the party slot, at level 1.
    UniqueSoldierData& Form(int slot, FighterType type = FighterType::Soldier) {
        // The -1 is a placeholder id; the one that counts is read back from the index after
        // adding.
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(0));
        soldier.SetAge(BigInteger(20));
        const int32_t id = index().AddUniqueSoldierAndSave(soldier).UniqueId();
        auto& entry = run->chara.uniquePlayers[static_cast<std::size_t>(slot)];
        entry->uniqueId = id;
        entry->level = 1;
        // Set on the party entry alone, so an Archer here still has master 0 behind it.
        entry->type = type;
        // Comes after the entry is filled, since the cache is refreshed for this slot from the
        // party.
        chara.UpdateUniqueCache(slot);
        UniqueSoldierData* loaded = nullptr;
        EXPECT_TRUE(index().TryLoadSoldierData(id, loaded));
        // The index's soldier and not the local one above, so a test's later changes to it, such
        // as SetAlive, reach the flows.
        return *loaded;
    }
    OnePlayUniqueSoldierData& Slot(int slot) {
        return *run->chara.uniquePlayers[static_cast<std::size_t>(slot)];
    }

    std::unique_ptr<OnePlayData> run;
    MenuMode mode;
    MenuAbility abilities;
    World world;
    Main root;
    UseCases useCases;
    CharaManager chara;
    KeyText texts;
    Toasts toasts;
    // Declared after toasts so that it is destroyed first and the service never outlives the
    // object it points to.
    engine::ScopedService<UpgradeToasts> toastSlot{&toasts};
    RecordingSounds sounds;
};

}  // namespace solvane::testing_soldiers
