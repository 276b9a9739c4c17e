#pragma once
// What a screen, a battle or a story command reads of a unique soldier, whether it holds the
// full record or only the summary entry of the index: the summary properties, and the name text,
// master row and sex derived from them.
#include <cstdint>
#include <string>

#include "foundation/BigInteger.h"
#include "masterdata/types/RecruitHumanType.h"
#include "masterdata/types/SexType.h"

namespace solvane {

class UniquePlayerParamMaster;

class UniqueSoldierVisualData {
public:
    virtual ~UniqueSoldierVisualData() = default;

    virtual bool IsDirty() const = 0;
    virtual void SetDirty() = 0;
    virtual std::int32_t UniqueId() const = 0;
    virtual std::int32_t NameIndex() const = 0;
    virtual void SetNameIndex(std::int32_t value) = 0;
    virtual std::string Nickname() const = 0;
    virtual void SetNickname(const std::string& value) = 0;
    virtual bool Alive() const = 0;
    virtual void SetAlive(bool value) = 0;
    virtual bool IsImmortal() const = 0;
    virtual void SetIsImmortal(bool value) = 0;
    virtual BigInteger Age() const = 0;
    virtual void SetAge(const BigInteger& value) = 0;
    virtual std::int32_t Level() const = 0;
    virtual void SetLevel(std::int32_t value) = 0;
    virtual RecruitHumanType HumanType() const = 0;
    virtual void SetHumanType(RecruitHumanType value) = 0;
    virtual bool IsFavorite() const = 0;
    virtual void SetIsFavorite(bool value) = 0;
    virtual std::int32_t MasterIndex() const = 0;
    virtual void SetMaster(const UniquePlayerParamMaster& master) = 0;

    // The cached row, else row MasterIndex of the unique-soldier table (none when it has no
    // such row), then cached.
    const UniquePlayerParamMaster* Master() const;
    SexType Sex() const;
    // The nickname when it is not blank, else the rarity mark and the generated name in the
    // language in use.
    std::string Name() const;

protected:
    // The row last found for MasterIndex; not saved.
    mutable const UniquePlayerParamMaster* cachedMaster_ = nullptr;
};

}  // namespace solvane
