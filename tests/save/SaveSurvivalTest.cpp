// The save folder survives the unlucky and the hostile player: processes killed at any write,
// links planted in the folder, a wrong pass phrase, full disks, swapped files.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "SaveTestFixture.h"
#include "save/ConfigData.h"
#include "save/SavePasswords.h"
#include "save/UserData.h"

using namespace solvane;
using platform::SaveFile;
using platform::SaveFileStage;

namespace {

platform::SaveSettings SurvivalSettings(const std::string& file) {
    return {file, platform::EncryptionType::AES, SavePasswords::Current()};
}

}  // namespace

class SaveSurvival : public SaveTest {
protected:
    ConfigData& config() { return manager().Get<ConfigData>(SaveRecordSlot::config); }
};

// A planted link under the temporary file's name is neither followed nor left behind.
TEST_F(SaveSurvival, TemporaryFileLinkIsNotFollowed) {
    manager().OnGameStart();
    const auto outside = folder().parent_path() / (folder().filename().string() + "-outside");
    std::ofstream(outside) << "precious";
    std::filesystem::create_symlink(outside, PathOf(".user.es3.tmp"));
    manager().user().userId = "LINKED000001";
    manager().user().Save(false);
    std::ifstream in(outside);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "precious");
    EXPECT_FALSE(std::filesystem::is_symlink(PathOf("user.es3")));
    EXPECT_FALSE(std::filesystem::exists(PathOf(".user.es3.tmp")));
    // A record file that is a link out of the folder is not read.
    std::filesystem::remove(PathOf("bar.es3"));
    std::filesystem::create_symlink(PathOf("user.es3"), PathOf("bar.es3"));
    EXPECT_FALSE(SaveFile::FileExists("bar.es3"));
    EXPECT_THROW(SaveFile::LoadRawBytes("bar.es3"), platform::SaveFileError);
    std::filesystem::remove(outside);
}

// A start under a wrong pass phrase is fatal and changes nothing; a damaged file whose copy is
// damaged too is kept as it is.
TEST_F(SaveSurvival, BackupReplacesTheFileOnlyWhenItLoads) {
    engine::LogCapture quiet;
    manager().OnGameStart();
    manager().user().userId = "OLDER0000001";
    manager().user().Save(true);
    manager().user().userId = "NEWEST000002";
    manager().user().Save(false);
    const std::string newest = Read("user.es3");

    Restart();
    platform::SaveSecrets::Set("WrongPhr4se", std::nullopt);
    EXPECT_THROW(manager().OnGameStart(), SaveLoadFatalError);
    EXPECT_EQ(Read("user.es3"), newest);

    Restart();
    platform::SaveSecrets::Set("TestPhr4se", std::nullopt);
    manager().OnGameStart();
    EXPECT_EQ(manager().user().userId, "NEWEST000002");

    std::string damaged = Read("bar.es3");
    damaged[damaged.size() / 2] ^= 0x10;
    Write("bar.es3", damaged);
    Write("bar.es3.bac", "not a save file");
    Restart();
    manager().OnGameStart();
    EXPECT_EQ(Read("bar.es3.bac"), "not a save file");
}

// Records saved directly while a failed roll-back is pending are not copied back later.
TEST_F(SaveSurvival, DirectSaveAfterAFailedRollBackIsKept) {
    manager().OnGameStart();
    manager().user().userId = "GENERATION03";
    manager().user().Save(false);
    // What a commit leaves when its own roll-back failed too: the marker and the old copies.
    SaveFile::CopyFile("user.es3", "user.es3.transaction.bac");
    SaveFile::Save("data", true, {SaveManager::kMarkerFile, platform::EncryptionType::None, ""});
    manager().user().userId = "GENERATION53";
    manager().user().Save(false);
    Restart();
    manager().OnGameStart();
    EXPECT_EQ(manager().user().userId, "GENERATION53");
}

