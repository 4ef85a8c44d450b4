/*
 * Sends requests through the web module to a local test server, or to addresses that must fail,
 * and checks what comes back. Sending only queues the work: answers arrive while the module is
 * polled, so each test must either poll or finish its requests before it looks. The server's list
 * of requests shows what really went out.
 */
#include "engine/io/web.h"

#include <gtest/gtest.h>

#include "support/data_folder.h"
#include "support/http_peer.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace {

using Fault = HttpPeer::Fault;

web::Response ask(web::Request request) {
    std::vector<web::Response> answers;
    // The callback writes to a local, so this function must not return before the request is
    // finished.
    web::send(std::move(request), [&](const web::Response& response) { answers.push_back(response); });
    EXPECT_TRUE(answers.empty());
    finishWebRequests();
    // Exactly one answer is the rule, for failures as well as successes. With none, the access
    // below throws and the test fails.
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
}

}  // namespace

TEST(Web, PostsFormsAndRawBodiesWithHeaders) {
    HttpPeer peer;
    peer.serve("/form", {.body = "thanks"});
    peer.serve("/raw", {.body = "why not", .status = 400});

    EXPECT_EQ(ask({.url = peer.url("/form"), .body = web::form({{"name", "a&b=é +"}, {"n", "1"}})}).body, "thanks");
    const auto refused =
        ask({.url = peer.url("/raw"), .headers = {{"Content-Type", "application/json"}}, .body = "{}"});
    // An error status is still an answer, so its body is kept, unlike that of a network failure.
    EXPECT_TRUE(refused.isHttpError());
    EXPECT_EQ(refused.body, "why not");

    const auto requests = peer.requests();
    EXPECT_EQ(requests.at(0).parameters.at("name"), "a&b=é +");
    // The request names no method: having a body makes it a POST.
    EXPECT_EQ(requests.at(1).method, "POST");
    EXPECT_EQ(requests.at(1).body, "{}");
    EXPECT_EQ(requests.at(1).headers.at("Content-Type"), "application/json");
}

TEST(Web, EveryFaultIsOneFailureWithoutABody) {
    HttpPeer peer;
    const std::string body(1000, 'x');
    peer.serve("/whole", {.body = body});
    peer.serve("/cut", {.body = body, .fault = Fault::Cut});
    peer.serve("/stall", {.body = body, .fault = Fault::Stall});
    peer.serve("/silent", {.fault = Fault::Silent});
    // Without a short limit, the stalled and silent cases would hold up the test.
    web::setStallTimeout(0.3);

    // The answer of 1000 bytes is one more than the 999 allowed. The last request has a line break
    // in a header value, which would add a second header if it were sent.
    const web::Request requests[] = {
        {.url = ""},
        {.url = "/functions/top"},
        {.url = HttpPeer::deadUrl()},
        {.url = peer.url("/cut")},
        {.url = peer.url("/stall")},
        {.url = peer.url("/silent")},
        {.url = peer.url("/whole"), .maxBytes = 999},
        {.url = peer.url("/whole"), .headers = {{"Token", "a\r\nOther: b"}}},
    };
    for (const auto& request : requests) {
        const auto response = ask(request);
        EXPECT_TRUE(response.isNetworkError()) << request.url;
        // Bytes that came before a cut or a stall are dropped, so a caller never takes part of a
        // body for the whole.
        EXPECT_EQ(response.body, "");
    }
}

