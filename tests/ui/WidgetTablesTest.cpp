// Layout rows, auto-sized texts, gauges, countdown labels, the count picker and rarity stars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/DefineManager.h"
#include "app/screens/Audio.h"
#include "battle/Params.h"
#include "common/game/RecordingAudio.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "presentation/CharacterViewUI.h"
#include "ui/FillBars.h"
#include "ui/InputWidgets.h"
#include "ui/LayoutHelpers.h"
#include "ui/ResultRows.h"

namespace {

using namespace solvane;

using RecordingAudio = fakes::RecordingAudio;

// Checks small widgets by giving them values and reading back positions, texts, fill amounts and
// sounds. The base fixture supplies a canvas and puts a recording audio into Mgr, so a test can
// count the sounds a widget asked for. The fixtures derived from it add one widget each and call
// the base SetUp first, because they build on its canvas. Animated widgets return a task or a
// sequence, which the tests step by frames, cut short or complete at once before they compare the
// final state.
class WidgetTablesTest : public uitest::UiTest {
protected:
    RecordingAudio audio_;
    engine::Canvas* canvas_ = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        Mgr::SetAudio(&audio_);
        canvas_ = MakeCanvas("root");
    }
    void TearDown() override {
        // Mgr was given the address of a fixture member, so it is cleared before the fixture goes.
        Mgr::SetAudio(nullptr);
        UiTest::TearDown();
    }
    engine::Text* MakeText(const std::string& name, engine::Vector2 size = {200, 30}) {
        return MakeRect(name, canvas_, size)->gameObject()->AddComponent<engine::Text>();
    }
};

TEST_F(WidgetTablesTest, CentreLayoutPlacesOnlyActiveChildren) {
    auto* layout = canvas_->gameObject()->AddComponent<SimpleCenterLayout>();
    layout->interval = 100;
    std::vector<engine::RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(MakeRect("c" + std::to_string(i), canvas_, {10, 10}, {0.5f, 0.5f}, {0, 7}));
    // Positions are centred on 0 with 100 between neighbours: three rows give -100, 0 and 100, two
    // give -50 and 50.
    layout->UpdateLayout(rows);
    EXPECT_EQ(layout->GetCurrentActiveCount(), 3);
    EXPECT_FLOAT_EQ(rows[0]->anchoredPosition().x, -100);
    EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().x, 100);
    // Hiding the middle row closes the gap: the outer two move in to half an interval each side.
    rows[1]->gameObject()->SetActive(false);
    layout->UpdateLayout();
    EXPECT_FLOAT_EQ(rows[0]->anchoredPosition().x, -50);
    EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().x, 50);
    EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().x, 0);  // an inactive child is not moved
    EXPECT_FLOAT_EQ(rows[0]->anchoredPosition().y, 7);  // y is the child's own
}

