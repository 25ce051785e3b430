#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A result's name, the first place of the keyword in it coloured, with an arrow and a rule under it.
class KeywordRow : public View {
public:
    struct Look {
        qreal textSize;
        bool arrow = true;
    };

    KeywordRow(const Frame& frame, const Look& look);

    void show(const QString& text, const QString& keyword);

private:
    Label* const label;
};

/// Colours the first place of the keyword in the label's text, when the text holds it.
void colourKeyword(Label* label, const QString& keyword);
