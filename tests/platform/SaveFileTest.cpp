/*
 * Saves JSON entries through SaveFile's static functions, reads them back, and compares results
 * and raw bytes on disk. The fixture's Plain and Aes build the SaveSettings that choose file name
 * and encryption, while ReadFile and WriteFile go around SaveFile to inspect or damage a file
 * directly. The key cache, the derivation counter, the sync options and the test hook are shared
 * by the whole process. Tests therefore measure the counter as a difference and put the hook and
 * the options back when done.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "SaveFolderFixture.h"

using platform::EncryptionType;
using platform::Json;
using platform::SaveFile;
using platform::SaveFileError;
using platform::SaveFileStage;
using platform::SaveSettings;

namespace {

// Mixes plain and non-ASCII text, whole numbers, a list and a nested object. 0.25 is exact in
// binary, so comparing for equality after a trip through text is sound.
const Json kRecord = {{"userId", "ABCDEF123456"},
                      {"userName", "名前"},
                      {"lastReviewValue", 42},
                      {"list", {1, 2, 3}},
                      {"nested", {{"flag", true}, {"rate", 0.25}}}};

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string,
// not as an error.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

TEST_F(SaveFolderTest, RoundTripsAnEntryPlainAndEncrypted) {
    for (const SaveSettings& s : {Plain("plain.es3"), Aes("secret.es3")}) {
        SCOPED_TRACE(s.path);
        SaveFile::Save("data", kRecord, s);
        EXPECT_TRUE(SaveFile::FileExists(s));
        EXPECT_EQ(SaveFile::Load("data", s), kRecord);
    }
    // The plain file is the JSON document itself; the encrypted one shows none of the values.
    EXPECT_EQ(Json::parse(ReadFile(folder() / "plain.es3")), Json({{"data", kRecord}}));
    // Neither a value nor a key name may be readable in the encrypted bytes.
    const std::string cipher = ReadFile(folder() / "secret.es3");
    EXPECT_EQ(cipher.find("ABCDEF123456"), std::string::npos);
    EXPECT_EQ(cipher.find("userId"), std::string::npos);
}

TEST_F(SaveFolderTest, AWriteReplacesItsEntryAndKeepsTheOthers) {
    const auto s = Aes("doc.es3");
    SaveFile::Save("data", 1, s);
    SaveFile::Save("other", "kept", s);
    SaveFile::Save("data", 2, s);
    // Saving one key has to keep the rest of the document: "data" goes from 1 to 2 while "other"
    // stays.
    EXPECT_EQ(SaveFile::LoadDocument(s), Json({{"data", 2}, {"other", "kept"}}));
    // A missing key and a missing file are both reported as SaveFileError, not as an empty value.
    EXPECT_THROW(SaveFile::Load("missing", s), SaveFileError);
    EXPECT_THROW(SaveFile::Load("data", Aes("nothing-here.es3")), SaveFileError);
}

TEST_F(SaveFolderTest, EveryWriteUsesAFreshNonce) {
    const auto s = Aes("n.es3");
    SaveFile::Save("data", kRecord, s);
    const std::string first = ReadFile(folder() / "n.es3");
    SaveFile::Save("data", kRecord, s);
    const std::string second = ReadFile(folder() / "n.es3");
    // Record, password and file name are the same both times, so equal sizes with different bytes
    // can only come from something chosen anew for each write.
    EXPECT_EQ(first.size(), second.size());
    EXPECT_NE(first, second);
}

// Whatever is wrong with the bytes, a load is a SaveFileError and the file stays as it was.
TEST_F(SaveFolderTest, DamagedFilesFailCleanly) {
    const auto s = Aes("victim.es3");
    SaveFile::Save("data", kRecord, s);
    const std::string good = ReadFile(folder() / "victim.es3");
    // The cases below cut at byte 33 and flip a bit at byte 40, so the file has to be longer than
    // that.
    ASSERT_GT(good.size(), 64u);

    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    std::string random(good.size(), '\0');
    std::generate(random.begin(), random.end(), [&] { return static_cast<char>(rng()); });
    // Keeps the first five bytes of a real file, so the load gets past them and has to fail on
    // what follows.
    std::string randomWithMagic = good.substr(0, 5) + random.substr(5);

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"random bytes", random},
        {"random body behind a good header", randomWithMagic},
        {"truncated to the header", good.substr(0, 33)},
        {"truncated by one byte", good.substr(0, good.size() - 1)},
        {"truncated to half", good.substr(0, good.size() / 2)},
        {"one byte appended", good + "x"},
        {"plain JSON where a cipher is expected", Json({{"data", kRecord}}).dump()},
    };
    // XOR with 1 changes a byte whatever its value. The positions spread from the first byte to
    // the last, so a change must be noticed anywhere in the file.
    for (std::size_t i : {std::size_t{0}, std::size_t{4}, std::size_t{10}, std::size_t{25},
                          std::size_t{40}, good.size() / 2, good.size() - 1}) {
        std::string flipped = good;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
        cases.push_back({"one flipped bit", flipped});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(folder() / "victim.es3", c.bytes);
        EXPECT_THROW(SaveFile::Load("data", s), SaveFileError);
        EXPECT_EQ(ReadFile(folder() / "victim.es3"), c.bytes);
    }

    // The intact file under another password or read as plain text fails the same way.
    WriteFile(folder() / "victim.es3", good);
    EXPECT_THROW(SaveFile::Load("data", Aes("victim.es3", "another password")),
                 platform::SaveCryptoError);
    EXPECT_THROW(SaveFile::Load("data", Plain("victim.es3")), SaveFileError);
    // The intact file still loads after all the failures, so a wrong password or a damaged file
    // leaves nothing behind that spoils a later load.
    EXPECT_EQ(SaveFile::Load("data", s), kRecord);
}

TEST_F(SaveFolderTest, PlainDocumentsThatAreNotObjectsAreRejected) {
    // 100000 nested arrays, properly closed: valid JSON that has to be turned down for its depth
    // alone.
    const std::string deep =
        "{\"data\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Besides empty, non-object and cut-off documents, two cases hold invalid UTF-8: bytes that
    // cannot start a character, and \xc3, which opens a two-byte character, followed by \x28,
    // which cannot continue one.
    for (const std::string& text :
         {std::string(""), std::string("[1,2]"), std::string("42"), std::string("{\"data\": "),
          std::string("\xff\xfe{}"), std::string("{\"data\": \"\xc3\x28\"}"), deep}) {
        // Shortened to 20 characters, so that the deep document does not fill the failure output.
        SCOPED_TRACE(text.substr(0, 20));
        WriteFile(folder() / "p.es3", text);
        EXPECT_THROW(SaveFile::Load("data", Plain("p.es3")), SaveFileError);
    }
    // Brackets inside texts are no nesting.
    const Json bracketText = {{"data", std::string(1000, '[') + "\"\\" + std::string(1000, '{')}};
    // The text also holds a quote and a backslash, which dump() writes escaped. A depth count that
    // took the escaped quote for the end of the text would count the 1000 braces after it as
    // nesting.
    WriteFile(folder() / "p.es3", bracketText.dump());
    EXPECT_EQ(SaveFile::LoadDocument(Plain("p.es3")), bracketText);
}

TEST_F(SaveFolderTest, KeyIsDerivedOncePerPasswordAndSalt) {
    std::vector<SaveSettings> files;
    for (int i = 0; i < 22; ++i) {
        std::string name = std::to_string(i);
        name += ".es3";
        files.push_back(Aes(std::move(name)));
    }
    // Empties the cache first, since an earlier test in the same process may have left this key in
    // it and the count would then be 0 instead of 1.
    SaveFile::ClearKeyCache();
    int before = SaveFile::KeyDerivationCount();
    for (const auto& s : files) SaveFile::Save("data", kRecord, s);
    EXPECT_EQ(SaveFile::KeyDerivationCount() - before, 1);

    // A new process (an empty cache) reading the 22 files and writing them again: one derivation.
    SaveFile::ClearKeyCache();
    before = SaveFile::KeyDerivationCount();
    for (const auto& s : files) EXPECT_EQ(SaveFile::Load("data", s), kRecord);
    for (const auto& s : files) SaveFile::Save("data", kRecord, s);
    EXPECT_EQ(SaveFile::KeyDerivationCount() - before, 1);

    // Another password is another key.
    SaveFile::Save("data", kRecord, Aes("other.es3", "second password"));
    // Still measured from the second reading of the counter: one derivation for the 22 files plus
    // one for the new password makes 2.
    EXPECT_EQ(SaveFile::KeyDerivationCount() - before, 2);
}

TEST_F(SaveFolderTest, CopyDeleteExistsAndList) {
    const auto s = Aes("user.es3");
    SaveFile::Save("data", kRecord, s);
    SaveFile::CreateBackup(s);
    EXPECT_EQ(ReadFile(folder() / "user.es3.bac"), ReadFile(folder() / "user.es3"));
    // The backup opens under its own name with the same password, so the encryption is not tied to
    // the file name.
    EXPECT_EQ(SaveFile::Load("data", s.WithPath("user.es3.bac")), kRecord);

    // Overwrites the record, so the copy that follows has something visible to restore.
    SaveFile::Save("data", 7, s);
    SaveFile::CopyFile("user.es3.bac", "user.es3");  // replaces the target
    EXPECT_EQ(SaveFile::Load("data", s), kRecord);
    EXPECT_THROW(SaveFile::CopyFile("absent.es3", "user.es3"), SaveFileError);
    EXPECT_EQ(SaveFile::Load("data", s), kRecord);

    auto names = SaveFile::GetFiles();
    // Sorted because the test does not rely on the order in which the folder lists its files.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"user.es3", "user.es3.bac"}));

    SaveFile::DeleteFile(s);
    SaveFile::DeleteFile("user.es3");  // already gone: nothing happens
    EXPECT_FALSE(SaveFile::FileExists(s));
    EXPECT_TRUE(SaveFile::FileExists("user.es3.bac"));
}

TEST_F(SaveFolderTest, OnlyPlainNamesOfTheSaveFolderAreReachable) {
    for (const char* name :
         {"", ".", "..", "../escape.es3", "sub/file.es3", "/etc/passwd", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(SaveFile::FullPath(name), std::invalid_argument);
        // Asking whether a bad name exists is answered with false; only building a path or writing
        // with it throws.
        EXPECT_FALSE(SaveFile::FileExists(name));
        EXPECT_THROW(SaveFile::SaveRawBytes(name, "x"), std::invalid_argument);
    }
    EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / "escape.es3"));
}

TEST_F(SaveFolderTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const auto s = Aes("atomic.es3");
    SaveFile::Save("data", 1, s);
    const std::string old = ReadFile(folder() / "atomic.es3");
    for (SaveFileStage failAt : {SaveFileStage::BeforeWrite, SaveFileStage::BeforeRename}) {
        // The hook throws at the chosen stage, as a failing disk would. It refers to the loop's
        // failAt, so it has to be removed once the loop is over.
        SaveFile::SetTestHook([&](SaveFileStage stage, const std::string&) {
            if (stage == failAt) throw std::runtime_error("disk pulled");
        });
        EXPECT_THROW(SaveFile::Save("data", 2, s), std::runtime_error);
        EXPECT_EQ(ReadFile(folder() / "atomic.es3"), old);
        // Lists the whole folder, so a temporary file left behind by the failed write would show
        // up.
        EXPECT_EQ(SaveFile::GetFiles(), std::vector<std::string>{"atomic.es3"});
    }
    SaveFile::SetTestHook(nullptr);
    EXPECT_EQ(SaveFile::Load("data", s), 1);
}

// A process killed between the flushed temporary and the rename leaves the old file whole; one
// killed right after the rename leaves the new file whole.
TEST_F(SaveFolderTest, AKilledWriterLeavesOldOrNewFile) {
    const auto s = Aes("crash.es3");
    SaveFile::Save("data", "old", s);
    for (auto [stage, expected] : {std::pair{SaveFileStage::BeforeRename, "old"},
                                   std::pair{SaveFileStage::AfterRename, "new"}}) {
        // The child gets its own copy of the process, so the hook it sets does not reach the
        // parent, which goes on to read the file.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SaveFile::SetTestHook([stage = stage](SaveFileStage now, const std::string&) {
                // _exit ends the process at once, without destructors or exit handlers, so no
                // cleanup can tidy up after the write. Status 3 proves the stage was reached; 0
                // would mean the save ran through.
                if (now == stage) ::_exit(3);
            });
            SaveFile::Save("data", "new", s);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
        EXPECT_EQ(SaveFile::Load("data", s), expected);
        // Puts "old" back for the next round, and shows that a write still works after the
        // interrupted one.
        SaveFile::Save("data", "old", s);
    }
}

TEST_F(SaveFolderTest, WritesWithoutSyncStillLandWhole) {
    SaveFile::SetSyncOptions({false, false});
    SaveFile::Save("data", kRecord, Aes("nosync.es3"));
    // The options hold for the whole process; the empty braces bring back the defaults for the
    // tests that follow.
    SaveFile::SetSyncOptions({});
    EXPECT_EQ(SaveFile::Load("data", Aes("nosync.es3")), kRecord);
}

TEST_F(SaveFolderTest, InvalidUtf8InATextIsReplacedNotFatal) {
    const auto s = Aes("utf.es3");
    // The "c" is a separate literal because a hex escape takes in every hex digit after it:
    // "\xfec" would be read as one escape.
    SaveFile::Save("data", Json{{"userName", std::string("ab\xff\xfe") + "c"}, {"ok", "名前"}}, s);
    const Json back = SaveFile::Load("data", s);
    // Each of the two invalid bytes becomes one U+FFFD, written EF BF BD in UTF-8, and the letters
    // around them stay.
    EXPECT_EQ(back.at("userName"),
              "ab\xEF\xBF\xBD\xEF\xBF\xBD"
              "c");
    EXPECT_EQ(back.at("ok"), "名前");
}
