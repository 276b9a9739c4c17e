// master_check: loads every master table of a data folder through the game's own loader, builds
// the master manager's indexes from them, and reports what it found.
//   master_check [DATA_FOLDER]      (default: data)
// Prints each table with its row count, every error, then "N errors"; exits 1 when N > 0.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "foundation/LocalizationTable.h"
#include "masterdata/MasterDataCheck.h"
#include "masterdata/MasterManager.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: master_check [DATA_FOLDER]\n");
        return 2;
    }
    const std::filesystem::path folder = argc == 2 ? argv[1] : "data";
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "master_check: %s is not a folder\n", folder.string().c_str());
        return 2;
    }
    engine::Assets::SetRoots({folder});

    std::vector<std::string> errors;
    std::vector<std::string> missingTexts;
    std::vector<std::string> missingLanguages;
    {
        // Every error the tables and the manager log counts, not only the ones they throw.
        engine::LogCapture log;
        solvane::MasterManager manager;
        manager.LoadTables();
        try {
            manager.Load();
            for (const auto& fault : solvane::MasterDataCheck::CheckReferences(manager))
                engine::Log::Error(fault);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("the master manager could not load: ") + e.what());
        }
        // Texts: every key the tables show needs its English text (reported, not counted as an
        // error: a missing text shows as empty, it breaks nothing).
        std::unordered_map<std::string, const solvane::LocalizationData*> texts;
        std::vector<std::shared_ptr<const solvane::LocalizationTable>> tables;
        const auto localization = folder / "localization";
        if (std::filesystem::is_directory(localization)) {
            for (const auto& entry : std::filesystem::directory_iterator(localization)) {
                if (entry.path().extension() != ".json") continue;
                auto table = solvane::LocalizationTable::Load("localization/" +
                                                              entry.path().stem().string());
                if (!table) continue;
                for (const auto& row : table->rows) texts.emplace(row.key, &row);
                tables.push_back(std::move(table));
            }
        }
        // Every text of the game's three languages: a key with an empty one shows nothing there.
        for (const auto& table : tables)
            for (const auto& row : table->rows)
                for (const auto& [language, text] :
                     {std::pair<const char*, const std::string*>{"en", &row.en},
                      {"ja", &row.ja},
                      {"ko", &row.ko}})
                    if (text->empty())
                        missingLanguages.push_back(std::string(language) + " " + row.key);
        if (manager.tablesLoaded()) {
            for (const auto& key : solvane::MasterDataCheck::TextKeys(manager)) {
                auto it = texts.find(key);
                if (it == texts.end() || it->second->en.empty()) missingTexts.push_back(key);
            }
        }
        for (const auto& [key, count] : manager.TableRowCounts())
            std::printf("%-40s %6d rows\n", key.c_str(), count);
        for (const auto& line : log.Lines())
            if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception)
                errors.push_back(line.text);
    }
    for (const auto& key : missingTexts) std::printf("missing English text: %s\n", key.c_str());
    if (!missingTexts.empty()) std::printf("%zu missing texts\n", missingTexts.size());
    for (const auto& entry : missingLanguages)
        std::printf("text missing a language: %s\n", entry.c_str());
    if (!missingLanguages.empty())
        std::printf("%zu texts missing a language\n", missingLanguages.size());
    for (const auto& e : errors) std::printf("error: %s\n", e.c_str());
    std::printf("%zu errors\n", errors.size());
    return errors.empty() ? 0 : 1;
}
