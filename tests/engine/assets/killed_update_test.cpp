/*
 * Kills an updating client at one change to its bundle folder after another, and checks that the
 * next start finds a whole version and can finish the update. Child runs a function in a forked
 * process, KillAtChange watches the folder and picks the moment, and the test raises the count
 * until an update gets through unharmed.
 */
#include <csignal>
#include <set>

#include <httplib.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/assets_test.h"

namespace {

using namespace Engine;
using namespace Testing;
namespace fs = std::filesystem;

// A child process, which is killed with this object. This process must have no other threads.
class Child {
public:
    explicit Child(const std::function<bool()>& run) : _id(fork()) {
        if (_id < 0) throw Error("Cannot fork");
        if (_id > 0) return;
        // Covers a parent that dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Both outcomes leave through _exit, so the child never returns into the test or runs the
        // exit handlers it inherited.
        try {
            _exit(run() ? EXIT_SUCCESS : EXIT_FAILURE);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }

    ~Child() { Kill(); }

    void Kill() {
        // Once waitpid has collected the child, its id may pass to another process, so no second
        // signal is sent.
        if (std::exchange(_hasEnded, true)) return;
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }

    bool HasEnded() {
        int status = 0;
        // While the child runs, waitpid returns 0 and leaves status at 0, so the check below fails
        // only for a child that ended badly.
        _hasEnded = _hasEnded || waitpid(_id, &status, WNOHANG) == _id;
        EXPECT_EQ(status, 0);
        return _hasEnded;
    }

private:
    pid_t _id;
    bool _hasEnded = false;
};

// Runs a process and kills it as it makes its nth change to a folder. False if it makes fewer.
bool KillAtChange(int nth, const fs::path& folder, const std::function<bool()>& run) {
    pollfd changes{inotify_init1(0), POLLIN};
    // The watch is in place before the fork, so the child's first change is already seen.
    inotify_add_watch(changes.fd, folder.c_str(),
                      IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
    Child child(run);
    while (nth > 0) {
        // Asks whether the child has ended only after a millisecond with no event.
        if (poll(&changes, 1, 1) <= 0) {
            if (child.HasEnded()) break;
            continue;
        }
        alignas(inotify_event) char events[4096];
        const ssize_t size = read(changes.fd, events, sizeof events);
        // Each record is a header followed by len bytes of name. One read may bring several: three
        // records at nth = 2 leave -1, which still counts as reached.
        for (ssize_t at = 0; at < size; --nth) {
            at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(events + at)->len;
        }
    }
    child.Kill();
    close(changes.fd);
    return nth <= 0;
}

class KilledUpdate : public AssetsTest {
protected:
    static AssetFiles Content(int version) {
        AssetFiles files{{"same/1.txt", "unchanged"}};
        for (int i = 1; i <= 4; ++i) {
            // Sizes run from about 100,000 to 400,000 characters, and the version as seed changes
            // each text, while same/1.txt stays as it is.
            files[fmt::format("{}/1.txt", i)] = Filler(i * 100'000, version);
        }
        return files;
    }
};

TEST_F(KilledUpdate, TheNextStartHasOneVersionWholeAndFinishesTheJob) {
    const std::map<std::string, AssetFiles> versions{{"1", Content(1)}, {"2", Content(2)}};
    const TemporaryFolder root;
    PackageAssets(package);
    PublishAssets(root, 1, versions.at("1"));
    PublishAssets(root, 2, versions.at("2"));

    httplib::Server routes;
    routes.set_tcp_nodelay(true);
    routes.Get("/(Android/.+)", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_content(root.Read(request.matches.str(1)), "");
    });
    const auto url = fmt::format("http://127.0.0.1:{}", routes.bind_to_any_port("127.0.0.1"));
    // A process rather than a thread, because this process forks again in each round. The port was
    // bound before, so its number is known here.
    const Child server([&] { return routes.listen_after_bind(); });

    const TemporaryFolder installed;
    Restart(url);
    ASSERT_EQ(Update("versions_v1.json"), "");
    // Version 1 as installed, from which each round starts afresh.
    fs::copy(data / "Bundles", installed.Path());

    std::set<std::string> found;
    bool wasKilled = true;
    // Ends with the first update that makes fewer than nth changes, when every earlier change has
    // had its kill.
    for (int nth = 1; wasKilled && !HasFailure(); ++nth) {
        SCOPED_TRACE(fmt::format("killed at change {}", nth));
        Frame::Shutdown();
        fs::remove_all(data / "Bundles");
        fs::copy(installed.Path(), data / "Bundles");
        wasKilled = KillAtChange(nth, data / "Bundles", [&] {
            Restart(url);
            return Update().empty();
        });

        Restart(url);
        const std::string label = AssetBundles::VersionLabel();
        ASSERT_TRUE(versions.contains(label));
        ExpectWhole(label, versions.at(label));
        found.insert(label);

        EXPECT_EQ(Update(), "");
        ExpectWhole("2", versions.at("2"));
        ExpectTidy();
    }
    // Early kills must leave version 1, and late ones or none version 2. The set is sorted, so the
    // order is fixed.
    EXPECT_THAT(found, testing::ElementsAre("1", "2"));
}

}  // namespace
