#pragma once

#include "platform/scroll/RowHolder.h"
#include "platform/scroll/RowIndex.h"
#include "platform/scroll/ScrollView.h"

#include <map>

/// What ListView and GridView share: sections of rows, of which only those in sight have a view.
/// Any View can be a cell; it is made with its row's size, and resized when it moves to another row.
///
/// Rows over one vector:
///
///     childTable->bind<DepartmentRow>(shownDepartments, &DepartmentRow::show,
///                                     {this, &UQGHChooseDepartmentVC::openDepartment});
///
/// Anything else:
///
///     collectionView->sectionCount = [this] { return int(datas.size()); };
///     collectionView->rowCount = [this](int section) { return int(datas[section].data.size()); };
///     collectionView->rowFor = [this](RowIndex index) {
///         auto* cell = collectionView->reuse<UQFunctionCollectionViewCell>();
///         cell->showModule(datas[index.section].data[index.row]);
///         return cell;
///     };
///
/// Call reloadData() when the data has changed. Until then, rows that the counts no longer cover are neither
/// asked for nor reported. A reused cell shows another row's values: set every field, and every callback.
class RecyclingView : public ScrollView {
public:
    /// One section when absent.
    std::function<int()> sectionCount;
    std::function<int(int section)> rowCount;
    /// Answers with reuse() or with a view of keep().
    std::function<View*(RowIndex)> rowFor;

    /// A section has a header, or a footer, where its height is above 0. Without a view it is a gap.
    std::function<qreal(int section)> headerHeightFor;
    std::function<View*(int section)> headerFor;
    std::function<qreal(int section)> footerHeightFor;
    std::function<View*(int section)> footerFor;
    /// A section's header stays at the top while its rows pass.
    bool stickyHeaders = false;

    Callback<RowIndex> onSelect;
    /// Every row when absent.
    std::function<bool(RowIndex)> canSelect;
    /// Laid over a pressed or selected row; transparent for none.
    QColor highlightColor = Qt::transparent;
    /// A tapped row stays highlighted, until the next reloadData().
    bool keepsSelection = false;

    /// Shows one row for each item. The container must outlive this view; `fill` takes (Cell&, const Item&).
    template <class Cell, class Items, class Fill>
    void bind(const Items& items, Fill fill, Callback<const typename Items::value_type&> onSelectItem = {})
    {
        rowCount = [&items](int) { return int(items.size()); };
        rowFor = [this, &items, fill](RowIndex index) {
            auto* cell = reuse<Cell>();
            std::invoke(fill, *cell, items[index.row]);
            return cell;
        };
        if (onSelectItem) {
            onSelect = {this, [&items, onSelectItem](RowIndex index) {
                            // A copy, for the callback may change the container.
                            const auto item = items[index.row];
                            onSelectItem(item);
                        }};
        }
        reloadSoon();
    }
    template <class Cell, class Items, class... Rest>
    void bind(const Items&&, Rest...) = delete;

    /// Inside rowFor, headerFor or footerFor: a cell that has left the screen, or else a new
    /// `Cell(frame, args...)`. Cells are told apart by their type alone.
    template <class Cell, class... Args>
    Cell* reuse(Args&&... args)
    {
        if (View* spare = takeSpare(typeid(Cell)))
            return static_cast<Cell*>(spare);
        auto* cell = new Cell(Frame({}, wantedSize), std::forward<Args>(args)...);
        hold(cell)->pool = typeid(Cell);
        return cell;
    }

    /// Makes a view that is never recycled and lives as long as this one: a static card, a form's field.
    template <class T, class... Args>
    T* keep(const Frame& frame, Args&&... args)
    {
        auto* view = new T(frame, std::forward<Args>(args)...);
        hold(view);
        return view;
    }

    /// A view before the first section, or after the last. It replaces and deletes the one before, and the
    /// rows follow when its height changes.
    template <class T>
    T* setHeaderView(T* view)
    {
        setEndView(headerView, view);
        return view;
    }
    template <class T>
    T* setFooterView(T* view)
    {
        setEndView(footerView, view);
        return view;
    }
    void removeHeaderView() { setEndView(headerView, nullptr); }
    void removeFooterView() { setEndView(footerView, nullptr); }

