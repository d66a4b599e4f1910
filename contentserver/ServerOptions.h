#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a request path is made to do instead of its normal answer.
enum class Fault {
    Error500, // answers HTTP 500
    Drop,     // sends the headers and part of the body, then closes the connection
    Slow,     // stalls 60 s before answering
    Garbage,  // answers 200 with a body that is not JSON
    Redirect, // answers 307 with Location: the fault's base followed by the request's path and query
};

// The fault's name as the command line gives it ("500", "drop", "slow", "garbage", "redirect").
std::string_view faultName(Fault fault);

// A fault and, for a redirect, the base address it sends the client to.
struct FaultRule {
    Fault kind;
    std::string base;
};

// The command line:
//   content-server --root DIR --port N --cert F --key F [--mexico] [--log F] [--fail PATH=KIND]...
//                  (KIND: 500, drop, slow, garbage or redirect:BASE)
//                  [--idle-seconds N]   (how long a silent connection is kept; 1 by default)
//   content-server --hash-password   (reads a password on standard input, prints its hash field)
struct ServerOptions {
    bool hashPassword = false;
    std::string root;
    int port = -1; // 0: any free port
    std::string cert;
    std::string key;
    bool mexico = false;
    std::string log;
    std::map<std::string, FaultRule> faults; // by request path, without the query
    int idleSeconds = 1;                     // a connection silent this long is closed

    // The options, or nullopt with `error` set.
    static std::optional<ServerOptions> parse(const std::vector<std::string>& args, std::string& error);
};
