#pragma once

#include "sandbox/server/Message.h"

#include <optional>

namespace sandbox {

class Request;

/// The encyclopaedia entries that the health tools link to (underweight, obesity), or none for another id.
std::optional<Reply> toolArticle(Request& r);

} // namespace sandbox
