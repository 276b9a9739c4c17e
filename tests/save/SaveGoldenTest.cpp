// Save files written by earlier builds keep loading to the same values, and the records write
// them back unchanged: every record has a golden file under tests/fixtures/save-golden/, a plain
// JSON document with every field away from its default. Encrypted files carry a random salt and
// nonce, so the golden files are plain; the encrypted path is checked by a round trip.
//
// SOLVANE_UPDATE_SAVE_GOLDEN=1 rewrites the golden files from the current build (only after a
// deliberate change of the file format).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordTablesFixture.h"
#include "SaveTestFixture.h"
#include "masterdata/MasterManager.h"
#include "platform/SaveFile.h"
#include "save/OnePlayData.h"
#include "save/OpaqueRecord.h"
#include "save/SavableUniqueSoldierData.h"
#include "save/SavePasswords.h"

namespace solvane {
namespace {

using platform::EncryptionType;
using platform::SaveFile;
using platform::SaveSettings;

const std::filesystem::path kGoldenFolder =
    std::filesystem::path(SOLVANE_TEST_FIXTURES) / "save-golden";

bool Updating() {
    const char* v = std::getenv("SOLVANE_UPDATE_SAVE_GOLDEN");
    return v && std::string(v) == "1";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Moves every leaf of `value` away from the default it was written with, keeping its kind;
// `fill` (0..6) is what an empty list or a null part gets: a record, a pair, a number, a text,
// a [key, record] pair, a flag or a [text, record] pair; 7 leaves them as they are.
Json Vary(const Json& value, int fill, int& counter) {
    ++counter;
    static const Json kFills[] = {Json::object(),
                                  Json::array({2, 3}),
                                  Json(4),
                                  Json("t"),
                                  Json::array({2, Json::object()}),
                                  Json(true),
                                  Json::array({"k", Json::object()})};
    constexpr int kFillCount = 7;
    switch (value.type()) {
        case Json::value_t::null:  // an absent part: given one of the fills
            if (fill == 5) return Json::array({true});
            return fill < kFillCount ? kFills[fill] : value;
        case Json::value_t::boolean:
            return !value.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            // the last fill: integers large enough for a date's ticks
            return value.get<std::int64_t>() + 1 + counter % 2 +
                   (fill == kFillCount ? 638000000000000000 : 0);
        case Json::value_t::number_float:
            return value.get<double>() + 0.5 + counter % 3;
        case Json::value_t::string: {
            const auto& s = value.get_ref<const std::string&>();
            const bool digits =
                !s.empty() && s.find_first_not_of("0123456789-") == std::string::npos;
            return digits ? std::to_string(12 + counter % 7)
                          : s + "g" + std::to_string(counter % 10);
        }
        case Json::value_t::array: {
            Json out = Json::array();
            if (value.empty()) {
                if (fill < kFillCount) out.push_back(kFills[fill]);
                return out;
            }
            for (const auto& e : value) out.push_back(Vary(e, fill, counter));
            return out;
        }
        case Json::value_t::object: {
            Json out = Json::object();
            for (const auto& [k, v] : value.items()) out[k] = Vary(v, fill, counter);
            return out;
        }
        default:
            return value;
    }
}

// Moves the fields of the object at `at` away from their defaults, one field at a time with each
// fill, keeping the first that loads and reads back; a nested object no variant of which loads
// is varied field by field.
void EnrichAt(SavableBase& record, Json& current, const Json::json_pointer& at) {
    const Json here = current[at];
    for (const auto& [key, value] : here.items()) {
        const Json::json_pointer path = at / key;
        bool changed = false;
        for (int fill = 0; fill <= 7 && !changed; ++fill) {
            int counter = 0;
            Json candidate = current;
            candidate[path] = Vary(value, fill, counter);
            try {
                record.FromJson(candidate);
                const Json written = record.ToJson();
                record.FromJson(written);
                if (record.ToJson() != written || written == current) continue;
                current = written;
                changed = true;
            } catch (const std::exception&) {
                record.FromJson(current);
            }
        }
        if (!changed && value.is_object() && current.contains(path))
            EnrichAt(record, current, path);
    }
}

// The record's JSON with every field that can be moved away from its default moved; the second
// pass varies the records the first one added.
Json Enriched(SavableBase& record) {
    Json current = record.ToJson();
    for (int pass = 0; pass < 2; ++pass) EnrichAt(record, current, Json::json_pointer());
    record.FromJson(current);
    return current;
}

class SaveGolden : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().SetupAndInitialize();
        for (std::size_t i = 0; i < kSaveRecordSlotCount; ++i) {
            auto& record = manager().Record(static_cast<SaveRecordSlot>(i));
            if (!dynamic_cast<OpaqueRecord*>(&record)) records_.push_back(&record);
        }
        owned_.push_back(std::make_unique<OnePlayData>());
        owned_.push_back(std::make_unique<OneDefendPlayData>());
        owned_.push_back(std::make_unique<OnePlayDataEvent>(2));
        owned_.push_back(std::make_unique<SavableUniqueSoldierData>(1));
        for (auto& r : owned_) {
            r->Setup();
            r->Validate();
            records_.push_back(r.get());
        }
    }
    void TearDown() override {
        owned_.clear();
        RecordTest::TearDown();
    }

