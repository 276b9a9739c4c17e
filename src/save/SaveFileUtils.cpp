#include "save/SaveFileUtils.h"

namespace solvane {

using platform::SaveFile;

namespace {

platform::SaveSettings Scratch(platform::EncryptionType type) {
    return {SaveFileUtils::CacheFileName, type, ""};
}

}  // namespace

// Converted in memory: no scratch file is written, since the user record holds credentials.
std::string SaveFileUtils::ToJson(const Json& data, platform::EncryptionType encryptionType) {
    Json document = Json::object();
    document["data"] = data;
    return SaveFile::Encode(document, Scratch(encryptionType));
}

Json SaveFileUtils::FromJson(const std::string& json, platform::EncryptionType encryptionType) {
    const auto settings = Scratch(encryptionType);
    Json document = SaveFile::Decode(json, settings);
    auto it = document.find("data");
    if (it == document.end())
        throw platform::SaveFileError(settings.path + " has no entry \"data\"");
    return std::move(*it);
}

}  // namespace solvane
