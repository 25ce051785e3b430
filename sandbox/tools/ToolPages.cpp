#include "sandbox/tools/ToolArticles.h"

#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

struct Article {
    QString title;
    QStringList paragraphs;
};

const QMap<QString, Article>& articles()
{
    static const QMap<QString, Article> all{
        {"45",
         {"营养缺乏",
          {"营养缺乏是指长期摄入的能量或营养素不能满足身体需要，常见表现为体重偏轻、乏力、面色苍白、免疫力下降。",
           "建议规律三餐，保证优质蛋白（鱼、蛋、奶、豆制品）和新鲜蔬果的摄入，必要时在医生或营养师指导下补充。",
           "体重持续下降或伴有其他不适时，请及时到医院就诊，排查消化吸收或内分泌方面的问题。"}}},
        {"46",
         {"成人肥胖",
          {"成人体重指数（BMI）达到28即为肥胖，24至28之间为超重。肥胖会增加高血压、糖尿病、脂肪肝等疾病的风险。",
           "减重应循序渐进：控制总能量，少吃油炸和含糖食物，每周至少150分钟中等强度运动。",
           "合并慢性病或减重困难时，可到医院营养科或内分泌科寻求帮助。"}}},
    };
    return all;
}

} // namespace

std::optional<Reply> toolArticle(Request& r)
{
    const auto found = articles().constFind(r["id"]);
    if (found == articles().cend())
        return std::nullopt;
    return samplePage(r, found->title, paragraphs(found->paragraphs));
}

namespace {

const Topic toolPages([](Server& server) {
    // The due date counts from the sandbox's today, which the page's data holds.
    server.on("h5/tools/dueDate.html",
              [](Request& r) { return samplePage(r, "预产期计算", r.file("tools/due-date.html")); });
    server.on("h5/tools/bloodType.html",
              [](Request& r) { return samplePage(r, "血型遗传", r.file("tools/blood-type.html")); });
    server.on("h5/health_info2.html", [](Request& r) {
        return samplePage(
            r, "天天运动规则",
            paragraphs({"每天打开“天天运动”，可以领取前一天的步数奖励。",
                        "前一天走满1000步即可领取健康金，步数越多奖励越多，每天最多1.00健康金。",
                        "分享步数卡片给好友，还可以额外获得健康金，每天最多0.8健康金。",
                        "健康金可在“我的钱包”中提现。"}));
    });
});

} // namespace
} // namespace sandbox
