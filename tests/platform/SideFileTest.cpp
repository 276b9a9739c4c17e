// The files beside the saves (the notification schedule, the analytics log) against what a
// hostile or damaged copy plants at their names: links out of the folder, second names of outside
// files, pipes, directories, endless devices and huge files. None changes an outside file, none
// hangs, and the game's own file is started anew with the obstacle kept as "NAME.blocked".
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "SaveFolderFixture.h"
#include "engine/Log.h"
#include "platform/AnalyticsManager.h"
#include "platform/SideFile.h"
#include "platform/VendorManagers.h"

namespace {

namespace fs = std::filesystem;
using platform::SideFile::kMaxSize;

std::string FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SideFileTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        outside_ = folder().parent_path() / (folder().filename().string() + "-outside");
        fs::create_directories(outside_);
        std::ofstream(outside_ / "victim") << "outside bytes";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(outside_, ec);
        SaveFolderTest::TearDown();
    }
    fs::path Victim() const { return outside_ / "victim"; }

    // What a hostile copy can put at a name of the folder.
    struct Plant {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    std::vector<Plant> Plants() const {
        const fs::path victim = Victim();
        return {
            {"a link out of the folder",
             [victim](const fs::path& p) { fs::create_symlink(victim, p); }},
            {"a second name of an outside file",
             [victim](const fs::path& p) { fs::create_hard_link(victim, p); }},
            {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
            {"a directory",
             [](const fs::path& p) {
                 fs::create_directories(p / "inside");
                 std::ofstream(p / "inside" / "keep") << "mine";
             }},
            {"a link to an endless device",
             [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
            {"a file of 200 MB",
             [](const fs::path& p) {
                 std::ofstream(p).put('{');
                 fs::resize_file(p, std::uintmax_t{200} << 20);
             }},
        };
    }

private:
    fs::path outside_;
};

bool IsPlainFile0600(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
           (st.st_mode & 0777) == 0600;
}

// The schedule loads empty from each plant (moved aside, kept), the next change writes a file of
// its own, and a later start reads that back.
TEST_F(SideFileTest, TheNotificationScheduleStartsPastEveryPlant) {
    for (const Plant& plant : Plants()) {
        SCOPED_TRACE(plant.what);
        const fs::path file = folder() / "notifications.json";
        for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
        plant.make(file);

        engine::LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        platform::NotificationManager first;
        first.file = file;
        first.Load();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_TRUE(first.scheduled.empty());
        platform::NotificationManager::Scheduled s;
        s.id = 7;
        s.title = "t";
        s.deliveryTicks = 42;
        first.Schedule(s);

        EXPECT_EQ(FileBytes(Victim()), "outside bytes");
        EXPECT_TRUE(IsPlainFile0600(file));
        std::error_code ec;
        const bool hardLink = std::string(plant.what).find("second name") != std::string::npos;
        // A second name reads as a file; it is never written through (the rewrite renames).
        if (!hardLink) {
            EXPECT_TRUE(
                fs::exists(fs::symlink_status(folder() / "notifications.json.blocked", ec)));
        }
        if (std::string(plant.what) == "a directory") {
            EXPECT_EQ(FileBytes(folder() / "notifications.json.blocked" / "inside" / "keep"),
                      "mine");
        }

        platform::NotificationManager second;
        second.file = file;
        second.Load();
        ASSERT_EQ(second.scheduled.size(), 1u);
        EXPECT_EQ(second.scheduled[0].deliveryTicks, 42);
    }
}

// Appends go to the game's own file only: every plant is moved aside and a new file started.
TEST_F(SideFileTest, TheAnalyticsLogAppendsPastEveryPlant) {
    for (const Plant& plant : Plants()) {
        SCOPED_TRACE(plant.what);
        const fs::path file = folder() / "analytics.jsonl";
        for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
        plant.make(file);
        const bool huge = std::string(plant.what).find("200 MB") != std::string::npos;

        engine::LogCapture log;
        platform::AnalyticsManager analytics;
        analytics.file = file;
        analytics.LogEvent("first", {});
        analytics.LogEvent("second", {});

        EXPECT_EQ(FileBytes(Victim()), "outside bytes");
        if (huge) {
            // A large log of the game's own is still its own: appended to, not moved.
            EXPECT_GT(fs::file_size(file), std::uintmax_t{200} << 20);
            continue;
        }
        EXPECT_TRUE(IsPlainFile0600(file));
        std::error_code ec;
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder() / "analytics.jsonl.blocked", ec)));
        const std::string text = FileBytes(file);
        EXPECT_NE(text.find("\"first\""), std::string::npos);
        EXPECT_NE(text.find("\"second\""), std::string::npos);
    }
}

