#pragma once

#include "ui/alerts/TwoButtonAlert.h"

/// A title, two paragraphs and two buttons; present() shows it. Escape is the left button.
class UQCommonAlertView : public TwoButtonAlert {
public:
    UQCommonAlertView(const QString& title, const QString& firstContent, const QString& secondContent,
                      const QString& leftTitle, const QString& rightTitle);

protected:
    void cancel() override { leftBtnClickBlock(); }
};
