#include "Common/http/Parameters.h"

#include "Common/http/Address.h"
#include "Common/json/Readers.h"

QString Parameter::decimal(double number)
{
    return textOf(number);
}

Parameters parametersOf(const QJsonObject& object)
{
    Parameters parameters;
    for (auto member = object.begin(); member != object.end(); ++member)
        parameters.append({member.key(), textOf(member.value())});
    return parameters;
}

QString encodedQuery(const Parameters& parameters)
{
    QStringList pairs;
    for (const auto& [key, value] : parameters)
        pairs << Address::encode(key) + '=' + Address::encode(value);
    return pairs.join('&');
}
