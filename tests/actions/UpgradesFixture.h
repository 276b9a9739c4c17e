/*
 * Builds the shared ground for the upgrade tests: small master tables, fresh records, a run with
 * 1000000 coins and a mode whose formulas can be worked out by hand. UpgradesTest fills the tables
 * first, then starts the game records, and last links run, mode, world and root, since the use
 * cases reach their data through the root. The quiet screens answer with fixed values, and the
 * fakes derived from them keep what a test wants to read. Several links are global or raw pointers
 * to the fixture's members, so TearDown clears the global ones before the members are destroyed.
 */
#pragma once
// Three quests, the seven power-ups, four skills and two potions over fresh save records; a run
// of a mode whose prices are simple, the main scene's root with its use cases, and recording
// fakes of the screens the upgrades drive.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/AdsPopupUI.h"
#include "app/screens/UpgradeScreens.h"
#include "battle/World.h"
#include "common/game/NullScreens.h"
#include "engine/Service.h"
#include "foundation/Mgr.h"
#include "items/RewardManager.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterText.h"
#include "modes/IGameMode.h"
#include "modes/ModesFixture.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ConsumeData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"

namespace solvane::testing_actions {

// Quest costs 10 coins a level, a power-up 10 coins a level; rewards and values are linear.
class UpgradeMode : public IGameMode {
public:
    OnePlayData* one() const override { return run; }
    bool CheckIfCanUnlockQuest(const QuestMaster&) const override { return unlockAll; }
    bool CheckIfCanUnlockPowerUp(const PowerUpMaster&) const override { return unlockAll; }
    // Buying 5 levels from level 3 costs 10 * 5 = 50 coins whatever the level, and the last value
    // is 3 + 5 - 1 = 7.
    LevelCost CalcQuestCost(const QuestMaster&, int32_t level, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(10.0 * n), level + n - 1};
    }
    // The same purchase here ends with 3 + 5 = 8, one more than for a quest. The price per level
    // is a field, so a test can make power-ups dearer.
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t level, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(powerUpPrice * n), level + n};
    }
    BigInteger CalcQuestReward(double base, double up, int32_t level) const override {
        return BigInteger(base + up * level);
    }
    // Widens to 64 bits before multiplying, so large levels do not overflow. With the fixture's
    // rows, 10 and 5 a level, level 0 gives 10 and level 3 gives 25.
    BigInteger CalcPowerUpValue(int32_t first, int32_t up, int32_t level,
                                PowerUpType) const override {
        return BigInteger(int64_t{first} + int64_t{up} * level);
    }
    // The reduction is added, not subtracted: a value of 0 with a reduction of 5000 becomes 5000.
    // The default of 0 leaves the value as it is.
    int32_t AffectSkillCoolTime(int32_t value, int32_t) const override {
        return value + coolReduction;
    }
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t) const override { return val; }
    bool CanUseMagicKey() const override { return magicKeys; }
    bool CanUsePotion() const override { return potions; }
    bool AutoPortalUpgrade() const override { return autoPortal; }

    // Not owned. It must be set before a use case asks for one(), which returns null until then.
    OnePlayData* run = nullptr;
    bool unlockAll = true;
    bool magicKeys = true;
    bool potions = true;
    bool autoPortal = false;
    int32_t coolReduction = 0;
    double powerUpPrice = 10.0;
};

// Texts are their keys; a formatted text is its key and its arguments, "|"-separated.
struct KeyTexts : IMasterTextSource {
    // Reports success for whatever key is asked, so no test needs a text table or meets a missing
    // text.
    bool TryGet(std::string_view key, std::string& text) const override {
        text = std::string(key);
        return true;
    }
    // Only string arguments are added and others are skipped: the key "k" with "a", 5 and "b"
    // gives "k|a|b".
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string text(key);
        for (const TextArg& a : args)
            if (const auto* s = std::get_if<std::string>(&a)) text += "|" + *s;
        return text;
    }
};

// Keeps the two kinds of toast in separate lists, in the order shown, and drops the duration.
struct FakeToasts : UpgradeToasts {
    void Show(const std::string& message, float) override { shown.push_back(message); }
    void ShowMiddle(const std::string& message, float) override { middle.push_back(message); }
    std::vector<std::string> shown, middle;
};

