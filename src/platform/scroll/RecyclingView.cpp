#include "platform/scroll/RecyclingView.h"

#include <QEvent>
#include <QScopedValueRollback>

RecyclingView::RecyclingView(const Frame& frame, Qt::Orientation axis) : ScrollView(frame), axis(axis)
{
    alwaysBounceVertical = isVertical();
}

// The data

int RecyclingView::sections() const
{
    return sectionCount ? sectionCount() : 1;
}

bool RecyclingView::exists(RowIndex index) const
{
    return rowCount && index.section < sections() && index.row < rowCount(index.section);
}

void RecyclingView::reloadData()
{
    if (busy)
        return reloadSoon();
    lateReload.stop();
    gapClosing.finish();
    loaded = true;
    selection.reset();
    releaseAll();
    layOut();
    applyLength();
    didReload();
}

void RecyclingView::reloadRow(RowIndex index)
{
    const auto found = shown.find(slotOf(index).value_or(-1));
    if (busy || found == shown.end())
        return;
    release(found->second);
    shown.erase(found);
    visibleContentChanged();
}

void RecyclingView::reloadWithout(RowIndex removed)
{
    const auto slot = slotOf(removed);
    if (!slot || busy)
        return reloadData();
    gapClosing.finish();
    const bool sectionWent = sections() < int(sectionLayout.size());
    const qreal start = sectionWent ? sectionLayout[removed.section].start : layout[*slot].place.lineStart;
    const qreal oldEnd = rowsEnd;

    selection.reset();
    releaseAll();
    layOut();
    const auto step = [this, start, length = std::max<qreal>(oldEnd - rowsEnd, 0)](qreal progress) {
        gap = {start, length * (1 - progress)};
        applyLength();
    };
    gapClosing.start(250ms, {this, step});
    didReload();
}

// The layout

Frame RecyclingView::oriented(const Frame& frame) const
{
    return isVertical() ? frame : Frame(frame.topLeft().transposed(), frame.size().transposed());
}

qreal RecyclingView::lengthOf(const View* endView) const
{
    return endView ? oriented(endView->frame()).height() : 0;
}

void RecyclingView::layOut()
{
    layout.clear();
    sectionLayout.clear();
    laidOutBreadth = breadth();
    footerLength = lengthOf(footerView);
    rowsEnd = rowsStart = lengthOf(headerView);
    const auto addBand = [this](Kind kind, int section, qreal length) {
        if (length <= 0)
            return;
        layout.push_back({kind, {section, 0}, {{0, rowsEnd, breadth(), length}, rowsEnd, rowsEnd + length}});
        rowsEnd += length;
    };

    for (int section = 0, count = sections(); section < count; ++section) {
        Section placed{.firstSlot = int(layout.size()), .start = rowsEnd};
        addBand(Kind::Header, section, headerLength(section));
        placed.firstRowSlot = int(layout.size());
        const SectionLayout rows = layOutSection(section, rowCount ? rowCount(section) : 0, rowsEnd);
        for (const RowPlace& place : rows.rows)
            layout.push_back({Kind::Row, {section, placed.rows++}, place});
        rowsEnd = rows.end;
        addBand(Kind::Footer, section, footerHeightFor ? footerHeightFor(section) : 0);
        placed.end = rowsEnd;
        sectionLayout.push_back(placed);
    }
}

void RecyclingView::applyLength()
{
    const qreal end = rowsEnd + gap.length;
    if (footerView)
        footerView->setOrigin(oriented({0, end, 0, 0}).topLeft());
    setContentSize(oriented({0, 0, 0, end + footerLength}).size());
    visibleContentChanged();
}

void RecyclingView::layoutSubviews()
{
    if (loaded && breadth() != laidOutBreadth)
        reloadData();
    ScrollView::layoutSubviews();
}

void RecyclingView::showEvent(QShowEvent*)
{
    if (!loaded)
        reloadSoon();
}

void RecyclingView::setEndView(QPointer<View>& place, View* view)
{
    if (place && place != view)
        place->removeFromSuperview();
    place = view;
    if (view) {
        addSubview(view)->setOrigin({});
        view->lower();
        view->installEventFilter(this);
    }
    if (loaded)
        reloadData();
    else
        reloadSoon();
}

bool RecyclingView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize && loaded
        && (lengthOf(headerView) != rowsStart || lengthOf(footerView) != footerLength))
        reloadSoon();
    return false;
}

// The rows in sight

std::vector<int> RecyclingView::slotsInSight() const
{
    const Frame sight = oriented(visibleContent());
    auto slot = std::ranges::partition_point(
        layout, [&](const Slot& each) { return each.place.lineEnd <= sight.top() - gap.length; });

    std::vector<int> found;
    if (stickyHeaders && slot != layout.end()) {
        const int header = sectionLayout[slot->index.section].firstSlot;
        if (layout[header].kind == Kind::Header && header < slot - layout.begin())
            found.push_back(header);
    }
    for (; slot != layout.end() && slot->place.lineStart < sight.bottom(); ++slot)
        if (slot->place.frame.height() > 0)
            found.push_back(int(slot - layout.begin()));
    return found;
}

Frame RecyclingView::placeOf(const Slot& slot) const
{
    Frame place = slot.place.frame;
    if (slot.kind == Kind::Header && stickyHeaders) {
        const qreal lowest = sectionLayout[slot.index.section].end - place.height();
        place.moveTop(std::max(place.top(), std::min(oriented(visibleContent()).top(), lowest)));
    }
    if (slot.place.lineStart >= gap.start)
        place.translate(0, gap.length);
    return oriented(place);
}

