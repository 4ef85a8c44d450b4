// The cloud file store: "fileStore.url" plus an object's name, by default the folder "store" of the resources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fileStore {

// Nothing for a name that is not a plain file name.
std::optional<std::string> downloadUrl(std::string_view objectName);

// Whether the address is one of this store's objects on the disk: the value for web::Request::allowFile.
bool isLocalObject(std::string_view url);

}  // namespace fileStore
