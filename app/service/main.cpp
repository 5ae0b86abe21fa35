// welka-service: the club's web service (see docs/service.md).
#include <boost/asio/signal_set.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/version.h"
#include "service/options.h"
#include "service/service.h"

int main(int argc, char** argv) {
  using namespace welka::service;
  std::signal(SIGPIPE, SIG_IGN);  // a closed log pipe or socket is an error to handle, not a death
  std::string error;
  auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) {
    std::fprintf(stderr, "welka-service: %s (%s)\n", error.c_str(), kUsage);
    return 2;
  }
  if (parsed->help) {
    std::printf("%s\n", kUsage);
    return 0;
  }
  if (parsed->version) {
    std::printf("welka-service %s\n", std::string(welka::kVersion).c_str());
    return 0;
  }
  // Tests and benchmarks on one machine send everything from one address.
  if (const char* limits = std::getenv("WELKA_SERVICE_LIMITS"); limits && std::strcmp(limits, "off") == 0)
    parsed->options.limits = Limits::Off();
  try {
    Service service(std::move(parsed->options));
    const std::uint16_t port = service.Listen();
    boost::asio::signal_set signals(service.io(), SIGINT, SIGTERM);
    signals.async_wait([&](const boost::system::error_code& ec, int) {
      if (!ec) service.Stop();
    });
    std::fprintf(stderr, "welka-service: listening on %s:%u, data %s\n",
                 service.options().listenHost.c_str(), static_cast<unsigned>(port),
                 service.options().dataDir.c_str());
    service.Run();
    service.Shutdown();
    std::fprintf(stderr, "welka-service: stopped\n");
  } catch (const StartError& e) {
    std::fprintf(stderr, "welka-service: %s\n", e.what());
    return 2;
  }
  return 0;
}
