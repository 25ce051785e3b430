#pragma once

#include "platform/controls/Popup.h"

class Button;
class Label;

/// The application's own sheet of choices; present() shows it. A tap on the veil reports nothing.
class PDActionSheet : public Popup {
public:
    PDActionSheet(const QString& title, const QString& cancelTitle, const QStringList& otherTitles,
                  const QSet<int>& destructiveIndexSet = {});

    /// What the cancel button reports: the number of choices.
    int cancelButtonIndex() const { return choiceCount; }
    /// The colour of the choices that are not destructive, and of the cancel button.
    void setTitleColor(const QColor& color);
    /// The colour of the title above the choices.
    void setTitleCol(const QColor& color);

    Callback<int> selectRowBlock;

private:
    Button* addRow(View* parent, qreal top, const QString& title, int index);

    const int choiceCount;
    Label* titleLabel = nullptr;
    QList<Button*> plainRows;
};
