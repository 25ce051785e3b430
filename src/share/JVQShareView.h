/// The share sheet: a title, rows of buttons and "取消".
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

class JVQShareRowView;

/// What a share sheet shows. Only the counts are required.
struct JVQShareViewDataSource {
    static constexpr QSizeF BandSize{Screen::Width, 60};

    /// Row 0 is the lowest.
    int numberOfRows = 0;
    int numberOfCells = 0;
    int numberOfCellsInHalfOfRow = 0;

    QSizeF sizeOfTopView = BandSize;
    QSizeF sizeOfBottomView = BandSize;
    std::function<QSizeF(int row)> sizeOfRow;

    /// A new button, of the size that it is to have.
    std::function<Button*(int index)> cell;
    // For the buttons that the sheet makes when there is no `cell`.
    std::function<QSizeF(int index)> sizeOfCell;
    std::function<Picture(int index, Button::State state)> imageForCell;
};

/// A bottom sheet with a title, rows of buttons and "取消". It neither shares nor closes by itself; for the
/// usual four targets see ShareSheet.
class JVQShareView : public View {
public:
    explicit JVQShareView(const Frame& frame = Screen::Bounds);

    /// Builds the contents afresh. Buttons for which the rows have no room are left out.
    void reload(const JVQShareViewDataSource& source);
    void showShareView(View* host);
    /// Ignored while the sheet is coming or going. It can be shown again afterwards.
    void hiddenShareView();
    void hiddenRowViewLeftAndRihgtView();

    Callback<int> onSelectCell;
    Action onBottomView;
    /// The sheet has slid away.
    Action onHidden;

    /// Made by reload().
    Label* centrTitleLabel = nullptr;

    bool handleEscape() override;

private:
    /// The bands are stacked upwards; each returns its own top.
    qreal addBottomView(QSizeF size);
    qreal addRows(const JVQShareViewDataSource& source, qreal bottom);
    void addTopView(QSizeF size, qreal bottom);
    void addCells(const JVQShareViewDataSource& source);
    void showRowView();

    View* shade_view;
    View* showContentView;
    QList<JVQShareRowView*> row_view_array;
    bool is_do_animation = false;
};