TEST_F(WidgetTablesTest, GridCentresAWholeGridAndStartsAShortRowAtTheLeft) {
    auto* grid = canvas_->gameObject()->AddComponent<SimpleGridLayout>();
    for (int i = 0; i < 5; ++i)
        grid->children.push_back(MakeRect("g" + std::to_string(i), canvas_, {10, 10}));
    grid->UpdateLayout();
    // Two columns one unit apart and three rows going down. The fifth child is alone in its row
    // and takes the left column, x -0.5, rather than the centre.
    const engine::Vector2 expected[] = {{-0.5f, 1}, {0.5f, 1}, {-0.5f, 0}, {0.5f, 0}, {-0.5f, -1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(grid->children[i]->anchoredPosition().x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(grid->children[i]->anchoredPosition().y, expected[i].y) << i;
    }
    for (auto* child : grid->children) {
        // 9 is no position the grid would give, so a move would show.
        child->SetAnchoredPosition({9, 9});
        child->gameObject()->SetActive(false);
    }
    grid->UpdateLayout();
    EXPECT_FLOAT_EQ(grid->children[0]->anchoredPosition().x, 9);  // no active child: untouched
}

TEST_F(WidgetTablesTest, AutoSizeTextStepsDownByTheOverflowRatio) {
    AutoSizeAdjustedTextSettings settings;
    // Each entry pairs a ratio limit with a font size. An overflow of 1.2 is above 1.0 but within
    // 1.3 and takes 24; 2.0 is above the last limit and takes the last size, 18.
    settings.sizeType2settings = {{1.0f, 30}, {1.3f, 24}, {1.6f, 18}};
    // The ratio is set through the rectangle's height against the text's measured height at the
    // default size, so the case does not depend on the font's metrics.
    engine::Text* probe = MakeText("probe", {400, 1000});
    probe->SetFontSize(30);
    probe->SetText("Recruited");
    const float preferred = probe->preferredHeight();
    ASSERT_GT(preferred, 0);
    struct Case {
        float ratio;
        AutoTextSizeType type;
        float fontSize;
    };
    for (const Case& c :
         {Case{0.8f, AutoTextSizeType::Default, 30}, Case{1.2f, AutoTextSizeType::Small, 24},
          Case{2.0f, AutoTextSizeType::VerySmall, 18}}) {
        // Height is the measured height divided by the ratio: at 2.0 the rectangle is half as tall
        // as the text needs.
        engine::Text* text = MakeText("t", {400, preferred / c.ratio});
        auto* fit = text->gameObject()->AddComponent<AutoSizeAdjustedText>();
        fit->text = text;
        fit->settings = settings;
        fit->SetText("Recruited");
        EXPECT_EQ(fit->currentType(), c.type) << c.ratio;
        EXPECT_FLOAT_EQ(text->fontSize(), c.fontSize) << c.ratio;
        // 99 is in none of the settings, so it survives only if the second SetText returns without
        // fitting again.
        text->SetFontSize(99);
        fit->SetText("Recruited");  // an equal text changes nothing
        EXPECT_FLOAT_EQ(text->fontSize(), 99) << c.ratio;
    }
    // Without entries a fixed size of 22 is used; with entries, None takes the first one, 30.
    AutoSizeAdjustedTextSettings empty;
    for (auto type :
         {AutoTextSizeType::None, AutoTextSizeType::Default, AutoTextSizeType::VerySmall})
        EXPECT_FLOAT_EQ(empty.Get(type).fontSize, 22);
    EXPECT_FLOAT_EQ(settings.Get(AutoTextSizeType::None).fontSize, 30);
}

TEST_F(WidgetTablesTest, GaugesShowNoValueForAZeroTotalOrAnError) {
    auto* bar = canvas_->gameObject()->AddComponent<FillLevelBarUI>();
    bar->levelTextUI = MakeText("level");
    bar->progressTextUI = MakeText("progress");
    bar->fillImage = MakeImage("fill", canvas_, {10, 10});
    // A total of 0 cannot be divided by: the progress turns to dashes and the gauge is drawn full,
    // while the level is still written.
    bar->UpdateUI(3, 40, 0);
    EXPECT_EQ(bar->levelTextUI->text(), "3");
    EXPECT_EQ(bar->progressTextUI->text(), "---/---");
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 1);
    bar->UpdateUI(3, 40, 80);
    EXPECT_EQ(bar->progressTextUI->text(), "40/80");
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.5f);

    auto* fill = canvas_->gameObject()->AddComponent<FillBarUI>();
    fill->textUI = MakeText("fill-text");
    fill->fillImage = MakeImage("fill2", canvas_, {10, 10});
    // Setup gives the total and UpdateUI the current value, so 50 of 200 fills a quarter.
    fill->Setup(200);
    fill->UpdateUI(BigInteger(50));
    EXPECT_EQ(fill->textUI->text(), "50/200");
    EXPECT_FLOAT_EQ(fill->fillImage->fillAmount(), 0.25f);
    // An error looks the same as a zero total: dashes and a full gauge.
    fill->UpdateError();
    EXPECT_EQ(fill->textUI->text(), "---/---");
    EXPECT_FLOAT_EQ(fill->fillImage->fillAmount(), 1);
}

// Adds a level bar whose table holds running totals, not the cost of each level. A total of 450
// lies between 300 and 600, so it is level 3 with 150 of the 300 that level spans.
class LevelBarTest : public WidgetTablesTest {
protected:
    FillLevelBarUI* bar_ = nullptr;
    // Level 1 from 0, level 2 from 100, level 3 from 300, level 4 from 600.
    const std::vector<std::int32_t> required_{0, 100, 300, 600};

