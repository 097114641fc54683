// orvexserver: serves a fixture folder as the Orvex data system on 127.0.0.1
// until SIGINT or SIGTERM (see README.md).
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "tools/orvexserver/SampleServer.h"

namespace {

// Returns 2, so main can end with "return Usage()" and a wrong command line differs from a server
// that failed to run, which ends with 1.
int Usage() {
  std::cerr << "usage: orvexserver --fixtures DIR [--port N] [--port-file FILE] [--log FILE]"
               " [--delay MS] [--trickle BYTES,MS] [--flood BYTES]\n";
  return 2;
}

// A whole number of at most `limit`, digits only: no sign, no blanks, and
// nothing that overflows.
template <class Number>
bool ParseCount(const std::string& text, Number limit, Number& value) {
  // With a limit of 65535, "65536" still parses and is refused only by the last comparison, so
  // value can hold a refused number. Callers must not use it after false.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value <= limit;
}

// Delays, trickle steps and their sizes: at most a day's milliseconds.
constexpr unsigned long kLargestPace = 86400000UL;

}  // namespace

int main(int argc, char** argv) {
  std::string fixtures, portFile, logFile;
  unsigned long port = 0;
  orvexserver::SampleServer::Pace pace;
  unsigned long long flood = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option takes a value, so a name in last place is an error whatever it is.
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (arg == "--fixtures") {
      fixtures = value;
    } else if (arg == "--port") {
      // The limit makes the later cast to 16 bits lossless.
      if (!ParseCount(value, 65535UL, port)) return Usage();
    } else if (arg == "--port-file") {
      portFile = value;
    } else if (arg == "--log") {
      logFile = value;
    } else if (arg == "--delay") {
      unsigned long ms = 0;
      if (!ParseCount(value, kLargestPace, ms)) return Usage();
      pace.delay = std::chrono::milliseconds(ms);
    } else if (arg == "--trickle") {
      const std::size_t comma = value.find(',');
      unsigned long bytes = 0, ms = 0;
      // "512,20" gives pieces of 512 bytes 20 ms apart. Zero bytes is refused because it would
      // mean no trickling at all; zero ms is allowed.
      if (comma == std::string::npos || !ParseCount(value.substr(0, comma), kLargestPace, bytes) || bytes == 0 ||
          !ParseCount(value.substr(comma + 1), kLargestPace, ms)) {
        return Usage();
      }
      pace.trickleBytes = bytes;
      pace.trickleInterval = std::chrono::milliseconds(ms);
    } else if (arg == "--flood") {
      if (!ParseCount(value, ~0ULL, flood)) return Usage();
    } else {
      return Usage();
    }
  }
  if (fixtures.empty()) return Usage();

  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Block before the server threads start so that only sigwait sees them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  try {
    // The server answers from here on, so fixtures, pace, flood and observer are all set before
    // the port is written out.
    orvexserver::SampleServer server(static_cast<std::uint16_t>(port));
    server.SetFixtures(orvexserver::FixtureRoutes(fixtures));
    server.SetFixturePace(pace);
    server.SetFlood(orvexserver::SampleServer::kRawDataPrefix, flood);
    std::ofstream log;
    if (!logFile.empty()) log.open(logFile, std::ios::app);
    std::mutex logMutex;
    server.SetRequestObserver([&](const std::string& target) {
      // Keeps lines whole when several server threads report at once.
      std::lock_guard lock(logMutex);
      std::ostream& out = log.is_open() ? static_cast<std::ostream&>(log) : std::cout;
      out << target << std::endl;
    });
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next line is printed.
    if (!portFile.empty()) std::ofstream(portFile) << server.Port() << "\n";
    std::cout << "listening on " << server.Address() << std::endl;
    int received = 0;
    // A signal that came during the setup is still pending, and sigwait then returns at once.
    sigwait(&signals, &received);
    // The observer uses log and logMutex by reference, and both are destroyed before server, so
    // the server threads must be joined first.
    server.Stop();
  } catch (const std::exception& e) {
    std::cerr << "orvexserver: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
