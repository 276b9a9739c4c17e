#pragma once
// The story and talk tables: story characters and their pictures, imported story script rows, the
// talk menus, the names of unique soldiers, the name-change stories and the greeting lines.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/LocalizedRow.h"
#include "masterdata/MasterTable.h"
#include "masterdata/StoryViews.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/SexType.h"

namespace solvane {

// clang-format off
#define SOLVANE_STORY_CHARA_TYPE(X) \
    X(Elie, 0) X(Devil, 1) X(Gatekeeper, 2) X(An, 3) X(Asmodeus, 4) X(Ranger, 5) X(UniqueSoldier, 6)   \
    X(Bartender, 7) X(Zovovo, 8) X(Sophie, 9)
// clang-format on
SOLVANE_ENUM(StoryCharaType, SOLVANE_STORY_CHARA_TYPE)

// Which view template a story character uses. Any number loads (an unknown one gives no view).
#define SOLVANE_STORY_CHARA_TEMPLATE_TYPE(X) X(General, 0) X(Simple, 1) X(Devil, 99)
SOLVANE_OPEN_ENUM(StoryCharaTemplateType, SOLVANE_STORY_CHARA_TEMPLATE_TYPE)

struct StoryCharaMaster {
    std::string key;
    StoryCharaType charaType = StoryCharaType::Elie;
    StoryCharaTemplateType templateType = StoryCharaTemplateType::General;
    // Picture keys of the illustrated and the pixel art style.
    std::string illustKey;
    std::string pixelKey;
    float scale = 0;

    void Read(FieldReader& r);

    // "Story/" + the pixel key for art style 1 (pixel), else "Story/" + the illustrated key.
    std::string GetResourcePath(int32_t artStyle) const;
    // The character's view from its template at GetResourcePath; none, without loading anything,
    // for a template type that has no view.
    IStoryCharaView* Load(int32_t artStyle) const;
};

// One row per character: the row at position n describes StoryCharaType n.
class StoryCharaTable : public MasterTable<StoryCharaMaster> {
public:
    static constexpr std::string_view AssetKey = "master/StoryCharaTable";
    // Rejects a row that is not at the position of its character type.
    void OnLoaded() override;
    const StoryCharaMaster* Get(StoryCharaType type) const { return At(ToInt(type)); }
    const StoryCharaMaster* Find(std::string_view key) const {
        return FirstWhere([&](const StoryCharaMaster& r) { return r.key == key; });
    }
};

// One command row of an imported story script; kept as data.
struct StoryEvent {
    std::string storyKey;
    std::string commandName;
    std::string ja;
    std::vector<std::string> paramKeys;
    // Parallel to paramKeys.
    std::vector<std::string> paramValues;
    std::string key;
    std::string en;

    void Read(FieldReader& r);
};

class StoryEventTable : public MasterTable<StoryEvent> {
public:
    static constexpr std::string_view AssetKey = "master/StoryEventTable";
};

// One entry of a talk menu.
class TalkChoiceMaster {
public:
// clang-format off
#define SOLVANE_TALK_CHOICE_TYPE(X) \
    X(Story, 0) X(JumpAnotherChoiceTable, 1) X(Chat, 3) X(DailyBonus, 5) X(ChangePlayerName, 7) X(Quit, 9) X(Present, 11)
    // clang-format on
    enum class Type : int32_t { SOLVANE_TALK_CHOICE_TYPE(SOLVANE_ENUM_VALUE_) };

    std::string nameKey;
    Type choiceType = Type::Story;
    // Asset key of the menu a JumpAnotherChoiceTable entry opens.
    std::string choiceTable;
    // Key of the story a Story entry plays.
    std::string story;
    // Story conditions that show the entry and mark it with a badge; set by the story subsystem
    // when it builds the menu (they are its own objects, not table fields).
    std::shared_ptr<const EvCond> condition;
    std::shared_ptr<const EvCond> badge;

    void Read(FieldReader& r);

    // The badge condition when it is set and holds; otherwise, for a DailyBonus entry, whether the
    // bonus can be received now; otherwise false.
    bool HasBadge(const ILoginBonusState& main, const EvEnvironment* env) const;
};

}  // namespace solvane

namespace solvane {
template <>
struct EnumInfo<TalkChoiceMaster::Type> {
    static constexpr bool known = true;
    static constexpr bool flags = false;
    static constexpr bool open = false;
    static constexpr EnumMember members[] = {SOLVANE_TALK_CHOICE_TYPE(SOLVANE_ENUM_MEMBER_)};
};
#undef SOLVANE_TALK_CHOICE_TYPE

// One talk menu.
class TalkChoiceTable : public MasterAsset {
public:
    bool hasVoice = true;
    std::string voiceKey;
    bool hasDialogue = true;
    // Localization key of the menu's opening line.
    std::string dialogueLocalKey;
    std::vector<TalkChoiceMaster> rows;

    void Read(FieldReader& doc) override;
};

// A name for unique soldiers, with its text in every language.
class UniqueNameMaster : public LocalizationData {
public:
    int32_t nameIndex = 0;
    SexType sexType = SexType::None;
    RarityType rarityType{};
    bool isSpecial = false;

    void Read(FieldReader& r);
    std::string GetText(std::string_view languageCode) const {
        return LocalizedTextOf(*this, languageCode);
    }
};

class UniqueNameTable : public MasterTable<UniqueNameMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniqueNameTable";
    // The first nameIndex of the general names (those open to random soldiers).
    int32_t GeneralNameStartIndex = 100;

    void Read(FieldReader& doc) override;
    const UniqueNameMaster* Find(int32_t nameIndex) const {
        return FirstWhere([&](const UniqueNameMaster& r) { return r.nameIndex == nameIndex; });
    }
};

// The stories of the name-change flow (story keys).
class ChangeNameTable : public MasterAsset {
public:
    std::string entryStory;
    std::string nameChangeSuccessStory;
    std::string nameUnchangedStory;
    // Played instead of entryStory while the next change is not yet allowed.
    std::string changeNotAllowedStory;

    void Read(FieldReader& doc) override;
};

// One line a character says.
struct GreetingInfo {
    std::string localKey;
    std::string voice;
    void Read(FieldReader& r) {
        r.Read("localKey", localKey);
        r.Read("voice", voice);
    }
};

class GreetingTable : public MasterAsset {
public:
    std::vector<GreetingInfo> rows;
    void Read(FieldReader& doc) override { doc.Read("rows", rows); }
};

// One conversation: its lines in order.
struct ConvInfo {
    std::vector<GreetingInfo> rows;
    void Read(FieldReader& r) { r.Read("rows", rows); }
};

class ConvTable : public MasterAsset {
public:
    std::vector<ConvInfo> rows;
    void Read(FieldReader& doc) override { doc.Read("rows", rows); }
};

}  // namespace solvane
