#pragma once

#include <QList>
#include <QString>

/// One line of the table that the benchmark ends with.
struct Figure {
    QString what;
    QString target;
    QString measured;
    QString bare;
    bool isMet = false;
};

/// Prints the figures as a Markdown table.
void printTable(const QList<Figure>& figures);
