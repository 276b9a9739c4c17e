// The device key store beside the device id: sealed on disk, read back by the next launch, and
// a damaged, foreign or planted file reads as empty without harm.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/Log.h"
#include "platform/SecureKeyStore.h"

namespace platform {
namespace {

class SecureKeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The folder is only named here, not created, so the store under test has to make it
        // before its first write can succeed.
        folder_ = std::filesystem::temp_directory_path() /
                  ("solvane-keys-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // A missing file gives an empty string, because the stream that failed to open yields no
    // characters.
    std::string Bytes(const char* name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const char* name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a store is opened on it.
        std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::filesystem::path folder_;
};

TEST_F(SecureKeyStoreTest, ValuesAreSealedOnDiskAndTheNextLaunchReadsThem) {
    {
        // The inner scope ends this store before the file is read, so the checks below see what
        // reached the disk and not what it held in memory.
        SecureKeyStore keys(folder_);
        EXPECT_TRUE(keys.Set("userId", "0123456789ABCDEF"));
        EXPECT_TRUE(keys.Set("backupKey", "KEYKEYKEYKEYKEY2"));
    }
    const std::string sealed = Bytes(SecureKeyStore::kFileName);
    EXPECT_EQ(sealed.find("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(sealed.find("KEYKEY"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat((folder_ / SecureKeyStore::kKeyFileName).c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: the owner may read and write,
    // nobody else has access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    SecureKeyStore next(folder_);
    EXPECT_EQ(next.Get("userId"), "0123456789ABCDEF");
    EXPECT_EQ(next.Get("backupKey"), "KEYKEYKEYKEYKEY2");
    EXPECT_TRUE(next.Remove("backupKey"));
    // A third store shows that the removal was written out, and that a name without a value reads
    // as an empty string.
    EXPECT_EQ(SecureKeyStore(folder_).Get("backupKey"), "");
}

TEST_F(SecureKeyStoreTest, DamagedForeignAndPlantedFilesReadAsEmpty) {
    {
        SecureKeyStore keys(folder_);
        keys.Set("userId", "P");
    }
    const std::string sealed = Bytes(SecureKeyStore::kFileName);
    // Both files are kept in memory because the loop overwrites or removes them; every case is
    // built from this one good pair.
    const std::string key = Bytes(SecureKeyStore::kKeyFileName);
    std::string flipped = sealed;
    // Flipping one bit with XOR is certain to change the byte, whatever its value was.
    flipped[flipped.size() / 2] ^= 0x01;
    struct Case {
        const char* what;
        std::string file;
        std::string deviceKey;
    };
    const Case cases[] = {
        {"a flipped byte", flipped, key},
        {"cut short", sealed.substr(0, 10), key},
        {"another device's key", sealed, std::string(32, 'k')},
        {"no key", sealed, ""},
        {"plain JSON", R"({"userId": "P"})", key},
        {"oversized", std::string(SecureKeyStore::kMaxFileBytes + 1, 'x'), key},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(SecureKeyStore::kFileName, c.file);
        // An empty deviceKey stands for no key file at all, not for a file of zero bytes.
        if (c.deviceKey.empty())
            std::filesystem::remove(folder_ / SecureKeyStore::kKeyFileName);
        else
            Write(SecureKeyStore::kKeyFileName, c.deviceKey);
        engine::LogCapture capture;
        SecureKeyStore keys(folder_);
        EXPECT_EQ(keys.Get("userId"), "");
        // The store still works: a new value replaces the unreadable file.
        EXPECT_TRUE(keys.Set("userId", "Q"));
        // The value is read through a new store, so it must have been written to disk; in the "no
        // key" case that also needs a new device key that the second store finds.
        EXPECT_EQ(SecureKeyStore(folder_).Get("userId"), "Q");
    }
    // A folder in place of the file: read as empty, and the write reports its failure.
    std::filesystem::remove(folder_ / SecureKeyStore::kFileName);
    // The file left by the last case has to go first, since a directory cannot be created over a
    // regular file.
    std::filesystem::create_directories(folder_ / SecureKeyStore::kFileName);
    engine::LogCapture capture;
    SecureKeyStore keys(folder_);
    EXPECT_EQ(keys.Get("userId"), "");
    EXPECT_FALSE(keys.Set("userId", "R"));
    EXPECT_EQ(keys.Get("userId"), "R") << "memory keeps it for the launch";
}

}  // namespace
}  // namespace platform
