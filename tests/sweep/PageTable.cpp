#include "sweep/PageTable.h"

#include "Common/http/Address.h"
#include "routes/AccountRoutes.h"
#include "routes/BookingRoutes.h"
#include "routes/CardsRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/HomeRoutes.h"
#include "routes/InfoRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PlansRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/RecordsRoutes.h"
#include "routes/RemindersRoutes.h"
#include "routes/ShareRoutes.h"
#include "routes/ToolsRoutes.h"
#include "routes/WalletRoutes.h"
#include "routes/WebRoutes.h"
#include "routes/WifiRoutes.h"

#include <cxxabi.h>

using namespace routes;

namespace {

std::string nameOf(const std::type_info& route)
{
    const std::unique_ptr<char, decltype(&free)> full(
        abi::__cxa_demangle(route.name(), nullptr, nullptr, nullptr), free);
    return QString(full.get()).section("::", -1).toStdString();
}

template <class Route>
SweptPage page(const Route& route)
{
    return {nameOf(typeid(Route)), typeid(Route), [route] { return make(route); }};
}

template <class Route>
SweptPage tab(Tab which)
{
    return {nameOf(typeid(Route)), typeid(Route), {}, which};
}

/// One of the pages that a route opens in several kinds.
SweptPage searchResults(HealthSearch::Kind kind, const QString& word, const QString& city = {})
{
    const SearchResults route{kind, word, city};
    return {"SearchResults" + std::to_string(int(kind)), typeid(SearchResults),
            [route] { return make(route); }};
}

/// The ranking of experts, or the people whom a user follows.
SweptPage experts(const Experts& route, const std::string& kind)
{
    return {"Experts" + kind, typeid(Experts), [route] { return make(route); }};
}

SweptPage webPage()
{
    return {"Web", typeid(Web), [] {
                return make(
                    Web{.url = Address::make(Base::H5, "article.html", {{"id", 1}, {"title", "春季养肝"}})});
            }};
}

} // namespace

