#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Head };

    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    float timeout = 5;  // seconds of real time, for the whole exchange
    Method method = Method::Get;
};

struct HttpResponse {
    std::string error;  // empty unless the exchange itself failed
    int status = 0;
    std::string body;
};

// A request under way. Dropping it cancels the request.
class IHttpCall {
public:
    virtual ~IHttpCall() = default;

    // Moves the exchange on without blocking; gives the response once it has ended.
    virtual const HttpResponse* Poll() = 0;
    // Blocks until it has ended.
    virtual const HttpResponse& Wait() = 0;
};

// A request whose response is known from the start.
class FinishedHttpCall : public IHttpCall {
public:
    explicit FinishedHttpCall(HttpResponse response) : _response(std::move(response)) {}

    const HttpResponse* Poll() override { return &_response; }
    const HttpResponse& Wait() override { return _response; }

private:
    HttpResponse _response;
};

class IHttp {
public:
    virtual ~IHttp() = default;

    virtual std::unique_ptr<IHttpCall> Send(const HttpRequest& request) = 0;
};

}  // namespace engine
