/*
 * Checks the HTTP client from both ends: which URLs it takes, what reaches a server, and what the
 * caller gets back. The tests that send use a scripted server, and most go through the fixture's
 * Post, which runs a frame and expects the answer in it. The last test drives Poll by hand, since
 * a frame would wait for the request to finish.
 */
#include "tests/platform/ServicesFixture.h"
#include "tests/support/ScriptedServer.h"

namespace platform {
namespace {

using HttpClientTest = ServicesFixture;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

TEST_F(HttpClientTest, PlainHttpIsForLoopbackOnly) {
    for (const char* url :
         {"https://example.org/api/", "http://127.0.0.1:80/", "http://localhost/", "http://[::1]:5/"}) {
        EXPECT_TRUE(HttpClient::IsAcceptableUrl(url)) << url;
    }
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/", "http://127.0.0.1@example.org/",
                            "http://10.0.0.1/", "file:///etc/passwd", "localhost", ""}) {
        EXPECT_FALSE(HttpClient::IsAcceptableUrl(url)) << url;
    }
    // Lets go of the data folder first, so that two sets of services never share it.
    services.reset();
    EXPECT_THROW(Services({.dataFolder = folder.Path(), .backendUrl = "http://example.org/"}), std::runtime_error);
}

TEST_F(HttpClientTest, PostsHeadersAndFormAndReturnsAnyStatus) {
    const ScriptedServer server([](auto) { return ScriptedServer::Answer(418, "tea"); });
    const auto response = Post(
        {server.Url() + "brew", {{"Client-Version", "1.2"}}, HttpClient::EncodeForm({{"a", "x&y z"}, {"b", "0"}})});
    EXPECT_EQ(response.status, 418);
    EXPECT_EQ(response.body, "tea");
    // The & inside a value has to become %26, or it would read as the start of another field.
    EXPECT_THAT(server.Requests(), ElementsAre(AllOf(HasSubstr("POST /api/brew"), HasSubstr("Client-Version: 1.2"),
                                                     EndsWith("a=x%26y%20z&b=0"))));
}

TEST_F(HttpClientTest, ACutOffNonsensicalOrSilentServerIsAConnectionError) {
    const std::string whole = ScriptedServer::Answer(200, "{\"code\":0}");
    // The first answer loses its last three characters, so the body stops short of its closing
    // brace.
    for (const std::string& answer :
         {whole.substr(0, whole.size() - 3), std::string("meow"), std::string(ScriptedServer::kSilence)}) {
        const ScriptedServer server([&](auto) { return answer; });
        EXPECT_TRUE(Post({.url = server.Url(), .timeoutSeconds = 1}).connectionError) << answer;
    }
}

TEST_F(HttpClientTest, PollingDoesNotWaitForASilentServer) {
    const ScriptedServer server([](auto) { return ScriptedServer::kSilence; });
    // With 600 seconds to go the timeout cannot end this request, so a callback here is a failure.
    services->Http().Send({.url = server.Url(), .timeoutSeconds = 600}, [](auto) { ADD_FAILURE(); });
    while (server.Requests().empty()) services->Poll();
    services->Poll();
    EXPECT_TRUE(services->Busy());
}

}  // namespace
}  // namespace platform
