#pragma once

#include "ui/page/ZVSuperViewController.h"

class Button;
class Label;
class ScrollView;
class TextField;
class TextInput;
class TextView;

/// What the feedback page and the help question's form share: the grey scrolling form of white boxes, the
/// text box with its counter, the submit button, and one submission that closes the form shortly after.
class FeedbackForm : public ZVSuperViewController {
public:
    static constexpr int MaxLength = 140;

protected:
    /// The grey scrolling area under the bar, which the boxes go into.
    void layoutForm();
    /// The text box with its counter; `refusesOverflow` refuses a change that would pass the limit rather
    /// than cutting it.
    TextView* addTextBox(qreal top, const QString& placeholder, bool refusesOverflow);
    TextField* addFieldBox(qreal top, const QString& placeholder);
    Button* addSubmitButton(qreal top);
    /// A white box of the form.
    View* addBox(const Frame& frame);
    void endForm(qreal bottom);
    void closeKeyboard();

    /// Sends the report unless one has been granted already. `then` runs once, two seconds after the
    /// success, while this page is on top.
    void send(const QString& content, const QString& contact, const QString& linkMan,
              const QString& problemId, const QString& network, const QString& successText, Action then);

    ScrollView* my_bgScview = nullptr;
    TextView* my_proposeTextView = nullptr;
    Label* my_pointLabel = nullptr;

private:
    QList<TextInput*> inputs;
    bool sending = false;
    bool sent = false;
};