// Screens that draw nothing; the fakes below record what their tests look at.
struct QuietQuestPanel : IQuestListUI {
    bool isOpen() const override { return false; }
    void SetFoundPredicate(std::function<bool(const QuestMaster&)>) override {}
    void Setup(World*, const std::vector<QuestMaster>&, UpgradeRowCallbacks) override {}
    void UpdateUI(int32_t, int32_t, int64_t, int64_t, bool) override {}
    void SetBadge(int32_t, bool) override {}
    void UpdateTimeBar(int32_t, int64_t, int64_t) override {}
    void ResetTimeBar(int32_t) override {}
    void SetRunning(int32_t, bool) override {}
    void SetCanUnlock(int32_t, bool, bool) override {}
    void UpdateLvAndCost(int32_t, int32_t) override {}
    void PlayCostEffect(int32_t) override {}
    void PlayCoinAnim(int32_t, const BigInteger&) override {}
    bool OnItemOrCurrencyChanged() override { return false; }
};

// The panel always counts as closed; a fake that needs it open overrides isOpen, as FakeQuestPanel
// does.
struct QuietPowerUpPanel : IPowerUpListUI {
    bool isOpen() const override { return false; }
    void Setup(World*, UpgradeRowCallbacks) override {}
    void SetRowVisible(int32_t, bool) override {}
    void UpdateRow(int32_t, int32_t) override {}
    void UpdateLvAndDesc(int32_t, int32_t) override {}
    void SetCanUnlock(int32_t, bool) override {}
    void SetCostEnabled(int32_t, bool) override {}
    void ShowMaxLevel(int32_t, bool) override {}
    void UpdateCost(int32_t) override {}
    void PlayCostEffect(int32_t) override {}
    bool OnItemOrCurrencyChanged() override { return false; }
};

struct QuietSkillBtn : ISkillBtn {
    void SetIcon(const std::string&) override {}
    void SetOnClick(std::function<void()>) override {}
    void SetOnLongTap(std::function<void()>) override {}
    void SetLongTapRepeat(bool) override {}
    void SetAutoMark(bool) override {}
    // The button counts as active even after SetActive(false), because the quiet version stores
    // nothing.
    bool isActive() const override { return true; }
    void SetActive(bool) override {}
    void SetTotal(int64_t) override {}
    void ShowLocked() override {}
    void ShowCanUse() override {}
    void ShowUse(int64_t, int64_t) override {}
    void ShowNextUse(int64_t, int64_t, bool) override {}
    void SetInteractable(bool) override {}
    void OnUpdate() override {}
};

// The maps hold the last value for each row. A missing index means that the row was never updated,
// which a test can tell apart from false or 0.
struct FakeQuestPanel : QuietQuestPanel {
    bool isOpen() const override { return open; }
    void SetBadge(int32_t index, bool on) override { badge[index] = on; }
    void UpdateTimeBar(int32_t index, int64_t elapsed, int64_t) override { bar[index] = elapsed; }
    bool open = false;
    std::map<int32_t, bool> badge;
    std::map<int32_t, int64_t> bar;
};

struct FakePowerUpPanel : QuietPowerUpPanel {
    void SetRowVisible(int32_t index, bool on) override { rowVisible[index] = on; }
    std::map<int32_t, bool> rowVisible;
};

struct FakeSkillBtn : QuietSkillBtn {
    void SetTotal(int64_t value) override { total = value; }
    // -1 shows that no total has been set yet.
    int64_t total = -1;
};

struct FakeSkillPanel : ISkillPanel {
    // Gives pointers into the panel's own array, so the panel must outlive their users. An index
    // outside 0 to 3 gives null.
    ISkillBtn* btn(int32_t index) override {
        return index >= 0 && index < 4 ? &btns[index] : nullptr;
    }
    // This panel has no sortie button, so the sortie runs without one in these tests.
    ISkillBtn* sortieBtn() override { return nullptr; }
    FakeSkillBtn btns[4];
};

// Counts the calls instead of keeping a state, so showing the popup twice by mistake is visible.
struct FakeAdsPopup : fakes::NullAdsPopupUI {
    void Show() override { ++shown; }
    void Hide() override { ++hidden; }
    int shown = 0, hidden = 0;
};

