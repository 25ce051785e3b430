#pragma once

#include "platform/core/Configuration.h"

#include <QCommandLineParser>

/// What both programs are told on the command line. Errors end the process with status 2.
class Options {
public:
    Options(const QString& program, const QString& description);

    /// For options of a program's own; add them before parse().
    QCommandLineParser parser;

    /// Also answers --help and --version. Needs a QCoreApplication, but no display.
    void parse();
    Configuration loadConfiguration() const;
    QString profileFolder() const;

    [[noreturn]] static void fail(const QString& problem);
};
