/*
 * Serves the catalogue datasets, the download files and the seller login over HTTP from files
 * under one root folder. install() registers the routes, and each handler is wrapped by logged(),
 * which writes the request to the log and, when the path has a fault rule, may answer in the
 * handler's place. A login takes two requests: the token route hands out a token in a cookie and
 * in the body, and the login route wants both back before it looks at the credentials. The
 * handlers keep a pointer to the service, so it must outlive the server.
 */
#include "contentserver/ContentService.h"

#include "contentserver/PasswordHash.h"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <thread>

namespace fs = std::filesystem;

namespace {
constexpr const char* tokenCookie = "_csrf_cookie";
constexpr auto stallTime = std::chrono::seconds(60);

constexpr std::array productDatasets{"appdatabook",     "appwidths",          "appseries",
                                     "apprings",        "apputqgs",           "appicons",
                                     "apptechnologies", "appcharacteristics", "appbenefits"};
constexpr std::array selectorDatasets{"apptireselector",  "appsegments",      "appproducts",
                                      "appvehiclebrands", "appvehiclemodels", "appvehicleversions",
                                      "appparams"};

template <size_t N> bool listed(const std::array<const char*, N>& names, const std::string& name) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

std::string contentType(const fs::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".json") return "application/json; charset=utf-8";
    if (ext == ".pdf") return "application/pdf";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".png") return "image/png";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

std::optional<std::string> readWhole(const fs::path& file) {
    std::error_code ec;
    // The error code overload keeps a missing file from throwing. A folder or an unreadable file
    // gives nothing, while an empty file gives an empty text, which sendFile answers as a found
    // file.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void sendFile(const fs::path& file, httplib::Response& response) {
    if (auto body = readWhole(file)) {
        response.set_content(*body, contentType(file));
    } else {
        response.status = 404;
        response.set_content("Not Found", "text/plain");
    }
}

void badRequest(httplib::Response& response) {
    response.status = 400;
    response.set_content("Bad Request", "text/plain");
}

