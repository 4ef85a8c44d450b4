/*
 * Builds, tests and trims addresses as text; it makes no request and shares no state. The two
 * tests check the text by hand and then let libcurl's parser decide. The loopback test starts with
 * the web test, so a file address is never a loopback one.
 */
#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/io/encoding.h"
#include "engine/io/web.h"

namespace web {

std::string form(const Fields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += encoding::urlEscape(name) + '=' + encoding::urlEscape(value);
    }
    return text;
}

bool isWebAddress(std::string_view text) {
    if (!text.starts_with("http://") && !text.starts_with("https://")) return false;
    const bool lacksHost = text.find(":///") == text.find(':');
    if (lacksHost || std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return false;
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    return curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), 0) == CURLUE_OK;
}

bool isLoopbackAddress(std::string_view text) {
    if (!isWebAddress(text)) return false;
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return false;
    }
    std::string name(host);
    curl_free(host);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    in_addr address{};
    if (inet_pton(AF_INET, name.c_str(), &address) == 1) return (ntohl(address.s_addr) >> 24) == 127;
    return name == "localhost" || name == "[::1]";
}

std::string fileUrl(std::string_view path) {
    std::string url = "file://";
    for (const char& c : path) url += c == '/' ? "/" : encoding::urlEscape({&c, 1});
    return url;
}

std::string loggable(std::string_view url) {
    std::string text(url.substr(0, url.find_first_of("?#")));
    const std::size_t scheme = text.find("://");
    const std::size_t host = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t at = text.rfind('@', text.find('/', host));
    if (at != std::string::npos && at >= host) text.erase(host, at + 1 - host);
    return text;
}

}  // namespace web
