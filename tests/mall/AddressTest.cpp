#include "mall/address/RegionFile.h"
#include "mall/address/UQEditAddressController.h"
#include "routes/MallRoutes.h"
#include "support/app/DeliveryAddress.h"
#include "support/app/PageTest.h"

namespace {

using Addresses = PageTest;

TEST_F(Addresses, AnEditShowsAtOnceAndASwipeDeletesOnTheServer)
{
    logIn();
    addDeliveryAddress("张三", "文一西路8号");
    settle();
    addDeliveryAddress("李四", "天目山路12号");
    settle();
    open(routes::DeliveryAddresses{});
    EXPECT_TRUE(shows("浙江省杭州市西湖区天目山路12号"));
    shot("addresses");

    tap("李四 13800138000");
    ASSERT_TRUE(opened<routes::EditAddress>());
    EXPECT_TRUE(shows("编辑地址"));
    EXPECT_TRUE(shows("浙江省杭州市西湖区"));
    type("李四", "李四光");
    tap("确定");
    ASSERT_TRUE(opened<routes::DeliveryAddresses>());
    EXPECT_TRUE(shows("李四光 13800138000"));
    EXPECT_EQ(sandbox.count("findReceiptAddress.json"), 1);
    EXPECT_EQ(sandbox.last("updateAddress.json")["name"], "李四光");

    const QPoint row = rectOf("张三 13800138000").center();
    drag(row, row - QPoint(150, 0));
    tap("删除");
    EXPECT_TRUE(waitUntil([this] { return !showsNow("张三 13800138000"); }));
    EXPECT_EQ(sandbox.last("delAddress.json")["street"], "文一西路8号");

    const QPoint last = rectOf("李四光 13800138000").center();
    drag(last, last - QPoint(150, 0));
    tap("删除");
    EXPECT_TRUE(shows("暂无数据!"));
}

TEST_F(Addresses, TheFormSaysWhatIsMissingFirst)
{
    UQAddressModel address;
    const std::pair<std::function<void()>, QString> steps[] = {
        {[] {}, "请输入收货人"},
        {[&] { address.name = "王五"; }, "请输入手机号码"},
        {[&] { address.phone = "2391234567"; }, "请输入正确的手机号码"},
        {[&] { address.phone = "23912345678"; }, "请输入正确的手机号码"},
        {[&] { address.phone = "13912345678"; }, "请选择地区"},
        {[&] { address.province = "浙江省"; }, "请输入详细地址"},
        {[&] { address.street = "文三路"; }, ""},
    };
    for (const auto& [change, problem] : steps) {
        change();
        EXPECT_EQ(UQEditAddressController::isDataComplete(address), problem);
    }
}

TEST_F(Addresses, ARegionFileSkipsEmptyRegionsAndThePickerFindsStoredNames)
{
    const QList<UQProvinceModel> regions = readRegions(R"(<root>
        <province name="空省"><city name="空市"></city></province>
        <province name="浙江省">
          <city name=""><district name="无名区"/></city>
          <city name="杭州市"><district name="上城区" zipcode="310002"/><district name="西湖区"/></city>
          <city name="宁波市"><district name="海曙区"/></city>
        </province>
        <province name="断省"><city name="断市"><district name="断区"/>)");
    ASSERT_EQ(regions.size(), 1);
    EXPECT_EQ(regions[0].provinceName, "浙江省");
    ASSERT_EQ(regions[0].cityList.size(), 2);
    EXPECT_EQ(regions[0].cityList[0].areaList[0].zipCode, "310002");

    const RegionRows found = findRegion(regions, "浙江省", "杭州市", "西湖区");
    EXPECT_EQ(std::tuple(found.province, found.city, found.area), std::tuple(0, 0, 1));
    const RegionRows unknown = findRegion(regions, "江苏省", "宁波市", "海曙区");
    EXPECT_EQ(std::tuple(unknown.province, unknown.city, unknown.area), std::tuple(0, 1, 0));
    EXPECT_TRUE(readRegions("").isEmpty());
    EXPECT_GT(applicationRegions().size(), 30);
}

} // namespace
