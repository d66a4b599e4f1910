#include "contentserver/ServerOptions.h"

#include <charconv>

namespace {
std::optional<Fault> faultNamed(const std::string& kind) {
    if (kind == "500") return Fault::Error500;
    if (kind == "drop") return Fault::Drop;
    if (kind == "slow") return Fault::Slow;
    if (kind == "garbage") return Fault::Garbage;
    return std::nullopt;
}
} // namespace

std::optional<ServerOptions> ServerOptions::parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
            const size_t equals = v->rfind('=');
            const auto fault = equals == std::string::npos ? std::nullopt : faultNamed(v->substr(equals + 1));
            if (!fault || equals == 0) {
                error = "--fail needs PATH=500, PATH=drop, PATH=slow or PATH=garbage";
                return std::nullopt;
            }
            options.faults[v->substr(0, equals)] = *fault;
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    if (!options.hashPassword &&
        (options.root.empty() || options.port < 0 || options.cert.empty() || options.key.empty())) {
        error = "--root, --port, --cert and --key are required";
        return std::nullopt;
    }
    return options;
}