    static std::filesystem::path GoldenPath(const SavableBase& record) {
        return kGoldenFolder / (record.Key() + ".json");
    }

    std::vector<std::unique_ptr<SavableBase>> owned_;
    std::vector<SavableBase*> records_;
};

TEST_F(SaveGolden, GoldenFilesLoadAndWriteBackTheSameJson) {
    engine::LogCapture quiet;
    if (Updating()) {
        std::filesystem::create_directories(kGoldenFolder);
        for (SavableBase* record : records_) {
            const Json defaults = record->ToJson();
            const Json doc = Json{{"data", Enriched(*record)}};
            record->FromJson(defaults);
            const std::string bytes =
                SaveFile::Encode(doc, SaveSettings{record->FilePath(), EncryptionType::None, ""});
            std::ofstream(GoldenPath(*record), std::ios::binary | std::ios::trunc) << bytes;
        }
    }
    for (SavableBase* record : records_) {
        SCOPED_TRACE(record->Key());
        const std::string bytes = ReadFile(GoldenPath(*record));
        ASSERT_FALSE(bytes.empty()) << "no golden file " << GoldenPath(*record);
        const SaveSettings plain{record->FilePath(), EncryptionType::None, ""};
        const Json doc = SaveFile::Decode(bytes, plain);
        const Json data = doc.at("data");
        ASSERT_NE(data, record->ToJson()) << "the golden file holds only defaults";
        record->FromJson(data);
        EXPECT_EQ(record->ToJson(), data);
        // The same bytes once more, through a real file of the save folder.
        SaveFile::SaveRawBytes(record->FilePath(), bytes);
        EXPECT_EQ(SaveFile::Load("data", plain), data);
        EXPECT_EQ(SaveFile::Encode(Json{{"data", record->ToJson()}}, plain), bytes);
    }
}

TEST_F(SaveGolden, EncryptedFilesRoundTripEveryRecord) {
    engine::LogCapture quiet;
    for (SavableBase* record : records_) {
        SCOPED_TRACE(record->Key());
        const Json data = SaveFile::Decode(ReadFile(GoldenPath(*record)),
                                           SaveSettings{"x", EncryptionType::None, ""})
                              .at("data");
        record->FromJson(data);
        record->SaveImpl(false);  // may stamp the record first
        const Json written = record->ToJson();
        const SaveSettings encrypted{record->FilePath(), EncryptionType::AES,
                                     SavePasswords::Current()};
        EXPECT_EQ(SaveFile::Load("data", encrypted), written);
        record->FromJson(data);
        ASSERT_EQ(record->Load(false), SaveMethodType::New);
        EXPECT_EQ(record->ToJson(), written);
    }
}

}  // namespace
}  // namespace solvane
