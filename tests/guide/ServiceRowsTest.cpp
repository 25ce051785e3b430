#include "guide/services/HospitalServiceRows.h"
#include "guide/services/UQHomeHealthView.h"
#include "support/app/PageTest.h"

namespace {

using ServiceRows = PageTest;

TEST_F(ServiceRows, ShowWhatIsNewAndReportTheTappedColumn)
{
    using Column = ZVHealthColumnsTableViewCell::Column;
    Page* page = push(new Page);
    page->setBackgroundColor(Qt::white);
    auto* columns =
        page->add<ZVHealthColumnsTableViewCell>({0, 64, 375, ZVHealthColumnsTableViewCell::Height});
    auto* row = page->add<ZVHealthTableViewCell>({0, 200, 375, ZVHealthTableViewCell::Height});
    QList<Column> tapped;
    columns->onSelect = {&owner, [&](Column column) { tapped << column; }};
    tap("取报告单");
    tap("排队叫号");
    EXPECT_THAT(tapped, testing::ElementsAre(Column::Reports, Column::QueueCalls));

    ZVInfoEntityExt entry{{.TitleName = "检查报告", .Icon = "moren"}, "手机上查看检查结果", 12};
    row->updateByInfo(entry);
    EXPECT_FALSE(rectOf("有新内容").isEmpty());
    shot("service-rows");
    entry.newDataCount = 0;
    row->updateByInfo(entry);
    EXPECT_TRUE(rectOf("有新内容").isEmpty());
}

TEST_F(ServiceRows, ThisHospitalPanelIsAsHighAsItsRows)
{
    auto* panel = push(new Page)->add<UQHomeHealthView>({0, 64, 375, 0});
    QString name;
    panel->onHospitalName = {&owner, [&](const QString& shown) { name = shown; }};
    settle();
    EXPECT_EQ(panel->frame().height(), 236);

    const QJsonArray entries{QJsonObject{{"title", "排队叫号"}}};
    sandbox.answer("all_service.json", sandbox::ok(QJsonObject{{"title", "一二三四五六七八九十甲乙丙"},
                                                               {"greenService", entries}}));
    panel->request();
    settle();
    EXPECT_EQ(panel->frame().height(), 123);
    EXPECT_EQ(name, "一二三四五六七八九十甲乙...");

    sandbox.fail("all_service.json");
    panel->request();
    settle();
    EXPECT_TRUE(panel->isHidden());
}

} // namespace
