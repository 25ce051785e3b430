#include "records/reports/ZVHealthMyReportTableViewCell.h"

#include "ui/Theme.h"

namespace {
constexpr QColor PromptGrey{194, 194, 194};
constexpr QColor ValueGrey{40, 40, 40};
constexpr qreal W = Screen::Width;
constexpr qreal LineHeight = 18;
} // namespace

ZVHealthMyReportTableViewCell::ZVHealthMyReportTableViewCell(const Frame& frame) : View(frame)
{
    add<Label>({16, 14, 54, 15}, "检查时间:", TextStyle{.size = Theme::CaptionSize, .color = PromptGrey});
    time =
        add<Label>({76, 14, 120, 15}, QString(), TextStyle{.size = Theme::CaptionSize, .color = ValueGrey});
    result = add<Label>({W - 79, 14, 55, 15}, QString(), TextStyle{.size = Theme::CaptionSize});
    arrow = add<ImageView>({W - 26, 16, 6, 10}, "rightarrow");

    add<Label>({16, 43, 36, LineHeight}, "项目:", TextStyle{.color = PromptGrey});
    object = add<Label>({60, 43, 250, LineHeight}, QString(), TextStyle{.color = ValueGrey, .lines = 0});
    cidPrompt = add<Label>({16, 70, 36, LineHeight}, "编号:", TextStyle{.color = PromptGrey});
    cid = add<Label>({60, 70, 250, LineHeight}, QString(),
                     TextStyle{.size = Theme::HeadingSize, .color = ValueGrey});
    lineLabel1 = add<Hairline>({0, 102.5, W, 0.5});
}

void ZVHealthMyReportTableViewCell::updateByData(const ZVHealthMyreportModel& report)
{
    time->setText(report.CheckTime);
    object->setText(report.CheckObject);
    object->setHeight(std::max(LineHeight, textHeight(report.CheckObject, 15, object->frame().width())));
    cidPrompt->setTop(object->bottom() + 9);
    cid->setTop(cidPrompt->top());
    cid->setText(report.CheckID);
    lineLabel1->setTop(cid->bottom() + 14);
    updateStatus(report.Status);
}

void ZVHealthMyReportTableViewCell::updateStatus(bool resultIsOut)
{
    result->setText(resultIsOut ? "结果已出" : "暂无结果");
    result->setTextColor(resultIsOut ? QColor(8, 193, 69) : QColor(245, 60, 45));
    arrow->setVisible(resultIsOut);
}
