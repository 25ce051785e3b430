#pragma once

#include <QString>

/// Where a tapped advertisement leads. Advertisers supply the address, so only web addresses open inside
/// the application, and only those and store links outside it; any other leads nowhere.
struct AdLanding {
    enum class Place { Nowhere, Inside, Outside };

    static AdLanding inside(const QString& url, const QString& title = "Quorin健康",
                            bool isShareable = false);
    static AdLanding outside(const QString& url);

    /// Pushes the web page or hands the address to the system; false when nothing opens.
    bool open() const;

    Place place = Place::Nowhere;
    QString url;
    QString title;
    QString content; ///< a description, for a share
    bool isShareable = false;
};
