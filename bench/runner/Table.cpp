#include "bench/runner/Table.h"

void printTable(const QList<Figure>& figures)
{
    QList<QStringList> rows{{"What", "Target", "Measured", "Bare Qt", "Met"}};
    for (const Figure& figure : figures)
        rows.append({figure.what, figure.target, figure.measured, figure.bare, figure.isMet ? "yes" : "NO"});

    QStringList rule;
    for (int column = 0; column < rows.first().size(); ++column) {
        qsizetype width = 0;
        for (const QStringList& row : rows)
            width = std::max(width, row[column].size());
        for (QStringList& row : rows)
            row[column] = row[column].leftJustified(width);
        rule << QString(width, '-');
    }
    rows.insert(1, rule);

    puts("");
    for (const QStringList& row : rows)
        printf("| %s |\n", qUtf8Printable(row.join(" | ")));
}
