// A first update of 1,000 bundles of 64 KiB and 20 of 10 MiB from nginx on loopback, checked and
// durable, against curl, openssl and sync doing the same with the same files.

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/asset_bundles.h"
#include "engine/base/files.h"
#include "engine/host/application.h"
#include "engine/host/http_transfer.h"
#include "engine/scene/frame.h"
#include "pack/packer.h"
#include "support/ratio.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kRounds = 5;
// Serves both as the real pause between frames and as the time step handed to each frame.
constexpr std::chrono::duration<double> kFrameTime{1.0 / 60};

void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw Error("This command failed: {}", command);
}

// The current folder while it lives.
struct Workspace {
    // mkdtemp fills in the X's in place, so `name` is the real folder afterwards. It grants access
    // to the owner alone, hence the added permission to pass through. The relative paths in the
    // rest of the benchmark count from here.
    Workspace() {
        std::string name = fs::temp_directory_path() / "quenmar-update-XXXXXX";
        if (!mkdtemp(name.data())) throw Error("Cannot make {}", name);
        fs::permissions(name, fs::perms::others_exec,
                        fs::perm_options::add);  // for nginx's workers
        fs::current_path(name);
    }
    // Deletes whatever folder is current by then, so the process must not change folder in
    // between. The `cd` in a Shell command affects only that shell.
    ~Workspace() { fs::remove_all(fs::current_path()); }
};

// Binding to port 0 lets the kernel pick a free port, which getsockname reads back. The probe is
// closed before returning so that nginx can bind the same port.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const bool isBound = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
    close(probe);
    if (!isBound) throw Error("Cannot listen on loopback");
    return ntohs(address.sin_port);
}

// Serves the folder "server".
class Nginx {
public:
    Nginx() {
        const int port = FreePort();
        url = fmt::format("http://127.0.0.1:{}", port);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // nginx reads it. With `daemon off` the forked process stays the master, which keeps _id
        // valid for waitpid and kill. Doubled braces come out of fmt as single ones.
        std::ofstream("nginx.conf") << fmt::format(R"(
            daemon off; worker_processes 2; pid nginx.pid; events {{}}
            http {{
                access_log off; sendfile on;
                client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp;
                uwsgi_temp_path temp; scgi_temp_path temp;
                server {{ listen 127.0.0.1:{}; root server; }}
            }})",
                                                   port);

        const fs::path here = fs::current_path();
        _id = fork();
        if (_id < 0) throw Error("Cannot start nginx");
        if (_id == 0) {
            // Has the kernel stop nginx if the benchmark dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execl("/usr/sbin/nginx", "nginx", "-p", here.c_str(), "-c", "nginx.conf", "-e",
                  "stderr", nullptr);
            // Reached only if execl fails. Unlike exit, _exit does not run the parent's exit
            // handlers or flush its copied buffers.
            _exit(EXIT_FAILURE);
        }
        // Status 0 counts as no answer yet, and any other status ends the wait. waitpid returns 0
        // while the child still runs, so anything else means that there is no server left to wait
        // for.
        while (HttpTransfer{url + "/Android/versions.json"}.Perform().status == 0) {
            if (waitpid(_id, nullptr, WNOHANG) != 0) throw Error("nginx did not start");
            std::this_thread::sleep_for(10ms);
        }
    }

    // Waiting after the signal reaps the child, and lets it finish before the workspace's folder
    // is removed.
    ~Nginx() {
        kill(_id, SIGTERM);
        waitpid(_id, nullptr, 0);
    }

    std::string url;

private:
    pid_t _id = 0;
};

void PackContent() {
    // A fixed seed makes the same content in each run.
    std::mt19937_64 random(1);
    const auto addBundles = [&](int count, std::size_t size) {
        std::vector<std::uint64_t> words(size / sizeof(std::uint64_t));
        for (int i = 0; i < count; ++i) {
            // std::ref makes the calls advance one shared generator. A copy would start from the
            // same state each time and fill bundles with the same bytes.
            std::generate(words.begin(), words.end(), std::ref(random));
            const fs::path folder = fmt::format("content/{}-{}", size, i);
            fs::create_directories(folder);
            std::ofstream(folder / "data.bytes").write(reinterpret_cast<char*>(words.data()), size);
        }
    };
    addBundles(1000, 64 << 10);
    addBundles(20, 10 << 20);

    // The package carries the public half of the key that Publish is given, so both calls need
    // this same key.
    const auto key = Pack::SigningKey::Generate();
    Pack::Publish({"content"}, 1, key, "server");
    Pack::WritePackage({"content"}, key.PublicKey(), "package");
    fs::remove_all("content");
}

