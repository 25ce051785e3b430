#include "booking/tabs/UQGHDoctorsIntroductionView.h"

#include "booking/BookingLook.h"
#include "booking/tabs/SampleIntroduction.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {
/// How far past its end the list is pulled for the next page.
constexpr qreal PullDistance = 32;
} // namespace

IntroductionRow::IntroductionRow(const Frame& frame, const QString& heading, const QString& text)
    : View(frame)
{
    setBackgroundColor(Qt::white);
    add<Label>({40, 38, 44, 20}, heading, TextStyle{.size = Theme::BodySize});
    BookingLook::addLine(this, 60, BookingLook::ListBackground);
    add<Label>({20, 66, Screen::Width - 40, frame.height() - 66}, text,
               TextStyle{.size = Theme::BodySize, .align = Qt::AlignLeft | Qt::AlignTop, .lines = 0});
}

UQDoctorTopCell::UQDoctorTopCell(const Frame& frame)
    : IntroductionRow(frame, "擅长", SampleIntroduction::Speciality)
{
}

UQDoctorIntrolduceCell::UQDoctorIntrolduceCell(const Frame& frame)
    : IntroductionRow(frame, "介绍", SampleIntroduction::History)
{
}

UQGHDoctorsIntroductionView::UQGHDoctorsIntroductionView(const Frame& frame)
    : View(frame), m_tableView(add<ListView>(bounds()))
{
    m_tableView->setBackgroundColor(BookingLook::ListBackground);
    m_tableView->showsSeparators = false;
    m_tableView->setKeptRows({m_tableView->keep<UQDoctorTopCell>({0, 0, Screen::Width, 146}),
                              m_tableView->keep<UQDoctorIntrolduceCell>({0, 0, Screen::Width, 176})});
    m_tableView->didEndDragging.connect({this, &UQGHDoctorsIntroductionView::didEndDragging});
}

void UQGHDoctorsIntroductionView::didEndDragging()
{
    if (m_tableView->contentOffset().y() > m_tableView->verticalRange().max + PullDistance)
        jumpNextPage();
}

View* UQGHDoctorsIntroductionView::geTheadView()
{
    if (!headView) {
        headView = add<Label>(
            {0, 0, Screen::Width, 46}, "向上拖动，查看预约挂号和就诊经验",
            TextStyle{.size = Theme::CaptionSize, .color = BookingLook::Caption, .align = Qt::AlignCenter});
        headView->setBackgroundColor(BookingLook::ListBackground);
        headView->hide();
    }
    return headView;
}

View* UQGHDoctorsIntroductionView::timeSelectView()
{
    return new View({0, 0, Screen::Width, Screen::BelowNavBar.height() - 30});
}
