#pragma once

#include "platform/view/View.h"

class Label;

/// The column of section letters at a list's right edge.
class LetterIndex : public View {
public:
    using View::View;

    static Frame frameIn(const Frame& list);

    void setTitles(const QStringList& titles);

    Callback<int> onChoose;

    bool wantsTap() const override { return true; }
    void tapped(QPointF point) override { chooseAt(point.y()); }
    bool wantsDrag(const Drag&) const override { return true; }
    void dragMoved(const Drag& drag) override { chooseAt(drag.position.y() - frameInWindow().top()); }

protected:
    void layoutSubviews() override;

private:
    qreal pitch() const;
    qreal firstTop() const;
    void chooseAt(qreal y);

    QList<Label*> letters;
};
