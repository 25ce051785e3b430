#pragma once

#include "platform/core/Callback.h"

#include <QJsonValue>

class ShareSheet;

/// What a web page is shared with, and who waits for the outcome.
class PageSharing : public QObject {
public:
    using Reply = Callback<const QJsonValue&>;

    PageSharing();
    ~PageSharing() override;

    /// Lets the user pick a target. `fallbackTitle` stands in when the page has given none.
    void offer(const QString& url, const QString& fallbackTitle);
    /// A share that the page has put together itself: {"type", "url", "title", "description"}.
    void shareActivity(const QJsonValue& activity, const Reply& reply);

    QString shareTitle;
    QString shareDescription;
    QString shareIconUrl;

private:
    void didReceiveShareData(bool succeeded);
    void answerPage(bool succeeded);

    QPointer<ShareSheet> sheet;
    Reply shareCallback;
    /// Every open web page hears each outcome; only the one that shared tells the user.
    bool awaitsOutcome = false;
};

/// A description as the social clients take it: never empty, and of at most 1024 characters.
QString sharedDescription(const QString& description);
