/// The home page's card of the newest questions and answers.
#pragma once

#include "home/cards/HeadlinePair.h"
#include "models/QuestionRecords.h"

/// The two newest questions of the questions and answers.
class UQHomeDiscussedCell : public View {
public:
    static constexpr qreal Height = HeadlinePair::Height;

    explicit UQHomeDiscussedCell(const Frame& frame = {0, 0, Screen::Width, Height});

    void reloadData(const QList<UQQATalkListHomeModel>& questions);

private:
    void postLabelClick(int index);

    HeadlinePair* const strip;
    QList<UQQATalkListHomeModel> dataSource;
};
