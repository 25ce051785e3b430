#pragma once

#include "platform/web/WebView.h"

/// What a loaded page says about itself in its title and its meta elements.
struct PageMeta {
    /// The statistics tag of a news article.
    static constexpr auto NewsTag = "h5_zixun";

    static void read(WebView& web, Callback<const PageMeta&> done);

    QString title;
    QString description;
    /// The statistics tag.
    QString h5_maidian;
    /// The page may be shared even where its opener hides the share button.
    bool h5_needshare = false;
    QString share_img;
};

/// Counts a visit to a page with this statistics tag; an unknown tag is not counted.
void reportPageVisit(const QString& tag);