    void SetUp() override {
        WidgetTablesTest::SetUp();
        bar_ = canvas_->gameObject()->AddComponent<FillLevelBarUI>();
        bar_->levelTextUI = MakeText("level");
        bar_->progressTextUI = MakeText("progress");
        bar_->fillImage = MakeImage("fill", canvas_, {10, 10});
        bar_->sound = "se/levelup";
    }
    // Frames until the animation ends; -1 when it runs past `limit`.
    static int Run(engine::Task<>& task, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (task.IsCompleted()) return i;
            Frame();
        }
        return task.IsCompleted() ? limit : -1;
    }
    int LevelUps() const {
        int n = 0;
        // The comparison adds 1 for each entry that is the level-up sound, so other sounds do not
        // count.
        for (const auto& e : audio_.played) n += e == "se/levelup";
        return n;
    }
};

TEST_F(LevelBarTest, AGainEndsOnItsExactFinalValue) {
    struct Case {
        std::int32_t cur, add;
        const char* level;
        const char* progress;
        int levelUps;
    };
    // 110 + 50 is 160: level 2 starts at 100 and spans 200, hence 60/200. 50 + 400 is 450, which
    // passes 100 and 300 and so sounds twice.
    for (const Case& c : {Case{110, 50, "2", "60/200", 0},   // inside one level
                          Case{50, 400, "3", "150/300", 2},  // across two levels
                          Case{0, 1, "1", "1/100", 0}}) {
        // The recording outlives a case, so it is emptied to count this case's level-ups alone.
        audio_.played.clear();
        engine::Task<> task = bar_->PlayLevelUpAsync(c.cur, c.add, required_);
        const int frames = Run(task);
        ASSERT_GE(frames, 0) << c.cur << "+" << c.add;
        EXPECT_LE(frames, 80) << c.cur << "+" << c.add;  // about 1.2 s at 60 frames a second
        EXPECT_EQ(bar_->levelTextUI->text(), c.level) << c.cur << "+" << c.add;
        EXPECT_EQ(bar_->progressTextUI->text(), c.progress) << c.cur << "+" << c.add;
        EXPECT_EQ(LevelUps(), c.levelUps) << c.cur << "+" << c.add;
    }
}

TEST_F(LevelBarTest, ATapEndsTheAnimationOnTheFinalState) {
    engine::Task<> task = bar_->PlayLevelUpAsync(50, 400, required_);
    // Two frames in, the bar must still be on level 1, or the tap would have nothing left to cut
    // short.
    Frame();
    Frame();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(bar_->levelTextUI->text(), "1");
    // The press and the release get a frame each, and the task must be over after the second.
    engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Began);
    Frame();
    engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(bar_->levelTextUI->text(), "3");
    // Over level 3's own span, not the span of the level drawn when the tap came.
    EXPECT_EQ(bar_->progressTextUI->text(), "150/300");
}

