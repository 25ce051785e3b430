#pragma once

#include "platform/controls/DatePicker.h"
#include "platform/controls/Popup.h"

class Button;

/// Wheels that slide up from the bottom, under a bar with "取消" and "确定". Cancelling calls `onCancel`.
///
///     PickerSheet::pickDate({.mode = DatePicker::Mode::Time, .date = shown}, {this, chosen});
///     PickerSheet::pickRow("剂量单位", units, 0, {this, [this](int row) { ... }});
class PickerSheet : public Popup {
public:
    struct DateOptions {
        QString title;
        DatePicker::Mode mode = DatePicker::Mode::Date;
        QDateTime date; ///< by default the present moment
        QDateTime minimum;
        QDateTime maximum;
    };

    static PickerSheet* pickDate(const DateOptions& options, Callback<const QDateTime&> done);
    /// `done` is not called when there are no titles.
    static PickerSheet* pickRow(const QString& title, const QStringList& titles, int selected,
                                Callback<int> done);

    /// For wheels of one's own: add them to `wheels`, set `onDone`, then call present().
    explicit PickerSheet(const QString& title = {});

    View* wheels;
    Action onDone;

    /// Gives the left button another meaning; it still closes the sheet.
    void replaceCancelButton(const QString& title, Action action, const QColor& color = {});

private:
    Button* cancelButton;
};
