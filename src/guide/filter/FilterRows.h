#pragma once

#include <QList>
#include <QString>

#include <optional>

/// A group, department, province, city or hospital in a filter panel.
struct FilterRow {
    QString id;
    QString name;
    /// The city that the phone is in.
    bool isLocation = false;
};

/// The first row whose id or name is this text; the empty text finds none.
std::optional<int> rowWith(const QList<FilterRow>& rows, QString FilterRow::*field, const QString& text);

/// One of a panel's two lists.
struct FilterColumn {
    QList<FilterRow> rows;
    std::optional<int> mark;
};
