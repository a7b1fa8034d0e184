#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/machine/http.h"

namespace VantrelSpace {

inline constexpr int kStatusOk = 200;

// A GET with the bearer token, from the publisher's services at EMBERLINE_SERVICE_URL in the environment or
// else at the build setting. Without an address it has failed already, and nothing leaves the machine.
std::unique_ptr<engine::IHttpCall> RequestFromService(const std::string& pathAndQuery, float timeout);

// Makes a value safe as one segment of a path or one value of a query.
std::string UrlEscaped(std::string_view value);

}  // namespace VantrelSpace
