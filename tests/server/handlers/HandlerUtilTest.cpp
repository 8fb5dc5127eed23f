/*
 * Checks two reply and query helpers: one that binds call arguments to SQL placeholders, run on a
 * database file in a temporary folder, and one that wraps a JSON array in a one-key object.
 */
#include "server/handlers/HandlerUtil.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

class HandlerUtilTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    // Must stay declared after dir: its initializer calls dir.file, and reverse destruction ends
    // the database before the folder object.
    srv::Database db{dir.file("util.sqlite3")};

    void SetUp() override {
        db.execScript("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT NOT NULL, score REAL NOT NULL);");
    }
};

TEST_F(HandlerUtilTest, ExecBindsValuesInOrderAndCountsChangedRows) {
    db.write([&] {
        std::string name = "bravo";
        EXPECT_EQ(srv::exec(db, "INSERT INTO t (id, name, score) VALUES (?, ?, ?)", int64_t{1}, "alpha", 1.5), 1);
        EXPECT_EQ(srv::exec(db, "INSERT INTO t (id, name, score) VALUES (?, ?, ?)", 2, name, 2.0), 1);
        // Both ids exceed 0, so two rows change, to 11.5 and 12.0; with the values swapped, id >
        // 10 would match none.
        EXPECT_EQ(srv::exec(db, "UPDATE t SET score = score + ? WHERE id > ?", 10.0, 0), 2);
        EXPECT_EQ(srv::exec(db, "DELETE FROM t WHERE name = ?", "nobody"), 0);
        auto st = db.prepare("SELECT id, name, score FROM t ORDER BY id");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.i64(0), 1);
        EXPECT_EQ(st.text(1), "alpha");
        EXPECT_DOUBLE_EQ(st.f64(2), 11.5);
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(1), "bravo");
        EXPECT_DOUBLE_EQ(st.f64(2), 12.0);
        EXPECT_FALSE(st.step());
    });
}

TEST(HandlerUtil, ListReplyWrapsRowsUnderTheirKey) {
    // Typed as an array so that no rows print as [], where a default Json::Value would be null.
    Json::Value rows(Json::arrayValue);
    EXPECT_EQ(srv::listReply("post", rows), R"({"post":[]})");
    Json::Value r;
    r["list_no"] = 1;
    r["title"] = "Hi";
    rows.append(r);
    EXPECT_EQ(srv::listReply("notice", rows), R"({"notice":[{"list_no":1,"title":"Hi"}]})");
}

}  // namespace
