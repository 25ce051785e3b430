#include "reminders/record/UQMRSignedRecordVC.h"

#include "platform/controls/PickerSheet.h"
#include "reminders/MedicationLook.h"
#include "reminders/list/UQMRMainCell.h"
#include "reminders/medication/UQMedicinalRequest.h"
#include "reminders/record/UQPunchDatePickerView.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {
constexpr qreal W = Screen::Width;
constexpr qreal SummaryHeight = 45;
constexpr qreal RowHeight = 50;
constexpr qreal DayGap = 10;
constexpr QSizeF PickerButtonSize{90, 26};
} // namespace

void UQMRSignedRecordVC::viewDidLoad()
{
    DosePage::viewDidLoad();
    analyticsName = "用药提醒打卡记录";
    setCurrentTitle("打卡记录");
    layoutTable();
    layoutHeader();
    reloadData();
    loadDataWith(std::nullopt);
}

void UQMRSignedRecordVC::layoutTable()
{
    tableView = addTable();
    tableView->rowHeight = RowHeight;
    tableView->headerHeightFor = [](int) { return DayGap; };
    tableView->canSelect = [](RowIndex) { return false; };
    tableView->rowCount = [this](int) { return int(dictionary.value(shownDay()).size()); };
    tableView->rowFor = [this](RowIndex index) {
        auto* cell = tableView->reuse<UQMRMainCell>(Theme::HintText,
                                                    Callback<int>(this, &UQMRSignedRecordVC::signedFromCell));
        cell->fillCellWithValue(dictionary.value(shownDay()).value(index.row), shownDay());
        return cell;
    };
}

void UQMRSignedRecordVC::layoutHeader()
{
    header = tableView->setHeaderView(new View({0, 0, W, SummaryHeight}));
    header->setBackgroundColor(Qt::white);
    header
        ->add<Label>({Screen::SideMargin, 0, W - 130, SummaryHeight}, QString(),
                     TextStyle{.color = Theme::HintText})
        ->setPieces(MedicationLook::punchSummary(plan.finishedPunch, plan.notFinishedPunch));
    header->add<Hairline>({0, SummaryHeight - Hairline::Thickness, W, Hairline::Thickness});

    pickerButton = header->add<Button>(
        {{W - Screen::SideMargin - PickerButtonSize.width(), (SummaryHeight - PickerButtonSize.height()) / 2},
         PickerButtonSize},
        QString(), TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue});
    pickerButton->filled({234, 247, 255})->outlined(Theme::Blue, 5, Hairline::Thickness);
    pickerButton->setPicture(Picture::glyph(0xE61A, 9, Theme::HintText));
    pickerButton->setPicturePlace(Button::PicturePlace::Right);
    pickerButton->setOnTap({this, &UQMRSignedRecordVC::onSelectDate});

    customDatePickerView = header->add<UQPunchDatePickerView>({0, SummaryHeight, W, 0});
    customDatePickerView->didSelectDate = {this, [this](QDate day) {
                                               selectedDate = day;
                                               reloadData();
                                           }};
}

void UQMRSignedRecordVC::onSelectDate()
{
    PickerSheet::pickDate({.date = showDate.startOfDay()}, {this, [this](const QDateTime& chosen) {
                                                                showDate = chosen.date();
                                                                reloadData();
                                                                loadDataWith(showDate);
                                                            }});
}

void UQMRSignedRecordVC::loadDataWith(std::optional<QDate> month)
{
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        showError(error.message(), this);
    };
    const auto answered = [this](const QList<UQMedicinalPunchDay>& days) {
        removeLoadingView();
        for (const UQMedicinalPunchDay& day : days)
            dictionary[day.day] = day.doses;
        reloadData();
    };
    showLoadingView();
    UQMedicinalRequest::getPunchRecordByRemindID(plan.remindID, month, {this, answered}, {this, failed});
}

void UQMRSignedRecordVC::reloadData()
{
    pickerButton->setTitle(showDate.toString("yyyy.MM.dd"));
    customDatePickerView->showMonth(showDate, selectedDate, [this](QDate day) {
        return !std::ranges::all_of(dictionary.value(day), &UQMedicinalPunchModel::isPunched);
    });
    header->setHeight(customDatePickerView->bottom());
    tableView->reloadData();
}

void UQMRSignedRecordVC::dosePunched(qint64 doseId)
{
    for (auto& doses : dictionary)
        markPunched(doses, doseId);
    reloadData();
}
