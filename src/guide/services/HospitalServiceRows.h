#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/controls/MyInfoEntity.h"

/// One hospital service: icon, title, summary, and a dot while it has something new.
class ZVHealthTableViewCell : public View {
public:
    static constexpr qreal Height = 85;

    explicit ZVHealthTableViewCell(const Frame& frame);

    void updateByInfo(const ZVInfoEntityExt& info);
    /// A count as the one digit that a badge holds.
    static QString getByNumber(int count) { return QString::number(std::min(count, 9)); }

private:
    ImageView* const imageView1;
    Label* const titleLabel;
    Label* const contentLabel;
    View* const imageviewTag;
};

/// Two large buttons, for the queue calls and for the reports.
class ZVHealthColumnsTableViewCell : public View {
public:
    enum class Column { QueueCalls, Reports };
    static constexpr qreal Height = 127;

    explicit ZVHealthColumnsTableViewCell(const Frame& frame);

    Callback<Column> onSelect;

private:
    void addColumn(Column column, qreal left, const QString& title, const Picture& picture);
};
