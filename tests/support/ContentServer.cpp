/*
 * Launches a content server as a child process, waits for the line that says it is listening, and
 * gives tests its address, request log and users file. Construction picks a port, builds the
 * command line and spawns the child with pipes on its standard input and output; the read end
 * stays open until the child has been stopped. Certificates and request logs share one scratch
 * folder per process, while each object has its own log in it. Reading requests parses that log
 * afresh at each call, and hashing a password runs the same program in another mode.
 */
#include "tests/support/ContentServer.h"

#include <rapidjson/document.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {
// Also bounds the wait for a password hash; each start attempt gets the full time.
constexpr auto startTimeout = std::chrono::seconds(15);
constexpr auto stopTimeout = std::chrono::seconds(5);
constexpr int startAttempts = 3;
// How long the server keeps a silent connection, in real seconds. A test's app runs on a virtual
// clock and may be starved of the processor on a loaded machine; a server that dropped its
// connection after a second (its own default) would fail a request the app made in time. This is
// longer than any wait of a test, so a test's only real-clock limit is its own deadline.
constexpr int idleSeconds = 60;

const std::string serverProgram = std::string(RODAVIA_BIN_DIR) + "/content-server";

// The process's folder of certificates and request logs, removed when the process ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "rodavia-server-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern must be a mutable string. On
        // failure path_ stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& scratch() {
    static ScratchFolder folder;
    return folder.path();
}

// The certificates, made on first use.
const fs::path& certificates() {
    // The static makes the script run once, even when several threads arrive together. A failing
    // script is only reported; the path is returned all the same.
    static const fs::path folder = [] {
        const fs::path dir = scratch() / "certs";
        const std::string command =
            std::string("'") + RODAVIA_SOURCE_DIR + "/scripts/cert' '" + dir.string() + "'";
        if (std::system(command.c_str()) != 0) std::cerr << "ContentServer: scripts/cert failed\n";
        return dir;
    }();
    return folder;
}

// A loopback port nobody listens on right now.
int freePort() {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose; getsockname then tells which port it was. A failure of either
    // call yields 0.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(sock);
    return port;
}

