#pragma once
// A small HTTP server on 127.0.0.1 at a free port, for tests of code that
// makes web requests: it answers GETs of the paths it was given, counts the
// requests per path, and can hold the answers of a path back until released.
// Unknown paths get 404. Stops and joins its thread when destroyed.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
 public:
  LocalHttpServer() {
    server_.Get(R"(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      ++requests_[request.path];
      released_.wait(lock, [&] { return !held_.contains(request.path); });
      auto it = routes_.find(request.path);
      if (it == routes_.end()) {
        response.status = 404;
        return;
      }
      response.status = it->second.status;
      response.set_content(it->second.body, it->second.contentType);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the accept loop runs would be lost.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalHttpServer() { Stop(); }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      held_.clear();
    }
    released_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void Serve(const std::string& path, std::string body, std::string contentType = "application/octet-stream",
             int status = 200) {
    std::lock_guard lock(mutex_);
    routes_[path] = Route{std::move(body), std::move(contentType), status};
  }
  // Requests of `path` wait until Release.
  void Hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    held_[path] = true;
  }
  void Release(const std::string& path) {
    {
      std::lock_guard lock(mutex_);
      held_.erase(path);
    }
    released_.notify_all();
  }
  int Requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
  }

 private:
  struct Route {
    std::string body;
    std::string contentType;
    int status = 200;
  };
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, Route> routes_;
  std::map<std::string, bool> held_;
  std::map<std::string, int> requests_;
};

// A port on 127.0.0.1 that is bound but never listened on, so connections
// to it are refused at once, for as long as this object lives.
class ClosedPort {
 public:
  ClosedPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~ClosedPort() { ::close(fd_); }
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace testing_support
