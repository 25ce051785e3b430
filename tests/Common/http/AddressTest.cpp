#include "Common/http/Address.h"

#include "support/ScreenTest.h"

namespace {

class Addresses : public ScreenTest {
    void configure(Configuration& configuration) override
    {
        configuration.set("hosts/default", "https://api.example");
        configuration.set("hosts/user", "http://user.example:8080/");
        configuration.set("hosts/trusted", "shop.example, http://events.example:81");
        configuration.set("partners/ads", "https://ads.example/");
    }
};

TEST_F(Addresses, ValuesAreEncodedOnceAndOdditiesStay)
{
    EXPECT_EQ(Address::make(Base::Hospital, "/a.json", {{"q", "a+b&c=%41 药"}, {"empty", ""}, {"n", 1e6}}),
              "https://api.example/hos//a.json?q=a%2Bb%26c%3D%2541%20%E8%8D%AF&empty=&n=1000000");
    EXPECT_EQ(Address::make(Base::User, "a.html?"), "http://user.example:8080/V2.0/a.html?");
    EXPECT_EQ(Address::make(Base::AppRoot, "a?os=2#top", {{"id", 7}}), "https://api.example/a?os=2&id=7#top");
    EXPECT_EQ(Address::escape("http://a/药 x?u=%2F&p=5%&m={M}#f"),
              "http://a/%E8%8D%AF%20x?u=%2F&p=5%25&m=%7BM%7D#f");
}

TEST_F(Addresses, APartnerThatIsNotSetHasNone)
{
    EXPECT_EQ(Address::partner("ads", "/s2s", {{"a", 1}}), "https://ads.example/s2s?a=1");
    EXPECT_EQ(Address::partner("other", "s2s", {{"a", 1}}), "");
}

TEST_F(Addresses, HostsAreKnownBySchemeHostAndPort)
{
    const struct {
        const char* url;
        bool isOperators;
        bool isTrusted;
    } cases[] = {
        {"https://API.example:443/x", true, true},
        {"http://user.example:8080", true, true},
        {"http://api.example/", false, false},
        {"https://api.example:444/", false, false},
        {"https://api.example.evil.test/", false, false},
        {"https://api.example@evil.test/", false, false},
        {"https://shop.example/cart", false, true},
        {"http://shop.example/cart", false, false},
        {"http://events.example:81/", false, true},
        {"https://ads.example/", false, false},
        {"", false, false},
    };
    for (const auto& [url, isOperators, isTrusted] : cases) {
        EXPECT_EQ(Address::isOperatorHost(QUrl(url)), isOperators) << url;
        EXPECT_EQ(Address::isTrustedHost(QUrl(url)), isTrusted) << url;
    }
}

} // namespace
