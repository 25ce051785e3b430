#include "home/circle/UQCycleDownView.h"

#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qsizetype VisibleRows = 2;
constexpr Duration StepDuration = 500ms;

} // namespace

UQHospitalPostItemView::UQHospitalPostItemView(const Frame& frame)
    : View(frame),
      tagLabel(
          add<Label>({0, 1, 34, 16}, "",
                     TextStyle{.size = Theme::CaptionSize, .color = 0xff4e00, .align = Qt::AlignHCenter})),
      titleLabel(add<Label>({38, 0, frame.width() - 44, 18}, "", TextStyle{.size = Theme::BodySize}))
{
    tagLabel->setBorder(0xff4300);
    tagLabel->setCornerRadius(2);
}

void UQHospitalPostItemView::setTitle(const QString& title, const QString& tag)
{
    titleLabel->setText(title);
    tagLabel->setText(tag);
}

void UQCycleDownView::reloadData(const QList<UQFindAppHosCircleItem>& items)
{
    stopTimer();
    // A step that ran on would end by removing one of the new rows.
    step.stop();
    removeAllSubviews();
    arrayView.clear();

    dataSource = items;
    currentPageIndex = 0;
    for (qsizetype index = 0; index < std::min(items.size(), VisibleRows); ++index)
        addRow(index);
    if (items.size() > VisibleRows && animationDuration > StepDuration)
        animationTimer.repeat(animationDuration, {this, &UQCycleDownView::timeFire});
}

void UQCycleDownView::addRow(qsizetype itemIndex)
{
    auto* row =
        add<UQHospitalPostItemView>({0, arrayView.size() * rowHeight(), frame().width(), rowHeight()});
    row->setTitle(dataSource[itemIndex].descp, dataSource[itemIndex].tag());
    arrayView.append(row);
}

void UQCycleDownView::placeRows(qreal rise)
{
    for (qsizetype index = 0; index < arrayView.size(); ++index)
        arrayView[index]->setTop((index - rise) * rowHeight());
}

void UQCycleDownView::timeFire()
{
    if (step.isRunning())
        step.finish();
    currentPageIndex = (currentPageIndex + 1) % dataSource.size();
    addRow((currentPageIndex + 1) % dataSource.size());
    step.start(StepDuration, {this, &UQCycleDownView::placeRows}, {this, &UQCycleDownView::removeFirst});
}

void UQCycleDownView::removeFirst()
{
    arrayView.takeFirst()->removeFromSuperview();
}
