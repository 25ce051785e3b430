#pragma once

#include "platform/view/View.h"
#include "ui/Theme.h"

/// The thin ring of the refresh headers: it fills with the pull and spins while loading.
class CycleLineView : public View {
public:
    explicit CycleLineView(const Frame& frame);

    qreal progress() const { return target; }
    /// From 0 to 1, clockwise from the top.
    void setProgress(qreal progress, bool animated = false);
    void startAnimation();
    void stopAnimation();

    QColor trackColor = Qt::transparent;
    QColor progressColor = Theme::IconGrey;
    qreal progressWidth = 1;

protected:
    void draw(QPainter& painter) override;
    void showEvent(QShowEvent*) override { updateBeat(); }
    void hideEvent(QHideEvent*) override { beat.stop(); }

private:
    void updateBeat();

    qreal target = 0;
    qreal drawn = 0;
    std::optional<Duration> spinningSince;
    Animation fill;
    Timer beat;
};
