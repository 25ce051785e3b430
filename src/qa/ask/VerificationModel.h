#pragma once

#include <QString>

/// Whether a question's text is of a length to be asked: code 0, or 99 with the reason for the user.
struct VerificationModel {
    static constexpr int Passed = 0;
    static constexpr int Refused = 99;
    static inline const QString TooShort = QStringLiteral("内容最少许10个字符");
    static inline const QString TooLong = QStringLiteral("内容最多允许900个字符");

    int code = Passed;
    QString message; ///< empty when it passed

    /// At least 10 characters without the spaces at either end (line breaks count), and at most 900 as typed.
    static VerificationModel of(const QString& text);
};
