/*
 * Checks how account records survive being written and read back: the user record as plain and
 * encrypted text, and the version record through its file. It also covers the overflow-checked sum
 * of masked integers and the dump that prints a save file as JSON. The record and dump tests share
 * a fixture that supplies the save folder and manager, while the sum test needs neither.
 */
#include <gtest/gtest.h>

#include <climits>

#include "SaveTestFixture.h"
#include "save/CryptoIntEnumerableExtensions.h"
#include "save/SaveDump.h"
#include "save/SaveFileUtils.h"
#include "save/UserData.h"
#include "save/VersionData.h"

using namespace solvane;

class AccountRecordsTest : public SaveTest {};

TEST_F(AccountRecordsTest, UserRecordRoundTripsAsTextWithPlainMaskedValues) {
    UserData user;
    user.Setup();
    user.userId = "ABCDEFGH1234";
    user.userName = "勇者";
    user.isLinkedDeviceId = true;
    user.lastReviewValue = 42;
    user.endNameChangeRestrictionDate = DateTime(638000000000000000LL);
    user.userIdBackup = "OLD000000001";

    // Written without encryption so that the text can be parsed as ordinary JSON and its fields
    // checked directly, before the record's own reader is involved.
    const std::string text = SaveFileUtils::ToJson(user, platform::EncryptionType::None);
    const Json document = Json::parse(text);
    EXPECT_EQ(document.at("data").at("lastReviewValue"), Json(42));  // the bare number
    EXPECT_EQ(document.at("data").at("userId"), "ABCDEFGH1234");

    UserData back;
    back.Setup();
    SaveFileUtils::FromJson(text, back, platform::EncryptionType::None);
    EXPECT_EQ(back.userId, user.userId);
    EXPECT_EQ(back.userName, user.userName);
    EXPECT_TRUE(back.isLinkedDeviceId);
    EXPECT_EQ(static_cast<std::int32_t>(back.lastReviewValue), 42);
    EXPECT_NE(back.lastReviewValue.Key(), user.lastReviewValue.Key());  // masked afresh
    EXPECT_EQ(back.endNameChangeRestrictionDate, user.endNameChangeRestrictionDate);
    EXPECT_EQ(back.userIdBackup, user.userIdBackup);

    // Encrypted text comes back the same way; text that does not decode is the caller's error.
    const std::string cipher = SaveFileUtils::ToJson(user, platform::EncryptionType::AES);
    UserData fromCipher;
    SaveFileUtils::FromJson(cipher, fromCipher, platform::EncryptionType::AES);
    EXPECT_EQ(fromCipher.userId, user.userId);
    // One record takes all the bad texts in turn, so a partial write by one of them would show in
    // the value check. The texts are empty, cut off, an array where an object is expected, and
    // well-formed JSON with a word in a number field.
    UserData untouched;
    for (const char* bad :
         {"", "{\"data\": ", "[]", "{\"data\": {\"lastReviewValue\": \"many\"}}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SaveFileUtils::FromJson(bad, untouched, platform::EncryptionType::None),
                     platform::SaveFileError);
        EXPECT_EQ(static_cast<std::int32_t>(untouched.lastReviewValue), -1);
    }
}

TEST_F(AccountRecordsTest, FreshUserRecordAndItsBlankChecks) {
    UserData user;
    // These defaults hold on a record that has not been through Setup.
    EXPECT_EQ(static_cast<std::int32_t>(user.lastReviewValue), -1);
    EXPECT_EQ(user.endNameChangeRestrictionDate.Ticks(), 0);
    struct Case {
        const char* text;
        bool has;
    };
    // Blank means more than empty or ASCII spaces: the three-byte sequence counts as blank too.
    // Spaces around a letter don't make a text blank, and a lone lead byte, which is not complete
    // UTF-8, still counts as text.
    for (const Case& c :
         {Case{"", false}, Case{"   ", false}, Case{"\t\n", false}, Case{"\xE3\x80\x80", false},
          Case{" a ", true}, Case{"名", true}, Case{"\xC3", true}}) {
        SCOPED_TRACE(c.text);
        user.userId = c.text;
        user.userName = c.text;
        EXPECT_EQ(user.HasUserId(), c.has);
        EXPECT_EQ(user.HasUserName(), c.has);
    }
}

TEST_F(AccountRecordsTest, VersionStaysAbsentUntilStamped) {
    VersionData v;
    v.Setup();
    EXPECT_FALSE(v.value.has_value());
    v.SaveImpl(false);
    VersionData read;
    read.Setup();
    // Set beforehand so that loading must actively clear it. On an empty field, a Load that did
    // nothing would pass as well.
    read.value = "stale";
    read.Load(false);
    EXPECT_FALSE(read.value.has_value());
    v.value = "1.2.3";
    v.SaveImpl(false);
    read.Load(false);
    EXPECT_EQ(read.value, "1.2.3");
}

TEST(CryptoIntSum, AddsWithOverflowChecks) {
    EXPECT_EQ(
        static_cast<std::int32_t>(CryptoIntEnumerableExtensions::Sum(std::vector<CryptoInt>{})), 0);
    EXPECT_EQ(static_cast<std::int32_t>(
                  CryptoIntEnumerableExtensions::Sum(std::vector<CryptoInt>{5, -7, 100})),
              98);
    // Landing exactly on the limit is valid: INT_MAX - 1 plus 1 gives INT_MAX. One step beyond
    // either end throws instead of wrapping round.
    EXPECT_EQ(static_cast<std::int32_t>(
                  CryptoIntEnumerableExtensions::Sum(std::vector<CryptoInt>{INT_MAX - 1, 1})),
              INT_MAX);
    EXPECT_THROW(CryptoIntEnumerableExtensions::Sum(std::vector<CryptoInt>{INT_MAX, 1}),
                 std::overflow_error);
    EXPECT_THROW(CryptoIntEnumerableExtensions::Sum(std::vector<CryptoInt>{INT_MIN, -1}),
                 std::overflow_error);
}

TEST_F(AccountRecordsTest, DumpShowsTheDocumentOfAnyReadableFile) {
    manager().OnGameStart();
    manager().user().userName = "dumped";
    manager().user().Save(true);
    // Written straight through SaveFile, with no record class behind it, so the dump has to work
    // from the file alone.
    platform::SaveFile::Save("data", true,
                             {"in-transaction.es3", platform::EncryptionType::None, ""});

    // The record can be named by its bare key, by its file name or by its .bac copy, and each
    // gives the same user name.
    for (const char* key : {"user", "user.es3", "user.es3.bac"}) {
        SCOPED_TRACE(key);
        const Json shown = Json::parse(SaveDump::Dump(folder(), key));
        EXPECT_EQ(shown.at("data").at("userName"), "dumped");
    }
    EXPECT_EQ(Json::parse(SaveDump::Dump(folder(), "in-transaction")), Json({{"data", true}}));
    // A file that exists but can't be read fails with the same error type as a missing one.
    Write("broken.es3", "\x01\x02 not a save file");
    EXPECT_THROW(SaveDump::Dump(folder(), "broken"), platform::SaveFileError);
    EXPECT_THROW(SaveDump::Dump(folder(), "absent"), platform::SaveFileError);
    // A key that would step out of the folder is refused with that same error.
    EXPECT_THROW(SaveDump::Dump(folder(), "../user"), platform::SaveFileError);
    EXPECT_THROW(SaveDump::Dump(folder() / "no-such-folder", "user"), platform::SaveFileError);
    // Dumping only reads: asking for a missing folder must not create it.
    EXPECT_FALSE(std::filesystem::exists(folder() / "no-such-folder"));
}
