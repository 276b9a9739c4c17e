#pragma once
// A record as the text of a save document and back, through the scratch file "temp.es3" of the
// save folder (the cloud backup sends and receives these texts).
#include <string>

#include "platform/SaveFile.h"
#include "save/SavableBase.h"

namespace solvane {

class SaveFileUtils {
public:
    static inline const std::string CacheFileName = "temp.es3";

    // With encryption None the text is the JSON document {"data": ...}.
    static std::string ToJson(const Json& data, platform::EncryptionType encryptionType);
    static std::string ToJson(const SavableBase& data, platform::EncryptionType encryptionType) {
        return ToJson(data.ToJson(), encryptionType);
    }
    // The entry "data" of the text; platform::SaveFileError when the text does not decode.
    static Json FromJson(const std::string& json, platform::EncryptionType encryptionType);
    // Fills the record in place; on failure it keeps what it held and the error is thrown.
    static void FromJson(const std::string& json, SavableBase& data,
                         platform::EncryptionType encryptionType) {
        data.FromJson(FromJson(json, encryptionType));
    }
};

}  // namespace solvane