TEST(Web, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    const TempFolder folder;
    const auto key = folder / "key.pem", certificate = folder / "certificate.pem";
    // Makes a certificate signed by its own key, which no authority vouches for.
    ASSERT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-subj", "/CN=127.0.0.1", "-days", "1", "-keyout", key, "-out", certificate})
                  .finish(),
              0);
    Process server({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", certificate, "-key", key, "-www"});
    std::string port;
    // Port 0 lets the system choose a free port, and the server prints the choice after the last
    // colon of its ACCEPT line. If the output ends without one, the port stays empty and the test
    // stops below.
    while (const auto line = server.readLine()) {
        if (line->starts_with("ACCEPT")) {
            port = line->substr(line->rfind(':') + 1);
            break;
        }
    }
    ASSERT_FALSE(port.empty());

    const auto response = ask({.url = "https://127.0.0.1:" + port + "/"});
    EXPECT_TRUE(response.isNetworkError());
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

TEST(Web, FilesNeedLeaveAndRedirectsCarryNoKeys) {
    const DataFolder folder;
    // The space and the # need escaping in the URL, since a bare # would begin a fragment and cut
    // the name short.
    files::write(folder / "a #1.txt", "private");
    const std::string fileUrl = web::fileUrl((folder / "a #1.txt").string());
    HttpPeer peer;
    peer.serve("/target", {.body = "arrived"});
    peer.serve("/moved", {.status = 302, .headers = {{"Location", "/target"}}});
    peer.serve("/to-file", {.status = 302, .headers = {{"Location", fileUrl}}});

    EXPECT_EQ(ask({.url = fileUrl, .allowFile = true}).body, "private");
    EXPECT_FALSE(ask({.url = fileUrl + "x", .allowFile = true}).ok());
    EXPECT_FALSE(ask({.url = fileUrl}).ok());
    // Leave to read files covers only the address that was asked for, not one that a server
    // redirects to.
    EXPECT_FALSE(ask({.url = peer.url("/to-file"), .allowFile = true}).ok());
    EXPECT_EQ(ask({.url = peer.url("/moved")}).body, "arrived");
    // The same redirect works without headers. With one, the request fails rather than take the
    // key along.
    EXPECT_FALSE(ask({.url = peer.url("/moved"), .headers = {{"Key", "secret"}}}).ok());
}

TEST(Web, ReportsProgressAndCanBeCancelledOrAbandoned) {
    HttpPeer peer;
    peer.serve("*", {.body = std::string(1000, 'x'), .fault = Fault::Stall});
    web::Call call = web::send({.url = peer.url()}, [](const auto&) { ADD_FAILURE(); });
    while (call.progress() < 0.5f && !call.isDone()) web::poll();
    // The stalled server sends half of the body, 500 of 1000 bytes, so the progress stays at this
    // value.
    EXPECT_EQ(call.progress(), 0.5f);
    call.cancel();
    EXPECT_TRUE(call.isDone());
    EXPECT_FALSE(web::isBusy());

    // Nobody keeps the call or listens for the answer, so the request is dropped. The helper above
    // keeps no call either, but its callback keeps the request going.
    web::send({.url = peer.url()});
    web::poll();
    EXPECT_FALSE(web::isBusy());
}

TEST(Web, ACallbackMayCancelAndSend) {
    // Declared first so that the first callback can cancel a request that is sent only after it.
    web::Call second;
    bool isThirdAnswered = false;
    web::send({}, [&](const auto&) {
        second.cancel();
        web::send({}, [&](const auto&) { isThirdAnswered = true; });
    });
    second = web::send({}, [](const auto&) { ADD_FAILURE(); });
    // Both requests are ready to be answered here. The first cancels the second before its turn,
    // and the one it sends must wait for the next poll.
    web::poll();
    EXPECT_FALSE(isThirdAnswered);
    web::poll();
    EXPECT_TRUE(isThirdAnswered);
}

TEST(Web, KnowsAddressesAndLogsNoSecrets) {
    for (const char* url : {"https://a.example/parse", "http://127.0.0.1:80"}) EXPECT_TRUE(web::isWebAddress(url));
    // These lack a scheme, a host or a web scheme, or have a space in them.
    for (const char* url : {"", "a.example", "https://", "http:///a", "ftp://a.example", "http://a b"}) {
        EXPECT_FALSE(web::isWebAddress(url)) << url;
    }
    // The name, the password and the query go, but the @ in the path is no login and stays.
    EXPECT_EQ(web::loggable("https://me:pw@a.example/x@y?key=1"), "https://a.example/x@y");
}
