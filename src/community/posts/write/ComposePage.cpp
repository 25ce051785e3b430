#include "community/posts/write/ComposePage.h"

namespace {

constexpr Frame CancelFrame{0, 36, 60, 14};
constexpr qreal ActionWidth = 48, ActionHeight = 22, ActionTop = 32.5, ActionInset = 58;
constexpr QColor DisabledTitle{0xbf, 0xbf, 0xbf};
constexpr QColor DisabledBackground{Theme::GroupedBackground};

} // namespace

void ComposePage::makeComposeBar(const QString& actionTitle, Action action)
{
    leftButton->hide();
    auto* cancel = navgationView->add<Button>(CancelFrame, "取消",
                                              TextStyle{.size = Theme::BodySize, .color = Theme::Text});
    cancel->setOnTap({this, [this] { close(); }});
    composeAction =
        navgationView->add<Button>({Screen::Width - ActionInset, ActionTop, ActionWidth, ActionHeight},
                                   actionTitle, TextStyle{.size = Theme::BodySize, .color = Qt::white});
    composeAction->setCornerRadius(2);
    composeAction->setOnTap(std::move(action));
    setActionEnabled(false);
}

void ComposePage::setActionEnabled(bool enabled)
{
    composeAction->setTitleColor(enabled ? QColor(Qt::white) : DisabledTitle);
    composeAction->setBackgroundColor(enabled ? QColor(Theme::Blue) : DisabledBackground);
    composeAction->setInteractive(enabled);
}
