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
    if (readsOnly || kind == Kind::NoNetwork || kind == Kind::Refusal)
        return false;
    // The first server had the request and passed it on, perhaps with its work done.
    if (wasRedirected)
        return true;
    // An address that is none, a server that could not be reached or could not be trusted, never had the
    // request.
    if (code == BadAddress || code == CannotConnect || code == UntrustedCertificate || code == NoNetwork)
        return false;
    // A server that fails may fail after the work, or a gateway before it; only another status is a choice.
    if (httpStatusCode >= 500)
        return true;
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