TEST_F(LevelBarTest, ABarDestroyedMidAnimationEndsIt) {
    engine::Task<> task = bar_->PlayLevelUpAsync(50, 400, required_);
    Frame();
    // Whoever awaits the animation must not be left waiting for a bar that is gone. Two frames
    // leave time for the destroy to take effect and for the task to end.
    engine::Object::Destroy(bar_->gameObject());
    Frame();
    Frame();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(LevelBarTest, NoGainOrNoTableLeavesTheBar) {
    // Level 7 is not in the table, so it can only remain if the call below draws nothing. A total
    // of 120 would have been drawn as level 2.
    bar_->UpdateUI(7, 1, 2);
    engine::Task<> none = bar_->PlayLevelUpAsync(120, 0, required_);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(bar_->levelTextUI->text(), "7");
    // Without a table there is no level to work out: the task is over on return and the progress
    // reads as dashes.
    engine::Task<> empty = bar_->PlayLevelUpAsync(0, 50, std::vector<std::int32_t>{});
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_EQ(bar_->progressTextUI->text(), "---/---");
}

TEST_F(LevelBarTest, AGainThatRunsOutBelowTheNewLevelStillEndsOnTheFinalState) {
    // One big step at a long frame reaches level 2 and drops its excess, so the gain runs out
    // while the gauge is still a level short.
    engine::Task<> task = bar_->PlayLevelUpAsync(0, 700, required_);
    // One frame of a full second, where the other cases use short ones.
    Frame(1.0f);
    ASSERT_GE(Run(task), 0);
    EXPECT_EQ(bar_->levelTextUI->text(), "4");
    EXPECT_EQ(bar_->progressTextUI->text(), "100/600");
}

TEST_F(WidgetTablesTest, LeftTimeLabelRewritesOnlyWhenItsNumberChanges) {
    auto texts = std::make_shared<LocalizationTable>();
    for (auto [key, en] :
         {std::pair{"time-left-day", "{0}d"}, std::pair{"time-left-hour", "{0}h"},
          std::pair{"time-left-min", "{0}m"}, std::pair{"time-left-sec", "{0}s"}}) {
        LocalizationData row;
        row.key = key;
        row.en = en;
        texts->rows.push_back(row);
    }
    // The scene load that makes the localization clears the scene: the canvas is made after it.
    LocalizationManager* local = nullptr;
    // The callback captures locals by reference, so the load and the frame that runs it have to
    // happen inside this test.
    engine::SceneManager::RegisterScene("Boot", [&] {
        local = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
        local->tables = {texts};
    });
    engine::SceneManager::LoadScene("Boot");
    Frame();
    local->SetLanguage("en");
    Mgr::SetLocal(local);
    // Replaces the canvas from SetUp, and MakeText below builds on the new one.
    canvas_ = MakeCanvas("root");
    auto* label = canvas_->gameObject()->AddComponent<EachItemLeftTimeUI>();
    label->textUI = MakeText("left");
    label->textUI->SetText("start");
    label->UpdateUI(TimeSpan::FromMilliseconds(400));
    EXPECT_EQ(label->textUI->text(), "start");  // 0 equals the fresh cache
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The largest unit that fits is used and rounded down: 53 h is 2 days and 5 h, shown as 2d,
    // and 47 h is still 1d. A negative span shows as 0s.
    for (const Case& c : {Case{TimeSpan::FromHours(53), "2d"}, Case{TimeSpan::FromHours(47), "1d"},
                          Case{TimeSpan::FromMinutes(23 * 60 + 59), "23h"},
                          Case{TimeSpan::FromSeconds(-5), "0s"}}) {
        label->UpdateUI(c.span);
        EXPECT_EQ(label->textUI->text(), c.text);
    }
    // A text the label would not write itself, so a rewrite would show.
    label->textUI->SetText("kept");
    label->UpdateUI(TimeSpan::FromMilliseconds(10));  // still 0: not rewritten
    EXPECT_EQ(label->textUI->text(), "kept");
    // The manager belongs to the loaded scene, so Mgr must not keep it after the test.
    Mgr::SetLocal(nullptr);
}

// Adds a count picker with a text field and a whole-number slider, and collects in changes_ the
// values it reports. Both widgets are in place before BindEvents connects them.
class NumberInputTest : public WidgetTablesTest {
protected:
    NumberInputUI* input_ = nullptr;
    std::vector<int> changes_;
    void SetUp() override {
        WidgetTablesTest::SetUp();
        input_ = canvas_->gameObject()->AddComponent<NumberInputUI>();
        input_->inpNumField =
            MakeRect("field", canvas_, {100, 30})->gameObject()->AddComponent<engine::InputField>();
        input_->slider =
            MakeRect("slider", canvas_, {100, 30})->gameObject()->AddComponent<engine::Slider>();
        input_->slider->SetWholeNumbers(true);
        input_->BindEvents();
        input_->SetAction([this](int v) { changes_.push_back(v); });
    }
};

TEST_F(NumberInputTest, SetupClampsTheStartIntoTheRange) {
    struct Case {
        int initial, items, max, shown;
    };
    // The upper end is the smaller of the items held and the allowed maximum. With 3 items and a
    // maximum of 10, a start of 5 becomes 3; a maximum of 0 leaves only 0, and -4 is raised to 0.
    for (const Case& c : {Case{5, 3, 10, 3}, Case{1, 7, 0, 0}, Case{-4, 9, 9, 0}}) {
        input_->Setup(c.initial, c.items, c.max);
        EXPECT_EQ(input_->MinValue(), 0);
        EXPECT_EQ(input_->MaxValue(), std::min(c.items, c.max));
        EXPECT_FLOAT_EQ(input_->slider->maxValue(), static_cast<float>(input_->MaxValue()));
        EXPECT_EQ(input_->inpNumField->text(), std::to_string(c.shown)) << c.initial;
        EXPECT_FLOAT_EQ(input_->slider->value(), static_cast<float>(c.shown)) << c.initial;
    }
}

TEST_F(NumberInputTest, FieldSliderAndButtonsStayInStep) {
    input_->Setup(2, 8, 8);
    // 12 is above the maximum of 8, so the field is rewritten and the slider follows.
    input_->inpNumField->SetText("12");
    EXPECT_EQ(input_->inpNumField->text(), "8");
    EXPECT_FLOAT_EQ(input_->slider->value(), 8);
    input_->OnClickPlusBtn();  // at the maximum it stays there
    EXPECT_EQ(input_->GetValue(), 8);
    input_->OnClickMinusBtn();
    EXPECT_EQ(input_->GetValue(), 7);
    EXPECT_FLOAT_EQ(input_->slider->value(), 7);
    // The other direction: moving the slider rewrites the field.
    input_->slider->SetValue(4);
    EXPECT_EQ(input_->inpNumField->text(), "4");
    input_->inpNumField->SetText("abc");  // not a number: left alone
    EXPECT_EQ(input_->inpNumField->text(), "abc");
    EXPECT_FLOAT_EQ(input_->slider->value(), 4);
    // The value is read from the field, so text that is no number counts as 0 even though the
    // slider still stands at 4.
    EXPECT_EQ(input_->GetValue(), 0);
    // The button neither replaces the unreadable text nor reports a value: the last one reported
    // is still the slider's 4.
    input_->OnClickPlusBtn();
    EXPECT_EQ(input_->inpNumField->text(), "abc");
    EXPECT_EQ(changes_.back(), 4);
}

// Adds six star images and six sprites of each kind. Every sprite is an object of its own, so
// comparing pointers tells which one a star was given.
class RarityStarTest : public WidgetTablesTest {
protected:
    DefineManager define_;
    RarityStarUI* stars_ = nullptr;
    void SetUp() override {
        WidgetTablesTest::SetUp();
        for (int i = 0; i < 6; ++i) {
            define_.starSprites.push_back(std::make_shared<engine::Sprite>());
            define_.starRefineSprites.push_back(std::make_shared<engine::Sprite>());
        }
        Mgr::SetDefine(&define_);
        stars_ = canvas_->gameObject()->AddComponent<RarityStarUI>();
        for (int i = 0; i < 6; ++i)
            stars_->starImages.push_back(MakeImage("s" + std::to_string(i), canvas_, {20, 20}));
    }
    void TearDown() override {
        // define_ is a fixture member, so Mgr lets go of it before it is destroyed.
        Mgr::SetDefine(nullptr);
        WidgetTablesTest::TearDown();
    }
};

TEST_F(RarityStarTest, SetupShowsOneStarPerRarityStep) {
    stars_->Setup(RarityType::Rare);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stars_->starImages[i]->gameObject()->activeSelf(), i < 3) << i;
    // Rare shows three stars, and its sprite is at index 2, one less than the count.
    EXPECT_EQ(stars_->starImages[0]->sprite(), define_.starSprites[2]);
}

