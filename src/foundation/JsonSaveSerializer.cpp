/*
 * Turns JSON values into bytes and back, and moves whole byte buffers between memory and disk.
 * Writing goes to a neighbouring ".tmp" file first and ends with a rename onto the real name;
 * stream errors go through one helper that throws.
 */
#include "foundation/JsonSaveSerializer.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace solvane {

Bytes JsonSaveSerializer::ToBytes(const nlohmann::json& json) const {
    const std::string text = json.dump();
    return Bytes(text.begin(), text.end());
}

nlohmann::json JsonSaveSerializer::FromBytes(const Bytes& bytes) const {
    return nlohmann::json::parse(bytes.begin(), bytes.end());
}

bool SaveUtils::ExistsSaveData(const std::filesystem::path& filePath) {
    std::error_code ec;
    // The error_code overload makes a failed lookup answer false instead of throwing; a directory
    // gives false as well.
    return std::filesystem::is_regular_file(filePath, ec);
}

namespace {
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
    // Streams need not set errno, so EIO stands in for 0; otherwise the exception could carry a
    // code meaning success.
    throw std::filesystem::filesystem_error(
        what, path, std::error_code(errno ? errno : EIO, std::generic_category()));
}
}  // namespace

bool SaveUtils::WriteAllBytes(const std::filesystem::path& filePath, const Bytes& bytes) {
    std::filesystem::path temp = filePath;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) Fail("cannot open the file for writing", temp);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check below; the
        // destructor would swallow that error.
        out.flush();
        if (!out) {
            // Closed before the removal because some platforms refuse to delete an open file.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            Fail("cannot write the file", temp);
        }
    }
    std::filesystem::rename(temp, filePath);  // throws filesystem_error on failure
    return true;
}

bool SaveUtils::ReadAllBytes(const std::filesystem::path& filePath, Bytes& bytes) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) Fail("cannot open the file for reading", filePath);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("cannot read the file", filePath);
    return true;
}

}  // namespace solvane
