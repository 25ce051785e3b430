#include "ui/people/ExpertsList.h"

#include "platform/scroll/ListView.h"
#include "routes/PeopleRoutes.h"
#include "ui/Theme.h"

namespace {

/// The first places of a ranking stand out.
constexpr int Podium = 3;
constexpr QColor PodiumColor{0xff, 0x53, 0x00};

void openPerson(const UQTopManModel& person)
{
    routes::push(routes::PersonalPage{.userId = person.userid});
}

} // namespace

ExpertsList::ExpertsList(const Frame& frame, Options listOptions)
    : View(frame), options(std::move(listOptions))
{
    tableView = add<ListView>(bounds());
    tableView->setBackgroundColor(Theme::GroupedBackground);
    tableView->showsSeparators = false;
    tableView->rowHeight = options.rowHeight;
    tableView->rowCount = [this](int) { return int(people.items().size()); };
    tableView->rowFor = [this](RowIndex index) {
        auto* cell = tableView->reuse<UQTopManCell>();
        fill(cell, index.row);
        return cell;
    };
    tableView->onSelect = {this, [this](RowIndex index) {
                               const UQTopManModel person = people.items().at(index.row);
                               didSelectRow(person);
                               if (options.rowOpensPerson)
                                   openPerson(person);
                           }};
    people.attach(tableView,
                  {.paging = {.pageSize = options.pageSize,
                              .end = options.isRanking ? ListEnd::SinglePage : ListEnd::ShortPage},
                   .emptyText = options.emptyText,
                   .showsFailedView = false,
                   .toast = options.toast,
                   .refreshesOnPull = !options.isRanking},
                  options.request);
}

void ExpertsList::fill(UQTopManCell* cell, int row)
{
    const UQTopManModel& person = people.items().at(row);
    cell->didTaoIcon = {this, [](const UQTopManModel& tapped) { openPerson(tapped); }};
    cell->didTapWatchButton = {this, &ExpertsList::didTapWatchButton};
    cell->initCell(person);
    cell->setRank(options.isRanking ? row + 1 : 0);
    cell->setRankLook(row < Podium ? PodiumColor : Theme::SecondaryText, Qt::white);
    if (options.isRanking)
        cell->hideWatchButton();
    cell->showExpertMark(options.isRanking);
    cell->setScore(options.showsScore ? person.score : QString());
}

void ExpertsList::didTapWatchButton(const UQTopManModel& person)
{
    const QString id = person.userid;
    toggleFollow(this, person,
                 {this, [this, id](const UQTopManModel& now) {
                      if (options.removesUnfollowed) {
                          people.items().removeIf(
                              [&id](const UQTopManModel& each) { return each.userid == id; });
                          people.itemsChanged();
                      } else {
                          people.update([&id](const UQTopManModel& each) { return each.userid == id; },
                                        [&now](UQTopManModel& each) { each = now; });
                      }
                      didWatch(now);
                  }});
}
