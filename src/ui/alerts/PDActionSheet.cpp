#include "ui/alerts/PDActionSheet.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/scroll/ScrollView.h"
#include "ui/Theme.h"

namespace {
constexpr qreal Row = 50;
constexpr qreal Gap = 5;
constexpr qreal TallestSheet = Screen::Height - 28;
constexpr qreal ScrollingListHeight = Screen::Height - 123;
} // namespace

PDActionSheet::PDActionSheet(const QString& title, const QString& cancelTitle, const QStringList& otherTitles,
                             const QSet<int>& destructiveIndexSet)
    : Popup(Entrance::FromBottom, 0.45), choiceCount(int(otherTitles.size()))
{
    const qreal titleHeight = title.isEmpty() ? 0 : Row;
    if (!title.isEmpty()) {
        titleLabel = card()->add<Label>(
            {0, 0, Screen::Width, Row}, title,
            TextStyle{.size = Theme::FootnoteSize, .color = 0x808080, .align = Qt::AlignCenter, .lines = 2});
        titleLabel->setInsets({Screen::SideMargin, 0, Screen::SideMargin, 0});
        titleLabel->setBackgroundColor(Qt::white);
    }

    const qreal allRows = Row * choiceCount;
    const bool fits = titleHeight + allRows + Gap + Row <= TallestSheet;
    auto* list =
        card()->add<ScrollView>({0, titleHeight, Screen::Width, fits ? allRows : ScrollingListHeight});
    list->setBackgroundColor(Qt::white);
    list->setContentHeight(allRows);
    for (int index = 0; index < choiceCount; ++index) {
        Button* row = addRow(list, index * Row, otherTitles[index], index);
        if (destructiveIndexSet.contains(index))
            row->setTitleColor(Qt::red);
        else
            plainRows << row;
        if (index > 0 || titleLabel)
            list->add<Hairline>({Screen::SideMargin, index * Row, Screen::Width - 2 * Screen::SideMargin,
                                 Hairline::Thickness});
    }

    plainRows << addRow(card(), list->bottom() + Gap, cancelTitle, cancelButtonIndex());
    placeCard({Screen::Width, plainRows.last()->bottom()}, Qt::transparent);
}

Button* PDActionSheet::addRow(View* parent, qreal top, const QString& title, int index)
{
    auto* row = parent->add<Button>({0, top, Screen::Width, Row}, title,
                                    TextStyle{.size = Theme::TitleSize, .color = Qt::black});
    row->filled(Qt::white)->setOnTap({this, [this, index] {
                                          dismiss();
                                          selectRowBlock(index);
                                      }});
    return row;
}

void PDActionSheet::setTitleColor(const QColor& color)
{
    for (Button* row : plainRows)
        row->setTitleColor(color);
}

void PDActionSheet::setTitleCol(const QColor& color)
{
    if (titleLabel)
        titleLabel->setTextColor(color);
}
