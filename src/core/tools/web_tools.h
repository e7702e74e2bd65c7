#pragma once

#include <string>
#include <string_view>

#include "engine/host/web_request.h"

namespace Quenmar::Tools {

// True, with a warning, for an answer of 404 or a network error; false for anything else, and for
// no request.
bool WebRequestError(const Engine::WebRequest* request);

// The address with the local date and time as its query, which no cache has seen.
std::string GetHttpQuestUrl(std::string_view baseUrl);

}  // namespace Quenmar::Tools
