/// A circle type's entry in the strip of types of the all-circles page.
#pragma once

#include "platform/controls/Label.h"
#include "ui/Theme.h"

/// A type of circles in the strip of types, with a mark along its edge; the page colours the mark, the title
/// and the entry for the chosen type.
class UQHealthVCCell : public View {
public:
    explicit UQHealthVCCell(const Frame& frame)
        : View(frame),
          icon(add<View>({0, 0, 3, frame.height()})),
          titleLabel(
              add<Label>(bounds(), QString(), TextStyle{.size = Theme::BodySize, .align = Qt::AlignCenter}))
    {
    }

    void initCellWithTitle(const QString& title) { titleLabel->setText(title); }

    View* const icon;
    Label* const titleLabel;
};
