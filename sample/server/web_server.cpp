/*
 * Serves a channel record, the game server's address and the files of one folder over HTTP on
 * loopback. The constructor checks the folder, adds the handlers and binds the port before it
 * starts the listening thread, so that failures reach the caller as exceptions. The handlers read
 * `_options` on the server's threads; its last change, the port, is made before those exist.
 */
#include "server/web_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/base/base64.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"

namespace Sample {
namespace {

using namespace Engine;
using httplib::Request;
using httplib::Response;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kChannel = "101";         // one of those that show a splash
constexpr const char* kFiller = "00000000000";  // the client skips this much of the record
constexpr std::size_t kPacedSteps = 50;
constexpr int kNotFound = 404;

// The record is wrapped twice: its JSON becomes base64 behind the filler, and that text is the
// `cb` field of an outer object. Review mode shows only as `is_past` being "0".
std::string ChannelRecord(const WebServer::Options& options) {
    const Json data{{"c_id", kChannel},
                    {"c_son_id", "1"},
                    {"version", std::to_string(options.version)},
                    {"is_past", options.review ? "0" : "1"},
                    {"status", "1"},
                    {"asset_url", ""},
                    {"recharge_callback", ""}};
    const Json record{{"code", 0}, {"msg", "ok"}, {"data", data}};
    return ToJsonText({{"cb", kFiller + Base64::Encode(AsBytes(ToJsonText(record)))}});
}

// Loopback is too quick for anyone to see a download, so a bundle can be made to take its time.
void SendAsset(const WebServer::Options& options, const std::string& name, Response& response) {
    // The name comes from the request, so it is checked before the disk is touched; a refused name
    // and a missing file both give 404.
    if (!IsContainedPath(name) || !is_regular_file(options.assets / name)) {
        response.status = kNotFound;
        return;
    }
    const std::string file(AsText(ReadFile(options.assets / name)));
    // A pace of 10 seconds makes each step of a bundle wait 0.2 seconds; other files do not wait.
    const std::chrono::duration<double> pause(name.ends_with(".bundle") ? options.pace / kPacedSteps
                                                                        : 0);
    // Holds its own copy of the file, because the library calls it after SendAsset has returned. A
    // step sends at most a fiftieth of the file plus one byte: 1000 bytes go 21 at a time, in 48
    // steps. The extra byte keeps files under 50 bytes from sending nothing.
    const auto sendStep = [file, pause](std::size_t offset, std::size_t wanted,
                                        httplib::DataSink& sink) {
        if (offset >= file.size()) return false;
        std::this_thread::sleep_for(pause);
        return sink.write(&file[offset],
                          std::min({wanted, file.size() - offset, file.size() / kPacedSteps + 1}));
    };
    response.set_content_provider(file.size(), "application/octet-stream", sendStep);
}

// The library's own choice would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

WebServer::WebServer(Options options)
    : _options(std::move(options)), _http(std::make_unique<httplib::Server>()) {
    if (!is_directory(_options.assets)) {
        throw ArgumentError("{} is not a folder", _options.assets.string());
    }

    // Unhandled lets the request go on to the handlers below, so this only reports it, unknown
    // paths included.
    _http->set_pre_routing_handler([this](const Request& request, Response&) {
        if (_options.onRequest) _options.onRequest(request.path);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    _http->Get("/Platform/getChannelVersion", [this](const Request&, Response& response) {
        response.set_content(ChannelRecord(_options), "application/json");
    });
    _http->Get("/Platform/getGameServer", [this](const Request&, Response& response) {
        response.set_content(_options.gameServer, "text/plain");
    });
    _http->Get("/assets/(.+)", [this](const Request& request, Response& response) {
        SendAsset(_options, request.matches[1], response);
    });

    // An idle connection holds one of the few threads, and holds up stopping.
    _http->set_keep_alive_max_count(1);
    // Has to be set before binding, which is when the socket is made.
    _http->set_socket_options(&ReuseAddressOnly);
    if (_options.port == 0) {
        // The port that was found replaces the 0, so Url gives one that can be reached.
        _options.port = _http->bind_to_any_port(kHost);
        if (_options.port < 0) throw Error("No port is free");
    } else if (!_http->bind_to_port(kHost, _options.port)) {
        throw Error("The port {} cannot be used", _options.port);
    }

    // Listening blocks until stop, hence a thread of its own.
    _thread = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) std::this_thread::yield();  // until then, it could not be stopped
}

WebServer::~WebServer() {
    // Ends the listening call, without which the join would not return.
    _http->stop();
    _thread.join();
}

std::string WebServer::Url() const {
    return fmt::format("http://{}:{}", kHost, _options.port);
}

}  // namespace Sample
