#include "web/PageMeta.h"

#include "Common/json/Readers.h"
#include "platform/clients/Analytics.h"

namespace {

constexpr auto MetaScript = R"js((() => {
    const values = {title: document.title};
    for (const name of ["description", "h5_maidian", "h5_needshare", "share_img"])
        values[name] = document.getElementsByName(name)[0]?.content ?? "";
    return values;
})())js";

constexpr std::pair<const char*, const char*> VisitLabels[] = {
    {"h5_zixun", "资讯点击量"},
    {"h5_zzbk", "疾病百科点击量"},
    {"h5_shipuxiangqing", "食谱详情点击量"},
    {"h5_weiguanwang", "微观网点击量"},
    {"h5_jiaohao", "排队叫号点击量"},
    {"h5_wodejiankang", "我的健康点击量"},
    {"h5_xiangqing_1", "医院简介点击量"},
    {"h5_xiangqing_2", "院长寄语点击量"},
    {"h5_xiangqing_3", "门诊排班点击量"},
    {"h5_xiangqing_4", "门诊指南点击量"},
    {"h5_xiangqing_5", "住院指南点击量"},
    {"h5_xiangqing_6", "来院交通点击量"},
    {"h5_xiangqing_7", "院内导航点击量"},
    {"h5_xiangqing_8", "科室医生点击量"},
    {"h5_xiangqing_9", "特色医疗点击量"},
    {"h5_xiangqing_10", "门诊流程点击量"},
    {"h5_xiangqing_11", "科室介绍点击量"},
    {"h5_xiangqing_12", "诊室分布点击量"},
    {"h5_xiangqing_13", "专家介绍点击量"},
    {"h5_xiangqing_14", "专家排班点击量"},
    {"cp1", "cp1"},
    {"cp2", "cp2"},
    {"cp3", "cp3"},
    {"cp4", "cp4"},
    {"cp5", "cp5"},
    {"cp6", "cp6"},
    {"cp7", "cp7"},
    {"cp8", "cp8"},
    {"uqmzcreg", "合作方注册页点击量"},
};

} // namespace

void PageMeta::read(WebView& web, Callback<const PageMeta&> done)
{
    web.runScript(MetaScript, {&web, [done](const QJsonValue& values) {
                                   done({.title = UQstringForKey(values, "title"),
                                         .description = UQstringForKey(values, "description"),
                                         .h5_maidian = UQstringForKey(values, "h5_maidian"),
                                         .h5_needshare = UQstringForKey(values, "h5_needshare") == "1",
                                         .share_img = UQstringForKey(values, "share_img")});
                               }});
}

void reportPageVisit(const QString& tag)
{
    for (const auto& [event, label] : VisitLabels) {
        if (tag == event)
            Analytics::event(event, label);
    }
}
