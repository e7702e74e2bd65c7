#include "startup/update/http_down_load.h"

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include "startup/update/md5_helper.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace Testing {
namespace {

using namespace Engine;
using httplib::Request;
using httplib::Response;

constexpr std::int64_t kSize = 200'000;
constexpr std::int64_t kHalf = kSize / 2;

class HttpDownLoadThreadTest : public EngineTest {
protected:
    HttpDownLoadThreadTest() {
        while (std::ssize(content) < kSize) content += std::to_string(content.size()) + ' ';
        content.resize(kSize);

        server.routes.Get("/file", [this](const Request& request, Response& response) {
            rangeStart = request.ranges.empty() ? 0 : request.ranges.front().first;
            response.set_content(content, "text/plain");
        });
        // Gives half of the file, and then nothing.
        server.routes.Get("/stalls", [this](const Request&, Response& response) {
            response.set_content_provider(kSize, "text/plain", [this](auto, auto, auto& sink) {
                sink.write(content.data(), kHalf);
                released.wait();
                return false;
            });
        });
    }

    ~HttpDownLoadThreadTest() override { release.set_value(); }

    // Answers as a server would that knows nothing of ranges.
    void Serve(const std::string& path, int status, const std::string& body) {
        server.routes.Get(path, [=](const Request& request, Response& response) {
            const_cast<Request&>(request).ranges.clear();
            response.status = status;
            response.set_content(body, "text/plain");
        });
    }

    // `first` runs in the callback, before the outcome is given.
    std::future<bool> Begin(const std::string& path, std::int64_t size = kSize,
                            std::function<void()> first = {}) {
        const auto outcome = std::make_shared<std::promise<bool>>();
        const auto end = [=](bool succeeded) {
            if (first) first();
            outcome->set_value(succeeded);
        };
        download->DownLoad(
            server.Url(path), data / "new/file", size, [=] { end(true); }, [=] { end(false); });
        return outcome->get_future();
    }

    std::future<bool> BeginAndStall(std::function<void()> first = {}) {
        std::future<bool> outcome = Begin("/stalls", kSize, std::move(first));
        StepUntil([&] { return download->progress == 0.5f; });
        return outcome;
    }

    bool IsWhole() const { return data.Read("new/file") == content; }

