/*
 * Turns object names into addresses below one root, and recognises addresses that lie below it on
 * the disk. Both directions use `rootUrl`, whose closing slash keeps a neighbour such as "store2"
 * from matching "store".
 */
#include "platform/file_store.h"

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/web.h"
#include "platform/config.h"

namespace fileStore {
namespace {

std::string rootUrl() {
    std::string url = config::getString("fileStore.url");
    if (url.empty()) url = web::fileUrl((files::resourceFolder() / "store").string());
    return url.ends_with('/') ? url : url + '/';
}

}  // namespace

std::optional<std::string> downloadUrl(std::string_view objectName) {
    if (!files::isPlainName(objectName)) return std::nullopt;
    return rootUrl() + encoding::urlEscape(objectName);
}

bool isLocalObject(std::string_view url) {
    const std::string root = rootUrl();
    // The rest is unescaped before it is judged, so "%2F" counts as the slash it stands for.
    return root.starts_with("file://") && url.starts_with(root) &&
           files::isPlainName(encoding::urlUnescape(url.substr(root.size())));
}

}  // namespace fileStore
