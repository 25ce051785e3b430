#pragma once

#include "platform/driver/Driver.h"

/// The commands of `quorin-drive`, one a line.
class Script {
public:
    static const char* const Help;

    /// The problem, or the empty text when the command worked.
    QString run(const QString& line);

private:
    QString tap(const QString& argument);
    QString drag(const QString& argument);
    QString wait(const QString& argument);
    QString expect(const QString& text);
    QString send(const QString& json);
    QString shot(const QString& file);
    void printTexts();

    Driver driver{Driver::Time::Real};
};