TEST_F(RarityStarTest, RefinedStarsPopInOnAnArc) {
    struct Case {
        RarityType type;
        std::vector<float> ys;
        int sounds;
        const char* sound;
    };
    // Heights rise from the middle outwards: 0 for the inner pair, 10 for the next and 30 for the
    // outermost. Useful shows two stars and makes no sound.
    for (const Case& c : {Case{RarityType::God, {30, 10, 0, 0, 10, 30}, 6, "se/bar/kirari2"},
                          Case{RarityType::Legend, {10, 0, 0, 10}, 4, "se/bar/kirari"},
                          Case{RarityType::Useful, {0, 0}, 0, ""}}) {
        audio_.played.clear();
        auto [duration, sequence] = stars_->UpdateRefineStar(c.type, 0, 10);
        const int shown = static_cast<int>(c.ys.size());
        // Each shown star adds 0.4 s, so six take 2.4 s and two take 0.8 s.
        EXPECT_NEAR(duration, 0.4f * static_cast<float>(shown), 1e-4) << static_cast<int>(c.type);
        for (int i = 0; i < 6; ++i) {
            engine::Image* star = stars_->starImages[i];
            ASSERT_EQ(star->gameObject()->activeSelf(), i < shown) << i;
            if (i >= shown) continue;
            EXPECT_FLOAT_EQ(star->transform()->localPosition().y, c.ys[i]) << i;
            // Centred over the six slots: the group's shift is half a star per hidden slot.
            EXPECT_FLOAT_EQ(star->transform()->localPosition().x,
                            10.0f * static_cast<float>(6 - shown) + 20.0f * static_cast<float>(i));
            // The stars are placed at once but stay transparent until the sequence plays.
            EXPECT_FLOAT_EQ(star->color().a, 0);
        }
        // Completing the sequence runs it to its end without frames, so the sounds can be counted
        // straight away.
        sequence.Complete();
        EXPECT_EQ(static_cast<int>(audio_.played.size()), c.sounds);
        for (const auto& e : audio_.played) EXPECT_EQ(e, c.sound);
        EXPECT_FLOAT_EQ(stars_->starImages[0]->color().a, 1);
        EXPECT_FLOAT_EQ(stars_->starImages[0]->transform()->localPosition().y, c.ys[0]);
    }
}

