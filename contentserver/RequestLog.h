#pragma once
#include "contentserver/FormFields.h"

#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

// The log of requests received, one JSON object a line, flushed per line:
//   {"method":"POST","path":"/web/site/loginapp","query":"","form":[["app","rodavia"],...],"cookie":true,
//    "fault":""}
// The values of the secret fields ("password", "_csrf") are written as "***"; "fault" names the
// fault the request is answered with ("500", "drop", "slow", "garbage", "redirect"), empty for a
// normal answer.
class RequestLog {
public:
    // An empty path keeps no log.
    explicit RequestLog(const std::string& path);
    bool ok() const { return path_.empty() || out_.is_open(); }
    void write(const std::string& method, const std::string& path, const std::string& query,
               const FormFields& form, bool cookie, std::string_view fault);

private:
    std::string path_;
    std::ofstream out_;
    std::mutex mutex_;
};
