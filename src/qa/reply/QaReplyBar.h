#pragma once

#include "platform/controls/TextView.h"

/// The white bar along the bottom of a page in which the user answers a question or replies: an input that
/// grows with its text up to five lines and scrolls beyond them. Return sends; a line break is never typed,
/// and blanks alone are sent as they are. The host places the bar by its height.
class QaReplyBar : public View {
public:
    struct Look {
        qreal side = 15;
        qreal top = 8;
        qreal minimumInput = 33;
    };

    QaReplyBar(const Frame& frame, const QString& placeholder, const Look& look);

    /// The height that shows the input with its text.
    qreal fittingHeight() const;
    /// Grows or shrinks the input and the bar to the text, keeping the bar's bottom where it is.
    void fit();

    TextView* const textView;
    /// Return with some text.
    Action onSend;
    /// The user has changed the text.
    Callback<const QString&> onTextChange;
    /// The bar has changed its height.
    Action onResize;

private:
    qreal inputHeight() const;

    const Look look;
};
