#include "records/browse/UQMLHotItemsView.h"
#include "records/reports/ZVFilterView.h"
#include "records/reports/ZVHealthMyReportTableViewCell.h"
#include "support/app/PageTest.h"

using testing::ElementsAre;

namespace {

using Reports = PageTest;
using Patient = ZVFilterView::Patient;

TEST_F(Reports, TheFormNeedsBothFieldsAndOffersEarlierPatients)
{
    QList<Patient> asked;
    auto* form = push(new Page)->add<ZVFilterView>(Screen::BelowNavBar);
    form->filterSearch = {&owner, [&](const Patient& patient) { asked << patient; }};

    type("请输入就诊人姓名", "王芳");
    tap("查询");
    EXPECT_TRUE(shows("姓名和门诊号都不能为空，请核实!"));
    EXPECT_FALSE(canTap("常用就诊人"));

    ZVFilterView::saveToLocal({"李明", "A7"});
    type("请输入门诊号", "B8");
    tap("查询");
    tap("常用就诊人");
    shot("report-form");
    tap("李明");
    tap("查询");
    EXPECT_THAT(asked, ElementsAre(Patient{"王芳", "B8"}, Patient{"李明", "A7"}));
}

TEST_F(Reports, ThreePatientsAreKeptAndAKnownNumberSwapsToTheFront)
{
    for (const Patient& patient : {Patient{"丁", "4"}, {"丙", "3"}, {"乙", "2"}, {"甲", "1"}, {"新", "3"}})
        ZVFilterView::saveToLocal(patient);
    restart();
    EXPECT_THAT(ZVFilterView::getArrayToLocal(),
                ElementsAre(Patient{"新", "3"}, Patient{"乙", "2"}, Patient{"甲", "1"}));
}

TEST_F(Reports, ARowGrowsWithItsNameAndABillKeepsItsCents)
{
    auto* row = push(new Page)->add<ZVHealthMyReportTableViewCell>({0, 64, 375, 140});
    row->updateByData(ZVHealthMyreportModel::from(QJsonObject{{"reportName", "血常规"}}));
    const qreal oneLine = row->contentHeight();
    EXPECT_TRUE(showsNow("暂无结果"));

    row->updateByData(ZVHealthMyreportModel::from(
        QJsonObject{{"reportName", "肝功能、肾功能、血脂四项、空腹血糖及糖化血红蛋白"},
                    {"reportDate", "2026-03-12"},
                    {"reportId", "20260312008"},
                    {"status", "已审核"}}));
    EXPECT_GT(row->contentHeight(), oneLine);
    EXPECT_TRUE(showsNow("结果已出"));
    shot("report-row");

    EXPECT_EQ(ZVHospitalizedModel::from(QJsonObject{{"cost", "1234567.89"}}).ConsumeFee, 123456789);
}

TEST_F(Reports, TheHotItemsBlockShowsSixAndReportsTheTappedOne)
{
    QList<UQSearchKeyModel> items;
    for (int id = 1; id <= 7; ++id)
        items << UQSearchKeyModel{.Id = QString::number(id), .key = QString("项目%1").arg(id)};
    QString tapped;
    auto* block = push(new Page)->add<UQMLHotItemsView>({0, 64, 375, 110});
    block->onSelect = {&owner, [&](const UQSearchKeyModel& item) { tapped = item.Id; }};
    block->fillViewWithValue(items);

    tap("项目6");
    EXPECT_EQ(tapped, "6");
    EXPECT_FALSE(showsNow("项目7"));
}

} // namespace
