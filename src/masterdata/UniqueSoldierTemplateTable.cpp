/*
 * Reads three separate template lists from one document and finds a template by master index in
 * the first of them.
 */
#include "masterdata/UniqueSoldierTemplateTable.h"

namespace solvane {

void UniqueSoldierTemplate::Read(FieldReader& r) {
    r.Read("masterIndex", masterIndex);
    r.Read("nameIndex", nameIndex);
    r.Read("forceImmortal", forceImmortal);
    r.Read("humanType", humanType);
    r.Read("Age", Age);
    r.Read("LifeSpan", LifeSpan);
    r.Read("initialStatusLevels", initialStatusLevels);
    r.Read("abilityIds", abilityIds);
    r.Read("personality", personality);
}

void UniqueSoldierTemplateTable::Read(FieldReader& doc) {
    doc.Read("masterId2templates", masterId2templates);
    doc.Read("sophieTemplates", sophieTemplates);
    doc.Read("initialSoldiers", initialSoldiers);
}

// A linear search in which the first of several equal indexes wins. The pointer refers into the
// vector, so it is valid only while that list is unchanged.
const UniqueSoldierTemplate* UniqueSoldierTemplateTable::FindTemplate(int32_t masterId) const {
    for (const auto& t : masterId2templates)
        if (t.masterIndex == masterId) return &t;
    return nullptr;
}

bool UniqueSoldierTemplateTable::TryGetTemplate(int32_t masterId,
                                                UniqueSoldierTemplate& out) const {
    const UniqueSoldierTemplate* t = FindTemplate(masterId);
    if (!t) return false;
    // Copied on success only; after a false result, out still holds what the caller put there.
    out = *t;
    return true;
}

}  // namespace solvane
