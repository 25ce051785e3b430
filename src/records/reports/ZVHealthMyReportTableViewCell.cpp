#include "records/reports/ZVHealthMyReportTableViewCell.h"

#include "ui/Theme.h"

namespace {
constexpr QColor PromptGrey{194, 194, 194};
constexpr QColor ValueGrey{40, 40, 40};
constexpr qreal W = Screen::Width;
constexpr qreal LineHeight = 18;
constexpr qreal Margin = 16;
constexpr qreal TimeTop = 14;
constexpr qreal TimeHeight = 15;
constexpr qreal PromptWidth = 36;
constexpr qreal ValueLeft = 60;
constexpr qreal ValueWidth = 250;
constexpr qreal ObjectTop = 43;
constexpr qreal LineGap = 9;
constexpr qreal CellFoot = 14;
} // namespace

ZVHealthMyReportTableViewCell::ZVHealthMyReportTableViewCell(const Frame& frame) : View(frame)
{
    add<Label>({Margin, TimeTop, 54, TimeHeight},
               "检查时间:", TextStyle{.size = Theme::CaptionSize, .color = PromptGrey});
    time = add<Label>({76, TimeTop, 120, TimeHeight}, QString(),
                      TextStyle{.size = Theme::CaptionSize, .color = ValueGrey});
    result = add<Label>({W - 79, TimeTop, 55, TimeHeight}, QString(), TextStyle{.size = Theme::CaptionSize});
    arrow = add<ImageView>({W - 26, 16, 6, 10}, "rightarrow");

    add<Label>({Margin, ObjectTop, PromptWidth, LineHeight}, "项目:", TextStyle{.color = PromptGrey});
    object = add<Label>({ValueLeft, ObjectTop, ValueWidth, LineHeight}, QString(),
                        TextStyle{.color = ValueGrey, .lines = 0});
    cidPrompt = add<Label>({Margin, ObjectTop + LineHeight + LineGap, PromptWidth, LineHeight},
                           "编号:", TextStyle{.color = PromptGrey});
    cid = add<Label>({ValueLeft, ObjectTop + LineHeight + LineGap, ValueWidth, LineHeight}, QString(),
                     TextStyle{.size = Theme::HeadingSize, .color = ValueGrey});
    lineLabel1 = add<Hairline>({0, 102.5, W, 0.5});
}

void ZVHealthMyReportTableViewCell::updateByData(const ZVHealthMyreportModel& report)
{
    time->setText(report.CheckTime);
    object->setText(report.CheckObject);
    object->setHeight(std::max(LineHeight, textHeight(report.CheckObject, 15, object->frame().width())));
    cidPrompt->setTop(object->bottom() + LineGap);
    cid->setTop(cidPrompt->top());
    cid->setText(report.CheckID);
    lineLabel1->setTop(cid->bottom() + CellFoot);
    updateStatus(report.Status);
}

void ZVHealthMyReportTableViewCell::updateStatus(bool resultIsOut)
{
    result->setText(resultIsOut ? "结果已出" : "暂无结果");
    result->setTextColor(resultIsOut ? QColor(8, 193, 69) : QColor(245, 60, 45));
    arrow->setVisible(resultIsOut);
}
