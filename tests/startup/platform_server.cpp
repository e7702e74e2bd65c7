#include "startup/platform_server.h"

#include <nlohmann/json.hpp>

#include "engine/base/base64.h"

namespace Testing {

PlatformServer::PlatformServer() {
    _server.routes.Get("/Platform/getChannelVersion", [this](const httplib::Request& request,
                                                             httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        _queries.push_back(request.target);
        const nlohmann::json result{{"code", 0}, {"msg", ""}, {"data", _record}};
        const auto [status, body] = _answer.value_or(std::pair(200, Wrap(result.dump())));
        response.status = status;
        response.set_content(body, "application/json");
    });
    _server.Start();
}

std::string PlatformServer::Wrap(std::string_view json) {
    return R"({"cb": "0123456789a)" + Engine::Base64::Encode(Engine::AsBytes(json)) + "\"}";
}

void PlatformServer::Set(const std::string& member, const std::string& value) {
    const std::lock_guard lock(_mutex);
    _record[member] = value;
}

void PlatformServer::AnswerWith(int status, std::string body) {
    const std::lock_guard lock(_mutex);
    _answer = {status, std::move(body)};
}

void PlatformServer::Recover() {
    const std::lock_guard lock(_mutex);
    _answer.reset();
}

std::vector<std::string> PlatformServer::Queries() const {
    const std::lock_guard lock(_mutex);
    return _queries;
}

}  // namespace Testing
