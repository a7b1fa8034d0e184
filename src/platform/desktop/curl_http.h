#pragma once

#include <memory>
#include <string>

#include "engine/machine/http.h"

namespace platform {

// Requests over HTTPS only, with the server's certificate verified. A redirect is followed, but an
// "Authorization" header doesn't go with it to another host.
class CurlHttp : public engine::IHttp {
public:
    static constexpr std::size_t kLargestAnswer = 1 << 20;  // bytes, with its headers and trailers

    // Trusts the certificates in that file; without one, those in EMBERLINE_CA_FILE, or else the system's.
    explicit CurlHttp(std::string certificatesFile = {});

    std::unique_ptr<engine::IHttpCall> Send(const engine::HttpRequest& request) override;

private:
    std::string _certificatesFile;
    std::shared_ptr<void> _multi;  // keeps the connections and the parsed certificates between requests
};

}  // namespace platform
