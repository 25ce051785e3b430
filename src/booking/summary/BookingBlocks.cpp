#include "booking/summary/BookingBlocks.h"

#include "Common/text/IdentityNumber.h"
#include "booking/BookingLook.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal Margin = 18;
constexpr qreal LinePitch = 24;
const TextStyle valueStyle{.size = Theme::BodySize, .color = BookingLook::Value};

struct Field {
    QString caption;
    QString value;
};

View* addBlock(View* host, qreal top)
{
    auto* block = host->add<View>({0, top, Screen::Width, 0});
    block->setBackgroundColor(Qt::white);
    BookingLook::addLine(block, 0);
    return block;
}

/// Ends the block with these lines.
View* addFields(View* block, qreal top, const QList<Field>& fields)
{
    for (const Field& field : fields) {
        block->add<Label>({Margin, top, 66, 20}, field.caption,
                          TextStyle{.size = Theme::BodySize, .color = 0x95979c});
        block->add<Label>({86, top, Screen::Width - 86 - Margin, 20}, field.value, valueStyle);
        top += LinePitch;
    }
    block->setHeight(top + 6);
    return block;
}

QString departmentLine(const UQSubcribeInfoModel& booking)
{
    const QString number = booking.visitNo.isEmpty() ? QString() : booking.visitNo + "号";
    return QStringList{booking.departName, booking.registerType, number}.join("  ");
}

} // namespace

View* BookingBlocks::addHospital(View* host, qreal top, const UQSubcribeInfoModel& booking,
                                 const QString& fee, qreal nameWidth)
{
    View* block = addBlock(host, top);
    auto* name = block->add<Label>({Margin, 14, nameWidth, 0}, booking.hosName,
                                   TextStyle{.size = Theme::LeadSize, .color = 0x454643, .lines = 0});
    name->fitHeight();
    const qreal y = std::ceil(name->bottom()) + 7;
    block->add<Label>({Margin, y, Screen::Width - 2 * Margin, 20}, departmentLine(booking), valueStyle);
    return addFields(block, y + LinePitch, {{"挂号费:", fee}, {"就诊时间:", booking.visitTime}});
}

View* BookingBlocks::addPickUp(View* host, qreal top, const UQSubcribeInfoModel& booking)
{
    return addFields(addBlock(host, top), 10,
                     {{"取号密码:", booking.getNoPasswd}, {"就诊地点:", booking.visitAddress}});
}

View* BookingBlocks::addPatient(View* host, qreal top, const UQSubcribeInfoModel& booking)
{
    View* block = addFields(addBlock(host, top), 10,
                            {{"就诊人:", booking.patientName},
                             {"身份证号:", maskedIDNumber(booking.cerID)},
                             {"手机号码:", booking.phone},
                             {"就诊类型:", booking.visitType == "1" ? "初诊" : "复诊"}});
    BookingLook::addLine(block, block->frame().height() - 1);
    return block;
}
