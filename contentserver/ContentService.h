#pragma once
#include "contentserver/RequestLog.h"
#include "contentserver/ServerOptions.h"
#include "contentserver/UserFile.h"

#include <httplib.h>

#include <filesystem>

// The endpoints of the content server, answered from a content root:
//   GET  /web/downloads/[folder/]file         DIR/downloads/...
//   GET  /web/product/<dataset>, /web/tire-selector/<dataset>
//                                             DIR/datasets/<dataset>[.<variant>].json
//   GET  /web/product/appfiles                DIR/appfiles.json (the file manifest)
//   GET  /web/site/csrf                       a fresh form token, also set as a cookie
//   POST /web/site/loginapp                   checks the form against DIR/users.txt
// Every request is logged, then answered or made to fail as the options say.
class ContentService {
public:
    explicit ContentService(const ServerOptions& options);
    void install(httplib::Server& server);

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    Handler logged(Handler handler);
    // Applies the fault set for the request's path; false when it has passed (a slow answer).
    static bool injectFault(const FaultRule& fault, const httplib::Request& request,
                            httplib::Response& response);

    void download(const httplib::Request& request, httplib::Response& response);
    void dataset(const std::string& name, const httplib::Request& request, httplib::Response& response);
    void formToken(const httplib::Request& request, httplib::Response& response);
    void login(const httplib::Request& request, httplib::Response& response);

    const ServerOptions& options_;
    std::filesystem::path root_;
    UserFile users_;
    RequestLog log_;
};
