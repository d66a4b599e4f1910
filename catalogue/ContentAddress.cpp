/*
 * Cuts a relative name at each "/", encodes the pieces singly and rejoins them, because encoding
 * the whole would escape the separators too.
 */
#include "catalogue/ContentAddress.h"

#include "platform/http/HttpClient.h"

std::string contentAddressPath(const std::string& relative) {
    std::string path;
    size_t from = 0;
    while (true) {
        const size_t slash = relative.find('/', from);
        path += HttpClient::encode(relative.substr(from, slash == std::string::npos ? slash : slash - from));
        if (slash == std::string::npos) return path;
        path += '/';
        from = slash + 1;
    }
}
