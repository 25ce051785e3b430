#include "Common/time/OncePerDay.h"

#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"

QString OncePerDay::getNowTimeStr()
{
    return Clock::today().toString("yyyyMMdd");
}

bool OncePerDay::todayGetDataShowPrompt(const QString& key)
{
    return UserDefaults::text(key) == getNowTimeStr();
}

void OncePerDay::setTodayIsShowPrompt(const QString& key)
{
    UserDefaults::set(key, getNowTimeStr());
}
