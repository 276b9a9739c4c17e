/*
 * Takes one small record through writing, loading, backup, restoring and failing, with no save
 * manager registered, so that each call acts on the record alone. MakeRecord gives a filled record
 * that is ready to write, and a second record then loads the same file, so that the values it
 * shows can only come from disk. Files that SaveImpl would not produce, such as one under the old
 * password or a damaged one, are put in place through SaveFile or as raw bytes under the name the
 * record loads from.
 */
#include <gtest/gtest.h>

#include <random>

#include "SaveTestFixture.h"
#include "platform/Crypto.h"
#include "save/SavableBase.h"
#include "save/SavePasswords.h"
#include "save/SaveServices.h"

using namespace solvane;
using platform::SaveFile;
using platform::SaveFileStage;

namespace {

// The key "test" gives the file test.es3, its copy test.es3.bac and the transaction copy
// test.es3.transaction.bac. WriteFields and ReadFields must use the same names: a name missing
// from the file leaves that field as it was.
class TestRecord : public SavableBase {
public:
    std::string Key() const override { return "test"; }
    bool Validate() override { return true; }

    int count = 0;
    std::string name = "fresh";
    std::vector<int> list;
    // The two counters show whether the hooks ran: a load that fails must not reach OnAfterLoad.
    int afterLoadCalls = 0;
    int beforeSaveCalls = 0;

protected:
    void WriteFields(Json& data) const override {
        WriteField(data, "count", count);
        WriteField(data, "name", name);
        WriteField(data, "list", list);
    }
    void ReadFields(const Json& data) override {
        ReadField(data, "count", count);
        ReadField(data, "name", name);
        ReadField(data, "list", list);
    }
    void OnAfterLoad() override { ++afterLoadCalls; }
    void OnBeforeSave() override { ++beforeSaveCalls; }
};

// Setup comes last here but cannot be left out: without it SaveImpl logs an error and writes no
// file.
TestRecord MakeRecord(int count, std::string name, std::vector<int> list = {}) {
    TestRecord r;
    r.count = count;
    r.name = std::move(name);
    r.list = std::move(list);
    r.Setup();
    return r;
}

}  // namespace

class SavableRecordTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Mgr::SetSave(nullptr);  // records on their own, no manager
    }
};

TEST_F(SavableRecordTest, WrittenRecordLoadsWithTheCurrentPassword) {
    TestRecord written = MakeRecord(7, "名前", {1, 2, 3});
    written.SaveImpl(false);
    EXPECT_EQ(written.beforeSaveCalls, 1);
    EXPECT_EQ(written.FilePath(), "test.es3");
    EXPECT_EQ(written.FullFilePath(), PathOf("test.es3"));
    EXPECT_TRUE(written.ExistsFile());
    EXPECT_FALSE(written.ExistsBackupFile());

    TestRecord read;
    read.Setup();
    // New means that the current password opened the file; Old is the answer for a file of the old
    // one.
    EXPECT_EQ(read.Load(true), SaveMethodType::New);
    EXPECT_EQ(read.count, 7);
    EXPECT_EQ(read.name, "名前");
    EXPECT_EQ(read.list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(read.afterLoadCalls, 1);
}

TEST_F(SavableRecordTest, CurrentPasswordIsBase64OfSha1OfThePassPhrase) {
    platform::SaveSecrets::Set("abc", std::nullopt);  // the standard digest test vector
    EXPECT_EQ(SavePasswords::Current(), "qZs+LnfWnPs2YfGwvWKTgQeC5O4=");
    platform::SaveSecrets::Set("TestPhr4se", std::nullopt);
    // SHA-1 gives 20 bytes, and Base64 turns each started group of 3 into 4 characters: 7 groups,
    // 28 characters, whatever the phrase.
    EXPECT_EQ(SavePasswords::Current().size(), 28u);
    EXPECT_FALSE(SavePasswords::Old().has_value());
}

TEST_F(SavableRecordTest, FileOfTheOldPasswordLoadsAsOld) {
    // Old() has a value only when the tables are set along with the phrase.
    platform::SaveSecrets::Set("TestPhr4se",
                               platform::SaveSecrets::OldTables{"0123456789", "abcdefghij"});
    const auto old = SavePasswords::Old();
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->size(), 10u);
    EXPECT_NE(*old, SavePasswords::Current());
    // Written through SaveFile because SaveImpl would encrypt with the current password.
    SaveFile::Save("data", MakeRecord(5, "old release", {9}).ToJson(),
                   {"test.es3", platform::EncryptionType::AES, *old});

    TestRecord read;
    read.Setup();
    EXPECT_EQ(read.Load(false), SaveMethodType::Old);
    EXPECT_EQ(read.count, 5);
    EXPECT_EQ(read.name, "old release");
    EXPECT_EQ(read.afterLoadCalls, 1);

    // Written again it is a file of the current password.
    read.SaveImpl(false);
    TestRecord again;
    again.Setup();
    EXPECT_EQ(again.Load(false), SaveMethodType::New);
}

