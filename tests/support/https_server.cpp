/*
 * This is a small HTTPS server on the loopback for tests, with a certificate made at run time.
 * Serve stores answers by path prefix, and a listener started in the constructor looks them up for
 * each GET and records the request. Tests and request handlers run on different threads, so both
 * take the same mutex. The destructor first wakes the handlers that are holding back an answer and
 * then stops the listener.
 */
#include "support/https_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace {

class Certificate {
public:
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x509 = X509_new();
    // The process id keeps test programs that run at the same time from overwriting each other's
    // file.
    const std::string file =
        std::filesystem::temp_directory_path() / ("emberline-test-" + std::to_string(getpid()) + ".pem");

    Certificate() {
        constexpr long kHour = 3600;
        X509_set_version(x509, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        // The certificate is valid from an hour ago to an hour ahead, so a process that runs
        // longer than that can't connect any more.
        X509_gmtime_adj(X509_getm_notBefore(x509), -kHour);
        X509_gmtime_adj(X509_getm_notAfter(x509), kHour);
        X509_set_pubkey(x509, key);
        X509_NAME* name = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"),
                                   -1, -1, 0);
        // Subject and issuer are the same, which makes the certificate self-signed. Clients accept
        // it only if they are given its file.
        X509_set_issuer_name(x509, name);
        X509_EXTENSION* hosts =
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,IP:127.0.0.2");
        X509_add_ext(x509, hosts, -1);
        X509_EXTENSION_free(hosts);
        // The signature covers all that is set above, so it has to come last.
        X509_sign(x509, key, EVP_sha256());

        BIO* out = BIO_new_file(file.c_str(), "w");
        PEM_write_bio_X509(out, x509);
        BIO_free(out);
    }

    ~Certificate() {
        std::filesystem::remove(file);
        X509_free(x509);
        EVP_PKEY_free(key);
    }
};

const Certificate& TheCertificate() {
    // Made at first use and kept until the process ends, so all servers share one certificate and
    // the file outlasts each of them.
    static const Certificate certificate;
    return certificate;
}

}  // namespace

class HttpsServer::Implementation {
public:
    httplib::SSLServer server{TheCertificate().x509, TheCertificate().key};
    std::string host;
    int port = 0;
    std::thread listener;

    // Guards stopped, answers and requests.
    std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back({request.target, request.get_header_value("Authorization"), request.remote_port});
        Answer answer{.status = 404};
        // The map is sorted and the last match wins, so the longest prefix is chosen: for
        // /mobile/info, "/mobile/info" comes after "/" and replaces it.
        for (const auto& [prefix, candidate] : answers) {
            if (request.path.starts_with(prefix)) answer = candidate;
        }
        // The wait gives up the lock, so other requests and the test can go on. A silent answer
        // holds for an hour unless the server stops first.
        stopping.wait_for(lock, answer.silent ? std::chrono::hours(1) : answer.delay,
                          [this] { return stopped; });
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (answer.chunked) response.set_header("Transfer-Encoding", "chunked");
        response.set_content(answer.body, "application/json");
    }
};

HttpsServer::HttpsServer(const std::string& host) : _implementation(std::make_unique<Implementation>()) {
    // The server would otherwise end the process by answering a client that has given up.
    std::signal(SIGPIPE, SIG_IGN);
    // A proxy named in the environment can't reach this machine's loopback.
    setenv("no_proxy", "*", 1);

    Implementation& self = *_implementation;
    self.server.Get(".*", [&self](const auto& request, auto& response) { self.Handle(request, response); });
    self.host = host;
    // The system picks a free port, so servers don't compete for a fixed one.
    self.port = self.server.bind_to_any_port(host);
    if (self.port < 0) throw std::runtime_error("Can't listen on " + host);
    self.listener = std::thread([&self] { self.server.listen_after_bind(); });
    while (!self.server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    Implementation& self = *_implementation;
    {
        const std::lock_guard lock(self.mutex);
        // The flag is set under the lock, or a handler about to wait could miss the wake-up.
        // Without it, join would have to wait for a silent answer's full hour.
        self.stopped = true;
    }
    self.stopping.notify_all();
    self.server.stop();
    self.listener.join();
}

std::string HttpsServer::Address() const {
    return "https://" + _implementation->host + ":" + std::to_string(_implementation->port);
}

std::string HttpsServer::CertificateFile() {
    return TheCertificate().file;
}

void HttpsServer::Serve(const std::string& pathPrefix, Answer answer) {
    const std::lock_guard lock(_implementation->mutex);
    // Serving the same prefix again replaces its answer for later requests.
    _implementation->answers[pathPrefix] = std::move(answer);
}

std::vector<HttpsServer::Request> HttpsServer::Requests() const {
    const std::lock_guard lock(_implementation->mutex);
    // Returns a copy made under the lock, as handlers may add requests at the same time.
    return _implementation->requests;
}
