#include "platform/controls/PickerWheel.h"

#include "platform/controls/Label.h"

PickerWheel::PickerWheel(const Frame& frame, const QStringList& titles)
    : View(frame), list(add<ListView>(bounds())), upperLine(add<Hairline>({})), lowerLine(add<Hairline>({}))
{
    list->setBackgroundColor(Qt::transparent);
    list->rowHeight = RowHeight;
    list->wheelStep = RowHeight;
    list->showsSeparators = false;
    list->showsScrollIndicator = false;
    list->highlightColor = Qt::transparent;
    list->rowCount = [this](int) { return count; };
    list->rowFor = [this](RowIndex index) {
        auto* label = list->reuse<Label>();
        label->setText(title(index.row));
        shadeRow(index.row, label);
        return label;
    };
    list->snapOffset = [this](QPointF proposed) { return QPointF(0, offsetOf(rowAt(proposed.y()))); };
    list->onSelect = {this, [this](RowIndex index) { list->scrollTo({0, offsetOf(index.row)}); }};
    list->didScroll.connect({this, [this] {
                                 for (const RowIndex index : list->visibleRows())
                                     shadeRow(index.row, list->cellAt(index));
                             }});
    list->didComeToRest.connect({this, [this] {
                                     if (std::exchange(restingRow, selectedRow()) != selectedRow())
                                         onChange(restingRow);
                                 }});
    PickerWheel::layoutSubviews();
    setTitles(titles);
}

void PickerWheel::layoutSubviews()
{
    const qreal margin = (frame().height() - RowHeight) / 2;
    list->setFrame(bounds());
    list->setContentInset({.top = margin, .bottom = margin});
    upperLine->setFrame({0, margin, frame().width(), Hairline::Thickness});
    lowerLine->setFrame({0, margin + RowHeight, frame().width(), Hairline::Thickness});
    selectRow(restingRow);
}

void PickerWheel::setTitles(const QStringList& titles)
{
    setRows(int(titles.size()), [titles](int row) { return titles[row]; });
}

void PickerWheel::setRows(int rowCount, std::function<QString(int)> titleFor)
{
    const int chosen = selectedRow();
    count = rowCount;
    title = std::move(titleFor);
    list->reloadData();
    selectRow(chosen);
}

int PickerWheel::rowAt(qreal offset) const
{
    return std::min(std::max(qRound((offset - offsetOf(0)) / RowHeight), 0), count - 1);
}

qreal PickerWheel::offsetOf(int row) const
{
    return row * RowHeight - list->contentInset().top;
}

int PickerWheel::selectedRow() const
{
    return rowAt(list->contentOffset().y());
}

void PickerWheel::selectRow(int row, bool animated)
{
    restingRow = std::max(std::min(row, count - 1), 0);
    list->scrollTo({0, offsetOf(restingRow)}, animated);
}

/// Rows shrink and pale towards the rim, as on a drum.
void PickerWheel::shadeRow(int row, View* cell) const
{
    const qreal away = std::abs(offsetOf(row) - list->contentOffset().y()) / RowHeight;
    const qreal strength = away < 0.5 ? 0.87 : std::max(0.55 - 0.16 * away, 0.04);
    static_cast<Label*>(cell)->setTextStyle({.size = qRound(std::max(20 - 1.6 * away, 14.0)) * 1.0,
                                             .color = QColor::fromRgbF(0, 0, 0, float(strength)),
                                             .align = Qt::AlignCenter,
                                             .minimumSize = 11});
}
