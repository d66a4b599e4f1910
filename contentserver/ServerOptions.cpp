/*
 * Reads the command line in one pass from left to right and stops at the first bad argument,
 * leaving its message in the caller's error text. Options may come in any order, so the required
 * ones are checked only after the loop. Each --fail value becomes a rule in a map keyed by path,
 * and the table of names that reads a fault also serves to print it.
 */
#include "contentserver/ServerOptions.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace {
constexpr std::string_view kRedirect = "=redirect:";

// The faults by the names the command line gives them.
constexpr std::pair<Fault, std::string_view> kFaultNames[] = {{Fault::Error500, "500"},
                                                              {Fault::Drop, "drop"},
                                                              {Fault::Slow, "slow"},
                                                              {Fault::Garbage, "garbage"},
                                                              {Fault::Redirect, "redirect"}};

// A fault named alone; a redirect is named with its base, so not here.
std::optional<Fault> faultNamed(std::string_view kind) {
    // A bare "redirect" is passed over, so "/a=redirect" is refused for want of a base.
    for (const auto& [fault, name] : kFaultNames)
        if (name == kind && fault != Fault::Redirect) return fault;
    return std::nullopt;
}

// "PATH=KIND" or "PATH=redirect:BASE" (the base may hold "=" in its query).
std::optional<std::pair<std::string, FaultRule>> faultRule(const std::string& text) {
    // Tried before the plain form because the base may hold "=" itself: "/a=redirect:B?x=1" gives
    // the path "/a" and the base "B?x=1", while cutting at the last "=" would leave "1" as the
    // kind.
    if (const size_t mark = text.find(kRedirect); mark != std::string::npos && mark > 0) {
        const std::string base = text.substr(mark + kRedirect.size());
        if (base.empty()) return std::nullopt;
        return std::pair{text.substr(0, mark), FaultRule{Fault::Redirect, base}};
    }
    // Cutting at the last "=" lets the path hold one: "/a=b=slow" sets the fault "slow" for
    // "/a=b".
    const size_t equals = text.rfind('=');
    if (equals == std::string::npos || equals == 0) return std::nullopt;
    const auto fault = faultNamed(text.substr(equals + 1));
    if (!fault) return std::nullopt;
    return std::pair{text.substr(0, equals), FaultRule{*fault, ""}};
}
} // namespace

std::string_view faultName(Fault fault) {
    for (const auto& [known, name] : kFaultNames)
        if (known == fault) return name;
    return "";
}

std::optional<ServerOptions> ServerOptions::parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advances i past the value, so the loop resumes at the next option; call it once for an
        // option. The value is taken as it stands: "--log --mexico" logs to a file named
        // "--mexico".
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--hash-password") {
            options.hashPassword = true;
        } else if (arg == "--mexico") {
            options.mexico = true;
        } else if (arg == "--root" || arg == "--cert" || arg == "--key" || arg == "--log") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            (arg == "--root"   ? options.root
             : arg == "--cert" ? options.cert
             : arg == "--key"  ? options.key
                               : options.log) = *v;
        } else if (arg == "--port") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // The end check refuses trailing characters such as "80x"; an empty text or a leading
            // "+" already fails in from_chars.
            const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), options.port);
            if (ec != std::errc() || end != v->data() + v->size() || options.port < 0 ||
                options.port > 65535) {
                error = "--port needs a port number from 0 (any free port) to 65535";
                return std::nullopt;
            }
        } else if (arg == "--idle-seconds") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), options.idleSeconds);
            if (ec != std::errc() || end != v->data() + v->size() || options.idleSeconds < 1 ||
                options.idleSeconds > 3600) {
                error = "--idle-seconds needs a number of seconds from 1 to 3600";
                return std::nullopt;
            }
        } else if (arg == "--fail") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            const auto rule = faultRule(*v);
            if (!rule) {
                error = "--fail needs PATH=500, PATH=drop, PATH=slow, PATH=garbage or PATH=redirect:BASE";
                return std::nullopt;
            }
            // A second rule for the same path replaces the first.
            options.faults[rule->first] = rule->second;
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    // Hashing a password needs none of these. A port still at its default of -1 counts as not
    // given, while 0 passes; an empty text such as --root "" counts as missing too.
    if (!options.hashPassword &&
        (options.root.empty() || options.port < 0 || options.cert.empty() || options.key.empty())) {
        error = "--root, --port, --cert and --key are required";
        return std::nullopt;
    }
    return options;
}
