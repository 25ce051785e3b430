#pragma once

#include "models/CirclePeopleRecords.h"
#include "platform/view/View.h"

#include <QPointer>

class ScrollView;

/// The experts strip of the circles' feed: one row of avatars with their ranks, sideways.
class UQSuperManItemVC : public View {
public:
    static constexpr qreal Height = 105;

    explicit UQSuperManItemVC(const Frame& frame);

    /// Asks for the experts; a failure keeps the strip as it was.
    void getTopManList();
    const QList<UQTopManModel>& list() const { return topManList; }

private:
    void reloadData();

    ScrollView* collectionView = nullptr;
    QList<UQTopManModel> topManList;
    QList<QPointer<View>> items;
};
