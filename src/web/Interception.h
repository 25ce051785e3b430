#pragma once

#include <QString>

/// What becomes of an address that a page is about to load.
struct Interception {
    enum Verdict {
        Allowed,
        AppStore, ///< allowed, and told to an advertisement's opener
        Refused,
        OperatorAction,
        BankResult,
        BankKeyboard,
    };

    Verdict verdict = Allowed;
    /// The query of an operator action.
    QString actionText;

    bool mayLoad() const { return verdict == Allowed || verdict == AppStore; }
};

/// Takes the address in its encoded form.
Interception interceptionOf(const QString& address);
