/*
 * Derives a soldier's master row, sex and display name from the summary getters that subclasses
 * supply. Sex and Name both go through Master, which caches the row it finds, so a subclass that
 * changes its master index must also replace or clear cachedMaster_.
 */
#include "save/UniqueSoldierVisualData.h"

#include "engine/Utf8.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterManager.h"

namespace solvane {

const UniquePlayerParamMaster* UniqueSoldierVisualData::Master() const {
    if (cachedMaster_) return cachedMaster_;
    const auto& rows = MasterManager::Current().uniquePlayerTable.rows;
    const std::int32_t i = MasterIndex();
    // A damaged master index finds no row rather than reading outside the table.
    if (i < 0 || static_cast<std::size_t>(i) >= rows.size()) return nullptr;
    cachedMaster_ = &rows[static_cast<std::size_t>(i)];
    return cachedMaster_;
}

SexType UniqueSoldierVisualData::Sex() const {
    const UniquePlayerParamMaster* master = Master();
    return master ? master->sexType : SexType::None;
}

std::string UniqueSoldierVisualData::Name() const {
    const std::string nickname = Nickname();
    if (!engine::IsBlank(nickname)) return nickname;

    // A missing row counts as Trash, so a genius without a row still gets ☆. Illusion alone gives
    // ☆, Illusion with genius ★, and God ★ either way.
    const UniquePlayerParamMaster* master = Master();
    const RarityType rarity = master ? master->rarity : RarityType::Trash;
    const bool genius = HumanType() == RecruitHumanType::Genius;
    std::string mark;
    if (rarity == RarityType::God || (rarity == RarityType::Illusion && genius))
        mark = "★";
    else if (genius || rarity == RarityType::Illusion)
        mark = "☆";
    std::string language;
    if (const auto* local = Mgr::LocalOrNull()) language = local->usingLangCode();
    const UniqueNameMaster* row = MasterManager::Current().uniqueNameTable.Find(NameIndex());
    // Without a name row, the mark stands alone.
    return mark + (row ? row->GetText(language) : std::string());
}

}  // namespace solvane
