#include "home/modules/HomeModules.h"

#include "Common/shell/Services.h"
#include "platform/clients/Analytics.h"

namespace {

struct ModuleWords {
    qint64 id;
    const char* event;
    const char* label;
};

constexpr ModuleWords statisticsTable[] = {
    {5, "Disease", "疾病百科"},
    {6, "QA", "互助问答"},
    {7, "Censor", "检查项目"},
    {8, "Register", "预约挂号"},
    {9, "Accompanied", "预约陪诊"},
    {10, "Ask", "我要提问"},
    {12, "MoreServices", "更多服务（原健康服务）"},
    {13, "Speeded", "加速上网"},
    {14, "Hospitalization", "住院助手"},
    {15, "MedicationAssistant", "用药助手"},
    {16, "BloodTest", "血型遗传"},
    {17, "BMI", "体重指数（原体重指数BMI）"},
    {18, "FetalMovement", "数胎动"},
    {19, "BirthCompute", "预产期计算"},
    {20, "TestGame", "健康测评"},
    {21, "Medal", "健康荣誉"},
    {23, "CheckIn", "签到有礼"},
    {24, "GetUpEarly", "早起夺宝"},
    {25, "Store", "积分商城"},
    {26, "More", "更多功能"},
    {27, "Advertising", "天天领奖"},
    {28, "Entrance1", "备用入口1"},
    {29, "Entrance2", "备用入口2"},
    {32, "Exclusivetool", "专属工具"},
    {33, "Medicalguide", "就医指南"},
    {34, "Departmentdoctor", "科室医生"},
};

} // namespace

void HomeModules::jump(const UQHomeModuleModel& module)
{
    shell::services().btnClick(module.serviceEntry());
}

void HomeModules::eventWithType(const UQHomeModuleModel& module, Place place, const UQAllModuleModel* group)
{
    const auto* words = std::ranges::find(statisticsTable, module.id, &ModuleWords::id);
    if (words == std::end(statisticsTable))
        return;

    const auto report = [words](const QString& event, const QString& label) {
        Analytics::event(event.arg(words->event), label.arg(words->label));
    };
    if (place == Place::HomeGrid)
        report("Homepage_%1_click", "首页_%1");
    else if (place == Place::CommonTools)
        report("Exclusivetool_%1_click", "专属工具_%1");
    else if (group && group->title == "Quorin推荐")
        report("MoreRecommend_%1_click", "更多功能_Quorin推荐_%1");
    else if (group)
        report("More_%1_click", "更多功能_%1");
}

void HomeModules::open(const UQHomeModuleModel& module, Place place, const UQAllModuleModel* group)
{
    jump(module);
    eventWithType(module, place, group);
}