class ResultRowTest : public WidgetTablesTest {
protected:
    ResultRowBase* row_ = nullptr;
    void SetUp() override {
        WidgetTablesTest::SetUp();
        row_ = MakeRect("row", canvas_, {300, 40})->gameObject()->AddComponent<ResultRowBase>();
        row_->title = MakeText("title");
        row_->value = MakeText("value");
    }
    // Counts the ticks alone, since the row also plays a sound when it appears.
    int Ticks() const {
        int n = 0;
        for (const auto& e : audio_.played) n += e == "se/countup";
        return n;
    }
};

TEST_F(ResultRowTest, CountsUpToItsValueOrEndsOnASkip) {
    struct Case {
        ResultCountUptype type;
        double num;
        const char* end;
        bool skip;
    };
    // Time values are in milliseconds: 61,500 is 61.5 s and shows rounded up as 1 min 2 s. The
    // same value is run with and without a skip and must end on the same text.
    for (const Case& c : {Case{ResultCountUptype::Time, 61'500, "00:01:02", false},
                          Case{ResultCountUptype::Time, 61'500, "00:01:02", true},
                          Case{ResultCountUptype::Default, 999, "999", true}}) {
        row_->countUpType = c.type;
        engine::Task<> task = row_->UpdateUIAsync("result-depth", c.num, "depth-unit");
        EXPECT_FALSE(row_->isEnd());
        Frame();
        Frame();
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_NE(row_->value->text(), c.end);
        if (c.skip) {
            // The skip writes the final text at once, within the call; the task may take further
            // frames to complete.
            row_->Skip();
            EXPECT_EQ(row_->value->text(), c.end);
            EXPECT_TRUE(row_->isEnd());
        }
        // 90 frames, 1.5 s, bound the wait; the check after the loop fails if the count-up is
        // still running.
        for (int i = 0; i < 90 && !task.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_TRUE(row_->isEnd());
        EXPECT_EQ(row_->value->text(), c.end);
    }
    EXPECT_GT(Ticks(), 0);
}

TEST_F(ResultRowTest, ZeroTicksNeverAndARestartCountsFromZero) {
    engine::Task<> zero = row_->UpdateUIAsync("result-kill", 0, "kill-unit");
    for (int i = 0; i < 90 && !zero.IsCompleted(); ++i) Frame();
    EXPECT_TRUE(zero.IsCompleted());
    EXPECT_EQ(Ticks(), 0);
    EXPECT_EQ(audio_.played.front(), "se/show_result_row");

    engine::Task<> first = row_->UpdateUIAsync("result-kill", 900, "kill-unit");
    // Half a second in, the first count is well under way when the second starts on the same row.
    for (int i = 0; i < 30; ++i) Frame();
    engine::Task<> second = row_->UpdateUIAsync("result-kill", 900, "kill-unit");
    Frame();
    EXPECT_LT(std::stod(row_->value->text()), 100);  // counting again from zero
    for (int i = 0; i < 90 && !second.IsCompleted(); ++i) Frame();
    // The loop waits for the second task only, yet the first must be over too: a restart may not
    // leave the earlier caller waiting.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(row_->value->text(), "900");
}

// A flip-book player that records what it is asked to play and completes one-shots on demand.
class RecordingFlip : public ICharaViewAnimation {
public:
    std::vector<CharaAnimType> played;
    // The callback of the last one-shot, kept until the test calls it. This stands in for the
    // animation reaching its end.
    std::function<void()> pending;
    CharaAnimType prev = CharaAnimType::None, current = CharaAnimType::None;
    CharaAnimType prevAnimType() const override { return prev; }
    CharaAnimType currentAnimType() const override { return current; }
    void OnSetup(const IVisualParams&) override {}
    void OnStart() override {}
    void OnReturn() override {}
    void LoadResources(const IVisualParams&) override {}
    void PlayFadeOut() override {}
    bool IsSameAnimationPlaying(CharaAnimType type) const override { return type == current; }
    void Play(CharaAnimType type, float) override { Begin(type); }
    void PlayOnce(CharaAnimType type, float, std::function<void()> onComplete) override {
        Begin(type);
        // An empty callback replaces the old one as well, so pending always belongs to the latest
        // one-shot.
        pending = std::move(onComplete);
    }
    void SetLastFrame(CharaAnimType) override {}
    void SetAnimSpeed(float) override {}

private:
    void Begin(CharaAnimType type) {
        // The old type has to be saved before current is overwritten.
        prev = current;
        current = type;
        played.push_back(type);
    }
};

// Has parameters for index 1 and null for any other, so one view can test both a known and an
// unknown character.
class FixedView : public CharacterViewUI {
public:
    Params params;
    const IVisualParams* GetParam(int index, FighterVariationType) override {
        return index == 1 ? &params : nullptr;
    }
};

TEST_F(WidgetTablesTest, CharacterViewScalesByItsVisualParamsAndResumesAfterAPose) {
    RecordingFlip flip;
    auto* go = engine::GameObject::Create("view", canvas_->transform());
    auto* view = go->AddComponent<FixedView>();
    view->flipAnimation = &flip;
    view->root = engine::GameObject::Create("root", go->transform())->transform();
    view->params.SetUiScalePercent(150);
    view->params.SetUiOffsetX(12);
    view->params.SetUiOffsetY(-4);
    // 150 percent becomes a scale of 1.5 on the root, and the offsets 12 and -4 become its
    // position.
    view->UpdateUI(1);
    EXPECT_FLOAT_EQ(view->root->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(view->root->localScale().z, 1.5f);
    EXPECT_FLOAT_EQ(view->root->localPosition().x, 12);
    EXPECT_FLOAT_EQ(view->root->localPosition().y, -4);
    view->UpdateUI(7);  // no parameters: unchanged
    EXPECT_FLOAT_EQ(view->root->localScale().x, 1.5f);
    // One entry after two updates: the call for the unknown index started no animation either.
    ASSERT_EQ(flip.played.size(), 1u);

    view->PlayOnce(CharaAnimType::Joy);
    ASSERT_TRUE(flip.pending);
    // Plays the part of the pose ending; the view's callback then has to start the idle loop.
    flip.pending();
    EXPECT_EQ(flip.current, CharaAnimType::Idle);  // back to the idle loop
    view->PlayOnce(CharaAnimType::Joy, 1.0f, false);
    // pending still held the callback run above, so it is empty here because this one-shot was
    // started without one. Nothing will bring the view back to idle, and it stays in the pose.
    EXPECT_FALSE(flip.pending);
    EXPECT_EQ(flip.current, CharaAnimType::Joy);
}

}  // namespace
