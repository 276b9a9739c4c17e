/*
 * Tests reward rows from their keys and names to the full descriptions of equipment and artifacts,
 * and then the tables that load them. A description is put together from the ability type, a
 * target text chosen by the ability's category, and the value at a level scaled for display. The
 * texts and the look-ups into other tables come from fakes, so results depend on what each test
 * registers and not on shipped data. The last tests load the shipped tables and small JSON assets
 * placed in the shared asset store.
 */
#include <gtest/gtest.h>

#include "FakeLookup.h"
#include "FakeText.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/RewardTables.h"

namespace solvane {
namespace {

TEST(RewardBase, IconKeyOverrides) {
    struct Case {
        std::optional<std::string> code;
        std::string designer;
        const char* expected;
    };
    // The order is the code override, then the designer's override, then the key built from the
    // row. The code override is optional so that unset and empty differ, whereas an empty designer
    // override counts as unset.
    const Case cases[] = {
        {std::nullopt, "", "items/materials/icon-ore"},
        {std::nullopt, "custom/ore", "custom/ore"},
        {std::string(""), "custom/ore", ""},  // a code override wins even when empty
        {std::string("gen/x"), "custom/ore", "gen/x"},
    };
    for (const auto& c : cases) {
        MaterialMaster m;
        m.key = "ore";
        m.overrideIconKey = c.code;
        m.overrideMasterIconKey = c.designer;
        EXPECT_EQ(m.iconKey(), c.expected);
    }
}

TEST(RewardBase, KeysPerKind) {
    CurrencyMaster currency;
    OtherRewardMaster other;
    PotionMaster potion;
    EquipMaster equip;
    ArtifactMaster artifact;
    ShopArtifactMaster shopArtifact;
    EventArtifactMaster eventArtifact;
    EventShopArtifactMaster eventShopArtifact;
    SeasonPassMaster pass;
    SeasonProgressMaster progress;
    RewardBase* rows[] = {&currency, &other,        &potion,        &equip,
                          &artifact, &shopArtifact, &eventArtifact, &eventShopArtifact,
                          &pass,     &progress};
    // All rows get the same key through the base pointer, so any difference in the results below
    // comes from the row's type.
    for (RewardBase* r : rows) r->key = "k";
    struct Case {
        const RewardBase* row;
        const char* icon;
        const char* name;
    };
    const Case cases[] = {
        {&currency, "items/currencies/icon-k", "r-name-k"},
        {&other, "items/others/icon-k", "r-name-k"},
        {&potion, "items/potions/k", "r-name-k"},
        {&equip, "items/equips/icon-k", "r-name-k"},
        {&artifact, "items/artifacts/icon-k", "r-name-k"},
        {&shopArtifact, "items/artifacts/icon-k", "r-name-k"},
        {&eventArtifact, "items/artifacts/icon-k", "r-name-k"},
        {&eventShopArtifact, "items/events/icon-k", "r-name-k"},
        {&pass, "items/others/icon-season_pass", "r-name-season_pass"},
        {&progress, "items/others/icon-season_progress", "r-name-season_progress"},
    };
    // Calls go through RewardBase, so the derived type has to supply its own folder and prefix.
    // The two season rows ignore the key k and use fixed names, and potions have no icon- prefix.
    for (const auto& c : cases) {
        EXPECT_EQ(c.row->iconKey(), c.icon);
        EXPECT_EQ(c.row->nameKey(), c.name);
    }
    EXPECT_EQ(pass.descKey(), "r-desc-season_pass");
    EXPECT_EQ(currency.descKey(), "r-desc-k");
    EXPECT_EQ(currency.shopIconKey(), "shop/icon-k");
    EXPECT_EQ(currency.shopNameKey(), "shop-name-k");
    EXPECT_EQ(currency.shopDescKey(), "shop-desc-k");

    eventShopArtifact.eventId = 4;
    eventArtifact.eventId = 3;
    EXPECT_EQ(eventShopArtifact.EventId(), 4);
    EXPECT_EQ(eventArtifact.EventId(), -1) << "an event artifact does not name its event";
    // The default of -1 means that no second target is set. With a default of 0, a plain row could
    // be read as naming entry 0.
    EXPECT_EQ(equip.oppositeIndex, -1);

    currency.rewardType = RewardType::Diamond;
    EXPECT_EQ(currency.ToCurrencyType(), CurrencyType::Dia);
    currency.rewardId = 301100005;
    // The index is the remainder of the reward id and does not depend on the reward type set
    // above: 301100005 leaves 100005.
    EXPECT_EQ(currency.Index(), 100005);
}

TEST(RewardBase, NameAndDescPreferOverrides) {
    testing::FakeText text;
    text.texts = {{"r-name-ore", "Ore"}, {"r-desc-ore", "A lump"}};
    MaterialMaster m;
    m.key = "ore";
    EXPECT_EQ(m.name(), "Ore");
    EXPECT_EQ(m.desc(), "A lump");
    m.overrideName = "";
    m.overrideDesc = "Generated";
    // An override that is set but empty still wins, so the name is blank and does not fall back to
    // the text of the key.
    EXPECT_EQ(m.name(), "");
    EXPECT_EQ(m.desc(), "Generated");
    EXPECT_EQ(m.GetDesc(5), "A lump") << "GetDesc ignores the description override";
}

TEST(Artifact, IdRanges) {
    struct Case {
        int32_t rewardId;
        bool chest, shop;
    };
    // Chest artifacts lie in two ranges, with the shop range between them: 301099999 is still
    // chest and 301399999 is still shop. From 301400000 there is a gap that belongs to neither,
    // and 301550000 is chest again. The id for no reward, -1, also counts as chest.
    const Case cases[] = {
        {301100005, false, true},  {301000000, true, false},  {301099999, true, false},
        {301550000, true, false},  {301450000, false, false}, {301399999, false, true},
        {301400000, false, false}, {301700000, false, false}, {-1, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArtifactMaster::IsChestArtifact(c.rewardId), c.chest) << c.rewardId;
        EXPECT_EQ(ArtifactMaster::IsShopArtifact(c.rewardId), c.shop) << c.rewardId;
    }
    EXPECT_EQ(ShopArtifactMaster::ToRewardId(5), 301100005);
    // The first argument is the index and the second the event: 301200000 + 3 * 1000 + 7. Swapping
    // them would give a different valid-looking id.
    EXPECT_EQ(EventShopArtifactMaster::ToRewardId(7, 3), 301203007);
}

// Holds one equipment row with a simple ability and no target, together with the fakes its
// description reads. Tests change single fields and ask for the text again.
class EquipDesc : public ::testing::Test {
protected:
    // Where no text is registered, an expected result shows the key followed by the arguments in
    // parentheses, separated by bars. This lets the tests see which arguments were passed and in
    // what order.
    testing::FakeText text_;
    testing::FakeLookup lookup_;
    EquipMaster equip_;
    void SetUp() override {
        equip_.key = "sword";
        equip_.abilityType = AbilityType::AtkUp;
        // An index of -1 leaves the target out, so the value is the one argument in the
        // description.
        equip_.targetIndex = -1;
        equip_.initialValue = 20;
        equip_.diffValue = 5;
        text_.texts["r-desc-sword"] = "plain";
    }
};

TEST_F(EquipDesc, ValueAtLevelAndDisplay) {
    struct Case {
        bool mult, perMille;
        int32_t initial, diff, level;
        const char* expected;
    };
    // The raw value is initial + (level - 1) * diff, so level 4 gives 20 + 3 * 5 = 35. A
    // multiplier display then turns v into (v + 100) / 100, and per mille divides by 10. With both
    // set, the multiplier step comes first.
    const Case cases[] = {
        {true, false, 20, 5, 0,
         "ability-desc-AtkUp(1.2)"},  // level 0 shows level 1: (20 + 100) / 100
        {false, true, 10, 5, 3, "ability-desc-AtkUp(2)"},  // (10 + 2 * 5) / 10
        {false, false, 20, 5, 1, "ability-desc-AtkUp(20)"},
        {false, false, 20, 5, 4, "ability-desc-AtkUp(35)"},
        {true, true, 50, 0, 2, "ability-desc-AtkUp(0.15)"},  // both: (50 + 100) / 100 / 10
    };
    for (const auto& c : cases) {
        equip_.isMultDisplay = c.mult;
        equip_.isPerMille = c.perMille;
        equip_.initialValue = c.initial;
        equip_.diffValue = c.diff;
        EXPECT_EQ(equip_.GetDesc(c.level), c.expected) << c.level;
    }
    // ValueAt gives 0 for level 0 and below, while GetDesc shows level 1 in that case. It also
    // returns the raw number: the multiplier flag is still set from the last case and would
    // otherwise turn 0 into 1.
    EXPECT_EQ(equip_.ValueAt(0), 0);
    EXPECT_EQ(equip_.ValueAt(-3), 0);
    equip_.abilityType = AbilityType::None;
    // Without an ability there is no value to show, so both descriptions fall back to the row's
    // own text.
    EXPECT_EQ(equip_.GetDesc(3), "plain");
    EXPECT_EQ(equip_.GetLevelUpDesc(1, 2), "plain");
}

TEST_F(EquipDesc, LevelUpShowsOldAndNewValues) {
    // The closing color tag in here matches the one opened before the old value, so the old value
    // is white and the new one takes the surrounding color.
    const std::string arrow = " <size=0.8em>➡</size></color> ";
    // Level 0 counts as value 0 here, not as level 1, so the first level reads as a step from 0 to
    // 20.
    EXPECT_EQ(equip_.GetLevelUpDesc(0, 1), "ability-desc-AtkUp(<color=white>0" + arrow + "20)");
    EXPECT_EQ(equip_.GetLevelUpDesc(2, 0), "ability-desc-AtkUp(<color=white>0" + arrow + "0)")
        << "a new level 0 takes 0 as the old value and the value at level 0 as the new one";
    EXPECT_EQ(equip_.GetLevelUpDesc(2, 3), "ability-desc-AtkUp(<color=white>25" + arrow + "30)");
    equip_.isMultDisplay = true;
    // As a multiplier, level 0 shows (0 + 100) / 100 = 1, the factor that changes nothing, and
    // level 1 shows (20 + 100) / 100 = 1.2.
    EXPECT_EQ(equip_.GetLevelUpDesc(0, 1), "ability-desc-AtkUp(<color=white>1" + arrow + "1.2)");
}

TEST_F(EquipDesc, DescriptionRules) {
    text_.texts["ability-desc-SetFlagOn-42"] = "flag text";
    text_.texts["fighter-type-archer"] = "Archers";
    text_.texts["rarity-legend"] = "Legend";
    text_.texts["quest-name-7"] = "Quest 7";
    text_.texts["hard_mode_conjunction"] = "Hard ";
    // Each attribute has a plain name and an attack name. Both are registered with different texts
    // so that the cases below can show which one an ability uses.
    text_.texts["attr-Fire"] = "Fire";
    text_.texts["attack-attr-Ice"] = "Ice attack";
    text_.texts["attack-attr-Fire"] = "Fire attack";
    text_.texts["attr-Ice"] = "Ice";
    // The category decides how targetIndex is read: as a rarity, quest, skill, stage, soldier
    // ability or hero.
    lookup_.SetCategory(1, AbilityCategoryType::Normal);
    lookup_.SetCategory(101, AbilityCategoryType::Rarity);
    lookup_.SetCategory(102, AbilityCategoryType::NewQuest);
    lookup_.SetCategory(103, AbilityCategoryType::SkillFxTime);
    lookup_.SetCategory(104, AbilityCategoryType::StageTarget);
    lookup_.SetCategory(105, AbilityCategoryType::SoldierAbility);
    lookup_.SetCategory(106, AbilityCategoryType::PlayerTarget);
    lookup_.skills[2] = "Meteor";
    // An entry for 9999 is registered on purpose. The expected text is Self, which shows that this
    // index is handled before the hero look-up and that the name here goes unused.
    lookup_.players = {{0, "Hero"}, {9999, "nobody"}};
    SoldierAbilityMaster fury;
    fury.baseKey = "fury";
    // The lookup stores the address of this local row, so the row has to live until the last
    // description that uses it.
    lookup_.generalAbilities[302000003] = &fury;
    text_.texts["r-name-fury"] = "Fury";

    struct Case {
        int ability;
        FighterType target;
        int32_t targetIndex, oppositeIndex;
        const char* expected;
    };
    // Arguments come as target, opposite target, value. A fighter type wins over targetIndex, and
    // a targetIndex of -1 also drops the opposite target. Stage targets show (n + 1) * 30, so 1
    // gives 60, and 2000003 gives 120 for n = 3 with the hard mode word in front. Abilities 35 and
    // 36 mirror each other in which side gets the attack name. An unmatched soldier ability shows
    // ---, and a Normal ability with both indexes set passes two empty texts.
    const Case cases[] = {
        {9000, FighterType::None, 42, -1, "flag text"},
        {1, FighterType::Archer, 5, 5, "ability-desc-AtkUp(Archers|20)"},
        {1, FighterType::None, -1, 3, "ability-desc-AtkUp(20)"},
        {101, FighterType::None, 3, -1, "ability-desc-101(Legend|20)"},
        {102, FighterType::None, 7, -1, "ability-desc-102(Quest 7|20)"},
        {103, FighterType::None, 2, -1, "ability-desc-103(Meteor|20)"},
        {104, FighterType::None, 2000003, -1, "ability-desc-104(Hard 120|20)"},
        {104, FighterType::None, 1, -1, "ability-desc-104(60|20)"},
        {105, FighterType::None, 302000003, -1, "ability-desc-105(Fury|20)"},
        {105, FighterType::None, 302000004, -1, "ability-desc-105(---|20)"},
        {106, FighterType::None, 0, -1, "ability-desc-106(Hero|20)"},
        {106, FighterType::None, 9999, -1, "ability-desc-106(Self|20)"},
        {1101, FighterType::None, 0, 21, "ability-desc-PlayerAttrDefUp(Hero|Ice attack|20)"},
        {36, FighterType::None, 20, 21, "ability-desc-AttrDefUp(Fire|Ice attack|20)"},
        {35, FighterType::None, 20, 21, "ability-desc-AttrAtkUp(Fire attack|Ice|20)"},
        {1, FighterType::None, 20, 21, "ability-desc-AtkUp(||20)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        equip_.abilityType = static_cast<AbilityType>(c.ability);
        equip_.target = c.target;
        equip_.targetIndex = c.targetIndex;
        equip_.oppositeIndex = c.oppositeIndex;
        EXPECT_EQ(equip_.GetDesc(1), c.expected);
    }

    engine::LogCapture log;
    equip_.abilityType = static_cast<AbilityType>(104);
    equip_.target = FighterType::None;
    equip_.targetIndex = 9000007;
    equip_.oppositeIndex = -1;
    // A stage target outside the known forms leaves its argument empty and logs an error, but the
    // description is still produced with the value.
    EXPECT_EQ(equip_.GetDesc(1), "ability-desc-104(|20)");
    EXPECT_TRUE(log.Contains("不正な targetIndex: 9000007"));
}

TEST_F(EquipDesc, EventShopArtifactNamesItsEvent) {
    text_.texts["event-name-3"] = "Harvest";
    GameEventMaster event;
    event.eventId = 3;
    lookup_.eventsById[3] = &event;
    EventShopArtifactMaster item;
    item.abilityType = AbilityType::AtkUp;
    item.targetIndex = -1;
    item.initialValue = 20;
    item.eventId = 3;
    EXPECT_EQ(item.GetDesc(1), "ability-desc-AtkUp(Harvest|20)");
    // No event with id 8 is registered, so the placeholder Unknown stands in for the name and the
    // argument stays in its position.
    item.eventId = 8;
    EXPECT_EQ(item.GetDesc(1), "ability-desc-AtkUp(Unknown|20)");

    EventArtifactMaster artifact;
    artifact.abilityType = AbilityType::AtkUp;
    artifact.targetIndex = -1;
    artifact.initialValue = 20;
    artifact.eventId = 3;
    // The event id is set here too, but EventId() reports -1 for this type, so no event name is
    // added to the arguments.
    EXPECT_EQ(artifact.GetDesc(1), "ability-desc-AtkUp(20)");
}

// Works on the shipped data, so it checks relations that must hold for any content and not
// particular rows or values.
TEST(RewardTables, ShippedTablesLoadAndFind) {
    const auto materials = LoadTable<MaterialTable>();
    ASSERT_GT(materials.Count(), 0);
    const auto& first = materials[0];
    // Comparing addresses shows that both searches return the row inside the table and not an
    // equal copy.
    EXPECT_EQ(materials.Find(first.key), &first);
    EXPECT_EQ(materials.Find(first.rewardId), &first);
    EXPECT_EQ(materials.Find("no-such-key"), nullptr);
    EXPECT_EQ(materials.Find(-5), nullptr);

    const auto currencies = LoadTable<CurrencyTable>();
    for (const auto& c : currencies) {
        // The kind is stored twice, in the reward id and in its own field, and the two must agree.
        EXPECT_EQ(RewardTypeExtensions::ToRewardTypeInt(c.rewardId), ToInt(c.rewardType)) << c.key;
        EXPECT_EQ(currencies.Find(c.rewardId), &c);
    }
    const auto shop = LoadTable<ShopArtifactTable>();
    for (const auto& a : shop) {
        EXPECT_TRUE(ArtifactMaster::IsShopArtifact(a.rewardId)) << a.key;
        // Each row must be found under its own id. Two rows sharing an id could not both pass, so
        // this also rules out duplicates.
        EXPECT_EQ(shop.FindByRewardId(a.rewardId), &a);
    }
    const auto artifacts = LoadTable<ArtifactTable>();
    for (const auto& a : artifacts)
        EXPECT_TRUE(ArtifactMaster::IsChestArtifact(a.rewardId)) << a.key;
    EXPECT_GT(LoadTable<OtherRewardTable>().Count(), 0);
    EXPECT_GT(LoadTable<PotionTable>().Count(), 0);
    EXPECT_GT(LoadTable<EquipTable>().Count(), 0);
    // The event tables may be empty, so here it is enough that they load.
    EXPECT_GE(LoadTable<EventArtifactTable>().Count(), 0);
    EXPECT_GE(LoadTable<EventShopArtifactTable>().Count(), 0);
}

TEST(RewardTables, DerivedRowsReadTheirBaseFields) {
    // The row sets fields from different levels of the class hierarchy in one flat object, so a
    // level whose fields are not read would leave defaults behind and fail below.
    engine::Assets::Put("master/TestShopArtifacts", engine::Json::parse(R"({"rows": [
        {"key": "lamp", "rewardId": 301100002, "rarityType": 3, "rewardType": 301, "abilityType": 35,
         "target": 0, "targetIndex": 20, "oppositeIndex": 21, "initialValue": 4, "diffValue": 2,
         "isPerMille": true, "maxLevel": 10, "routeType": 3, "filterRouteType": 1, "weight": 1.5,
         "viewType": 2, "visibleType": 1, "costBase": 100, "costCoefficient": 20, "unlockFlag": 211,
         "unlockType": 1, "unlockValue": 1}
    ]})"));
    const auto t = LoadTable<ShopArtifactTable>("master/TestShopArtifacts");
    const auto& a = t[0];
    EXPECT_EQ(a.rarityType, RarityType::Legend);
    EXPECT_EQ(a.abilityType, AbilityType::AttrAtkUp);
    EXPECT_EQ(a.oppositeIndex, 21);
    EXPECT_TRUE(a.isPerMille);
    EXPECT_EQ(a.MaxLevel(), 10);
    EXPECT_EQ(a.routeType, AcquisitionRouteType::NormalOrHard);
    EXPECT_FLOAT_EQ(a.weight, 1.5f);
    EXPECT_EQ(a.visibleType, ItemVisibleType::HiddenIfNotOwned);
    // The flag is compared by number, so this does not rely on 211 having a name in the enum.
    EXPECT_EQ(ToInt(a.unlockFlag), 211);
    EXPECT_EQ(a.unlockType, ShopUnlockType::ShopArtifactLevelMax);
    EXPECT_EQ(a.costCoefficient, 20);
    // The asset store is shared between tests, so the entry is taken out once it has been read.
    engine::Assets::Remove("master/TestShopArtifacts");

    engine::Assets::Put("master/TestBad",
                        engine::Json::parse(R"({"rows": [{"key": "x", "filterRouteType": 9}]})"));
    // The number 9 is refused for filterRouteType, so a bad route stops the whole table from
    // loading. The cast to void discards the result, since the exception is what counts.
    EXPECT_THROW((void)LoadTable<ArtifactTable>("master/TestBad"), MasterDataError);
    engine::Assets::Remove("master/TestBad");
}

}  // namespace
}  // namespace solvane
