/// The home page's disease-encyclopaedia card.
#pragma once

#include "platform/view/View.h"

/// The disease-encyclopaedia card: up to six entries on pastel tiles. It takes the height it needs.
class UQHomeZZBKCell : public View {
public:
    struct Entry {
        QString ID;
        QString title;
    };

    explicit UQHomeZZBKCell(const Frame& frame = {});

    void reloadData(const QList<Entry>& entries);

private:
    View* const backView;
};