TEST_F(SaveSurvival, FullDiskAtStartUp) {
    engine::LogCapture log;
    manager().OnGameStart();
    manager().user().userId = "KEPT00000001";
    manager().user().Save(true);
    Restart();
    SaveFile::SetTestHook([](SaveFileStage stage, const std::string&) {
        if (stage == SaveFileStage::BeforeWrite) throw platform::SaveFileError("no space left");
    });
    EXPECT_FALSE(manager().OnGameStart());
    EXPECT_EQ(manager().user().userId, "KEPT00000001");
    SaveFile::SetTestHook(nullptr);

    // A start-up that fails outside the fatal path writes nothing over the files afterwards.
    SaveFile::CopyFile("user.es3", "user.es3.transaction.bac");
    SaveFile::Save("data", true, {SaveManager::kMarkerFile, platform::EncryptionType::None, ""});
    Restart();
    SaveFile::SetTestHook([](SaveFileStage stage, const std::string& name) {
        if (stage == SaveFileStage::BeforeWrite && name == "user.es3")
            throw platform::SaveFileError("no space left");
    });
    EXPECT_THROW(manager().OnGameStart(), platform::SaveFileError);
    SaveFile::SetTestHook(nullptr);
    EXPECT_FALSE(manager().fatalErrorOnLoad());
    const auto before = Snapshot();
    manager().SaveAll(true);
    manager().SavePlayAndCacheData(true);
    EXPECT_EQ(Snapshot(), before);
}

// A sound file of another record fails like a damaged one (its copy is used); a file of an
// earlier build without the record's key still loads.
TEST_F(SaveSurvival, SwappedFilesAreDetected) {
    engine::LogCapture log;
    manager().OnGameStart();
    manager().user().userId = "SWAPPED00001";
    manager().user().Save(true);
    const std::string bar = Read("bar.es3");
    Write("bar.es3", Read("book.es3"));
    Restart();
    manager().OnGameStart();
    EXPECT_EQ(Read("bar.es3"), bar);  // restored from bar.es3.bac

    Json data = manager().user().ToJson();
    data["userId"] = "OLDFILE00001";
    SaveFile::DeleteFile("user.es3");
    SaveFile::Save("data", data, SurvivalSettings("user.es3"));  // no key entry
    ASSERT_FALSE(SaveFile::LoadDocument(SurvivalSettings("user.es3")).contains("key"));
    Restart();
    manager().OnGameStart();
    EXPECT_EQ(manager().user().userId, "OLDFILE00001");
}

// Processes killed at random writes of first launches and transactions: every next start finds
// one consistent generation, never a fatal state.
TEST_F(SaveSurvival, KilledAtRandomWritesStartsAgainConsistently) {
    engine::LogCapture quiet;
    std::mt19937 rng(20261230);
    std::string committed;  // the last generation a child finished
    for (int i = 0; i < 240; ++i) {
        SCOPED_TRACE("iteration " + std::to_string(i));
        if (i % 6 == 0) {
            for (const auto& name : Files()) std::filesystem::remove_all(PathOf(name));
            committed.clear();
        }
        const int killAt = std::uniform_int_distribution<int>(1, 90)(rng);
        const std::string generation = "GEN" + std::to_string(100000000 + i);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int calls = 0;
            SaveFile::SetTestHook([&calls, killAt](SaveFileStage, const std::string&) {
                if (++calls == killAt) ::raise(SIGKILL);
            });
            Restart();
            manager().OnGameStart();
            auto t = manager().Transaction();
            manager().user().userId = generation;
            manager().user().Save(true);
            config().lang = generation;
            config().Save(false);
            t.Commit();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));

        Restart();
        ASSERT_NO_THROW(manager().OnGameStart());
        ASSERT_FALSE(manager().fatalErrorOnLoad());
        const std::string user = manager().user().userId;
        if (finished) committed = generation;
        if (user.empty()) {
            EXPECT_NE(config().lang.substr(0, 3), "GEN");
            EXPECT_TRUE(committed.empty() || committed == generation);
        } else {
            EXPECT_EQ(config().lang, user) << "a mix of two generations";
            EXPECT_TRUE(user == committed || user == generation) << user;
        }
        committed = user;
    }
}

