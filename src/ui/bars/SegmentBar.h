#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/scroll/ScrollView.h"
#include "ui/Theme.h"

/// A row of title buttons with a line under the selected one: the base of the fixed bars (UQSegmentView,
/// FqaTopView) and of the scrolling ones (UQSegmentScrollView and its kin).
class SegmentBar : public View {
public:
    const QList<Button*>& arrayButton() const { return buttons; }
    /// -1 when none is selected.
    int selectedIndex() const { return selected; }

    // Read when the buttons are built.
    qreal titleSize = Theme::BodySize;
    QColor titleSelectColor = Theme::Blue;
    QColor titleUnSelectColor = Qt::black;
    QColor titleDisableColor;

    /// A title was tapped, also when it is the selected one already.
    Callback<int> onSelect;

protected:
    struct Lines {
        QColor bottomColor;
        qreal bottomThickness = 1;
        bool indicatorSlides = false;
    };

    SegmentBar(const Frame& frame, const Lines& lines);

    /// Makes one button for each title, all of one width; none is selected.
    void setTitles(const QStringList& titles);
    /// Selects a title and reports it, as a tap does.
    void btnClick(int index);
    /// Selects a title and moves the line under it.
    void select(int index);
    /// Selects a title and leaves the line where it is.
    virtual void markSelected(int index);
    /// Where the line lies when this button is selected.
    virtual Frame indicatorFrame(const Frame& button) const;

    Hairline* const bottomLine;
    ScrollView* const scrollView;
    View* const indicator;

private:
    const bool indicatorSlides;
    QList<Button*> buttons;
    int selected = -1;
    Animation slide;
};
