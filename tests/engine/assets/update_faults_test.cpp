/*
 * Puts the asset updater in front of a test server, a disk or a manifest that misbehaves in one
 * chosen way, and checks that the installed version stays whole. The functions at the top are
 * interceptors, which receive the request, the response to fill and the bytes of the file asked
 * for. The fixture installs version 1 before it publishes version 2, so an update is always
 * pending when a test starts. A test spoils that update, looks for the same phrase in the returned
 * error and in the log, and in most cases then lets an undisturbed try succeed.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/assets/assets_test.h"
#include "engine/assets/versions.h"
#include "pack/packer.h"
#include "support/asset_host.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;

void Send(Response& response, const std::string& body) {
    response.set_content(body, "");
}

// Flips one bit of the tenth byte from the end, so the length stays right and only a check of the
// content can notice. The file must have at least 10 bytes.
void Altered(const Request&, Response& response, const std::string& file) {
    std::string body = file;
    body[body.size() - 10] ^= 1;
    Send(response, body);
}

// The announced length is that of the half, so to HTTP the transfer looks complete.
void Short(const Request&, Response& response, const std::string& file) {
    Send(response, file.substr(0, file.size() / 2));
}

// A chunked answer announces no length. The provider is called again after each successful write,
// so the file repeats until the client hangs up and the write fails. It holds a copy of the file
// because it runs after this function has returned.
void Endless(const Request&, Response& response, const std::string& file) {
    response.set_chunked_content_provider(
        "", [file](std::size_t, DataSink& sink) { return sink.write(file.data(), file.size()); });
}

// Announces the full length but gives up after half; returning false makes the library drop the
// connection.
void BrokenOff(const Request&, Response& response, const std::string& file) {
    response.set_content_provider(file.size(), "", [file](auto, auto, DataSink& sink) {
        sink.write(file.data(), file.size() / 2);
        return false;
    });
}

// Announces a length and sends no byte of it. The loop ends once the client has closed the
// connection.
void Stalled(const Request&, Response& response, const std::string& file) {
    response.set_content_provider(file.size(), "", [](auto, auto, DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return sink.is_writable();
    });
}

void ErrorPage(const Request&, Response& response, const std::string&) {
    response.status = 500;
    Send(response, "<html>Sorry</html>");
}

// The status stays that of a success, so only the content gives the page away.
void LoginPage(const Request&, Response& response, const std::string&) {
    Send(response, "<html>Log in to use this network</html>");
}

void RedirectToFile(const Request&, Response& response, const std::string&) {
    response.set_redirect("file:///dev/zero");
}

void SignedByAnother(const Request&, Response& response, const std::string&) {
    const auto sign = [](ByteView body) { return Pack::SigningKey::Generate().Sign(body); };
    Send(response, std::string(AsText(Versions{"2"}.Seal(sign))));
}

void WholeDespiteRange(const Request& request, Response& response, const std::string& file) {
    const_cast<Request&>(request).ranges.clear();  // the server library would cut the body
    Send(response, file);
}

// The library cuts the requested range out of this body, so length and headers fit while the bytes
// are wrong. A request without a range gets the true file, which lets a fresh start succeed.
void WrongRange(const Request& request, Response& response, const std::string& file) {
    Send(response, request.ranges.empty() ? file : std::string(file.size(), '?'));
}

void RangeRefused(const Request& request, Response& response, const std::string& file) {
    if (request.ranges.empty()) return Send(response, file);
    response.status = 416;
}

// While it lives, no file of this process can grow beyond `size`.
class FullDisk {
public:
    // By default SIGXFSZ ends the process; when it is ignored, the write fails with an error
    // instead. Only the soft limit is lowered, since an ordinary process could not raise the hard
    // one again.
    explicit FullDisk(rlim_t size) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{size, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes first: with the old handler back, a write beyond it could end the
        // process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

struct Fault {
    const char* name;
    const char* files;  // the end of their names
    AssetHost::Interceptor answer;
    const char* error;
};

// Version 1 is installed, and version 2 is on the server.
class AssetFaultThreads : public AssetsTest, public WithParamInterface<Fault> {
protected:
    void SetUp() override {
        PackageAssets(package);
        PublishAssets(host.root, 1, before);
        Restart(host.Url());
        ASSERT_EQ(Update(), "");
        PublishAssets(host.root, 2, after);
    }

    // Looks twice: at the version in use, and after a restart at what was saved.
    void ExpectFailure(const std::string& error, const std::string& part) {
        EXPECT_THAT(error, HasSubstr(part));
        log.ExpectWarning(part);
        ExpectWhole("1", before);
        Restart(host.Url());
        ExpectWhole("1", before);
    }

    void ExpectSuccess() {
        EXPECT_EQ(Update(), "");
        ExpectWhole("2", after);
        ExpectTidy();
    }

    const AssetFiles before{{"a/1.txt", "old"}};
    const AssetFiles after{{"a/1.txt", Filler(100'000, 1)}, {"b/1.txt", Filler(50'000, 2)}};
    AssetHost host;
};

TEST_P(AssetFaultThreads, TheOldVersionWorksAndALaterTrySucceeds) {
    // A string_view compares the characters; two plain pointers would compare addresses.
    if (GetParam().name == std::string_view("StalledBundle")) {
        AssetBundles::SetStallTimeout(std::chrono::seconds(1));
    }
    host.Intercept(GetParam().files, GetParam().answer);
    ExpectFailure(Update(), GetParam().error);
    host.StopIntercepting();
    ExpectSuccess();
}

INSTANTIATE_TEST_SUITE_P(
    Server, AssetFaultThreads,
    Values(Fault{"AlteredVersions", ".json", Altered, "wrong signature"},
           Fault{"ForeignVersions", ".json", SignedByAnother, "wrong signature"},
           Fault{"ShortVersions", ".json", Short, "not a versions file"},
           Fault{"EndlessVersions", ".json", Endless, "too long"},
           Fault{"ErrorPageForVersions", ".json", ErrorPage, "HTTP status 500"},
           Fault{"LoginPageForVersions", ".json", LoginPage, "not a versions file"},
           Fault{"AlteredManifest", ".manifest", Altered, "wrong size or hash"},
           Fault{"EndlessManifest", ".manifest", Endless, "too long"},
           Fault{"AlteredBundle", ".bundle", Altered, "wrong size or hash"},
           Fault{"ShortBundle", ".bundle", Short, "wrong size or hash"},
           Fault{"EndlessBundle", ".bundle", Endless, "too long"},
           Fault{"BrokenOffBundle", ".bundle", BrokenOff, "Cannot fetch"},
           Fault{"StalledBundle", ".bundle", Stalled, "too slow"},
           Fault{"ErrorPageForBundle", ".bundle", ErrorPage, "HTTP status 500"},
           Fault{"LoginPageForBundle", ".bundle", LoginPage, "wrong size or hash"},
           Fault{"RedirectToAFile", ".bundle", RedirectToFile, "HTTP status 302"}),
    [](const auto& info) { return info.param.name; });

// TEST_F supplies no parameter, so GetParam must not be called in this test or those below.
TEST_F(AssetFaultThreads, AResumeSurvivesAServerThatMishandlesRanges) {
    for (const auto& answer : {WholeDespiteRange, WrongRange, RangeRefused}) {
        host.Intercept(".bundle", BrokenOff);
        ExpectFailure(Update(), "Cannot fetch");

        host.Intercept(".bundle", answer);
        // Forgets the requests of the broken try, so that the range found below must come from the
        // resumed one.
        host.TakeRequests();
        ExpectSuccess();
        EXPECT_THAT(host.TakeRequests(),
                    Contains(testing::Field(&AssetHost::Request::range, Ne(""))));
        // Goes back to version 1, which the next round's ExpectFailure takes for granted.
        ASSERT_EQ(Update("versions_v1.json"), "");
    }
}

TEST_F(AssetFaultThreads, AFullDiskFailsTheDownloadOrTheSave) {
    const auto updateWithRoomFor = [](rlim_t size) {
        const FullDisk disk(size);
        return Update();
    };
    ExpectFailure(updateWithRoomFor(10'000), "Cannot write");

    // Fetches everything without saving the version, so that the next update gets as far as the
    // save before it runs out of room.
    const UpdateCheck check = Check();
    ASSERT_EQ(Finish(check.DownloadManifests()), "");
    ASSERT_EQ(Finish(StartDownload(check.ForegroundManifest())), "");
    ExpectFailure(updateWithRoomFor(100), "Cannot replace");
    ExpectSuccess();
}

TEST_F(AssetFaultThreads, EvenASignedManifestCannotNameAPathOutside) {
    // The test needs the private key to sign its own manifests. The content equals `before`, so
    // ExpectFailure can still compare with it.
    const auto key = Pack::SigningKey::Generate();
    const TemporaryFolder content;
    content.Write("a/1.txt", "old");
    Pack::WritePackage({content.Path()}, key.PublicKey(), package.Path());
    Pack::Publish({content.Path()}, 1, key, host.root.Path());
    ASSERT_EQ(Update(), "");

    const Manifest sound = *AssetBundles::MainManifest();
    for (const std::string name : {"../outside", "/outside"}) {
        Manifest badPath = sound;
        badPath.assets[name] = sound.assets.at("a/1.txt");
        // A bundle's hash is part of its file name, so it could lead outside just as an asset path
        // could.
        Manifest badBundle = sound;
        badBundle.assets.at("a/1.txt").bundle.pin.sha256 = name;

        for (const Manifest& manifest : {badPath, badBundle}) {
            // The pin is taken from the changed manifest, so signature, size and hash are all
            // right and only the names inside can be refused.
            const PinnedFile file = PinnedFile::OfManifest(Pin::Of(AsBytes(manifest.ToJson())));
            const Bytes versions =
                Versions{"2", file, file}.Seal([&](ByteView body) { return key.Sign(body); });
            host.root.Write("Android/" + file.name, manifest.ToJson());
            host.root.Write("Android/versions.json", AsText(versions));
            ExpectFailure(Update(), ": expected ");
        }
    }
    // A file written to "Bundles/../outside" would be listed here as "outside" and not match.
    EXPECT_THAT(data.Files(), Each(MatchesRegex("Bundles/[0-9a-z]+\\.[a-z]+")));
}

}  // namespace
