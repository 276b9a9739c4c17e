#include "platform/SaveSecrets.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/Application.h"

namespace platform {
namespace {

struct Secrets {
    std::mutex mutex;
    bool loaded = false;
    std::string passPhrase;
    std::optional<SaveSecrets::OldTables> oldTables;
};

Secrets& State() {
    static Secrets s;
    return s;
}

bool IsPassPhrase(const std::string& text) {
    if (text.size() != 10) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// The messages name the file and the field, never a value.
void ReadInto(Secrets& s, const std::filesystem::path& file, bool developmentBuild) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw SaveSecretsError(
            "the save settings file " + file.string() +
            " cannot be read; give the build its own file with SOLVANE_SAVE_CONFIG "
            "(\"passPhrase\": 10 letters or digits)");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw SaveSecretsError("the save settings file " + file.string() + " is not a JSON object");
    auto phrase = doc.find("passPhrase");
    if (phrase == doc.end() || !phrase->is_string() || !IsPassPhrase(phrase->get<std::string>()))
        throw SaveSecretsError("the save settings file " + file.string() +
                               " needs \"passPhrase\": 10 letters or digits");
    if (auto development = doc.find("development");
        !developmentBuild && development != doc.end() && *development == true)
        throw SaveSecretsError(
            "the save settings file " + file.string() +
            " is the source tree's development one, which a release build does not use; give "
            "the build its own file with SOLVANE_SAVE_CONFIG (\"passPhrase\": 10 letters or "
            "digits)");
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
    s.passPhrase = phrase->get<std::string>();
    s.oldTables = std::move(tables);
    s.loaded = true;
}

Secrets& Loaded() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.loaded)
        ReadInto(s, SaveSecrets::DefaultConfigPath(), engine::Application::developmentBuild());
    return s;
}

}  // namespace

std::filesystem::path SaveSecrets::DefaultConfigPath() {
    if (const char* env = std::getenv("SOLVANE_SAVE_CONFIG"); env && *env) return env;
    return engine::Application::contentRoot() / "config" / "save.json";
}

const std::string& SaveSecrets::PassPhrase() {
    return Loaded().passPhrase;
}

const std::optional<SaveSecrets::OldTables>& SaveSecrets::OldPasswordTables() {
    return Loaded().oldTables;
}

void SaveSecrets::LoadFrom(const std::filesystem::path& file) {
    LoadFrom(file, engine::Application::developmentBuild());
}

void SaveSecrets::LoadFrom(const std::filesystem::path& file, bool developmentBuild) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    ReadInto(s, file, developmentBuild);
}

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
}

}  // namespace platform
