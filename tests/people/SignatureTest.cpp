#include "community/people/signature/SignatureRules.h"
#include "routes/PeopleRoutes.h"
#include "support/app/PageTest.h"

namespace {

TEST(SignatureRules, WhatAnEditMayDo)
{
    const QString full = QString("一").repeated(20);
    const struct {
        QString before;
        QString after;
        bool accepted;
    } edits[] = {
        {"", "健", true},
        {QString("一").repeated(19), full, true},
        {full, full + "二", false},
        {full, full.chopped(1), true},
        {"", " ", false},
        {"早", "早 ", true},
        {"早", "早\n", false},
        {"", QString("长").repeated(25), true},
        {QString("长").repeated(25), QString("长").repeated(24), true},
    };
    for (const auto& [before, after, accepted] : edits)
        EXPECT_EQ(SignatureRules::accepts(before, after), accepted) << after.toStdString();
    EXPECT_EQ(SignatureRules::counter(2), "18/20");
    EXPECT_EQ(SignatureRules::counter(25), "0/20");
}

class Signature : public PageTest {};

TEST_F(Signature, SavingNeedsWordsAndNoMoreThanTwenty)
{
    logIn();
    open(routes::EditSignature{});
    EXPECT_TRUE(shows("编辑签名"));
    EXPECT_TRUE(showsNow("20/20"));
    EXPECT_FALSE(canTap("保存")) << "nothing to save yet";

    type("签名", "早睡早起");
    EXPECT_TRUE(showsNow("16/20"));
    shot("signature-editor");
    key("Return");
    EXPECT_TRUE(showsNow("早睡早起")) << "Return adds no line";

    QString said;
    open(routes::EditSignature{.des = QString("长").repeated(25),
                               .didSaveUserDes = {&window(), [&said](const QString& des) { said = des; }}});
    EXPECT_TRUE(showsNow("0/20"));
    tap("保存");
    EXPECT_TRUE(shows("要少于20个字哦！"));
    EXPECT_EQ(sandbox.count("submitUserDesc.json"), 0);
    EXPECT_TRUE(said.isEmpty());
}

} // namespace
