#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace Testing {

// A real HTTP server on a free loopback port. Give `routes` its handlers, then Start it.
class HttpServer {
public:
    ~HttpServer() { Stop(); }

    void Start();
    void Stop();

    // `path` begins with "/".
    std::string Url(const std::string& path = {}) const;

    httplib::Server routes;

private:
    int _port = 0;
    std::thread _thread;
};

}  // namespace Testing
