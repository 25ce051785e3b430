#pragma once

#include "platform/controls/Button.h"
#include "ui/Theme.h"

/// One button of a section bar. What a state does not set is as in `normal`.
struct SectionButton {
    struct Look {
        QString title;
        QColor color;
        Picture background;
    };

    Look normal;
    Look pressed;
    Look current; ///< the chosen button, which is shown by disabling it
    QSizeF size{60, 40};
    Frame frame; ///< in place of the size, for Alignment::Frames
};

/// The tab header of a page with two or three sections; a PageScrollView keeps in step with it.
///
///     auto* tabs = scrollView->add<ZVSectionView>({0, DoctorTabsHeaderHeight, Screen::Width, TabsHeight});
///     tabs->reload(UQGHDoctorTopView::segmentTitles(),
///                  {.normal = {.color = Qt::black},
///                   .current = {.color = Theme::Blue, .background = "segmentbg_2"},
///                   .size = {TabWidth, TabsHeight}});
class ZVSectionView : public View {
public:
    enum class Alignment { Left, Centre, Right, Frames };

    explicit ZVSectionView(const Frame& frame = {});

    /// Builds the buttons anew; the first becomes the current one, unreported.
    void reload(const QList<SectionButton>& buttons);
    /// The same for buttons that differ only in their titles.
    void reload(const QStringList& titles, const SectionButton& look);
    void clean();

    const QList<Button*>& getButtonArray() const { return buttons; }
    /// -1 when there is none.
    int currentIndex() const { return current; }
    /// Chooses a button as a tap would, and reports it.
    void buttonPressed(int index);
    /// Chooses a button without reporting it.
    void setCurrentIndex(int index);

    /// A small sign of loading in a button's corner.
    void startDotAnimationAtIndex(int index) { showDot(index, true); }
    void stopDotAnimationAtIndex(int index) { showDot(index, false); }

    /// A clear backdrop under the buttons.
    View* const tilt_view;

    // Read by reload().
    Alignment button_alignment = Alignment::Centre;
    qreal font_size = Theme::HeadingSize;
    /// False leaves every button enabled and reports every tap.
    bool is_select_model = true;

    Signal<int> didSelectButton;

private:
    QList<Frame> framesOf(const QList<SectionButton>& row) const;
    void addButton(const SectionButton& description, const Frame& frame);
    void showDot(int index, bool shown);

    QList<Button*> buttons;
    QList<View*> dots;
    int current = -1;
};
