#pragma once

#include "Common/http/RequestError.h"
#include "platform/view/View.h"

class Label;

/// Lies over content that failed to load, and offers to try again. Whoever shows it removes it.
class UQLoadFailseView : public View {
public:
    static inline const QString NetworkFailed = QStringLiteral("网络连接失败");
    /// For a server that answered without words of its own.
    static inline const QString ServerFailed = QStringLiteral("出了点小差错，一会再试试吧");

    /// The empty text says that the network failed.
    explicit UQLoadFailseView(const Frame& frame, Action onReload = {}, const QString& text = {});

    /// What it says of a failure: when the server answered, its `errorMsg`, else the page's own text for a
    /// refusal, else that something went wrong there; only a broken exchange is a failed network.
    static QString textFor(const RequestError& error);
    void setText(const QString& text);

    Action onReload;

private:
    Label* message = nullptr;
};