    std::string content;
    std::atomic<std::int64_t> rangeStart = -1;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    HttpServer server;
    std::unique_ptr<HttpDownLoad> download = std::make_unique<HttpDownLoad>();
};

TEST_F(HttpDownLoadThreadTest, ADownloadAfterCloseResumesAsTheOnlyWriter) {
    server.Start();
    std::future<bool> first = BeginAndStall();
    download->Close();
    std::future<bool> second = Begin("/file");

    EXPECT_FALSE(first.get());
    EXPECT_TRUE(second.get() && IsWhole() && download->isDone);
    EXPECT_EQ(download->progress, 1);
    EXPECT_EQ(rangeStart.exchange(-1), kHalf);

    EXPECT_TRUE(Begin("/file").get());
    EXPECT_EQ(rangeStart, -1);

    // What the last one achieved says nothing of the next.
    EXPECT_FALSE(Begin("/absent", kSize + 1).get() || download->isDone);
    EXPECT_EQ(download->progress, 0);
}

TEST_F(HttpDownLoadThreadTest, OnlyTheFileItselfIsWritten) {
    Serve("/error", 503, std::string(kSize, 'x'));
    Serve("/portal", 200, "<html>Sign in</html>");
    Serve("/whole", 200, content);
    server.Start();
    data.Write("new/file", content.substr(0, 10));

    for (const char* path : {"/error", "/portal"}) {
        EXPECT_FALSE(Begin(path).get());
        EXPECT_EQ(data.Read("new/file"), content.substr(0, 10)) << path;
    }
    EXPECT_TRUE(Begin("/whole").get() && IsWhole());
}

TEST_F(HttpDownLoadThreadTest, APageOfUnknownLengthIsNotKeptAsTheStartOfTheFile) {
    server.routes.Get("/portal", [](const Request&, Response& response) {
        response.set_chunked_content_provider("text/html", [](auto, httplib::DataSink& sink) {
            sink.os << "<html>Sign in</html>";
            sink.done();
            return true;
        });
    });
    server.Start();

    EXPECT_FALSE(Begin("/portal").get());
    EXPECT_EQ(download->progress, 0);
    EXPECT_TRUE(Begin("/file").get() && IsWhole());
}

TEST_F(HttpDownLoadThreadTest, ALargeFileShortOfOneByteIsAFailure) {
    constexpr std::int64_t kLarge = 1 << 26;
    Serve("/short", 206, "x");
    server.Start();
    std::filesystem::resize_file(data.Write("new/file"), kLarge - 2);

    EXPECT_FALSE(Begin("/short", kLarge).get());
    EXPECT_EQ(std::filesystem::file_size(data / "new/file"), kLarge - 1u);
    EXPECT_LT(download->progress, 1);
}

TEST_F(HttpDownLoadThreadTest, ItsThreadEndsWithIt) {
    server.Start();
    HttpDownLoad& doomed = *download;
    bool isRetried = false;
    const auto retried = [&] { isRetried = true; };
    std::future<bool> outcome = BeginAndStall(
        [&] { doomed.DownLoad(server.Url("/file"), data / "new/file", kSize, retried, retried); });
    download.reset();
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_FALSE(outcome.get());

    // Trying again from the failure callback started nothing.
    EXPECT_FALSE(isRetried);
    EXPECT_EQ(std::filesystem::file_size(data / "new/file"), kHalf);
}

TEST_F(HttpDownLoadThreadTest, ACallbackMayStartTheNextDownload) {
    server.Start();
    data.Write("blocked");
    std::promise<std::future<bool>> retried;
    download->DownLoad(server.Url("/file"), data / "blocked/file", kSize, {},
                       [&] { retried.set_value(Begin("/file")); });

    EXPECT_TRUE(retried.get_future().get().get() && IsWhole());
    log.ExpectWarning("blocked");
}

// Which of a row of downloads, each replacing the one before while it runs, has the callback that
// destroys the downloader.
struct Destroyer {
    const char* name;
    int downloads;
    int index;
};

void PrintTo(const Destroyer& destroyer, std::ostream* out) {
    *out << destroyer.name;
}

class HttpDownLoadDestroyedThreadTest : public HttpDownLoadThreadTest,
                                        public testing::WithParamInterface<Destroyer> {
protected:
    HttpDownLoadDestroyedThreadTest() {
        // Answers nothing until the test ends.
        server.routes.Get("/waits", [this](const Request&, Response&) { released.wait(); });
    }
};

TEST_P(HttpDownLoadDestroyedThreadTest, EveryDownloadEndsOnceAndLeavesItAlone) {
    constexpr auto kPatience = std::chrono::seconds(30);  // far beyond need; a hang fails
    const auto [name, count, destroyer] = GetParam();
    server.Start();
    std::promise<void> begin;
    const std::shared_future<void> begun = begin.get_future().share();

    // The first stalls and the middle one waits, so that each still runs when the next replaces
    // it. The latest asks for no more than the first leaves: it succeeds without a request, and
    // would then report to a downloader that may be gone.
    std::vector<std::future<bool>> outcomes;
    for (int index = 0; index < count; ++index) {
        std::function<void()> first;
        if (index == destroyer) {
            first = [this, begun] {
                begun.wait();  // for the test to be done with it
                download.reset();
            };
        }
        if (index == count - 1) {
            outcomes.push_back(Begin("/file", kHalf, std::move(first)));
        } else {
            outcomes.push_back(index == 0 ? BeginAndStall(std::move(first))
                                          : Begin("/waits", kSize, std::move(first)));
        }
    }
    begin.set_value();

    for (int index = 0; index < count; ++index) {
        ASSERT_TRUE(outcomes[index].wait_for(kPatience) == std::future_status::ready)
            << "download " << index << " has not ended";
        EXPECT_EQ(outcomes[index].get(), index == count - 1) << "download " << index;
    }
    EXPECT_FALSE(download);
}

INSTANTIATE_TEST_SUITE_P(, HttpDownLoadDestroyedThreadTest,
                         testing::Values(Destroyer{"Alone", 1, 0}, Destroyer{"FirstOfTwo", 2, 0},
                                         Destroyer{"FirstOfThree", 3, 0},
                                         Destroyer{"MiddleOfThree", 3, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HttpDownLoadThreadTest, LengthsAndDigests) {
    server.Start();
    EXPECT_EQ(HttpDownLoad::GetLength(server.Url("/file")), kSize);
    EXPECT_THAT([&] { HttpDownLoad::GetLength(server.Url("/absent")); }, ThrowsWith("404"));
    EXPECT_EQ(MD5Helper::FileMD5(data.Write("empty")), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace Testing
