#pragma once

#include "share/ShareSheet.h"

/// A share sheet that sends a link or a picture by itself. The outcome comes as Notifications::ShareResult.
class UQShareView : public ShareSheet {
public:
    explicit UQShareView(const Frame& frame = Screen::Bounds);

    static void showInView(View* view, const QString& url, const QString& title, const QString& content);
    static UQShareView* showInView(View* view, const QImage& image);

    QString URL;
    QString title;
    QString content;
    /// When set, it is shared in place of the link.
    QImage image;

private:
    void share(int index) const;
};