void RecyclingView::visibleContentChanged()
{
    if (busy)
        return;
    const QScopedValueRollback guard(busy, true);
    const std::vector<int> wanted = slotsInSight();
    std::erase_if(shown, [&](const auto& entry) {
        const bool gone = !std::ranges::binary_search(wanted, entry.first);
        if (gone)
            release(entry.second);
        return gone;
    });

    for (const int index : wanted) {
        const Slot& slot = layout[index];
        if (!shown.contains(index))
            shown[index] = fill(slot);
        if (RowHolder* holder = shown[index]) {
            holder->setFrame(placeOf(slot));
            holder->show();
            std::erase(released, holder);
        }
    }
    for (RowHolder* holder : std::exchange(released, {}))
        holder->hide();
}

RowHolder* RecyclingView::fill(const Slot& slot)
{
    wantedSize = oriented(slot.place.frame).size();
    const int section = slot.index.section;
    View* cell = nullptr;
    if (slot.kind == Kind::Row && rowFor && exists(slot.index))
        cell = rowFor(slot.index);
    else if (slot.kind == Kind::Header && section < sections())
        cell = makeHeader(section);
    else if (slot.kind == Kind::Footer && section < sections() && footerFor)
        cell = footerFor(section);
    if (!cell)
        return nullptr;

    auto* holder = dynamic_cast<RowHolder*>(cell->parentWidget());
    if (!holder)
        holder = hold(cell);
    holder->setRole([this, slot] {
        return slot.kind == Kind::Row && exists(slot.index) ? roleOf(slot.index) : RowHolder::Role();
    });
    // Rows pass beneath the headers, and beneath whatever else was added to the content.
    if (slot.kind != Kind::Header)
        holder->lower();
    return holder;
}

RowHolder* RecyclingView::hold(View* cell)
{
    auto* holder = new RowHolder(cell->bounds(), cell);
    holder->hide();
    return addSubview(holder);
}

View* RecyclingView::takeSpare(std::type_index type)
{
    std::vector<RowHolder*>& pool = spares[type];
    if (pool.empty())
        return nullptr;
    RowHolder* holder = pool.back();
    pool.pop_back();
    holder->setSize(wantedSize);
    return holder->cell();
}

void RecyclingView::release(RowHolder* holder)
{
    if (!holder)
        return;
    released.push_back(holder);
    if (holder->pool && holder->cell())
        spares[*holder->pool].push_back(holder);
}

void RecyclingView::releaseAll()
{
    // Last first, so that each row gets back the cell it had.
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry)
        release(entry->second);
    shown.clear();
}

QList<RowHolder*> RecyclingView::shownHolders() const
{
    QList<RowHolder*> holders;
    for (const auto& [slot, holder] : shown)
        if (holder)
            holders.append(holder);
    return holders;
}

// Finding rows

std::optional<int> RecyclingView::slotOf(RowIndex index) const
{
    if (index.section < 0 || index.section >= int(sectionLayout.size()) || index.row < 0
        || index.row >= sectionLayout[index.section].rows)
        return {};
    return sectionLayout[index.section].firstRowSlot + index.row;
}

View* RecyclingView::cellAt(RowIndex index) const
{
    const auto found = shown.find(slotOf(index).value_or(-1));
    return found != shown.end() && found->second ? found->second->cell() : nullptr;
}

QList<RowIndex> RecyclingView::visibleRows() const
{
    QList<RowIndex> rows;
    for (const auto& [slot, holder] : shown)
        if (holder && layout[slot].kind == Kind::Row)
            rows.append(layout[slot].index);
    return rows;
}

Frame RecyclingView::frameOfRow(RowIndex index) const
{
    const auto slot = slotOf(index);
    return slot ? oriented(layout[*slot].place.frame) : Frame();
}

Frame RecyclingView::frameOfSection(int section) const
{
    if (section < 0 || section >= int(sectionLayout.size()))
        return {};
    const Section& placed = sectionLayout[section];
    return oriented({0, placed.start, breadth(), placed.end - placed.start});
}

void RecyclingView::scrollToRow(RowIndex index, Position position, bool animated)
{
    const auto slot = slotOf(index);
    if (!slot)
        return;
    Frame row = layout[*slot].place.frame;
    const Slot& first = layout[sectionLayout[index.section].firstSlot];
    if (stickyHeaders && first.kind == Kind::Header && position != Position::Middle)
        row.setTop(row.top() - first.place.frame.height());
    if (position == Position::Nearest)
        return scrollToVisible(oriented(row), animated);

    const qreal room = oriented(bounds()).height() - row.height();
    const qreal before = position == Position::Start ? 0 : position == Position::Middle ? room / 2 : room;
    scrollTo(oriented({0, row.top() - before, 0, 0}).topLeft(), animated);
}

void RecyclingView::scrollToSection(int section, bool animated)
{
    if (const Frame place = frameOfSection(section); !place.isNull())
        scrollTo(place.topLeft(), animated);
}

// Selection

RowHolder::Role RecyclingView::roleOf(RowIndex index)
{
    RowHolder::Role role{.highlightColor = highlightColor, .selected = selection == index};
    if ((onSelect || keepsSelection) && (!canSelect || canSelect(index)))
        role.onTap = {this, [this, index] { select(index); }};
    return role;
}

void RecyclingView::updateRoles(bool animated)
{
    for (RowHolder* holder : shownHolders())
        holder->updateRole(animated);
}

void RecyclingView::selectRow(std::optional<RowIndex> index)
{
    selection = index;
    updateRoles(false);
}

void RecyclingView::select(RowIndex index)
{
    if (keepsSelection)
        selectRow(index);
    onSelect(index);
}
