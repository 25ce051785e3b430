/// A circle type's row in the circles tab's list of types.
#pragma once

#include "platform/controls/Label.h"
#include "ui/Theme.h"

/// A type of circles in the list of types, with a mark that the page colours for the chosen one.
class UQHealthVCCell : public View {
public:
    explicit UQHealthVCCell(const Frame& frame)
        : View(frame),
          titleLabel(add<Label>(bounds().adjusted(6, 0, -6, 0), QString(),
                                TextStyle{.size = Theme::BodySize, .align = Qt::AlignCenter})),
          icon(add<View>({0, (frame.height() - 18) / 2, 3, 18}))
    {
    }

    void initCellWithTitle(const QString& title) { titleLabel->setText(title); }

    Label* const titleLabel;
    View* const icon;
};
