// A cpp-httplib server on 127.0.0.1 with a free port, answering on its own thread while a test runs.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace onestroke::test {

class LoopbackServer {
 public:
  // One request per connection, so stopping never waits out an idle kept-alive connection.
  LoopbackServer() { server.set_keep_alive_max_count(1); }
  // Binds a free port and starts answering; add the routes first.
  void Start() {
    _port = server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    server.stop();
    if (_thread.joinable()) _thread.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }
  int port() const { return _port; }

  httplib::Server server;  // add the routes before Start

 private:
  int _port = 0;
  std::thread _thread;
};

}  // namespace onestroke::test
