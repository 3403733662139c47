/*
 * Runs the HTTP client against servers on the loopback address, where each kind of failure can be
 * staged. The plain tests tell LoopbackServer how to treat a path, while the TLS test starts an
 * httplib server with a SelfSigned certificate. Failures come out of Await as exceptions whose
 * message starts with the method and the URL.
 */
#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/x509v3.h>

#include <memory>
#include <thread>

#include "engine/os/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace rt {
namespace {

using namespace std::chrono_literals;
using Manner = LoopbackServer::Manner;

class HttpTest : public EngineTest {
protected:
    LoopbackServer server;
};

TEST_F(HttpTest, OnlyAWholeSuccessfulAnswerIsABody) {
    // The length is passed because of the zero byte in the middle, at which the string would
    // otherwise end.
    const std::string body("a\0b", 3);
    server.Serve("/餐厅 #1", body);
    EXPECT_EQ(Await(http::Get(server.Url() + '/' + http::Escape("餐厅 #1"))), body);

    // Without a short limit, the path that never answers would hold the test up.
    http::SetTimeLimit(300ms);
    server.Serve("/cut", "12345678", Manner::kCutOff);
    server.Serve("/silent", "12345678", Manner::kNeverAnswer);
    for (const std::string& url : {server.Url() + "/missing", server.Url() + "/cut", server.Url() + "/silent",
                                   std::string("file:///etc/passwd")}) {
        EXPECT_THAT(FailureOf([&] { Await(http::Get(url)); }), testing::StartsWith("GET " + url));
    }
}

TEST_F(HttpTest, AStalledRequestShowsItsProgressAndEndsWithTheEngine) {
    server.Serve("/slow", "12345678", Manner::kStallHalfway);
    const auto progress = std::make_shared<http::Progress>();
    http::Get(server.Url() + "/slow", progress);
    // Half of the 8 bytes have arrived, so the request is under way when the engine is destroyed.
    RunUntil([&] { return progress->bytesReceived == 4; });

    const auto before = std::chrono::steady_clock::now();
    engine.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
}

/// A certificate for 127.0.0.1 that signs itself: right in every way but one, that nobody vouches for it.
struct SelfSigned {
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> certificate{X509_new(), X509_free};

    SelfSigned() {
        constexpr long kValidSeconds = 3600;
        X509* it = certificate.get();
        // Versions count from 0, so 2 means version 3, the one that allows extensions.
        X509_set_version(it, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(it), 1);
        X509_gmtime_adj(X509_getm_notBefore(it), 0);
        X509_gmtime_adj(X509_getm_notAfter(it), kValidSeconds);
        X509_set_pubkey(it, key.get());
        X509_NAME* name = X509_get_subject_name(it);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name. The call copies it, so the certificate does not
        // end up sharing one object between two fields.
        X509_set_issuer_name(it, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, it, it, nullptr, nullptr, 0);
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
        // The certificate stores a copy, so the extension still has to be freed here.
        X509_add_ext(it, address, -1);
        X509_EXTENSION_free(address);
        // Signing comes last because the signature covers the fields set above.
        X509_sign(it, key.get(), EVP_sha256());
    }

    /// A store that trusts this certificate, for a client to own.
    X509_STORE* TrustingStore() const {
        X509_STORE* store = X509_STORE_new();
        X509_STORE_add_cert(store, certificate.get());
        return store;
    }
};

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
    const SelfSigned credentials;
    httplib::SSLServer secure(credentials.certificate.get(), credentials.key.get());
    ASSERT_TRUE(secure.is_valid());
    secure.Get("/page",
               [](const httplib::Request&, httplib::Response& reply) { reply.set_content("hi", "text/plain"); });
    // Binding apart from listening makes the port known before the serving thread starts.
    const int port = secure.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { secure.listen_after_bind(); });
    while (!secure.is_running()) std::this_thread::sleep_for(1ms);

    // A client that does trust the certificate gets the page, so the server is sound and only the trust is missing.
    httplib::SSLClient trusting("127.0.0.1", port);
    trusting.set_ca_cert_store(credentials.TrustingStore());
    const httplib::Result answer = trusting.Get("/page");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->body, "hi");

    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/page";
    // The start of the message is the same for other failures, so the word "certificate" is what
    // proves the reason.
    EXPECT_THAT(FailureOf([&] { Await(http::Get(url)); }),
                testing::AllOf(testing::StartsWith("GET " + url), testing::HasSubstr("certificate")));
    // Makes listen_after_bind return, which the jthread's destructor waits for.
    secure.stop();
}

}  // namespace
}  // namespace rt
