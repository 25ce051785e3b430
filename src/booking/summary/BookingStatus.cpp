#include "booking/summary/BookingStatus.h"

#include "platform/pictures/Pictures.h"

Picture BookingStatus::badgeOf(const QString& status)
{
    const QString name = "yyxqzt_" + status;
    return Pictures::contains(name) ? Picture(name) : Picture();
}

QString BookingStatus::afterCancelling(const QString& code)
{
    if (code == "0")
        return Cancelled;
    return code == CancellingCode ? Cancelling : QString();
}
