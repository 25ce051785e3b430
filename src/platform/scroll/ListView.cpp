#include "platform/scroll/ListView.h"

#include "platform/controls/Label.h"
#include "platform/controls/Palette.h"
#include "platform/scroll/LetterIndex.h"

namespace {

class SectionTitle : public View {
public:
    explicit SectionTitle(const Frame& frame)
        : View(frame), label(add<Label>(bounds().adjusted(15, 0, -15, 0)))
    {
        setBackgroundColor(Palette::Background);
        label->setTextStyle({.size = 13, .color = Palette::SecondaryText});
    }

    Label* const label;

protected:
    void layoutSubviews() override { label->setFrame(bounds().adjusted(15, 0, -15, 0)); }
};

} // namespace

ListView::ListView(const Frame& frame) : RecyclingView(frame, Qt::Vertical)
{
    setBackgroundColor(Qt::white);
    stickyHeaders = true;
    highlightColor = {0, 0, 0, 20};
}

void ListView::setKeptRows(const QList<View*>& rows)
{
    const QList<QPointer<View>> kept(rows.begin(), rows.end());
    rowCount = [kept](int) { return int(kept.size()); };
    rowFor = [kept](RowIndex index) { return kept[index.row].data(); };
    heightFor = [kept](RowIndex index) { return kept[index.row] ? kept[index.row]->frame().height() : 0; };
    reloadData();
}

ListView::SectionLayout ListView::layOutSection(int section, int count, qreal start) const
{
    SectionLayout placed{.end = start};
    for (int row = 0; row < count; ++row) {
        const qreal height = std::max<qreal>(heightFor ? heightFor({section, row}) : rowHeight, 0);
        placed.rows.push_back({{0, placed.end, breadth(), height}, placed.end, placed.end + height});
        placed.end += height;
    }
    return placed;
}

RowHolder::Role ListView::roleOf(RowIndex index)
{
    RowHolder::Role role = RecyclingView::roleOf(index);
    role.separatorColor = showsSeparators ? separatorColor : Qt::transparent;
    role.separatorLeft = separatorInset.left;
    role.separatorRight = separatorInset.right;
    role.deleteTitle = deleteTitle;
    role.editing = editing;
    if (editing)
        role.onTap = {};
    if (onDelete && (!canDelete || canDelete(index)))
        role.onDelete = {this, [this, index] { onDelete(index); }};
    return role;
}

qreal ListView::headerLength(int section) const
{
    if (headerHeightFor)
        return headerHeightFor(section);
    return titleFor && !titleFor(section).isEmpty() ? TitleHeight : 0;
}

View* ListView::makeHeader(int section)
{
    if (headerFor || !titleFor)
        return RecyclingView::makeHeader(section);
    auto* header = reuse<SectionTitle>();
    header->label->setText(titleFor(section));
    return header;
}

void ListView::didReload()
{
    if (indexTitles && !letterIndex) {
        letterIndex = addFixed<LetterIndex>(LetterIndex::frameIn(bounds()));
        letterIndex->onChoose = {this, [this](int section) { scrollToSection(section); }};
    }
    if (letterIndex)
        letterIndex->setTitles(indexTitles ? indexTitles() : QStringList());
}

void ListView::layoutSubviews()
{
    RecyclingView::layoutSubviews();
    if (letterIndex)
        letterIndex->setFrame(LetterIndex::frameIn(bounds()));
}

void ListView::setEditing(bool isEditing, bool animated)
{
    editing = isEditing;
    updateRoles(animated);
}

bool ListView::touchedDown()
{
    bool spent = RecyclingView::touchedDown();
    for (RowHolder* holder : shownHolders())
        spent |= holder->coverDeleteButton();
    return spent;
}
