#include "routes/MineRoutes.h"
#include "support/app/PageTest.h"

namespace {

const QString Delete = "user/del_my_pushInfo.html";
const QString Read = "user/readed_my_new_pushInfo.html";

class PushHistory : public PageTest {
protected:
    void openWith(const QJsonArray& records)
    {
        sandbox.answer("user/list_my_pushInfo.html", sandbox::ok(records));
        open(routes::PushHistory{});
    }

    static QJsonObject record(const QString& id, const QJsonValue& isRead)
    {
        QJsonObject row{{"push_record_id", id}, {"content", "消息" + id}};
        if (!isRead.isUndefined())
            row["isread"] = isRead;
        return row;
    }
};

TEST_F(PushHistory, CountsDeletesAllAndAMessageWithoutAStateIsUnread)
{
    logIn();
    openWith({record("1", "0"), record("2", "2"), record("3", QJsonValue::Undefined)});
    EXPECT_TRUE(shows("共3条信息，"));
    EXPECT_TRUE(showsNow("2条未读"));
    EXPECT_EQ(texts().count("未读"), 2) << "each row's dot follows the count";
    shot("push-history");

    tap("全部删除");
    tap("删除");
    EXPECT_EQ(sandbox.last(Delete)["push_record_ids"], "1,2,3");
    EXPECT_TRUE(shows("共0条信息，"));
    EXPECT_FALSE(canTap("全部删除"));
}

TEST_F(PushHistory, TheDetailMarksReadStepsAndDeletesOnlyWhatTheServerDeleted)
{
    logIn();
    openWith({record("1", "0"), record("2", "1"), record("3", "0")});
    tap("消息3");
    EXPECT_TRUE(shows("消息3"));
    EXPECT_EQ(sandbox.last(Read)["push_record_id"], "3");
    EXPECT_FALSE(canTap("下一条"));
    shot("push-message");

    sandbox.answer(Delete, sandbox::refuse("删除失败，请稍后再试"));
    tap("删除");
    EXPECT_TRUE(shows("删除失败，请稍后再试"));
    EXPECT_TRUE(showsNow("消息3")) << "a refused deletion keeps the message";
    sandbox.restore(Delete);
    tap("删除");
    EXPECT_TRUE(shows("消息2")) << "the new last one";

    back();
    EXPECT_TRUE(shows("共2条信息，"));
    EXPECT_TRUE(showsNow("1条未读")) << "the third was read, then deleted";
    tap("消息1");
    tap("删除");
    tap("删除");
    EXPECT_TRUE(shows("共0条信息，")) << "deleting the only one closes the detail";
}

} // namespace