// Each step needs the one before it, and a failure ends the update with false. The version is
// saved last, only once the manifests and the downloads have succeeded.
Task<bool> Update() {
    using namespace AssetBundles;
    const UpdateCheck check = co_await CheckForUpdate(FileUrl("versions.json"));
    if (!check.Succeeded() || !co_await check.DownloadManifests()->Wait()) co_return false;
    const SizeCheck size = co_await CheckSize(check.ForegroundManifest());
    if (!co_await size.StartDownload(DownloadPriority::High)->Wait()) co_return false;
    co_return (co_await check.SaveVersion()).Succeeded();
}

// Bytes of this process in memory now.
double ResidentBytes() {
    // The second number in statm is the resident size in pages, so the first is read and
    // overwritten. With 4,096-byte pages, 25,000 pages give 102.4 MB.
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

struct UpdateFigures {
    double longestFrame = 0;  // seconds
    double memoryRise = 0;    // bytes above what the process held when the update began
};

// At a player's frame rate, since each step waits for a frame.
UpdateFigures RunUpdate(const std::string& url) {
    Application::Start({"package", "out"});
    AssetBundles::SetDownloadUrl(url);
    UpdateFigures figures;
    const double before = ResidentBytes();
    const Task<bool> update = Update();
    while (!update.IsDone()) {
        // The pause lies outside Bench::Time, so longestFrame measures only the frame's work,
        // while the round's total time includes the pauses.
        std::this_thread::sleep_for(kFrameTime);
        figures.longestFrame =
            std::max(figures.longestFrame, Bench::Time([] { Frame::Run(kFrameTime.count()); }));
        figures.memoryRise = std::max(figures.memoryRise, ResidentBytes() - before);
    }
    if (!update.Result()) throw Error("The update failed");
    Frame::Shutdown();
    return figures;
}

void RunBaseline() {
    // The chain stops at the first failing step, and --fail turns an HTTP error into one, so a
    // broken download cannot pass as a fast round. The list of addresses lies one folder up
    // because `out` is emptied before each round.
    Shell(
        "cd out && curl --silent --no-progress-meter --fail --parallel --parallel-immediate "
        "--parallel-max 8 --remote-name-all --config ../urls && "
        "openssl dgst -sha256 * >/dev/null && sync -f .");
}

// Neither side pays for clearing up after the other.
template <class Work>
double TimeFromEmpty(Work work) {
    // The sync puts the deletions and earlier writes on disk before the clock starts.
    Shell("rm -rf out && mkdir out && sync -f .");
    return Bench::Time(work);
}

}  // namespace

// The content must be packed before nginx starts, as its constructor polls a file under "server".
// Locals are destroyed in reverse, so nginx stops before its folder goes, also when an exception
// leads to the handler.
int main() try {
    const Workspace workspace;
    PackContent();
    const Nginx nginx;
    std::string urls;
    for (const fs::path& file : fs::directory_iterator("server/Android")) {
        if (file.extension() != ".bundle") continue;
        urls += fmt::format("url = {}/Android/{}\n", nginx.url, file.filename().string());
    }
    ReplaceFile("urls", AsBytes(urls));

    Bench::Timings best;
    UpdateFigures worst;
    const auto ours = [&] {
        const UpdateFigures figures = RunUpdate(nginx.url);
        worst.longestFrame = std::max(worst.longestFrame, figures.longestFrame);
        worst.memoryRise = std::max(worst.memoryRise, figures.memoryRise);
    };
    // Does not use Bench::Compare, which would count the emptying of `out` in the times. The sides
    // alternate, and each keeps its best time, while frame and memory figures keep their worst.
    for (int round = 0; round < kRounds; ++round) {
        best.ours = std::min(best.ours, TimeFromEmpty(ours));
        best.baseline = std::min(best.baseline, TimeFromEmpty(RunBaseline));
    }
    Bench::Report("update", best,
                  fmt::format("times curl, openssl and sync for 1,020 bundles (longest frame "
                              "{:.2f} ms, memory at most {:.1f} MiB above the start)",
                              worst.longestFrame * 1e3, worst.memoryRise / (1 << 20)));
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
