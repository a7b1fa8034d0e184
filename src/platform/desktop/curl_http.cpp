/*
 * Runs HTTPS requests through one libcurl multi handle, which the calls share along with its open
 * connections. Send builds a CurlCall, which sets its options and joins the multi handle, but no
 * data moves until somebody calls Poll or Wait. A Poll drives all the open calls at once and hands
 * every finished transfer to the call it belongs to, so a call can end during the Poll of another.
 * Once a call has ended, its response no longer changes through polling.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;

class CurlCall : public engine::IHttpCall {
public:
    // The member initialisers have already made the easy handle when this body runs. The library
    // copies the strings given to it, so the request needn't outlive the constructor, but it keeps
    // a bare pointer to the header list, which therefore stays with the call until the destructor.
    CurlCall(const HttpRequest& request, const std::string& certificatesFile, std::shared_ptr<CURLM> multi)
        : _multi(std::move(multi)) {
        constexpr long kMostRedirects = 5;
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            // A line break would let one value add further header lines. Ending the call here
            // keeps it from joining the multi handle below, so nothing is sent and the first Poll
            // gives the error.
            if (line.find_first_of("\r\n") != std::string::npos) End("A header holds a line break");
            _headers = curl_slist_append(_headers, line.c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        // The limit holds for redirects too: one that leads to plain http ends the call with an
        // error.
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "https");
        // HTTP/2 would keep a connection that has timed out, and send every later request down it.
        curl_easy_setopt(_easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_NOBODY, request.method == HttpRequest::Method::Head ? 1L : 0L);
        // To the library 0 means no time limit, hence the minimum of 1: a timeout of 0.0004 s is
        // cut to 0 ms and raised to 1, while 2.5 s becomes 2500.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // a time-out doesn't wait for a stuck name look-up
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlCall::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &CurlCall::Count);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
        if (!certificatesFile.empty()) curl_easy_setopt(_easy, CURLOPT_CAINFO, certificatesFile.c_str());
        // Parsed certificates are kept only if they come from one file; the system has them all in one.
        curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr);
        // Lets Poll find the call that a finished handle belongs to.
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        if (!_ended) curl_multi_add_handle(_multi.get(), _easy);
    }

    // The library holds the address of this object for its callbacks, so it must not be copied or
    // moved.
    CurlCall(const CurlCall&) = delete;

    // The easy handle leaves the multi handle before it is cleaned up, and the header list goes
    // last because the easy handle refers to it until then.
    ~CurlCall() override {
        curl_multi_remove_handle(_multi.get(), _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    const HttpResponse* Poll() override {
        if (_ended) return &_response;
        int remaining = 0;
        // A failure of the multi handle itself ends just the call that was polled; the others meet
        // it in their own Poll.
        if (const CURLMcode failure = curl_multi_perform(_multi.get(), &remaining))
            End(curl_multi_strerror(failure));
        // That has moved every open call on, so any of them may have finished.
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &remaining)) {
            void* call = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &call);
            static_cast<CurlCall*>(call)->Finish(message->data.result);
        }
        return _ended ? &_response : nullptr;
    }

    const HttpResponse& Wait() override {
        constexpr int kLongestSleepMs = 100;
        while (!Poll()) curl_multi_poll(_multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
        return _response;
    }

private:
    // The library keeps every header and trailer, so they count towards the limit.
    static std::size_t Count(const char* /*data*/, std::size_t /*one*/, std::size_t count, void* call) {
        std::size_t& received = static_cast<CurlCall*>(call)->_received;
        received += count;
        // Returning fewer bytes than were offered makes the library stop with CURLE_WRITE_ERROR,
        // which Describe turns into its message. A total of exactly 1048576 bytes still passes;
        // one more doesn't.
        return received > CurlHttp::kLargestAnswer ? 0 : count;
    }

    static std::size_t Receive(const char* data, std::size_t one, std::size_t count, void* call) {
        const std::size_t taken = Count(data, one, count, call);
        static_cast<CurlCall*>(call)->_response.body.append(data, taken);
        return taken;
    }

    static std::string Describe(CURLcode result) {
        if (result == CURLE_OK) return {};
        return result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    }

    void Finish(CURLcode result) {
        // Stays 0 if the transfer failed before a status line came in.
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        End(Describe(result));
    }

    void End(std::string error) {
        _response.error = std::move(error);
        // A failed call shows no half-received body, though its status may be set.
        if (!_response.error.empty()) _response.body.clear();
        _ended = true;
    }

    // Shared with CurlHttp, so a call may outlive the object that sent it.
    std::shared_ptr<CURLM> _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpResponse _response;
    std::size_t _received = 0;
    bool _ended = false;
};

}  // namespace

CurlHttp::CurlHttp(std::string certificatesFile)
    : _certificatesFile(std::move(certificatesFile)), _multi(curl_multi_init(), &curl_multi_cleanup) {
    const char* fromEnvironment = std::getenv("EMBERLINE_CA_FILE");
    if (_certificatesFile.empty() && fromEnvironment) _certificatesFile = fromEnvironment;
}

std::unique_ptr<engine::IHttpCall> CurlHttp::Send(const HttpRequest& request) {
    return std::make_unique<CurlCall>(request, _certificatesFile, _multi);
}

}  // namespace platform
