/*
 * Loads the rows of the story and talk tables by field name and turns a story character row into a
 * view. StoryCharaTable::OnLoaded checks the row order that lookup by character type depends on.
 * StoryCharaMaster::Load picks the view kind from the row's template type, then asks the loader
 * registered through StoryCharaViews, so SetLoader has to run before a view can come out.
 */
#include "masterdata/StoryTables.h"

#include "engine/Service.h"

namespace solvane {

// Looked up on every call instead of kept, so a loader set later is used from the next Load on.
IStoryCharaViewLoader* StoryCharaViews::Loader() {
    return engine::Service<IStoryCharaViewLoader>::Find();
}
void StoryCharaViews::SetLoader(IStoryCharaViewLoader* loader) {
    engine::Service<IStoryCharaViewLoader>::Set(loader);
}

void StoryCharaMaster::Read(FieldReader& r) {
    r.Read("key", key);
    r.Read("charaType", charaType);
    r.Read("templateType", templateType);
    r.Read("illustKey", illustKey);
    r.Read("pixelKey", pixelKey);
    r.Read("scale", scale);
}

std::string StoryCharaMaster::GetResourcePath(int32_t artStyle) const {
    return "Story/" + (artStyle == 1 ? pixelKey : illustKey);
}

IStoryCharaView* StoryCharaMaster::Load(int32_t artStyle) const {
    StoryCharaViewKind kind;
    switch (templateType) {
        case StoryCharaTemplateType::Devil:
            kind = StoryCharaViewKind::StoryCharaViewDevil;
            break;
        case StoryCharaTemplateType::Simple:
            kind = StoryCharaViewKind::StoryCharaViewBase;
            break;
        case StoryCharaTemplateType::General:
            kind = StoryCharaViewKind::StoryCharaView;
            break;
        // The enum is open, so a number such as 2 can arrive from the table; returning here also
        // keeps `kind` from being used unset.
        default:
            return nullptr;
    }
    IStoryCharaViewLoader* loader = StoryCharaViews::Loader();
    return loader ? loader->LoadView(GetResourcePath(artStyle), kind) : nullptr;
}

// Get(type) uses the type's number as the row position, so a misplaced row would answer for
// another character. Ranger (5) found at row 4 is reported as belonging at row 5. Only rows
// present are checked, so a table that ends early passes.
void StoryCharaTable::OnLoaded() {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (ToInt(rows[i].charaType) != static_cast<int32_t>(i))
            throw MasterDataError(
                std::string(AssetKey),
                "row " + std::to_string(i) + " (key \"" + rows[i].key + "\"), field \"charaType\"",
                "character type " + EnumName(rows[i].charaType) + " belongs at row " +
                    std::to_string(ToInt(rows[i].charaType)));
}

void StoryEvent::Read(FieldReader& r) {
    r.Read("storyKey", storyKey);
    r.Read("commandName", commandName);
    r.Read("ja", ja);
    r.Read("paramKeys", paramKeys);
    r.Read("paramValues", paramValues);
    r.Read("key", key);
    r.Read("en", en);
}

void TalkChoiceMaster::Read(FieldReader& r) {
    r.Read("nameKey", nameKey);
    r.Read("choiceType", choiceType);
    r.Read("choiceTable", choiceTable);
    r.Read("story", story);
}

bool TalkChoiceMaster::HasBadge(const ILoginBonusState& main, const EvEnvironment* env) const {
    // A badge condition that is set but fails does not end the check: a DailyBonus entry can still
    // get its badge from the login bonus.
    if (badge && badge->Check(env)) return true;
    if (choiceType == Type::DailyBonus) return main.CanReceiveLoginBonus();
    return false;
}

void TalkChoiceTable::Read(FieldReader& doc) {
    doc.Read("hasVoice", hasVoice);
    doc.Read("voiceKey", voiceKey);
    doc.Read("hasDialogue", hasDialogue);
    doc.Read("dialogueLocalKey", dialogueLocalKey);
    doc.Read("rows", rows);
}

void UniqueNameMaster::Read(FieldReader& r) {
    ReadLocalizationFields(r, *this);
    r.Read("nameIndex", nameIndex);
    r.Read("sexType", sexType);
    r.Read("rarityType", rarityType);
    r.Read("isSpecial", isSpecial);
}

void UniqueNameTable::Read(FieldReader& doc) {
    // This override replaces the base Read, so without this call the base part of the table would
    // stay unread.
    MasterTable::Read(doc);
    doc.Read("GeneralNameStartIndex", GeneralNameStartIndex);
}

void ChangeNameTable::Read(FieldReader& doc) {
    doc.Read("entryStory", entryStory);
    doc.Read("nameChangeSuccessStory", nameChangeSuccessStory);
    doc.Read("nameUnchangedStory", nameUnchangedStory);
    doc.Read("changeNotAllowedStory", changeNotAllowedStory);
}

}  // namespace solvane
