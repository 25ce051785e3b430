#pragma once

#include "Common/http/RequestError.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "api/frame/Callbacks.h"
#include "support/SandboxTest.h"

#include <QJsonArray>
#include <QJsonObject>

/// Makes calls against a sandbox that grants everything, and records how each one ends.
class CallTest : public SandboxTest {
protected:
    static inline const QString Mac = "A1B2C3D4E5F6";
    static inline const QString Serial = "312345678901";

    /// The user "7", with the token "T", is on a partner hospital's access point and the MAC is known.
    void SetUp() override
    {
        SandboxTest::SetUp();
        sandbox.answer(sandbox::Sandbox::everyPath, sandbox::ok());
        ZVUser_Info::getUserInfo().loadData(
            QJsonObject{{"userid", "7"}, {"token", "T"}, {"cellnumber", "13800138000"}});
        ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", Serial}});
        ZVCommonTool::saveMac(Mac);
    }

    /// What the one call made since the last look has handed to success.
    QJsonValue granted()
    {
        settle();
        EXPECT_EQ(values.size(), 1);
        EXPECT_EQ(std::exchange(errors, {}).size(), 0);
        return std::exchange(values, {}).value(0);
    }

    /// The same for failure.
    RequestError failed()
    {
        settle();
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(std::exchange(values, {}).size(), 0);
        return std::exchange(errors, {}).value(0);
    }

    template <class Value>
    Callback<Value> keep()
    {
        return {&owner, [this](Value value) { values.append(value); }};
    }

    /// For a success that hears records: only that it was called is kept.
    template <class Value>
    Callback<Value> arrival()
    {
        return {&owner, [this](Value) { values.append(QJsonValue()); }};
    }

    QList<QJsonValue> values;
    QList<RequestError> errors;
    const OnReply success = keep<const QJsonValue&>();
    const Callback<const QJsonArray&> list = keep<const QJsonArray&>();
    const Callback<bool> flag = keep<bool>();
    const Action done{&owner, [this] { values.append(QJsonValue()); }};
    const OnText text = keep<const QString&>();
    const OnError failure{&owner, [this](const RequestError& error) { errors.append(error); }};
};
