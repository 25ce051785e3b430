#pragma once

#include "platform/pages/Page.h"
#include "platform/view/PanGesture.h"

/// Lets a presented page be dragged away to the right, with the presented stack that it is in.
/// Letting go beyond half the width closes it.
class WXInteractiveTransition : public PanGesture {
public:
    /// The page owns the transition.
    static WXInteractiveTransition* addPanGestureForViewController(Page* page);

    /// Whether a drag is in progress.
    bool interation() const { return !moving.isNull(); }

    bool wantsDrag(const Drag& drag) const override;
    void dragBegan(const Drag& drag) override;
    void dragMoved(const Drag& drag) override;
    void dragEnded(const Drag& drag) override;

protected:
    void hideEvent(QHideEvent*) override { end(false); }

private:
    explicit WXInteractiveTransition(Page* page);

    /// What a dismissal takes away; none when the page is not presented.
    Page* presented() const;
    qreal progressOf(const Drag& drag) const;
    void end(bool dismisses);

    Page* const vc;
    QPointer<Page> moving;
};
