#include "save/SaveFileUtils.h"

namespace solvane {

using platform::SaveFile;

namespace {

platform::SaveSettings Scratch(platform::EncryptionType type) {
    return {SaveFileUtils::CacheFileName, type, ""};
}

}  // namespace

std::string SaveFileUtils::ToJson(const Json& data, platform::EncryptionType encryptionType) {
    const auto settings = Scratch(encryptionType);
    SaveFile::DeleteFile(settings);  // the scratch file holds this one entry only
    SaveFile::Save("data", data, settings);
    return SaveFile::LoadRawBytes(settings.path);
}

Json SaveFileUtils::FromJson(const std::string& json, platform::EncryptionType encryptionType) {
    const auto settings = Scratch(encryptionType);
    SaveFile::SaveRawBytes(settings.path, json);
    return SaveFile::Load("data", settings);
}

}  // namespace solvane
