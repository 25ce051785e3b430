#pragma once

#include "platform/controls/Label.h"
#include "ui/carousels/Carousel.h"
#include "ui/carousels/ZVHomeBannerViewCell.h"

/// The banner carousel: it turns 3 seconds after a reload and then every 5.
///
///     banner_scroll_view = header->add<cycleScrollView>({0, 0, Screen::Width, BannerHeight});
///     banner_scroll_view->loadDefaultData();
///     banner_scroll_view->onSelect = {this, &UQHealthServicesVC::openBanner};
///     banner_scroll_view->reload(pictures);
class cycleScrollView : public Carousel {
public:
    explicit cycleScrollView(const Frame& frame = {});

    /// The usual look: white, no caption, blue dots along the bottom, turning by itself.
    void loadDefaultData();

    /// Shows one remote picture a page.
    void reload(const QStringList& addresses, BannerPlaceholder placeholder = BannerPlaceholder::White);
    /// Shows pages of any kind. The maker is called again at every turn, so give it its own copy of the
    /// records.
    void reload(int count, PageMaker makeCell, const QStringList& captions = {});
    /// The pages stay; the next reload starts the turning again.
    void stopTimer() { stopTurning(); }
    /// Stops, and removes the pages.
    void clean();

    /// The caption strip, and the label on it.
    View* const information_view;
    Label* const information_label;

    bool is_need_cycle_move = false;
    bool fadesPagesIn = false;
    bool fadesPagesOut = false;

protected:
    void currentPageChanged() override;
    void layoutSubviews() override;

private:
    void placeCaption();

    QStringList titles;
};
