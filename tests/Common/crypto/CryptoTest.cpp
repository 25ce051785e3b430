#include "Common/crypto/Aes.h"
#include "Common/crypto/Digests.h"
#include "Common/crypto/Scrambler.h"
#include "support/ScreenTest.h"

namespace {

class Scrambler : public ScreenTest {
    void configure(Configuration& settings) override { settings.set("keys/scrambler", "abc"); }
};

TEST(Digests, MatchThePublishedValues)
{
    EXPECT_EQ(md5HexDigest(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(PublicConfig::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CommonUtil::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(Scrambler, RoundTripsThroughZeroBytesAndChinese)
{
    const QString text = "2026-03-16 10:00:00&center=3&医院 and more than thirty-two bytes";
    QSet<QString> seen;
    bool metZero = false;
    for (int round = 0; round < 50; ++round) {
        const QString scrambled = CustomMethod::md5Encrypt(text).value();
        EXPECT_EQ(scrambled.size(), 2 * text.toUtf8().size());
        EXPECT_EQ(CustomMethod::md5Decrypt(scrambled), text);
        seen.insert(scrambled);
        metZero |= scrambled.contains(QChar(0));
    }
    EXPECT_GT(seen.size(), 1);
    EXPECT_TRUE(metZero);
}

TEST_F(Scrambler, TheEquipmentCanReadTheEscapedForm)
{
    const QString escaped = CustomMethod::md5EncryptAndUrlEncode("sign&text").value();
    EXPECT_FALSE(escaped.contains(QRegularExpression("[^A-Za-z0-9%._~-]")));

    const QByteArray key = "900150983cd24fb0d6963f7d28e17f72";
    const QByteArray bytes = QByteArray::fromPercentEncoding(escaped.toLatin1());
    QByteArray plain;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        plain += char(bytes[i] ^ key[i] ^ bytes[i + 1] ^ key[i + 1]);
    EXPECT_EQ(plain, "sign&text");
}

TEST_F(Scrambler, GivesNothingWithoutItsKeyWord)
{
    Runtime::current().configuration.set("keys/scrambler", "");
    EXPECT_FALSE(CustomMethod::md5EncryptAndUrlEncode("text"));
    EXPECT_FALSE(CustomMethod::md5Decrypt("text"));
}

TEST(Aes, AgreesWithTheOpenSslTool)
{
    EXPECT_EQ(AES128EncryptWithKey("hello", "key").value().toHex(), "5e27050b59c889fee9f953137259bf6b");
    EXPECT_EQ(AES128EncryptWithKey("", "key").value().size(), 16);
    EXPECT_EQ(AES128EncryptWithKey("hello", "0123456789abcdefIGNORED"),
              AES128EncryptWithKey("hello", "0123456789abcdef"));

    const QByteArray secret = QByteArray::fromHex("57fae50f41e936e8286f7e6dcc79f10b");
    EXPECT_EQ(AES256DecryptWithKey(secret, "key"), "hello");
    EXPECT_FALSE(AES256DecryptWithKey(secret.chopped(1), "key"));
}

} // namespace
