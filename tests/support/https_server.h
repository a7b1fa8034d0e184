#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// A real HTTPS server on loopback. Its self-signed certificate is good for 127.0.0.1 and 127.0.0.2 only.
class HttpsServer {
public:
    struct Request {
        std::string target;  // path and query, as sent
        std::string authorization;
        int clientPort;  // tells the connections apart
    };

    struct Answer {
        int status = 200;
        std::string body;
        std::string location;
        std::chrono::milliseconds delay{0};
        bool silent = false;   // says nothing until the server stops
        bool chunked = false;  // the body is already in that coding
    };

    explicit HttpsServer(const std::string& host = "127.0.0.1");
    ~HttpsServer();

    std::string Address() const;
    // A file with which a client trusts these servers.
    static std::string CertificateFile();

    // For every path that starts like this.
    void Serve(const std::string& pathPrefix, Answer answer);
    std::vector<Request> Requests() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> _implementation;
};
