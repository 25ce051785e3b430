#pragma once

#include "ui/alerts/TwoButtonAlert.h"

class Label;

/// One prompt, two buttons and a close button on its corner; present() shows it.
class UQAlertView : public TwoButtonAlert {
public:
    UQAlertView();

    void setPrompt1Title(const QString& text);

    /// The close button, or Escape. Like the other callbacks it dismisses the alert itself.
    Action onClose;

protected:
    void cancel() override { onClose(); }

private:
    Label* prompt1;
};
