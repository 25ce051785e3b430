#include "qa/ask/VerificationModel.h"

namespace {

constexpr qsizetype Fewest = 10;
constexpr qsizetype Most = 900;

qsizetype lengthWithoutOuterSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == ' ')
        ++first;
    while (end > first && text[end - 1] == ' ')
        --end;
    return end - first;
}

} // namespace

VerificationModel VerificationModel::of(const QString& text)
{
    if (lengthWithoutOuterSpaces(text) < Fewest)
        return {.code = Refused, .message = TooShort};
    if (text.size() > Most)
        return {.code = Refused, .message = TooLong};
    return {};
}