    /// Asks for all counts and sizes again, and fills the rows in sight.
    void reloadData();
    /// Fills one row again; its size stays.
    void reloadRow(RowIndex index);

    /// None unless the row is in sight.
    View* cellAt(RowIndex index) const;
    QList<RowIndex> visibleRows() const;
    /// In the content's coordinates; empty for a row or a section that does not exist.
    Frame frameOfRow(RowIndex index) const;
    Frame frameOfSection(int section) const;

    enum class Position { Nearest, Start, Middle, End };
    void scrollToRow(RowIndex index, Position position = Position::Nearest, bool animated = true);
    void scrollToSection(int section, bool animated = false);

    std::optional<RowIndex> selectedRow() const { return selection; }
    /// Highlights a row without reporting it.
    void selectRow(std::optional<RowIndex> index);

protected:
    /// Places count along the scrolling axis as y, and across it as x.
    struct RowPlace {
        Frame frame;
        qreal lineStart = 0;
        qreal lineEnd = 0;
    };
    struct SectionLayout {
        std::vector<RowPlace> rows;
        qreal end = 0;
    };

    RecyclingView(const Frame& frame, Qt::Orientation axis);

    virtual SectionLayout layOutSection(int section, int count, qreal start) const = 0;
    virtual RowHolder::Role roleOf(RowIndex index);
    virtual qreal headerLength(int section) const { return headerHeightFor ? headerHeightFor(section) : 0; }
    virtual View* makeHeader(int section) { return headerFor ? headerFor(section) : nullptr; }
    virtual void didReload() {}

    /// Reloads once the caller has made the rest of its settings.
    void reloadSoon() { lateReload.start(0ms, {this, &RecyclingView::reloadData}); }
    bool isVertical() const { return axis == Qt::Vertical; }
    qreal breadth() const { return isVertical() ? frame().width() : frame().height(); }
    /// Whether the data has the row now, whatever it had at the last reload.
    bool exists(RowIndex index) const;
    QList<RowHolder*> shownHolders() const;
    void updateRoles(bool animated);
    /// Reloads, and lets what follows the row move up into its place.
    void reloadWithout(RowIndex removed);

    void visibleContentChanged() override;
    void layoutSubviews() override;
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Header, Row, Footer };
    struct Slot {
        Kind kind;
        RowIndex index;
        RowPlace place;
    };
    struct Section {
        int firstSlot = 0;
        int firstRowSlot = 0;
        int rows = 0;
        qreal start = 0;
        qreal end = 0;
    };
    /// Room that a removed row has left and that is still closing.
    struct Gap {
        qreal start = 0;
        qreal length = 0;
    };

    RowHolder* hold(View* cell);
    View* takeSpare(std::type_index type);
    void setEndView(QPointer<View>& place, View* view);
    int sections() const;
    std::optional<int> slotOf(RowIndex index) const;
    Frame oriented(const Frame& frame) const;
    qreal lengthOf(const View* endView) const;

    void layOut();
    void applyLength();
    void releaseAll();
    std::vector<int> slotsInSight() const;
    RowHolder* fill(const Slot& slot);
    Frame placeOf(const Slot& slot) const;
    void release(RowHolder* holder);
    void select(RowIndex index);

    const Qt::Orientation axis;
    std::vector<Slot> layout;
    std::vector<Section> sectionLayout;
    qreal rowsStart = 0;
    qreal rowsEnd = 0;
    qreal footerLength = 0;
    qreal laidOutBreadth = 0;
    bool loaded = false;
    bool busy = false;

    std::map<int, RowHolder*> shown; ///< by slot; none where the slot is only a gap
    std::map<std::type_index, std::vector<RowHolder*>> spares;
    std::vector<RowHolder*> released; ///< hidden only if no other row takes them at once
    QSizeF wantedSize;
    QPointer<View> headerView;
    QPointer<View> footerView;
    std::optional<RowIndex> selection;
    Gap gap;
    Animation gapClosing;
    Timer lateReload;
};
