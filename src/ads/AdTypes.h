#pragma once

/// The kind of place that shows an advertisement.
enum class AdKind { Splash = 1, Popup = 2, InFeed = 3, Banner = 4 };

/// What the operator's log is told of an advertisement.
enum class AdStatistic { Display = 1, Click = 2, NoAd = 3, LoadFailed = 4 };

/// Who fills a slot entry. The numbers are those of its `ad_type`.
enum class AdPartner {
    Unknown = -1,
    Own = 0,
    Baidu = 4, ///< the outside advertising network, which draws its own views
    SM = 6,
    JG = 7,
    YN = 8,
    Adwo = 9,
    AdView = 10,
    SouMi = 11,
    Mutual = 12,
    OwnServer = 100,
};
