#pragma once

#include "platform/scroll/ListView.h"

/// A column of texts that turns; the one between the two lines is chosen.
///
///     auto* wheel = add<PickerWheel>({0, 0, 375, 216}, QStringList{"片", "粒"});
class PickerWheel : public View {
public:
    static constexpr qreal RowHeight = 36;
    static constexpr qreal UsualHeight = 216;

    explicit PickerWheel(const Frame& frame, const QStringList& titles = {});

    /// The chosen row stays, as far as there are rows.
    void setTitles(const QStringList& titles);
    void setRows(int count, std::function<QString(int row)> titleFor);

    /// The row nearest the lines, even while the wheel turns; -1 without rows.
    int selectedRow() const;
    QString selectedTitle() const { return count > 0 ? title(selectedRow()) : QString(); }
    /// Does not call onChange.
    void selectRow(int row, bool animated = false);
    bool isTurning() const { return list->isMoving(); }

    /// The user has brought the wheel to rest on another row.
    Callback<int> onChange;

protected:
    void layoutSubviews() override;

private:
    int rowAt(qreal offset) const;
    qreal offsetOf(int row) const;
    void shadeRow(int row, View* cell) const;

    ListView* const list;
    Hairline* const upperLine;
    Hairline* const lowerLine;
    int count = 0;
    std::function<QString(int)> title;
    int restingRow = 0;
};
