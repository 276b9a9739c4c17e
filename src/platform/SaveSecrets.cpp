/*
 * Holds one process-wide set of secrets behind a mutex and fills it from a JSON settings file when
 * a getter first needs it. The getters go through Loaded, which calls ReadInto with the default
 * path; LoadFrom runs the same ReadInto on a file of the caller's choice, loaded or not. ReadInto
 * checks the whole file before it changes the shared state. Set fills the state by hand, and Reset
 * empties it, so the next getter reads the file again.
 */
#include "platform/SaveSecrets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "platform/Fd.h"

namespace platform {
namespace {

struct Secrets {
    std::mutex mutex;
    // While false, the next getter reads the settings file; ReadInto and Set turn it on, Reset
    // turns it off.
    bool loaded = false;
    std::string passPhrase;
    std::optional<SaveSecrets::OldTables> oldTables;
    std::string storeReceiptKey;
};

Secrets& State() {
    static Secrets s;
    return s;
}

// Compares character ranges instead of calling isalnum, so the locale has no say: "abcDEF1234"
// passes, while a dash, a space or an accented letter fails.
bool IsPassPhrase(const std::string& text) {
    if (text.size() != 10) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// The messages name the file and the field, never a value.
// The settings file's bytes: a regular file (a link to one is fine, it is the player's own
// setting) of at most kMaxSettingsBytes, opened without waiting, so a pipe or a device named by
// SOLVANE_SAVE_CONFIG is refused instead of hanging the start.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

std::optional<std::string> ReadSettingsFile(const std::filesystem::path& file) {
    platform::Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) > kMaxSettingsBytes)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // The size is checked again here because the file can grow after fstat: at 65,536 bytes
        // the text still passes, at 65,537 it is refused.
        if (text.size() > kMaxSettingsBytes) return std::nullopt;
    }
    return text;
}

// The caller holds s.mutex. Every check throws before the first assignment at the end, so a
// refused file leaves the earlier secrets and the loaded flag as they were.
void ReadInto(Secrets& s, const std::filesystem::path& file, bool developmentBuild) {
    const std::optional<std::string> read = ReadSettingsFile(file);
    if (!read)
        throw SaveSecretsError(
            "the save settings file " + file.string() +
            " cannot be read (a regular file of at most 64 KB); give the build its own file with "
            "SOLVANE_SAVE_CONFIG (\"passPhrase\": 10 letters or digits)");
    const std::string& text = *read;
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw SaveSecretsError("the save settings file " + file.string() + " is not a JSON object");
    auto phrase = doc.find("passPhrase");
    if (phrase == doc.end() || !phrase->is_string() || !IsPassPhrase(phrase->get<std::string>()))
        throw SaveSecretsError("the save settings file " + file.string() +
                               " needs \"passPhrase\": 10 letters or digits");
    // Just the JSON literal true marks the file: "development": "true" or 1 does not count. A
    // development build accepts the file either way.
    if (auto development = doc.find("development");
        !developmentBuild && development != doc.end() && *development == true)
        throw SaveSecretsError(
            "the save settings file " + file.string() +
            " is the source tree's development one, which a release build does not use; give "
            "the build its own file with SOLVANE_SAVE_CONFIG (\"passPhrase\": 10 letters or "
            "digits)");
    // Stays empty when the field is absent, and that emptiness then replaces any tables read
    // earlier.
    std::optional<SaveSecrets::OldTables> tables;
    if (auto old = doc.find("oldPasswordTables"); old != doc.end()) {
        if (!old->is_array() || old->size() != 2 || !(*old)[0].is_string() ||
            !(*old)[1].is_string() || (*old)[0].get<std::string>().size() != 10 ||
            (*old)[1].get<std::string>().size() != 10)
            throw SaveSecretsError(
                "the save settings file " + file.string() +
                " has \"oldPasswordTables\" that are not two texts of 10 characters");
        tables = SaveSecrets::OldTables{(*old)[0].get<std::string>(), (*old)[1].get<std::string>()};
    }
    std::string receiptKey;
    if (auto key = doc.find("storeReceiptKey"); key != doc.end()) {
        // Upper-case digits are refused: 64 characters from 0-9 and a-f pass, but not with an "A"
        // among them.
        if (!key->is_string() || key->get<std::string>().size() != 64 ||
            key->get<std::string>().find_first_not_of("0123456789abcdef") != std::string::npos)
            throw SaveSecretsError("the save settings file " + file.string() +
                                   " has a \"storeReceiptKey\" that is not 64 hexadecimal digits");
        receiptKey = key->get<std::string>();
    }
    s.passPhrase = phrase->get<std::string>();
    s.oldTables = std::move(tables);
    s.storeReceiptKey = std::move(receiptKey);
    s.loaded = true;
}

// The lock spans the check and the read, so of two threads asking first, one reads the file and
// the other finds it loaded. When ReadInto throws, loaded stays false and the next call tries
// again.
Secrets& Loaded() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.loaded)
        ReadInto(s, SaveSecrets::DefaultConfigPath(), engine::Application::developmentBuild());
    return s;
}

}  // namespace

std::filesystem::path SaveSecrets::DefaultConfigPath() {
    // A variable set to the empty string counts as unset.
    if (const char* env = std::getenv("SOLVANE_SAVE_CONFIG"); env && *env) return env;
    return engine::Application::contentRoot() / "config" / "save.json";
}

const std::string& SaveSecrets::PassPhrase() {
    return Loaded().passPhrase;
}

const std::optional<SaveSecrets::OldTables>& SaveSecrets::OldPasswordTables() {
    return Loaded().oldTables;
}

const std::string& SaveSecrets::StoreReceiptKey() {
    return Loaded().storeReceiptKey;
}

void SaveSecrets::SetStoreReceiptKey(std::string key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.storeReceiptKey = std::move(key);
}

void SaveSecrets::LoadFrom(const std::filesystem::path& file) {
    LoadFrom(file, engine::Application::developmentBuild());
}

void SaveSecrets::LoadFrom(const std::filesystem::path& file, bool developmentBuild) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    ReadInto(s, file, developmentBuild);
}

// Leaves the receipt key as it is, since that has its own setter. With loaded on, the getters no
// longer look for a file.
void SaveSecrets::Set(std::string passPhrase, std::optional<OldTables> oldTables) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.passPhrase = std::move(passPhrase);
    s.oldTables = std::move(oldTables);
    s.loaded = true;
}

void SaveSecrets::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.passPhrase.clear();
    s.oldTables.reset();
    s.storeReceiptKey.clear();
}

}  // namespace platform
