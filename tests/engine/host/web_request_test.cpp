/*
 * Runs web requests against a test HTTP server and checks how their outcomes are told apart: an
 * answer with an error status is an HTTP error, while a broken connection, a timeout or a refused
 * address is a network error. Routes are set up before the server starts. The last test works one
 * layer lower, on HttpTransfer, with a TLS server of its own.
 */
#include "engine/host/web_request.h"

#include <latch>

#include <openssl/x509.h>

#include "engine/host/http_transfer.h"
#include "engine/scene/frame.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class WebRequestThreadTest : public EngineTest {
protected:
    HttpServer server;
};

TEST_F(WebRequestThreadTest, AnswersAreToldApartFromBrokenConnections) {
    server.routes.Get("/text", [](const Request&, Response& reply) {
        // The body opens with a byte order mark, which Text() has to leave out.
        reply.set_content("\uFEFFhello", "text/plain");
    });
    server.routes.Get("/moved",
                      [](const Request&, Response& reply) { reply.set_redirect("/text"); });
    server.Start();

    const WebRequest moved = Await(WebRequest::Get(server.Url("/moved")));
    EXPECT_FALSE(moved.Failed());
    EXPECT_EQ(moved.Text(), "hello");

    const WebRequest missing = Await(WebRequest::Get(server.Url("/none")));
    EXPECT_TRUE(missing.isHttpError && !missing.isNetworkError);
    EXPECT_EQ(missing.responseCode, 404);

    server.Stop();
    EXPECT_TRUE(Await(WebRequest::Get(server.Url("/text"))).isNetworkError);
}

TEST_F(WebRequestThreadTest, ASilentServerHoldsNeitherTheRequestNorShutdown) {
    // The handler waits on this latch, so a request is taken but gets no answer until the count
    // drops.
    std::latch release(1);
    server.routes.Get("/", [&](const Request&, Response&) { release.wait(); });
    server.Start();

    const auto endless = WebRequest::Get(server.Url("/"));
    EXPECT_TRUE(Await(WebRequest::Get(server.Url("/"), 50ms)).isNetworkError);
    // The latch is still closed here, so a shutdown that waited for the open request would hang.
    Frame::Shutdown();
    EXPECT_FALSE(endless.IsDone());
    release.count_down();
    server.Stop();
}

TEST_F(WebRequestThreadTest, OnlyThePackageCanBeReadAsFiles) {
    const std::string packaged = "file://" + package.Write("a b/cfg.txt", "packaged").string();
    const std::string secret = data.Write("secret", "secret");
    server.routes.Get("/", [&](const Request&, Response& reply) { reply.set_redirect(packaged); });
    server.Start();

    EXPECT_EQ(Await(WebRequest::GetPackaged(packaged)).Text(), "packaged");
    EXPECT_TRUE(Await(WebRequest::GetPackaged(package / "missing")).isHttpError);
    // A file address, a redirect to one, a path outside the package and a path that climbs out of
    // it through ".." must all end the same way.
    for (const auto& request :
         {WebRequest::Get(packaged), WebRequest::Get(server.Url("/")),
          WebRequest::GetPackaged(secret),
          WebRequest::GetPackaged(package / ".." / data.Path().filename() / "secret")}) {
        EXPECT_TRUE(Await(request).isNetworkError);
        EXPECT_EQ(request.Result().Text(), "");
    }
}

TEST(WebRequestOverTls, ACertificateThatNobodyVouchesForIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid for an hour from now, so its dates give no reason to refuse it. It is signed with its
    // own key, so no authority stands behind it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const int port = server.bind_to_any_port("127.0.0.1");
    // The jthread joins when the scope ends, which needs stop() below to make listen_after_bind
    // return.
    const std::jthread thread([&] { server.listen_after_bind(); });
    const auto reply = HttpTransfer{.url = fmt::format("https://127.0.0.1:{}/", port)}.Perform();
    server.stop();
    EXPECT_THAT(reply.error, testing::HasSubstr("certificate"));
}

}  // namespace
