/*
 * Fills a skill row from its master data and derives its text keys from the index, so skill 2
 * looks up skill-name-2 and skill-desc-2 in MasterText on each call.
 */
#include "masterdata/SkillTable.h"

#include "masterdata/MasterText.h"

namespace solvane {

void SkillMaster::Read(FieldReader& r) {
    r.Read("index", index);
    r.Read("useTime", useTime);
    r.Read("coolTime", coolTime);
    r.Read("icon", icon);
}

std::string SkillMaster::nameKey() const {
    return "skill-name-" + std::to_string(index);
}
std::string SkillMaster::descKey() const {
    return "skill-desc-" + std::to_string(index);
}
std::string SkillMaster::nameLocal() const {
    return MasterText::Get(nameKey());
}
std::string SkillMaster::descLocal() const {
    return MasterText::Get(descKey());
}

}  // namespace solvane