// Whatever stands where a record, its copy, its temporary name, the marker or the folder's lock
// must be (a directory, a link, a file far too large to be a save file) is moved aside and kept;
// every later start and commit goes on.
TEST_F(SaveSurvival, ObstaclesAreMovedAsideAndKept) {
    engine::LogCapture quiet;
    constexpr std::uintmax_t kHuge = (64u << 20) + 1;
    enum class Kind { Directory, Huge, Link };
    struct Case {
        std::string name;
        Kind kind;
    };
    const Case cases[] = {{"config.es3", Kind::Directory},
                          {"config.es3", Kind::Huge},
                          {SaveManager::kMarkerFile, Kind::Directory},
                          {"config.es3.transaction.bac", Kind::Directory},
                          {"config.es3.bac", Kind::Directory},
                          {".config.es3.tmp", Kind::Directory},
                          {".lock", Kind::Directory},
                          {".lock", Kind::Link}};
    const std::filesystem::path elsewhere = folder().string() + "-elsewhere";
    std::filesystem::create_directories(elsewhere);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (c.kind == Kind::Directory ? " as a directory"
                               : c.kind == Kind::Huge    ? " over 64 MB"
                                                         : " as a link"));
        for (const auto& name : Files()) std::filesystem::remove_all(PathOf(name));
        Restart();
        manager().OnGameStart();
        if (c.name == "config.es3") std::filesystem::remove(PathOf("config.es3.bac"));
        std::filesystem::remove(PathOf(c.name));
        // The process's lock moves to another folder, so the next start takes this one's anew.
        engine::Application::SetPersistentDataPath(elsewhere);
        platform::SaveFile::LockFolder();
        engine::Application::SetPersistentDataPath(folder());
        if (c.kind == Kind::Directory) {
            std::filesystem::create_directories(PathOf(c.name) / "inside");
            Write(c.name + "/inside/keep", "mine");
        } else if (c.kind == Kind::Huge) {
            std::ofstream(PathOf(c.name)).put('x');
            std::filesystem::resize_file(PathOf(c.name), kHuge);
        } else {
            std::filesystem::create_symlink(PathOf("elsewhere"), PathOf(c.name));
        }
        Restart();
        ASSERT_NO_THROW(manager().OnGameStart());
        for (int round = 0; round < 2; ++round) {
            auto t = manager().Transaction();
            config().lang = "round" + std::to_string(round);
            config().Save(true);
            manager().user().Save(false);
            ASSERT_NO_THROW(t.Commit());
        }
        Restart();
        manager().OnGameStart();
        EXPECT_EQ(config().lang, "round1");
        const std::string aside = c.name + ".blocked";
        if (c.kind == Kind::Directory)
            EXPECT_EQ(Read(aside + "/inside/keep"), "mine");
        else if (c.kind == Kind::Huge)
            EXPECT_EQ(std::filesystem::file_size(PathOf(aside)), kHuge);
        else
            EXPECT_TRUE(std::filesystem::is_symlink(PathOf(aside)));
    }
    std::filesystem::remove_all(elsewhere);
}

// A second running copy on the same folder is refused with a clear message and writes nothing;
// the folder is free again once the first one has ended.
TEST_F(SaveSurvival, SecondProcessOnTheFolderIsRefused) {
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        int code = 0;
        try {
            Restart().OnGameStart();
        } catch (...) {
            code = 1;
        }
        char c = 'x';
        if (::write(ready[1], &c, 1) != 1) code = 2;
        if (::read(release[0], &c, 1) < 0) code = 3;
        ::_exit(code);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    const auto before = Snapshot();
    try {
        Restart().OnGameStart();
        ADD_FAILURE() << "the second start went on";
    } catch (const platform::SaveFolderInUseError& e) {
        EXPECT_NE(std::string(e.what()).find("in use by another running copy"), std::string::npos);
    }
    EXPECT_FALSE(manager().fatalErrorOnLoad());
    manager().SaveAll(true);
    EXPECT_EQ(Snapshot(), before);
    ::close(release[1]);
    ::close(ready[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NO_THROW(Restart().OnGameStart());
}

// Writes of SaveAll and of a commit leave the folder unsynced until a few points: once at the end
// of SaveAll, and in a commit before the first record is replaced, before the marker goes and at
// the end.
TEST_F(SaveSurvival, FolderSyncedOncePerSaveAllAndPerCommitStep) {
    manager().OnGameStart();
    SaveFile::SetSyncOptions({false, true});
    int syncs = SaveFile::FolderSyncCount();
    manager().SaveAll(true);
    EXPECT_EQ(SaveFile::FolderSyncCount() - syncs, 1);

    syncs = SaveFile::FolderSyncCount();
    {
        auto t = manager().Transaction();
        manager().user().Save(true);
        config().Save(false);
        t.Commit();
    }
    EXPECT_EQ(SaveFile::FolderSyncCount() - syncs, 3);
    syncs = SaveFile::FolderSyncCount();
    manager().user().Save(true);  // a direct save: the file and its copy
    EXPECT_EQ(SaveFile::FolderSyncCount() - syncs, 1);
    SaveFile::SetSyncOptions({false, false});
}
