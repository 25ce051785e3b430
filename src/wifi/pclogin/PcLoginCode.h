#pragma once

#include <QString>

#include <optional>

/// What the code on a computer's login page says. Its host is ignored: the login goes to our own server.
struct PcLoginCode {
    QString sn;
    QString mac;

    /// None for any other code.
    static std::optional<PcLoginCode> read(const QString& text);
};
