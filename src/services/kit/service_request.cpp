/*
 * Sends requests that carry the token to one configurable base address, and percent-encodes values
 * that go into them. RequestFromService appends its path and query unchanged, so a caller passes
 * each variable part through UrlEscaped first.
 */
#include "services/kit/service_request.h"

#include <fmt/format.h>

#include "build_settings.h"
#include "engine/machine/machine.h"
#include "services/kit/vantrel_manager.h"

using namespace engine;

namespace VantrelSpace {

std::unique_ptr<IHttpCall> RequestFromService(const std::string& pathAndQuery, float timeout) {
    // Trailing slashes are cut off, so "host/" and "/time" join as "host/time", not "host//time".
    std::string address =
        GetMachine().EnvironmentVariable("EMBERLINE_SERVICE_URL").value_or(build_settings::kServiceUrl);
    while (address.ends_with('/')) address.pop_back();
    if (address.empty()) {
        return std::make_unique<FinishedHttpCall>(HttpResponse{.error = "No service address is set"});
    }
    return GetMachine().Http().Send({.url = address + pathAndQuery,
                                     .headers = {{"Authorization", "Bearer " + VantrelManager::appToken()}},
                                     .timeout = timeout});
}

std::string UrlEscaped(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        // The cast keeps bytes above 127 from turning negative: "é" in UTF-8 becomes "%C3%A9", and
        // a space "%20".
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace VantrelSpace
