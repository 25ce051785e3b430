#include "models/UQDeptModel.h"
#include "routes/InfoRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

namespace {

using Encyclopedia = PageTest;

QJsonObject category(int placeid, const QString& name)
{
    return {{"id", placeid}, {"placeid", placeid}, {"type", 2}, {"place", name}};
}

QJsonObject disease(const QString& title, const QString& letter)
{
    return {{"id", title}, {"title", title}, {"spellcode", letter}};
}

TEST_F(Encyclopedia, OpensOnTheFollowedDepartmentAndRemembersEachKindsRow)
{
    followDepartment({.dept_id = "301", .dept_name = "妇产科"});
    open(routes::SymptomEncyclopedia{});
    EXPECT_TRUE(shows("妊娠高血压"));
    EXPECT_EQ(sandbox.last("disease_list.json")["typeid"], "8");
    EXPECT_EQ(sandbox.last("getDeptId.json")["isfrom"], "2");
    shot("encyclopedia");
    // The blue icons of the rows that are not chosen are fetched ahead.
    const QString digestionIcon = "pictures/icon/restaurant"; // 消化内科
    EXPECT_TRUE(waitUntil([&] {
        return std::ranges::any_of(sandbox.requests(digestionIcon),
                                   [](const auto& each) { return each["color"] == "339EE2"; });
    }));

    tap("典型人群");
    EXPECT_EQ(sandbox.last("body_info.json")["type"], "1");
    tap("老年人");
    EXPECT_TRUE(shows("白内障"));
    tap("科室分类");
    EXPECT_TRUE(shows("妊娠高血压"));
    EXPECT_EQ(sandbox.count("getDeptId.json"), 1);
    tap("典型人群");
    EXPECT_TRUE(shows("白内障"));

    tap("白内障");
    EXPECT_TRUE(routes::isOnTop<routes::Web>());
    EXPECT_TRUE(shows("眼睛里的晶状体变混浊，看东西越来越模糊、发雾，老年人最常见。"
                      "目前最有效的治疗是手术摘除混浊的晶状体并植入人工晶体。"));
    EXPECT_TRUE(shows("就诊科室：眼科"));
    shot("encyclopedia-entry");
}

TEST_F(Encyclopedia, LettersAreSortedAndEachKeepsTheReplysOrder)
{
    sandbox.answer("disease_list.json",
                   sandbox::ok(QJsonArray{disease("心悸", "X"), disease("哮喘", "A"), disease("鼻炎", "B"),
                                          disease("阿尔茨海默病", "A"), disease("无字母", "")}));
    open(routes::SymptomEncyclopedia{});
    ASSERT_TRUE(shows("哮喘"));
    const auto at = [this](const QString& text) { return rectOf(text).top(); };
    EXPECT_LT(at("哮喘"), at("阿尔茨海默病"));
    EXPECT_LT(at("阿尔茨海默病"), at("鼻炎"));
    EXPECT_LT(at("鼻炎"), at("心悸"));
    // Without a letter, the initial of its name.
    EXPECT_GT(at("W"), at("鼻炎"));
}

TEST_F(Encyclopedia, AFailedCategoryLeavesNoDiseasesOfAnother)
{
    open(routes::SymptomEncyclopedia{});
    ASSERT_TRUE(shows("高血压"));
    sandbox.answer("disease_list.json", sandbox::refuse("暂时查不到"));
    tap("呼吸内科");
    EXPECT_TRUE(shows("暂时查不到"));
    EXPECT_FALSE(showsNow("高血压"));
}

TEST_F(Encyclopedia, ARememberedRowBeyondAShorterListFallsBackToTheFirst)
{
    open(routes::SymptomEncyclopedia{});
    tap("神经内科");
    ASSERT_TRUE(shows("偏头痛"));
    tap("典型人群");
    sandbox.answer("body_info.json", sandbox::ok(QJsonArray{category(2, "呼吸内科")}));
    tap("科室分类");
    EXPECT_TRUE(shows("哮喘"));
    EXPECT_EQ(sandbox.last("disease_list.json")["typeid"], "2");
}

TEST_F(Encyclopedia, AFailedLoadRetriesAndTheSearchLiesOverThePage)
{
    sandbox.fail("body_info.json");
    open(routes::SymptomEncyclopedia{});
    ASSERT_TRUE(shows("刷新重试"));
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("高血压"));

    tap("搜索疾病关键字，如：糖尿病");
    type("搜症状", "肺");
    key("Return");
    EXPECT_TRUE(routes::isOnTop<routes::SearchResults>());
    EXPECT_TRUE(shows("肺炎"));
    back();
    tap("取消");
    EXPECT_TRUE(shows("高血压"));
    EXPECT_FALSE(showsNow("搜症状"));
}

} // namespace
