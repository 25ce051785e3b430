#pragma once

#include "ui/page/ZVSuperViewController.h"

/// The bar of the pages that write a post, a pin reason or a reply: "取消" at the left, and an action at
/// the right that stays disabled until the typed text will do.
class ComposePage : public ZVSuperViewController {
protected:
    void makeComposeBar(const QString& actionTitle, Action action);
    void setActionEnabled(bool enabled);
    Button* actionButton() const { return composeAction; }

private:
    Button* composeAction = nullptr;
};