TEST_F(SavableRecordTest, BackupCopyFollowsOnlyWritesThatAskForIt) {
    TestRecord r = MakeRecord(1, "one");
    r.SaveImpl(true);
    EXPECT_EQ(Read("test.es3.bac"), Read("test.es3"));
    const std::string firstBackup = Read("test.es3.bac");

    // From here the main file holds count 2 while the copy stays at count 1.
    r.count = 2;
    r.SaveImpl(false);
    EXPECT_EQ(Read("test.es3.bac"), firstBackup);
    EXPECT_NE(Read("test.es3"), firstBackup);

    // Restoring gives the state of the last write that asked for a backup.
    EXPECT_TRUE(r.RestoreBackup());
    // Read through a second record, because r was last given 2 and only the file can supply the 1.
    TestRecord read;
    read.Setup();
    read.Load(false);
    EXPECT_EQ(read.count, 1);

    // The copy goes together with the file, so the restore after it has no source: it returns
    // false and creates nothing.
    r.RemoveSaveFile();
    EXPECT_FALSE(r.ExistsFile());
    EXPECT_FALSE(r.ExistsBackupFile());
    EXPECT_FALSE(r.RestoreBackup());
    EXPECT_FALSE(r.ExistsFile());
}

TEST_F(SavableRecordTest, TransactionCopyOfAMissingFileIsEmpty) {
    TestRecord r = MakeRecord(1, "one");
    r.CreateTransactionBackup();
    EXPECT_EQ(Read("test.es3.transaction.bac"), "");  // no file: rolled back by removing it
    r.SaveImpl(false);
    // The file exists now, so the second call replaces the empty copy with the file's bytes.
    r.CreateTransactionBackup();
    EXPECT_EQ(Read("test.es3.transaction.bac"), Read("test.es3"));
}

TEST_F(SavableRecordTest, RecordWithoutSetupWritesNothing) {
    engine::LogCapture log;
    TestRecord r;
    // SaveImpl and Save log one error each, which makes the 2 below. Load differs: it throws.
    r.SaveImpl(true);
    r.Save(false);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains(SavableBase::kSetupMissingMessage));
    EXPECT_TRUE(Files().empty());
    EXPECT_FALSE(r.isSetup());
    EXPECT_THROW(r.Load(false), platform::SaveFileError);
}

// A load that fails leaves the record exactly as it was: never half file, half fresh.
TEST_F(SavableRecordTest, FailedLoadsLeaveTheRecordUntouched) {
    MakeRecord(3, "good", {4, 5}).SaveImpl(false);
    const std::string good = Read("test.es3");
    // The fixed seed gives the same bytes on each run, and the length matches the good file, so
    // size alone cannot give them away.
    std::mt19937 rng(99);
    std::string random(good.size(), '\0');
    for (auto& c : random) c = static_cast<char>(rng());
    std::string flipped = good;
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x80);

    // An authentic file whose later field has the wrong kind: the earlier fields must not stick.
    SaveFile::Save("data", Json{{"count", 99}, {"name", "half"}, {"list", "not a list"}},
                   {"wrongkind.es3", platform::EncryptionType::AES, SavePasswords::Current()});
    const std::string wrongKind = Read("wrongkind.es3");

    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c : std::vector<Case>{{"flipped byte", flipped},
                                           {"truncated", good.substr(0, good.size() - 5)},
                                           {"empty", ""},
                                           {"random bytes", random},
                                           {"a field of the wrong kind", wrongKind}}) {
        SCOPED_TRACE(c.what);
        Write("test.es3", c.bytes);
        // These values occur in none of the files (-1 against 3 and 99), so a single field taken
        // from a file would show.
        TestRecord r = MakeRecord(-1, "before", {8});
        EXPECT_THROW(r.Load(false), platform::SaveFileError);
        EXPECT_EQ(r.count, -1);
        EXPECT_EQ(r.name, "before");
        EXPECT_EQ(r.list, std::vector<int>{8});
        EXPECT_EQ(r.afterLoadCalls, 0);
    }
}

TEST_F(SavableRecordTest, MissingFieldsKeepTheirConstructedValues) {
    SaveFile::Save("data", Json{{"count", 4}},
                   {"test.es3", platform::EncryptionType::AES, SavePasswords::Current()});
    // The name differs from the class default "fresh", so the check tells a field left alone from
    // one reset to its default.
    TestRecord r = MakeRecord(0, "constructed", {1});
    EXPECT_EQ(r.Load(false), SaveMethodType::New);
    EXPECT_EQ(r.count, 4);
    EXPECT_EQ(r.name, "constructed");
    EXPECT_EQ(r.list, std::vector<int>{1});
}

// Encryption failures are logged and reported as write errors; every failure reaches the caller,
// so none passes for a written file.
TEST_F(SavableRecordTest, WriteFailuresByKind) {
    std::vector<std::string> reported;
    SaveServices::writeErrorEvent = [&](const std::string& text) { reported.push_back(text); };
    TestRecord r = MakeRecord(1, "x");

    SaveFile::SetTestHook([](SaveFileStage stage, const std::string&) {
        if (stage == SaveFileStage::BeforeWrite) throw platform::SaveCryptoError("cipher broke");
    });
    {
        engine::LogCapture log;
        EXPECT_THROW(r.SaveImpl(true), platform::SaveCryptoError);
        EXPECT_TRUE(log.Contains("cipher broke"));
    }
    // The text was reported once, and no file was left behind.
    EXPECT_EQ(reported, std::vector<std::string>{"cipher broke"});
    EXPECT_FALSE(Exists("test.es3"));

    SaveFile::SetTestHook([](SaveFileStage stage, const std::string&) {
        if (stage == SaveFileStage::BeforeWrite) throw platform::SaveFileError("disk full");
    });
    EXPECT_THROW(r.SaveImpl(false), platform::SaveFileError);
    // The disk error reached the caller but not the event, so the count stays at 1.
    EXPECT_EQ(reported.size(), 1u);
    // The handler refers to the local list, so it must be gone before the list is.
    SaveServices::writeErrorEvent = nullptr;
}