class UpgradesTest : public RecordTest {
protected:
    // The order matters: the tables are filled before the lookup is set and the records start, and
    // the root gets its world and use cases before receiveReward is set up with it.
    void SetUp() override {
        RecordTest::SetUp();
        MasterManager& m = master();
        // Quests 0 and 1 are short, quest 2 is a long one an ad may shorten.
        const int32_t required[3] = {1000, 60000, 3600000};
        for (int32_t i = 0; i < 3; ++i) {
            QuestMaster& q = m.questTable.rows[static_cast<std::size_t>(i)];
            q.questId = i;
            q.requiredMillisecs = required[i];
            // The rewards are 100, 200 and 300, and rewardUp is 0, so they stay the same at each
            // level.
            q.rewardBase = 100.0 * (i + 1);
            q.rewardUp = 0;
        }
        // Called after the loop, so that it works on the rows as filled here.
        m.questTable.OnLoaded();
        // Tap, portal, skills 0 to 3, return.
        const PowerUpType types[7] = {PowerUpType::Tap,   PowerUpType::Portal, PowerUpType::Skill,
                                      PowerUpType::Skill, PowerUpType::Skill,  PowerUpType::Skill,
                                      PowerUpType::Return};
        for (int32_t i = 0; i < 7; ++i) {
            PowerUpMaster& p = m.powerUpTable.rows[static_cast<std::size_t>(i)];
            p.index = i;
            p.type = types[i];
            // Rows 2 to 5 become skills 0 to 3, and the other rows get -1. A test that sets a
            // skill's level must therefore use the row, which is the skill's index plus 2.
            p.skillIndex = types[i] == PowerUpType::Skill ? i - 2 : -1;
            p.value = 10;
            p.valueUp = 5;
            // Skills stop at level 3, so a test reaches the highest level with a few purchases;
            // the others have room up to 1000.
            p.maxLv = types[i] == PowerUpType::Skill ? 3 : 1000;
        }
        m.powerUpTable.OnLoaded();
        m.powerUpTable.Setup();
        // Gives the skills the same times, 10 seconds of effect and 60 of cool-down, so a timer
        // test can use any index.
        for (SkillMaster& s : m.skillTable.rows) {
            s.useTime = 10000;
            s.coolTime = 60000;
        }
        for (int32_t i = 0; i < 2; ++i) {
            PotionMaster p;
            p.index = i;
            p.key = "potion" + std::to_string(i);
            p.useTime = 60000;
            p.value0 = 20;
            p.value1 = 50;
            // Potions are appended, while the quests and power-ups above overwrite rows that the
            // base fixture already provides.
            m.potionTable.rows.push_back(p);
        }
        MasterLookup::Set(&m);
        manager().OnGameStart();
        run = std::make_unique<OnePlayData>();
        run->Validate();
        run->stats.coin = BigInteger(1000000);
        // The mode, and through it the use cases, see the run by raw pointer, so a test that
        // replaces the run must set this again.
        mode.run = run.get();
        abilities.SetCurrentMode(&mode);
        Mgr::SetAbility(&abilities);
        world.currentMode = &mode;
        root.world = &world;
        root.useCase = &useCases;
        rewards.Setup();
        useCases.receiveReward.Setup(&root);
        MasterText::SetSource(&texts);
    }
    // Takes the global pointers away while their targets still exist. Without this the next test
    // would start with pointers to destroyed members.
    void TearDown() override {
        MasterText::SetSource(nullptr);
        Mgr::SetAbility(nullptr);
        MasterLookup::Set(nullptr);
        RecordTest::TearDown();
    }

    // These accessors return the live records, so a value written through one is what the use
    // cases read next.
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    ConfigData& config() { return manager().Get<ConfigData>(SaveRecordSlot::config); }
    CachedData& cached() { return manager().Get<CachedData>(SaveRecordSlot::cache); }
    ConsumeData& consume() { return manager().Get<ConsumeData>(SaveRecordSlot::consume); }
    double coins() const { return run->stats.coin.Value(); }

    testing_modes::FakeAbilities abilities;
    UpgradeMode mode;
    std::unique_ptr<OnePlayData> run;
    World world;
    Main root;
    RewardManager rewards;
    UseCases useCases;
    KeyTexts texts;
    FakeToasts toasts;
    // Declared after toasts and so destroyed before it, which means the service never points to a
    // dead object.
    engine::ScopedService<UpgradeToasts> toastSlot{&toasts};
};

}  // namespace solvane::testing_actions
