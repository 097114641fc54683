/*
 * Serves HTTP on the loopback interface for tests and tools: an accept thread gives each
 * connection a thread of its own, which reads one request, sends one reply and ends. The reply
 * comes from a queue of scripted ones or, when that is empty, from the fixture routes, possibly
 * repeated into a flood. One mutex guards the settings, the queue, the recorded targets and the
 * connection list, and it is not held while a reply is sent. Stopping sets a flag, wakes the
 * accept thread through a pipe and shuts the sockets down, so that blocked threads return and can
 * be joined.
 */
#include "tools/orvexserver/SampleServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace orvexserver {

namespace {

constexpr std::size_t kMaxRequestHead = 64 * 1024;
// Bounds how long a pause goes on after the server begins to stop.
constexpr auto kPollStep = std::chrono::milliseconds(20);
constexpr std::size_t kFloodBlock = std::size_t{1} << 20;

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// The request target of a request line "GET <target> HTTP/1.1", or empty.
std::string RequestTarget(const std::string& head) {
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives the two characters from 4 on,
  // "/a". Taking the first and last space keeps a target that itself holds spaces whole.
  std::size_t lineEnd = head.find("\r\n");
  std::string line = head.substr(0, lineEnd);
  std::size_t first = line.find(' ');
  std::size_t last = line.rfind(' ');
  if (first == std::string::npos || last == first) return {};
  return line.substr(first + 1, last - first - 1);
}

}  // namespace

// The serving thread uses fd but never closes it; whoever joins the thread does so afterwards.
// Held by unique_ptr, so the address the thread refers to stays the same when the list grows.
struct SampleServer::Connection {
  int fd = -1;
  std::thread thread;
  std::atomic<bool> done{false};
};

SampleServer::SampleServer(std::uint16_t port) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) throw std::runtime_error("socket: " + std::string(std::strerror(errno)));
  int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // loopback only, never a public interface
  addr.sin_port = htons(port);
  socklen_t len = sizeof addr;
  // With port 0 the system picks a free port, and getsockname puts the number chosen into addr.
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 64) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
      ::pipe2(wakePipe_, O_CLOEXEC) != 0) {
    // Copied before close, which may change errno.
    std::string why = std::strerror(errno);
    ::close(listenFd_);
    throw std::runtime_error("cannot listen on 127.0.0.1: " + why);
  }
  port_ = ntohs(addr.sin_port);
  // Started last, since the loop uses the listening socket and the pipe at once.
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

SampleServer::~SampleServer() { Stop(); }

std::string SampleServer::Address() const { return "127.0.0.1:" + std::to_string(port_); }

void SampleServer::SetFixtures(FixtureRoutes routes) {
  std::lock_guard lock(mutex_);
  routes_ = std::move(routes);
}

void SampleServer::SetFixturePace(Pace pace) {
  std::lock_guard lock(mutex_);
  pace_ = pace;
}

void SampleServer::Enqueue(ScriptedReply reply) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(reply));
}

std::vector<std::string> SampleServer::RequestTargets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

void SampleServer::SetRequestObserver(std::function<void(const std::string&)> observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

void SampleServer::SetFlood(const std::string& prefix, std::uint64_t bytes, bool announced) {
  std::lock_guard lock(mutex_);
  if (bytes == 0) {
    floods_.erase(prefix);
  } else {
    floods_[prefix] = {bytes, announced};
  }
}

// Reads floods_ without locking, so the caller must hold mutex_. The longest matching prefix wins;
// the test for zero bytes lets an empty prefix count as a first match.
SampleServer::Flood SampleServer::FloodFor(const std::string& target) const {
  Flood found;
  std::size_t longest = 0;
  for (const auto& [prefix, flood] : floods_) {
    if (target.starts_with(prefix) && (found.bytes == 0 || prefix.size() > longest)) {
      found = flood;
      longest = prefix.size();
    }
  }
  return found;
}

void SampleServer::Stop() {
  // Only the first call does the work; a later one, such as the destructor's after an explicit
  // Stop, returns at once.
  if (stopping_.exchange(true)) return;
  char wake = 1;
  [[maybe_unused]] ssize_t n = ::write(wakePipe_[1], &wake, 1);
  // Joined before the list is taken, so no connection can be added afterwards.
  if (acceptThread_.joinable()) acceptThread_.join();
  std::vector<std::unique_ptr<Connection>> connections;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock but joined without it: a serving thread may still need mutex_ in
    // NextReply, and waiting for it with the lock held would deadlock.
    connections.swap(connections_);
  }
  // Wakes threads blocked in recv or send. Each descriptor is closed only after its thread has
  // ended, so its number can't be reused under a running thread.
  for (auto& c : connections) ::shutdown(c->fd, SHUT_RDWR);
  for (auto& c : connections) {
    c->thread.join();
    ::close(c->fd);
  }
  ::close(listenFd_);
  ::close(wakePipe_[0]);
  ::close(wakePipe_[1]);
}

void SampleServer::AcceptLoop() {
  while (!stopping_) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    // Waits without a time limit, so Stop needs the byte in the pipe to end the wait.
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (stopping_ || (fds[1].revents & POLLIN)) return;
    if (!(fds[0].revents & POLLIN)) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    auto connection = std::make_unique<Connection>();
    connection->fd = fd;
    Connection& ref = *connection;
    std::lock_guard lock(mutex_);
    // Reap finished connections so a long run does not pile up threads.
    std::erase_if(connections_, [](std::unique_ptr<Connection>& c) {
      // The flag is the last thing a thread sets, after it is through with mutex_, so joining it
      // here with the lock held can't deadlock.
      if (!c->done) return false;
      c->thread.join();
      ::close(c->fd);
      return true;
    });
    connection->thread = std::thread([this, &ref] {
      Serve(ref);
      ref.done = true;
    });
    connections_.push_back(std::move(connection));
  }
}

