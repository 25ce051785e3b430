#include "Common/http/RequestError.h"

namespace {
constexpr auto LoadErrorDomain = "加载失败";
}

RequestError RequestError::refusal(const QString& text, int code)
{
    return {.code = code, .description = text, .kind = Kind::Refusal};
}

bool RequestError::refusedWith(const QString& code) const
{
    return isRefusal() && serverCode == code;
}

RequestError RequestError::loadError()
{
    return {.domain = LoadErrorDomain, .code = LoadFailed};
}

QString RequestError::message() const
{
    if (!errorMessage.isEmpty())
        return errorMessage;
    return domain == LoadErrorDomain ? domain : description;
}