// A relative name that stays inside its folder: no "..", no absolute start, no backslash or NUL.
bool confined(const std::string& name) {
    // Emptiness is tested first because front() needs a character. An absolute name is refused
    // because joining it with operator/ would throw away the folder in front of it.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}

// A dataset variant name such as a country key: lower-case letters, digits, "_" and "-".
bool plainKey(const std::string& key) {
    if (key.empty()) return false;
    // With no "." or "/" allowed, a key can only fill the middle of a file name. Upper-case "MX"
    // is refused, and dataset() then goes on to the plain file.
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

std::string rawQuery(const httplib::Request& request) {
    const size_t mark = request.target.find('?');
    return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

bool isForm(const httplib::Request& request) {
    // Only the start is compared, so a header that goes on with "; charset=utf-8" also counts; a
    // missing header reads as empty and does not.
    return request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded");
}

FormFields formOf(const httplib::Request& request) {
    return isForm(request) ? parseForm(request.body) : FormFields{};
}
} // namespace

// users_ takes its path from root_, so root_ must stay declared before it in the class: members
// are initialised in the order of declaration.
ContentService::ContentService(const ServerOptions& options)
    : options_(options), root_(options.root), users_((root_ / "users.txt").string()), log_(options.log) {}

void ContentService::install(httplib::Server& server) {
    server.Get(R"(/web/downloads/(.+))", logged([this](const auto& req, auto& res) { download(req, res); }));
    // Patterns are tried in the order they are registered. This one must come before the general
    // dataset route, which also matches the path and would answer 404, since "appfiles" is in
    // neither list.
    server.Get(R"(/web/product/appfiles)",
               logged([this](const auto&, auto& res) { sendFile(root_ / "appfiles.json", res); }));
    server.Get(R"(/web/(product|tire-selector)/([A-Za-z0-9_-]+))", logged([this](const auto& req, auto& res) {
                   const std::string group = req.matches[1];
                   const std::string name = req.matches[2];
                   const bool known =
                       group == "product" ? listed(productDatasets, name) : listed(selectorDatasets, name);
                   if (known) return dataset(name, req, res);
                   res.status = 404;
                   res.set_content("Not Found", "text/plain");
               }));
    server.Get(R"(/web/site/csrf)", logged([this](const auto& req, auto& res) { formToken(req, res); }));
    server.Post(R"(/web/site/loginapp)", logged([this](const auto& req, auto& res) { login(req, res); }));
    // Everything else is unknown, but still logged and still subject to the faults.
    const Handler notFound = [](const auto&, auto& res) {
        res.status = 404;
        res.set_content("Not Found", "text/plain");
    };
    server.Get(R"(.*)", logged(notFound));
    server.Post(R"(.*)", logged(notFound));
}

ContentService::Handler ContentService::logged(Handler handler) {
    return [this, handler](const httplib::Request& request, httplib::Response& response) {
        // The lookup uses the path without its query, so one rule covers the path whatever the
        // query. The log is written before the fault or the handler runs, so even a dropped or
        // stalled request leaves its line.
        const auto fault = options_.faults.find(request.path);
        const bool faulty = fault != options_.faults.end();
        log_.write(request.method, request.path, rawQuery(request), formOf(request),
                   request.has_header("Cookie"), faulty ? faultName(fault->second.kind) : std::string_view());
        if (faulty && injectFault(fault->second, request, response)) return;
        handler(request, response);
    };
}

// True means the answer is complete and the handler must not run; false lets it run.
bool ContentService::injectFault(const FaultRule& fault, const httplib::Request& request,
                                 httplib::Response& response) {
    switch (fault.kind) {
    case Fault::Redirect:
        // A 307 makes the client repeat the same method and body, so a login stays a POST; the
        // target carries the query along.
        response.status = 307;
        response.set_header("Location", fault.base + request.target);
        response.set_content("Moved", "text/plain");
        return true;
    case Fault::Error500:
        response.status = 500;
        response.set_content("The server could not answer.", "text/plain");
        return true;
    case Fault::Garbage:
        response.set_content("<html><body>Service temporarily unavailable</body></html>", "text/html");
        return true;
    case Fault::Drop: {
        // Promise a body of 4096 bytes, send a quarter of it, then give up on the connection.
        constexpr size_t promised = 4096;
        response.set_content_provider(promised, "application/json",
                                      [](size_t offset, size_t, httplib::DataSink& sink) {
                                          // The first call has offset 0 and sends 1024 bytes; the
                                          // next has offset 1024 and returns false, which ends the
                                          // connection with 3072 bytes still owed.
                                          if (offset > 0) return false;
                                          const std::string part(promised / 4, ' ');
                                          sink.write(part.data(), part.size());
                                          return true;
                                      });
        return true;
    }
    case Fault::Slow:
        // Holds only this request's worker; then the request is answered normally.
        std::this_thread::sleep_for(stallTime);
        return false;
    }
    return false;
}

void ContentService::download(const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    if (!confined(name)) return badRequest(response);
    sendFile(root_ / "downloads" / name, response);
}

// The dataset file: the Mexico server's variant when it has one, else the variant named by
// "?country=", else the plain file.
void ContentService::dataset(const std::string& name, const httplib::Request& request,
                             httplib::Response& response) {
    const fs::path folder = root_ / "datasets";
    // For "appicons" with country "peru" on the Mexico server the order is appicons.mexico.json,
    // appicons.peru.json, appicons.json.
    std::vector<fs::path> choices;
    if (options_.mexico) choices.push_back(folder / (name + ".mexico.json"));
    const std::string country = request.get_param_value("country");
    if (plainKey(country)) choices.push_back(folder / (name + "." + country + ".json"));
    choices.push_back(folder / (name + ".json"));
    std::error_code ec;
    for (const auto& file : choices)
        if (fs::is_regular_file(file, ec)) return sendFile(file, response);
    sendFile(choices.back(), response);
}

void ContentService::formToken(const httplib::Request&, httplib::Response& response) {
    // The service keeps no copy of the token; login() compares the cookie with the form field.
    // Page scripts cannot read an HttpOnly cookie, so the body repeats the token.
    const std::string token = PasswordHash::randomHex(32);
    response.set_header("Set-Cookie", std::string(tokenCookie) + "=" + token +
                                          "; Path=/; HttpOnly; Secure; SameSite=Strict");
    // A token taken from a cache might no longer match the current cookie.
    response.set_header("Cache-Control", "no-store");
    response.set_content(token, "text/plain");
}

void ContentService::login(const httplib::Request& request, httplib::Response& response) {
    const FormFields form = formOf(request);
    const auto cookieToken = fieldValue(parseCookies(request.get_header_value("Cookie")), tokenCookie);
    const auto formToken = fieldValue(form, "_csrf");
    // An empty cookie token is refused on its own, since an empty form field would equal it.
    if (!cookieToken || cookieToken->empty() || !formToken || *formToken != *cookieToken)
        return badRequest(response);

    std::optional<Seller> seller;
    // Another app value, or none, skips the lookup and ends in the same answer as a wrong
    // password.
    if (fieldValue(form, "app") == "rodavia")
        seller =
            users_.login(fieldValue(form, "username").value_or(""), fieldValue(form, "password").value_or(""),
                         fieldValue(form, "country").value_or(""));
    // Neither outcome sets an error status, so the client has to tell them apart by the text
    // before the first ";".
    if (seller)
        response.set_content("login-correcto;" + seller->countryKey + ";" + seller->name + ";" +
                                 seller->quoting,
                             "text/plain");
    else
        response.set_content("login-incorrecto", "text/plain");
}
