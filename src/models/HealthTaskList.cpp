#include "models/HealthTaskList.h"

#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Points.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

QList<UQHealthTaskModel> storedHealthTasks()
{
    QList<UQHealthTaskModel> tasks;
    for (const QJsonValue archive :
         PublicConfig::getDataServicesByLocalData(CacheKey::HealthTaskList).toArray())
        tasks.append(UQHealthTaskModel::fromArchive(archive));
    return tasks;
}

void storeHealthTasks(const QList<UQHealthTaskModel>& tasks)
{
    QJsonArray archives;
    for (const UQHealthTaskModel& task : tasks)
        archives.append(task.toArchive());
    PublicConfig::updateDataServicesToLocalData(archives, CacheKey::HealthTaskList);
}

void PublicConfig::finshTaskOfAlertView(int taskId)
{
    if (!ZVUser_Info::hasLogin())
        return;
    QList<UQHealthTaskModel> tasks = storedHealthTasks();
    const auto task = std::ranges::find_if(
        tasks, [taskId](const auto& each) { return intOf(each.Id) == taskId && !each.finish; });
    if (task == tasks.end())
        return;

    const auto celebrate = [done = *task] {
        shell::points().showPointsAlert(done.task_name, QString::number(done.points()),
                                        QString::number(done.h_score));
    };
    Clock::after(1s, {appLifetime(), celebrate});
    Notifications::TaskAlertView.post();
    task->finish = true;
    storeHealthTasks(tasks);
    Notifications::FinshTaskOfAlertView.post();
}