TEST_F(SideFileTest, ReadsAreBoundedAndReplacesGoThroughATemporaryName) {
    const fs::path file = folder() / "side.json";
    std::ofstream(file) << "small";
    EXPECT_EQ(platform::SideFile::ReadRegular(file, 5), "small");
    EXPECT_THROW(platform::SideFile::ReadRegular(file, 4), platform::SideFileError);
    EXPECT_FALSE(platform::SideFile::ReadRegular(folder() / "missing").has_value());

    // A directory at the temporary name of a rewrite is moved aside, not a wall.
    fs::create_directories(folder() / ".side.json.tmp" / "inside");
    platform::SideFile::Replace(file, "new");
    EXPECT_EQ(FileBytes(file), "new");
    EXPECT_TRUE(fs::is_directory(folder() / ".side.json.tmp.blocked" / "inside"));
    EXPECT_FALSE(fs::exists(folder() / ".side.json.tmp"));
    EXPECT_TRUE(IsPlainFile0600(file));
}

// A rewrite killed at any instant leaves the old schedule or the new one, never a part.
TEST_F(SideFileTest, AKilledRewriteLeavesAWholeSchedule) {
    const fs::path file = folder() / "notifications.json";
    {
        platform::NotificationManager seed;
        seed.file = file;
        platform::NotificationManager::Scheduled s;
        s.id = 1;
        seed.Schedule(s);
    }
    for (int round = 0; round < 200; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            platform::NotificationManager writer;
            writer.file = file;
            for (int i = 0;; ++i) {
                platform::NotificationManager::Scheduled s;
                s.id = 1 + i % 40;
                s.title = std::string(static_cast<std::size_t>(200 + i % 300), 'x');
                writer.Schedule(s);
            }
        }
        ::usleep(static_cast<useconds_t>(200 + (round * 137) % 3000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        engine::LogCapture log;
        platform::NotificationManager reader;
        reader.file = file;
        reader.Load();
        ASSERT_FALSE(reader.scheduled.empty()) << "round " << round << ": " << FileBytes(file);
    }
}

// Numbers a schedule cannot hold are refused with a warning; the other entries load.
TEST_F(SideFileTest, AnIdOrDueTimeOutOfRangeIsLeftOut) {
    const fs::path file = folder() / "notifications.json";
    struct Case {
        const char* id;
        const char* due;
    };
    const Case cases[] = {
        {"1e300", "10"}, {"2147483648", "10"}, {"-2147483649", "10"},        {"3.5", "10"},
        {"6", "1e300"},  {"6", "2.5"},         {"6", "18446744073709551615"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("id ") + c.id + ", due " + c.due);
        std::ofstream(file, std::ios::trunc)
            << R"({"notifications": [{"id": 5, "title": "a", "body": "b", "due": 9}, {"id": )"
            << c.id << R"(, "title": "c", "body": "d", "due": )" << c.due << "}]}";
        engine::LogCapture log;
        platform::NotificationManager n;
        n.file = file;
        n.Load();
        ASSERT_EQ(n.scheduled.size(), 1u);
        EXPECT_EQ(n.scheduled[0].id, 5);
        EXPECT_TRUE(log.Contains("out of range"));
    }
}

}  // namespace
