#pragma once

#include "ui/cards/UQHomeCommonTopView.h"

class cycleScrollView;

/// The health-campaigns card: a carousel with two pictures a page. It takes the height it needs.
class UQHomeHealthWarCell : public View {
public:
    static constexpr qreal Height = UQHomeCommonTopView::Height + Screen::Width / 320 * 80 + 45;

    struct Campaign {
        QString img_url;
        QString web_url;
        QString title;
    };

    explicit UQHomeHealthWarCell(const Frame& frame = {});

    void reloadData(const QList<Campaign>& campaigns);

private:
    cycleScrollView* const banner;
};
