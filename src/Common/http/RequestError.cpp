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

bool RequestError::mayHaveBeenDone() const
{
    if (kind == Kind::NoNetwork || kind == Kind::Refusal)
        return false;
    // An address that is none, a server that could not be reached or could not be trusted, never had the
    // request.
    if (code == BadAddress || code == CannotConnect || code == UntrustedCertificate || code == NoNetwork)
        return false;
    const bool chosenStatus = httpStatusCode > 0 && (httpStatusCode < 200 || httpStatusCode > 299);
    return !chosenStatus;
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
