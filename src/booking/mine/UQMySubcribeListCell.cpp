#include "booking/mine/UQMySubcribeListCell.h"

#include "booking/BookingLook.h"
#include "booking/summary/BookingStatus.h"
#include "ui/Theme.h"

namespace {
constexpr qreal Margin = Screen::SideMargin;
constexpr qreal Gap = 8;
constexpr qreal LineHeight = 20;
constexpr qreal FieldPitch = 24;
constexpr qreal FirstFieldTop = 64;
constexpr Frame RightButton{Screen::Width - 87, 110, 72, 25};
} // namespace

UQMySubcribeListCell::UQMySubcribeListCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    subcribeStatusImage = add<ImageView>({Screen::Width - Margin - 65, 16, 65, 19});
    isReadImage = add<ImageView>({subcribeStatusImage->left() - Gap, 13, 6, 6}, Picture("hasnewdataprompt"));
    isReadImage->setAccessibleName("有新动态");
    hosNameLabel = add<Label>({Margin, 14, isReadImage->left() - Margin, 22}, QString(),
                              TextStyle{.size = Theme::HeadingSize});

    const Frame line{Margin, FirstFieldTop - FieldPitch, 50, LineHeight};
    departNameLabel = add<Label>(line, QString(), TextStyle{.size = Theme::BodySize});
    registerTypeLabel = add<Label>(line, QString(), TextStyle{.size = Theme::BodySize});
    visitNoLabel = add<Label>(line, QString(), TextStyle{.size = Theme::BodySize});

    visitTimeLabel = addField(FirstFieldTop, "就诊时间:", 260);
    visitCostLabel = addField(FirstFieldTop + FieldPitch, "挂号费:", 110);
    patientNameLabel = addField(FirstFieldTop + 2 * FieldPitch, "就诊人:", 110);

    shareBut = addButton("shareExp", {this, [this] { onReviewDoctor(); }});
    reviewHosBut = addButton("reviewHos", {this, [this] { onReviewHospital(); }});
    BookingLook::addLine(this, Height - 1);
}

Label* UQMySubcribeListCell::addField(qreal top, const QString& caption, qreal width)
{
    auto* label = add<Label>({Margin, top, 0, LineHeight}, caption,
                             TextStyle{.size = Theme::BodySize, .color = BookingLook::Caption});
    label->fitWidth();
    return add<Label>({label->right() + Gap, top, width, LineHeight}, QString(),
                      TextStyle{.size = Theme::BodySize, .color = 0x575757});
}

Button* UQMySubcribeListCell::addButton(const Picture& picture, const Action& action)
{
    auto* button = add<Button>(RightButton);
    button->setBackgroundPicture(picture);
    button->setOnTap(action);
    return button;
}

void UQMySubcribeListCell::updateViewByData(const UQSubcribeInfoModel& booking)
{
    hosNameLabel->setText(booking.hosName);
    subcribeStatusImage->setPicture(BookingStatus::badgeOf(booking.subStatus));
    isReadImage->setVisible(booking.isRead == "1");
    showDepartmentLine(booking);
    visitTimeLabel->setText(booking.visitTime);
    visitCostLabel->setText(booking.visitCost);
    patientNameLabel->setText(booking.patientName);
    showButtons(booking);
}

void UQMySubcribeListCell::showDepartmentLine(const UQSubcribeInfoModel& booking)
{
    departNameLabel->setText(booking.departName);
    departNameLabel->fitWidth(200);
    registerTypeLabel->setText(booking.registerType);
    registerTypeLabel->fitWidth(70);
    registerTypeLabel->setLeft(departNameLabel->right() + Gap);
    visitNoLabel->setText(booking.visitNo.isEmpty() ? QString() : booking.visitNo + "号");
    visitNoLabel->setLeft(registerTypeLabel->right() + Gap);
}

void UQMySubcribeListCell::showButtons(const UQSubcribeInfoModel& booking)
{
    const bool canReview = booking.canReview != "0";
    shareBut->setVisible(canReview);
    reviewHosBut->setVisible(!booking.hospital_comment_url.isEmpty());
    reviewHosBut->setRight(canReview ? RightButton.left() - Margin : RightButton.right());
}
