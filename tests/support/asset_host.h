#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "support/http_server.h"
#include "support/packed_assets.h"

namespace Testing {

// A running asset server on loopback, which honours byte ranges and can be made to misbehave.
//
//     PackageAssets(package);
//     PublishAssets(host.root, 1, {{"Assets/DynamicRes/a.txt", "text"}});
//     AssetBundles::SetDownloadUrl(host.Url());
class AssetHost {
public:
    // Answers in the server's place, on one of its threads. `file` is what it would have sent.
    using Interceptor = std::function<void(const httplib::Request& request,
                                           httplib::Response& response, const std::string& file)>;

    struct Request {
        std::string name;   // of the file
        std::string range;  // the header, or empty
    };

    AssetHost();

    std::string Url() const { return _server.Url(); }

    // For the files whose names end with `suffix`, in place of any earlier interceptor.
    void Intercept(std::string suffix, Interceptor interceptor);
    void StopIntercepting() { Intercept({}, {}); }

    // Those since the last call that asked for a file whose name ends with `suffix`.
    std::vector<Request> TakeRequests(std::string_view suffix = {});

    TemporaryFolder root;

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    std::mutex _mutex;
    std::string _interceptedSuffix;
    Interceptor _interceptor;
    std::vector<Request> _requests;
    HttpServer _server;  // last, so that it stops first
};

}  // namespace Testing