// A new page joins the sweep with one row.
const std::vector<SweptPage>& sweptPages()
{
    static const VerifiedNumber number{"13900139000", "123456"};
    static const std::vector<SweptPage> pages{
        webPage(),
        page(InviteFriends{}),

        page(PromptLogin{}),
        page(PasswordLogin{}),
        page(ResetPassword{}),
        page(ReplacePassword{number}),
        page(Register{}),
        page(VerifyNumber{"13900139000"}),
        page(ChoosePassword{number}),
        page(PromptChoosePassword{number}),
        page(RegisterSuccess{}),
        page(Agreement{}),
        page(NewUserProfile{}),
        page(MyInfo{}),
        page(EditNickname{"小满"}),
        page(MyAccount{}),
        page(MyCenter{}),
        page(Settings{}),
        page(PushSettings{}),
        page(MyServices{}),
        page(AboutUs{}),
        page(ServiceCentre{}),
        page(Notices{.kind = Notices::Kind::Welfare}),
        page(PushedNews{}),
        page(PushedOffers{}),
        page(PushHistory{}),
        page(Favourites{}),
        page(Feedback{}),
        page(HelpQuestions{}),
        page(
            HelpAnswer{.questionId = "62", .question = "如何预约挂号？", .answer = "在首页选择“预约挂号”。"}),
        page(HelpReport{.questionId = "62", .question = "如何预约挂号？"}),

        tab<HomeTab>(Tab::Home),
        page(ChooseFollowedDepartment{}),
        page(ToolCategory{"1", "常用工具"}),
        page(AllModules{}),
        page(HealthSearch{HealthSearch::Kind::Modules}),
        page(ModuleSearchResults{"挂号"}),
        page(CombinedSearchResults{"高血压", true}),
        searchResults(HealthSearch::Kind::Hospitals, "杭州"),
        searchResults(HealthSearch::Kind::News, "血压"),
        searchResults(HealthSearch::Kind::Symptoms, "炎"),
        searchResults(HealthSearch::Kind::Questions, "高血压"),
        searchResults(HealthSearch::Kind::HealthServices, "陪诊"),
        searchResults(HealthSearch::Kind::Examinations, "血"),
        searchResults(HealthSearch::Kind::HospitalGuides, "医院", "杭州市"),
        page(SymptomEncyclopedia{}),
        page(HealthCampaigns{}),

        tab<CirclesTab>(Tab::Circles),
        page(AllPosts{}),
        page(Circle{202, "糖友之家"}),
        page(Topic{301, "我的康复日记"}),
        page(CircleManagers{201}),
        page(CircleSearchResults{"康复"}),
        page(AllCircles{}),
        page(PickCircle{.isBackTwo = false}),
        page(CircleMessages{.flag = CircleMessages::List::RepliesToMe, .title = "健康圈消息"}),
        page(CircleMessageGroups{}),
        page(PersonalPage{"90002"}),
        page(EditSignature{"每天六千步"}),
        page(ExpertRankings{}),
        page(ExpertRankingRules{}),
        experts({.rangeType = 1}, "Ranking"),
        experts({.followedBy = "90001"}, "Followed"),
        page(MyPostMessages{}),
        page(FollowInvitations{}),
        page(EditorsRecommendations{}),
        page(Post{.contentId = 5001}),
        page(NewPost{.circleId = 209, .circleName = "陪护家属"}),
        {"NewTopicPost", typeid(NewPost),
         [] { return make(NewPost{.talkingId = 301, .talkingName = "我的康复日记"}); }},
        page(PinPost{.contentId = 5008, .circleId = 201}),
        page(ReplyToMessage{.tieziId = 2, .replyId = 7102, .userId = "90003", .nickName = "控糖的阿琳"}),
        page(AllTopics{}),
        tab<MessagesTab>(Tab::Messages),
        tab<WelfareTab>(Tab::Welfare),
        page(HealthTasks{}),
        page(LevelRights{}),
        page(Medal{"1"}),
        page(LevelSystem{}),
        page(Heroes{}),
        page(EarnPoints{}),
        page(PointsRecords{}),
        page(PointsLedger{}),
        page(MyPoints{"500"}),
        page(PointsMallWeb{}),
        page(MyTreasures{}),
        page(EarlyBird{}),
        page(EarlyBirdHistory{}),
        page(EarlyBirdDays{}),
        page(WebShop{"http://shop.example/home"}),

        page(Wallet{}),
        page(Withdraw{}),
        page(HealthMoneyCards{}),
        page(OnlinePay{.orderId = "1", .goodsId = "106", .goodsName = "12小时加速卡", .totalCents = 500}),
        page(PayResult{}),
        page(CardOrderPay{.orderInfo = {.order_id = "1", .order_money = "5.00", .quantity = "1"}}),
        page(SpeedCards{}),
        page(MembershipCards{}),
        page(CreditsExchange{}),
        page(CardProductDetail{.productId = "105"}),
        page(CardOrderConfirm{
            .product = {.id = "110", .productName = "2小时加速卡", .money = "2.00", .priceCents = 200}}),
        tab<NewsTab>(Tab::News),
        page(HealthNews{"饮食", "0"}),
        page(Questions{"0"}),
        page(Question{.id = "8124", .clickFrom = "1"}),
        page(MyQuestions{}),
        page(AnswersToMe{}),
        page(TodaysQuestions{}),
        page(AnswererRanking{}),
        page(AskQuestion{}),

        page(SpeedInternet{}),
        page(SpeedUpHospitals{}),
        page(ScanForPcNetwork{}),
        page(
            ConfirmPcLogin{"http://portal.example/V2.0/net/openPcNet.json?sn=600057100001&mac=a0b1c2d3e4f5"}),
        page(HowToConnectWifi{}),
        page(ShareSpeedService{}),

        page(BookingHospitals{}),
        page(BookingCity{}),
        page(PickCity{.cityName = "杭州"}),
        page(BookingHospitalResults{"杭州"}),
        page(BookingDepartments{"1001"}),
        page(DepartmentDoctors{"1001101", "心血管内科"}),
        page(Doctor{.doctorId = "100110100", .departmentId = "1001101", .type = Doctor::Segment::Booking}),
        page(ConfirmBooking{{"杭州湖滨医院", "心血管内科", "王建国", "3", "2026-03-17 上午", "15", "1"}}),
        page(BookingSuccess{"101", "1001"}),
        page(MyBookings{}),
        page(BookingDetail{"101"}),
        page(ReviewDoctor{"103", "100110100", "王建国", "1001101", "心血管内科", "评价王建国医生"}),
        page(DoctorTabs{"1001101", "心血管内科"}),
        page(AccompanyBookings{}),
        page(HotlineLogin{}),

        page(CityGuide{}),
        page(HospitalGuide{"1001"}),
        page(HospitalChannel{}),
        page(DoctorDirectory{}),
        page(WellReviewedHospitals{"101", "心血管内科"}),
        page(HealthServices{}),

        page(Examinations{}),
        page(ExaminationDetail{8}),
        page(ExaminationReminders{}),

        page(MedicationReminders{}),
        page(AddMedicationReminder{}),
        page(MedicationReminderDetail{1}),
        page(ScanDrugCode{}),
        page(PunchRecord{1}),

        page(RecoveryPlans{}),
        page(PlanSearchResults{"肺炎"}),
        page(PlanHistory{}),
        page(PlanStart{.planID = "301"}),
        page(RunningPlan{}),
        page(PlanTask{"9001"}),
        page(PlanComments{301}),
        page(PlanShare{}),

        page(FetalMovement{}),
        page(Pedometer{}),
        page(Bmi{}),
        page(HealthTests{}),
        page(FindHealth{}),
        page(HealthyEating{}),
        page(HealthyEatingColumn{"1", "孕期饮食"}),

        page(Shop{}),
        page(ShopCategory{.goodsCategoryType = 2, .titleString = "卡券"}),
        page(Goods{.goodsId = "102"}),
        page(OrderConfirm{.goodsId = "103", .goodsNum = 2, .isNeedAddressInfo = true}),
        page(MyOrders{}),
        page(OrderDetail{.recordId = "1"}),
        page(DeliveryAddresses{}),
        page(ChooseAddress{}),
        page(EditAddress{}),
    };
    return pages;
}
