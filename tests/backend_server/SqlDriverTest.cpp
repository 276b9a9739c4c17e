// One set of statements on both SQL drivers: what the backend store relies on of each.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "backend_server/PostgresCluster.h"
#include "backend_server/PostgresDriver.h"
#include "platform/backend/SqlBackendStorage.h"
#include "platform/backend/SqliteDriver.h"

namespace {

using platform::ISqlDriver;
using platform::SqlParam;

enum class Db { Sqlite, Postgres };

// Each case runs once for each driver, with a new table t. Cases reach the database through db_
// alone, so a statement in them must be valid in both SQL dialects.
class SqlDriverTest : public ::testing::TestWithParam<Db> {
protected:
    void SetUp() override {
        if (GetParam() == Db::Postgres) {
            // The macro returns from SetUp when there is no cluster. GoogleTest then leaves out
            // the test body but still calls TearDown, which has to cope with a null db_ and an
            // empty file_.
            REQUIRE_POSTGRES();
            backend_test::ResetPostgresDatabase();
            db_ =
                std::make_unique<backend_server::PostgresDriver>(*backend_test::PostgresDatabase());
        } else {
            std::random_device rd;
            file_ = std::filesystem::temp_directory_path() /
                    ("solvane-sql-" + std::to_string(rd()) + std::to_string(rd()) + ".db");
            db_ = std::make_unique<platform::SqliteDriver>(file_);
        }
        // The column type for bytes differs between the databases, so the driver supplies it. The
        // primary key on k is what the conflict cases collide with.
        db_->ExecScript(std::string("CREATE TABLE t (k TEXT PRIMARY KEY, n BIGINT, b ") +
                        std::string(db_->BlobType()) + ")");
    }
    void TearDown() override {
        // The connection is closed first, so that SQLite has let go of its files before they are
        // removed.
        db_.reset();
        if (!file_.empty()) {
            std::error_code ec;
            // The empty suffix is the database file itself, the others are SQLite's write-ahead
            // log and its shared memory. With the error_code overload a file that isn't there
            // doesn't throw.
            for (const char* end : {"", "-wal", "-shm"})
                std::filesystem::remove(file_.string() + end, ec);
        }
    }
    std::unique_ptr<ISqlDriver> db_;
    std::filesystem::path file_;
};

TEST_P(SqlDriverTest, ValuesComeBackAsTheyWentIn) {
    // The explicit length keeps the leading zero byte. It also counts the literal's terminating
    // zero: nine written bytes plus one make 10.
    const std::string bytes("\0\x01\xff\x7f zero", 10);
    const std::string utf8 = "\xe3\x82\xae\xe3\x83\x95\xe3\x83\x88 'quote\" ; DROP TABLE t; --";
    struct Case {
        std::string key;
        int64_t n;
        std::string blob;
    };
    // The edges: both ends of the 64-bit range, an empty blob, a large blob of non-ASCII bytes and
    // an empty key.
    const Case cases[] = {{utf8, -1, bytes},
                          {"big", INT64_MAX, ""},
                          {"small", INT64_MIN, std::string(70000, '\x80')},
                          {"", 0, "x"}};
    for (const Case& c : cases)
        EXPECT_EQ(db_->Run("INSERT INTO t (k, n, b) VALUES ($1, $2, $3)",
                           {c.key, c.n, SqlParam::Blob(c.blob)})
                      .changes,
                  1);
    for (const Case& c : cases) {
        const auto r = db_->Run("SELECT n, b, k FROM t WHERE k = $1", {c.key});
        ASSERT_EQ(r.rows.size(), 1u) << c.key;
        EXPECT_EQ(r.rows[0][0].integer(), c.n);
        EXPECT_EQ(r.rows[0][1].blob(), c.blob);
        EXPECT_EQ(r.rows[0][2].text(), c.key);
        // A column read as the wrong kind is seen as such.
        EXPECT_FALSE(r.rows[0][1].text());
        EXPECT_FALSE(r.rows[0][0].blob());
    }
    EXPECT_EQ(db_->Run("SELECT k FROM t WHERE k = $1", {"nothing"}).rows.size(), 0u);
    // NULL, and parameters used out of order and twice.
    db_->Run("INSERT INTO t (k, n, b) VALUES ($2, $1, $3)", {7, "null", SqlParam::Null()});
    // Parameters go by number, not by place: $2 comes first in the text and $1 appears three
    // times, yet two values are enough.
    const auto r = db_->Run("SELECT b, n FROM t WHERE k = $2 AND n = $1 AND $1 = $1", {7, "null"});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_TRUE(r.rows[0][0].isNull());
    EXPECT_EQ(r.rows[0][1].integer(), 7);
}

TEST_P(SqlDriverTest, ConflictsCountChangesAndRollbacksUndo) {
    db_->Run("INSERT INTO t (k, n) VALUES ($1, $2)", {"a", 1});
    EXPECT_EQ(
        db_->Run("INSERT INTO t (k, n) VALUES ($1, $2) ON CONFLICT DO NOTHING", {"a", 2}).changes,
        0);
    // The transaction goes on after a conflict that inserted nothing.
    db_->Begin();
    // The row holds 1, the upsert makes it 3 and the update 4. The rollback below must bring back
    // 1.
    db_->Run("INSERT INTO t (k, n) VALUES ($1, $2) ON CONFLICT (k) DO UPDATE SET n = excluded.n",
             {"a", 3});
    EXPECT_EQ(db_->Run("UPDATE t SET n = n + 1 WHERE k = $1", {"a"}).changes, 1);
    EXPECT_EQ(db_->Run("SELECT n FROM t WHERE k = $1", {"a"}).rows.at(0).at(0).integer(), 4);
    // A SELECT reports 0 changes even right after an UPDATE that changed one row.
    EXPECT_EQ(db_->Run("SELECT n FROM t").changes, 0);
    db_->Rollback();
    EXPECT_EQ(db_->Run("SELECT n FROM t WHERE k = $1", {"a"}).rows.at(0).at(0).integer(), 1);
    db_->Rollback();  // none open: nothing happens
    db_->Begin();
    EXPECT_EQ(db_->Run("DELETE FROM t").changes, 1);
    db_->Commit();
    EXPECT_EQ(db_->Run("SELECT count(*) FROM t").rows.at(0).at(0).integer(), 0);
    // A failing statement throws and leaves the driver usable after a rollback.
    db_->Begin();
    // PostgreSQL refuses further statements in a transaction after an error, so the rollback must
    // come before the next query.
    EXPECT_THROW(db_->Run("INSERT INTO nowhere VALUES ($1)", {"x"}), platform::SqlError);
    db_->Rollback();
    EXPECT_EQ(db_->Run("SELECT count(*) FROM t").rows.size(), 1u);
}

TEST_P(SqlDriverTest, TheBackendStoreRunsOnTheDriver) {
    // The store takes over the connection and is destroyed when the body ends, so TearDown finds
    // db_ null and can remove the file.
    platform::SqlBackendStorage store(std::move(db_));
    store.Begin();
    ASSERT_TRUE(store.CreateAccount("t", {"00000000000000AA", "00000000000000BB", ""}, "cid"));
    // This repeats only the first id, and the next call only "cid": either clash alone is enough
    // to refuse the account.
    EXPECT_FALSE(store.CreateAccount("t", {"00000000000000AA", "00000000000000CC", ""}, "other"));
    EXPECT_FALSE(store.CreateAccount("t", {"00000000000000DD", "00000000000000CC", ""}, "cid"));
    store.LinkDevice("t", "dev", "00000000000000AA");
    store.StoreFile("t/00000000000000AA", "b", std::string("\0\0", 2));
    store.StoreFile("t/00000000000000AA", "a", "");
    store.Commit();
    EXPECT_EQ(store.FindAccountByDevice("t", "dev")->entityId, "00000000000000BB");
    // Stored as b, then a: the names come back sorted.
    EXPECT_EQ(store.FileNames("t/00000000000000AA"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(store.File("t/00000000000000AA", "b"), std::string("\0\0", 2));
    EXPECT_EQ(store.File("t/00000000000000AA", "a"), "");
    store.OpenUpload("o", "f", "addr1");
    EXPECT_TRUE(store.FillUpload("addr1", "bytes"));
    // A slot is filled once; the second attempt is refused.
    EXPECT_FALSE(store.FillUpload("addr1", "again"));
    store.OpenUpload("o", "f", "addr2");  // replaces the filled slot
    EXPECT_EQ(store.FilledUpload("o", "f"), std::nullopt);
    store.OpenDownload("d1", "o", "f");
    EXPECT_EQ(store.TakeDownload("d1"), std::make_pair(std::string("o"), std::string("f")));
    // Taking a download uses it up.
    EXPECT_EQ(store.TakeDownload("d1"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Drivers, SqlDriverTest, ::testing::Values(Db::Sqlite, Db::Postgres),
                         [](const auto& p) {
                             return p.param == Db::Sqlite ? "Sqlite" : "Postgres";
                         });

TEST(PostgresDriverTest, ATextWithANulIsRefusedNotCut) {
    REQUIRE_POSTGRES();
    backend_test::ResetPostgresDatabase();
    backend_server::PostgresDriver db(*backend_test::PostgresDatabase());
    db.ExecScript("CREATE TABLE t (k TEXT)");
    // The view's length of 3 carries the zero byte; read as a C string, the value would end after
    // "a".
    EXPECT_THROW(db.Run("INSERT INTO t VALUES ($1)", {std::string_view("a\0b", 3)}),
                 platform::SqlError);
    // A failed connection throws from the constructor, and the timeout keeps the wait short.
    EXPECT_THROW(backend_server::PostgresDriver("host=127.0.0.1 port=1 connect_timeout=2"),
                 platform::SqlError);
}

}  // namespace
