#include "community/people/signature/SignatureRules.h"

bool SignatureRules::accepts(const QString& before, const QString& after)
{
    if (after.size() < before.size())
        return true;
    if (after.contains('\n') || after.contains('\r'))
        return false;
    if (before.isEmpty() && after.startsWith(' '))
        return false;
    return before.size() < MostLength;
}

QString SignatureRules::counter(qsizetype length)
{
    return QString("%1/%2").arg(std::max<qsizetype>(0, MostLength - length)).arg(MostLength);
}
