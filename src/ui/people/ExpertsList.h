#pragma once

#include "ui/lists/PagedList.h"
#include "ui/people/UQTopManCell.h"

/// A list of community people in expert rows, which the rankings and the followed people share. A row's
/// avatar opens the person's page; following goes through the usual toggle.
class ExpertsList : public View {
public:
    struct Options {
        /// Ranks, marks and beans, without the follow button, and no pulling or fetching more.
        bool isRanking = false;
        int pageSize = 10;
        qreal rowHeight = UQTopManCell::Height;
        /// Unfollowing someone takes the row away.
        bool removesUnfollowed = false;
        /// The beans, where the reply gives them.
        bool showsScore = false;
        /// A row's tap, besides the avatar's, opens the person's page.
        bool rowOpensPerson = true;
        QString emptyText;
        /// The followed people say why a page failed.
        FailureToast toast = FailureToast::Never;
        std::function<void(const PageLoad<UQTopManModel>&)> request;
    };

    ExpertsList(const Frame& frame, Options options);

    void refresh() { people.reload(); }
    const QList<UQTopManModel>& items() const { return people.items(); }
    ListView* table() const { return tableView; }

    /// Before a row opens the person's page.
    Callback<const UQTopManModel&> didSelectRow;
    /// Someone was followed or unfollowed.
    Callback<const UQTopManModel&> didWatch;

private:
    void didTapWatchButton(const UQTopManModel& person);
    void fill(UQTopManCell* cell, int row);

    Options options;
    ListView* tableView = nullptr;
    PagedList<UQTopManModel> people;
};
