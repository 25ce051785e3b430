#pragma once

#include "api/frame/Callbacks.h"

#include <optional>

/// The single callback of a call that has no pair: an error and empty values, or no error and the values.
template <class... Values>
using Completion = Callback<const std::optional<RequestError>&, Values...>;

namespace api {

template <class... Values>
Callback<Values...> succeeding(const Completion<Values...>& completion)
{
    return {appLifetime(), [completion](Values... values) { completion(std::nullopt, values...); }};
}

template <class... Values>
OnError failing(const Completion<Values...>& completion)
{
    return {appLifetime(),
            [completion](const RequestError& error) { completion(error, std::decay_t<Values>{}...); }};
}

} // namespace api