// Starts `args` with standard input and output connected to the returned pipe ends.
pid_t spawn(const std::vector<std::string>& args, int& input, int& output) {
    int in[2], out[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. A child that inherited the
    // write end of its own input would never see end of file there.
    if (::pipe2(in, O_CLOEXEC) != 0) return -1;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry close-on-exec, so these two descriptors survive into
    // the new program.
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input = in[1];
    output = out[0];
    return pid;
}

// Reads one line from `fd`, waiting until the deadline.
bool readLine(int fd, std::string& line, std::chrono::steady_clock::time_point deadline) {
    line.clear();
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The remaining time is cut to whole milliseconds, so 0.4 ms becomes 0; adding 1 makes
        // poll sleep instead of spinning. A timeout or an interrupted poll goes back to the
        // deadline check.
        if (::poll(&wait, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        char c;
        // Reading single bytes leaves whatever follows the newline in the pipe for the next call.
        // End of file returns false at once, so a child that dies early does not use up the whole
        // deadline.
        if (::read(fd, &c, 1) != 1) return false;
        if (c == '\n') return true;
        line += c;
    }
    return false;
}

bool waitForExit(pid_t pid, std::chrono::steady_clock::duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // WNOHANG gives 0 while the child still runs. A negative result, such as for a child
        // already reaped, also counts as gone.
        if (done == pid || done < 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void endProcess(pid_t pid) {
    ::kill(pid, SIGTERM);
    if (!waitForExit(pid, stopTimeout)) {
        ::kill(pid, SIGKILL);
        // Even a killed child must be waited for, or it remains as a zombie.
        waitForExit(pid, stopTimeout);
    }
}

// A missing member and one that is not a string both give an empty string.
std::string text(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}
} // namespace

ContentServer::ContentServer(fs::path root, std::vector<std::string> flags, Certificate certificate)
    : root_(std::move(root)) {
    // Shared by all objects, so two servers in one process write requests-1.jsonl and
    // requests-2.jsonl and never mix their entries.
    static std::atomic<int> counter = 0;
    log_ = scratch() / ("requests-" + std::to_string(++counter) + ".jsonl");
    // Each attempt picks a new port, so losing one to another process before the server binds it
    // costs only that attempt.
    for (int attempt = 0; attempt < startAttempts && !running(); ++attempt)
        start(flags, certificate);
    if (!running()) std::cerr << "ContentServer: the content server did not start\n";
}

ContentServer::~ContentServer() {
    stop();
}

bool ContentServer::start(const std::vector<std::string>& flags, Certificate certificate) {
    const fs::path certs = certificates();
    const std::string name = certificate == Certificate::Trusted ? "server" : "other";
    port_ = freePort();
    std::vector<std::string> args{serverProgram,
                                  "--root",
                                  root_.string(),
                                  "--port",
                                  std::to_string(port_),
                                  "--cert",
                                  (certs / (name + ".pem")).string(),
                                  "--key",
                                  (certs / (name + ".key")).string(),
                                  "--log",
                                  log_.string(),
                                  "--idle-seconds",
                                  std::to_string(idleSeconds)};
    args.insert(args.end(), flags.begin(), flags.end()); // a test's own --idle-seconds comes later and wins
    int input = -1;
    const pid_t pid = spawn(args, input, output_);
    // Nothing is sent to the server, so its input is closed at once. The descriptor is still -1 if
    // spawn could not create its pipes.
    if (input >= 0) ::close(input);
    if (pid <= 0) return false;

    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;
    // Other lines printed before the ready line are read and dropped.
    while (readLine(output_, line, deadline)) {
        if (line.starts_with("listening on ")) {
            // Set only once the server listens, which is what makes running() true.
            pid_ = pid;
            return true;
        }
    }
    // pid_ is not set yet, so stop() would not find this child; it has to be ended here.
    endProcess(pid);
    ::close(output_);
    output_ = -1;
    return false;
}

void ContentServer::stop() {
    // The process ends before its pipe is closed, since writing to a pipe without a reader raises
    // SIGPIPE. Resetting both members to -1 makes a repeated call harmless.
    if (pid_ > 0) endProcess(pid_);
    pid_ = -1;
    if (output_ >= 0) ::close(output_);
    output_ = -1;
}

std::string ContentServer::url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<ContentServer::Request> ContentServer::requests() const {
    std::vector<Request> found;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) {
        rapidjson::Document entry;
        // Lines that are not a complete JSON object are skipped; a log that does not exist yet
        // gives an empty list.
        if (entry.Parse(line.c_str()).HasParseError() || !entry.IsObject()) continue;
        Request request{text(entry, "method"), text(entry, "path"), text(entry, "query"), {}, false, ""};
        if (entry.HasMember("form") && entry["form"].IsArray())
            for (const auto& pair : entry["form"].GetArray())
                if (pair.IsArray() && pair.Size() == 2 && pair[0].IsString() && pair[1].IsString())
                    request.form.emplace_back(pair[0].GetString(), pair[1].GetString());
        // The HasMember test must come first, because RapidJSON's operator[] asserts on a missing
        // member.
        request.cookie = entry.HasMember("cookie") && entry["cookie"].IsBool() && entry["cookie"].GetBool();
        request.fault = text(entry, "fault");
        found.push_back(std::move(request));
    }
    return found;
}

void ContentServer::addUser(const std::string& email, const std::string& password,
                            const std::string& countryKey, const std::string& name,
                            const std::string& quoting) const {
    // Append mode keeps earlier users, and the stream is flushed and closed on return, before the
    // test's next step.
    std::ofstream out(root_ / "users.txt", std::ios::app);
    out << email << '\t' << hashPassword(password) << '\t' << countryKey << '\t' << name << '\t' << quoting
        << '\n';
}

std::string ContentServer::caFile() {
    return (certificates() / "ca.pem").string();
}

ScopedSetting ContentServer::trustTestCa() {
    return ScopedSetting("RODAVIA_CA_FILE", caFile());
}

std::string ContentServer::hashPassword(std::string_view password) {
    int input = -1, output = -1;
    const pid_t pid = spawn({serverProgram, "--hash-password"}, input, output);
    if (pid <= 0) return "";
    const std::string line = std::string(password) + "\n";
    const ssize_t written = ::write(input, line.data(), line.size());
    ::close(input);
    std::string hash;
    // A partial write counts as failure. Clearing also drops any partial line that readLine left
    // behind, so callers get a whole hash or an empty string.
    if (written != static_cast<ssize_t>(line.size()) ||
        !readLine(output, hash, std::chrono::steady_clock::now() + startTimeout))
        hash.clear();
    ::close(output);
    // Reaps the helper process; its exit status is not looked at.
    waitForExit(pid, stopTimeout);
    return hash;
}
