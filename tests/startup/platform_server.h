#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/http_server.h"

namespace Testing {

// A running platform server on loopback. Its record is at first that of channel 100 at version 1,
// past review.
class PlatformServer {
public:
    PlatformServer();

    // The body of a reply that carries this JSON.
    static std::string Wrap(std::string_view json);

    std::string Url() const { return _server.Url(); }

    void Set(const std::string& member, const std::string& value);

    // In place of the record, until Recover.
    void AnswerWith(int status, std::string body = {});
    void Recover();

    // The path and query of every request so far, as they were sent.
    std::vector<std::string> Queries() const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _record{{"c_id", "100"}, {"version", "1"}, {"is_past", "1"}};
    std::optional<std::pair<int, std::string>> _answer;
    std::vector<std::string> _queries;
    HttpServer _server;  // last, so that it stops first
};

}  // namespace Testing
