#pragma once
// Rows that carry their own texts in every language (names, spoken lines): the localization row's
// fields and the pick of one language's text.
#include <string>
#include <string_view>

#include "foundation/LocalizationData.h"
#include "masterdata/MasterTable.h"

namespace solvane {

inline void ReadLocalizationFields(FieldReader& r, LocalizationData& row) {
    r.Read("key", row.key);
    r.Read("smart", row.smart);
    r.Read("en", row.en);
    r.Read("ja", row.ja);
    r.Read("ko", row.ko);
    r.Read("zh_cn", row.zh_cn);
    r.Read("zh_tw", row.zh_tw);
}

// The text of a language code ("ja", "en", "ko", "zh-cn", "zh-tw", exactly in that case); the
// empty text for any other code: there is no fallback language.
inline std::string LocalizedTextOf(const LocalizationData& row, std::string_view languageCode) {
    if (languageCode == "ja") return row.ja;
    if (languageCode == "en") return row.en;
    if (languageCode == "ko") return row.ko;
    if (languageCode == "zh-cn") return row.zh_cn;
    if (languageCode == "zh-tw") return row.zh_tw;
    return {};
}

}  // namespace solvane
