// The stand-in content server: HTTPS on 127.0.0.1, answering the app's endpoints from a
// content root. See ServerOptions.h for the command line and ContentService.h for the endpoints.
#include "contentserver/ContentService.h"
#include "contentserver/PasswordHash.h"
#include "contentserver/ServerOptions.h"

#include <httplib.h>
#include <sys/socket.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {
constexpr const char* host = "127.0.0.1";
// Each connection holds a worker while it is open, so idle ones must not take them all: a pool
// well above the clients a test or the demo opens, and short keep-alive and read timeouts
// (--idle-seconds, 1 s by default).
constexpr int workers = 256;
constexpr int backlog = 256;

// The server, with a listen queue deep enough for a burst of parallel connections.
class Server : public httplib::SSLServer {
public:
    using httplib::SSLServer::SSLServer;
    void deepenListenQueue() { ::listen(svr_sock_, backlog); }
};

int hashPassword() {
    std::string password;
    std::getline(std::cin, password);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    std::cout << PasswordHash::make(password) << std::endl;
    return 0;
}

int serve(const ServerOptions& options) {
    // SIGTERM and SIGINT are taken by one thread; broken connections must not end the process.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    ContentService service(options);
    Server server(options.cert.c_str(), options.key.c_str());
    if (!server.is_valid()) {
        std::cerr << "content-server: cannot use the certificate " << options.cert << " and key "
                  << options.key << "\n";
        return 1;
    }
    server.new_task_queue = [] { return new httplib::ThreadPool(workers); };
    server.set_keep_alive_timeout(options.idleSeconds);
    server.set_read_timeout(options.idleSeconds, 0);
    // Answers go out at once instead of waiting for the client's acknowledgement of the last one.
    server.set_tcp_nodelay(true);
    service.install(server);
    // Port 0 takes any free port; the "listening" line tells which.
    int port = options.port;
    const bool bound =
        port == 0 ? (port = server.bind_to_any_port(host)) > 0 : server.bind_to_port(host, port);
    if (!bound) {
        std::cerr << "content-server: cannot listen on " << host << ":" << options.port << "\n";
        return 1;
    }
    server.deepenListenQueue();

    // Every log line is already flushed and nothing else is kept: the server ends at once on a
    // stop signal, without waiting for idle keep-alive connections to time out.
    std::thread stopper([stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        std::_Exit(0);
    });
    stopper.detach();
    std::cout << "listening on " << host << ":" << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ServerOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "content-server: " << error << "\n"
                  << "usage: content-server --root DIR --port N --cert F --key F [--mexico] [--log F]"
                     " [--fail PATH=500|drop|slow|garbage|redirect:BASE]...\n"
                  << "       content-server --hash-password < password\n";
        return 2;
    }
    return options->hashPassword ? hashPassword() : serve(*options);
}