ScriptedReply SampleServer::NextReply(const std::string& target) {
  std::function<void(const std::string&)> observer;
  ScriptedReply reply;
  {
    std::lock_guard lock(mutex_);
    targets_.push_back(target);
    observer = observer_;
    // A scripted reply is used for one request and keeps its own timing; the pace set for fixtures
    // applies only in the other branch.
    if (!queue_.empty()) {
      reply = std::move(queue_.front());
      queue_.pop_front();
    } else {
      FixtureRoutes::Answer answer = routes_.AnswerFor(target);
      const std::uint64_t size = answer.body->size();
      const Flood flood = FloodFor(target);
      if (flood.bytes > 0 && answer.status == 200 && size > 0) {
        // Rounded down to whole bodies, but at least one: with a body of 300 bytes, 1000 asked for
        // gives 900, and 100 gives 300.
        reply = ScriptedReply::Flood(*answer.body, std::max<std::uint64_t>(flood.bytes / size, 1) * size);
        reply.contentLength = flood.announced;
      } else {
        reply = ScriptedReply::Status(answer.status);
        reply.sharedBody = std::move(answer.body);
      }
      reply.delay = pace_.delay;
      reply.trickleBytes = pace_.trickleBytes;
      reply.trickleInterval = pace_.trickleInterval;
    }
  }
  // Called without the lock, so the observer may call the server's own methods. This request's
  // reply is already chosen; one it enqueues serves a later request.
  if (observer) observer(target);
  return reply;
}

// Sleeps in small steps; false when the server stops meanwhile.
bool SampleServer::Pause(std::chrono::milliseconds duration) {
  auto end = std::chrono::steady_clock::now() + duration;
  while (!stopping_) {
    auto now = std::chrono::steady_clock::now();
    if (now >= end) return true;
    std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(kPollStep, end - now));
  }
  return false;
}

bool SampleServer::SendAll(int fd, const char* data, std::size_t size) {
  while (size > 0 && !stopping_) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
    // up into an error return instead of a SIGPIPE that would end the process.
    ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return size == 0;
}

// Sends `bytes` bytes of the unit repeated, a megabyte-sized block at a time.
bool SampleServer::SendFlood(int fd, const std::string& unit, std::uint64_t bytes) {
  if (unit.empty()) return bytes == 0;
  // Holds whole units, so each block continues the pattern where the last one ended: a 3-byte unit
  // fills 1048578 bytes, the first multiple of 3 not below 1048576.
  std::string block;
  while (block.size() < kFloodBlock) block += unit;
  block.resize(block.size() - block.size() % unit.size());  // whole units only
  for (std::uint64_t left = bytes; left > 0;) {
    std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
    if (!SendAll(fd, block.data(), size)) return false;
    left -= size;
  }
  return true;
}

void SampleServer::Serve(Connection& connection) {
  int fd = connection.fd;
  std::string head;
  char buffer[4096];
  // Searches all that has come so far, so an end mark split between two reads is found. Past the
  // size limit the head is used as it stands.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestHead) {
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    // A client that leaves before its head is complete gets no reply, and its request is neither
    // recorded nor takes a scripted reply.
    if (n <= 0) return;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  ScriptedReply reply = NextReply(RequestTarget(head));
  if (!Pause(reply.delay)) return;
  switch (reply.kind) {
    case ScriptedReply::Kind::CloseWithoutReply:
      ::shutdown(fd, SHUT_RDWR);
      return;
    case ScriptedReply::Kind::Silence:
      // Wait until the client hangs up or the server stops.
      while (!stopping_ && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
      }
      return;
    case ScriptedReply::Kind::Raw:
      // Sent as it is, without a status line or headers of the server's own.
      SendAll(fd, reply.Body().data(), reply.Body().size());
      ::shutdown(fd, SHUT_RDWR);
      return;
    case ScriptedReply::Kind::Flood:
    case ScriptedReply::Kind::Reply:
      break;
  }
  const bool flood = reply.kind == ScriptedReply::Kind::Flood;
  std::string header = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonPhrase(reply.status) +
                       "\r\nContent-Type: text/plain\r\n";
  const std::string& body = reply.Body();
  // Without a length the client can tell the end of the body only by the connection closing.
  if (reply.contentLength) {
    header += "Content-Length: " + std::to_string(flood ? reply.floodBytes : body.size()) + "\r\n";
  }
  header += "Connection: close\r\n\r\n";
  if (!SendAll(fd, header.data(), header.size())) return;
  if (flood) {
    if (!SendFlood(fd, body, reply.floodBytes)) return;
  } else if (reply.trickleBytes == 0) {
    SendAll(fd, body.data(), body.size());
  } else {
    // A body of 10 bytes with trickleBytes 4 goes out as 4, 4 and 2, with a pause before the
    // second and third piece.
    for (std::size_t at = 0; at < body.size(); at += reply.trickleBytes) {
      if (at > 0 && !Pause(reply.trickleInterval)) return;
      std::size_t size = std::min(reply.trickleBytes, body.size() - at);
      if (!SendAll(fd, body.data() + at, size)) return;
    }
  }
  ::shutdown(fd, SHUT_WR);
  // Let the client read to the end before the socket is closed.
  while (!stopping_ && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
  }
}

}  // namespace orvexserver
