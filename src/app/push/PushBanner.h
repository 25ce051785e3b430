#pragma once

#include <QObject>
#include <QPointer>

#include "platform/view/View.h"

/// A line of text over the status bar. Messages wait their turn, and each stays for six seconds.
class PushBanner : public QObject {
public:
    void post(const QString& text, Action tapped);

private:
    struct Message {
        QString text;
        Action tapped;
    };

    void showNext();
    void close();

    QList<Message> waiting;
    QPointer<View> strip;
    Timer stay;
};
