/*
 * Sends real HTTPS requests to a server that runs inside the test and checks what the client makes
 * of the answers. A test scripts answers by path, sends, and compares the response, often together
 * with the requests the server recorded. Those records show what reached the server, so an empty
 * list means that a refusal came before any request.
 */
#include "platform/desktop/curl_http.h"

#include <gmock/gmock.h>

#include "support/https_server.h"

using namespace engine;
using platform::CurlHttp;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class CurlHttpTest : public testing::Test {
protected:
    HttpResponse Get(const std::string& url, float timeout = 30) {
        return http.Send({.url = url, .headers = {{"Authorization", "Bearer secret"}}, .timeout = timeout})
            ->Wait();
    }

    // Declared before the client, so it is destroyed after it and outlives a call still open when
    // a test ends.
    HttpsServer server;
    CurlHttp http{HttpsServer::CertificateFile()};
};

TEST_F(CurlHttpTest, GivesStatusAndBodyOfQuickSlowAndFailingAnswersOverOneConnection) {
    server.Serve("/quick", {.body = "one"});
    server.Serve("/slow", {.body = "two", .delay = std::chrono::milliseconds(300)});
    server.Serve("/broken", {.status = 503, .body = "three"});
    const std::tuple<const char*, int, const char*> cases[] = {
        {"/quick", 200, "one"}, {"/slow", 200, "two"}, {"/broken", 503, "three"}};
    for (const auto& [path, status, body] : cases) {
        const HttpResponse response = Get(server.Address() + path);
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, body);
    }
    EXPECT_EQ(server.Requests().at(0).authorization, "Bearer secret");
    // The same client port for the first and third request means that one connection served both.
    EXPECT_EQ(server.Requests().at(2).clientPort, server.Requests().at(0).clientPort);
}

TEST_F(CurlHttpTest, ASilentServerNeitherBlocksAPollNorOutlastsTheTimeOut) {
    server.Serve("/", {.silent = true});
    // With 600 seconds this call can't time out during the test, so a null poll means that it
    // still waits.
    const auto call = http.Send({.url = server.Address(), .timeout = 600});
    while (server.Requests().empty()) ASSERT_EQ(call->Poll(), nullptr);
    EXPECT_EQ(call->Poll(), nullptr);

    EXPECT_THAT(Get(server.Address(), 0.2f).error, HasSubstr("Timeout"));
    EXPECT_EQ(call->Poll(), nullptr) << "another call's end is not this one's";

    // A call also ends while it is another that is waited for.
    const auto brief = http.Send({.url = server.Address(), .timeout = 0.1f});
    // These 0.3 seconds outlast the 0.1 of the brief call, which so has to end while nobody waits
    // for it.
    Get(server.Address(), 0.3f);
    EXPECT_THAT(brief->Wait().error, HasSubstr("Timeout"));
}

TEST_F(CurlHttpTest, RefusesAnOversizedAnswer) {
    // One chunk of two bytes, then the zero chunk that ends the body. What follows are trailer
    // lines, so the limit has to count them too.
    std::string trailed = "2\r\n{}\r\n0\r\n";
    while (trailed.size() < 2 * CurlHttp::kLargestAnswer) trailed += "A: " + std::string(1000, 'a') + "\r\n";
    server.Serve("/body", {.body = std::string(CurlHttp::kLargestAnswer + 1, ' ')});
    server.Serve("/trailers", {.body = trailed + "\r\n", .chunked = true});
    for (const char* path : {"/body", "/trailers"}) {
        const HttpResponse response = Get(server.Address() + path);
        EXPECT_THAT(response.error, HasSubstr("too large")) << path;
        EXPECT_THAT(response.body, IsEmpty()) << path;
    }
}

TEST_F(CurlHttpTest, SendsNothingToAServerThatItCannotVerify) {
    EXPECT_NE(CurlHttp().Send({.url = server.Address()})->Wait().error, "");
    EXPECT_THAT(server.Requests(), IsEmpty());

    // This client has the certificate file, yet must refuse a server at this address before a
    // request reaches it.
    const HttpsServer wronglyNamed("127.0.0.3");
    EXPECT_NE(Get(wronglyNamed.Address()).error, "");
    EXPECT_THAT(wronglyNamed.Requests(), IsEmpty());
}

TEST_F(CurlHttpTest, SpeaksOnlyHttpsAndTakesNoSmuggledHeader) {
    const std::string file = "file://" + HttpsServer::CertificateFile();
    // Cuts the five letters of https and puts http before the rest, which gives the same address
    // without encryption.
    server.Serve("/plain", {.status = 302, .location = "http" + server.Address().substr(5)});
    EXPECT_THAT(Get(file).error, HasSubstr("protocol"));
    EXPECT_THAT(Get(server.Address() + "/plain").error, HasSubstr("protocol"));

    const auto smuggler = http.Send({.url = server.Address(), .headers = {{"A", "b\r\nC: d"}}});
    Get(server.Address() + "/plain");
    EXPECT_THAT(smuggler->Wait().error, HasSubstr("line break"));
    // The two are the requests for /plain: the call with the line break sent none.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(CurlHttpTest, TheTokenFollowsARedirectOnlyWithinItsServer) {
    server.Serve("/here", {.status = 302, .location = "/end"});
    Get(server.Address() + "/here");
    EXPECT_EQ(server.Requests().back().target, "/end");
    EXPECT_EQ(server.Requests().back().authorization, "Bearer secret");

    for (const char* host : {"127.0.0.2", "127.0.0.1"}) {
        HttpsServer other(host);
        other.Serve("/", {.body = "arrived"});
        server.Serve("/away", {.status = 302, .location = other.Address()});
        EXPECT_EQ(Get(server.Address() + "/away").body, "arrived");
        EXPECT_EQ(other.Requests().at(0).authorization, "") << host;
    }

    // It leads to itself, so without a limit on redirects the call would go round until its
    // time-out.
    server.Serve("/circle", {.status = 302, .location = "/circle"});
    EXPECT_THAT(Get(server.Address() + "/circle").error, HasSubstr("redirects"));
}

}  // namespace
