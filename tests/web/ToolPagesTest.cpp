#include "WebTest.h"

namespace {

class ToolPages : public WebTest {
protected:
    QString textOf(const QString& id)
    {
        return run(QString("document.getElementById('%1').textContent").arg(id)).toString();
    }

    void set(const QString& id, const QString& value)
    {
        run(QString("{ const field = document.getElementById('%1'); field.value = '%2';"
                    " field.dispatchEvent(new Event('change')); }")
                .arg(id, value));
    }
};

TEST_F(ToolPages, TheDueDateCountsFromTheLastPeriodAndTheCycle)
{
    openPath("/h5/tools/dueDate.html");
    ASSERT_TRUE(shows("计算预产期"));
    const struct {
        QString last;
        QString cycle;
        QString answer;
    } cases[] = {
        {"2026-01-05", "28", "预产期2026年10月12日今天是孕10周0天，距预产期还有210天"},
        {"2026-01-05", "35", "预产期2026年10月19日今天是孕9周0天，距预产期还有217天"},
        {"2026-03-16", "28", "预产期2026年12月21日今天是孕0周0天，距预产期还有280天"},
        {"2026-03-17", "28", "末次月经的日期不能晚于今天"},
        {"2025-05-01", "28", "这个日期距今已超过44周，请检查是否填写正确"},
        {"2026-01-05", "60", "月经周期请填写21到45之间的天数"},
        {"", "28", "请先选择末次月经第一天的日期"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.last + ' ' + each.cycle).toStdString());
        set("last", each.last);
        set("cycle", each.cycle);
        run("work()");
        EXPECT_EQ(textOf("answer"), each.answer);
    }
    set("last", "2026-01-05");
    tap("计算预产期");
    EXPECT_TRUE(shows("2026年10月12日"));
    shot("due-date");
}

TEST_F(ToolPages, TheDueDatesDateFieldIsWrittenAsAChineseDate)
{
    openPath("/h5/tools/dueDate.html");
    ASSERT_TRUE(shows("计算预产期"));
    EXPECT_EQ(run("document.documentElement.lang").toString(), "zh-CN");
    // The field's look follows the engine's language, not the page's.
    EXPECT_EQ(run("navigator.language").toString(), "zh-CN");
    set("last", "2026-01-05");
    shot("due-date-field");
}

TEST_F(ToolPages, TheBloodTypesOfAChildFollowFromTheParents)
{
    openPath("/h5/tools/bloodType.html");
    ASSERT_TRUE(shows("孩子可能的血型"));
    EXPECT_EQ(textOf("possible"), "O型");
    const struct {
        QString father;
        QString mother;
        QString possible;
        QString impossible;
    } cases[] = {
        {"A", "B", "A型B型AB型O型", "四种血型都有可能"},
        {"AB", "O", "A型B型", "AB型O型"},
        {"AB", "AB", "A型B型AB型", "O型"},
        {"A", "O", "A型O型", "B型AB型"},
        {"O", "O", "O型", "A型B型AB型"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.father + ' ' + each.mother).toStdString());
        set("father", each.father);
        set("mother", each.mother);
        EXPECT_EQ(textOf("possible"), each.possible);
        EXPECT_EQ(textOf("impossible"), each.impossible);
    }
    set("mother", "B");
    shot("blood-type");
}

} // namespace
