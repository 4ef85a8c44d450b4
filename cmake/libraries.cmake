# The libraries that the game stands on, and the header that is compiled once for all floors.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image x11 glesv2 openal libmpg123 freetype2 raqm libcurl libcrypto sqlite3 fmt spdlog nlohmann_json)

add_library(zumbrel_base INTERFACE)
target_include_directories(zumbrel_base INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(zumbrel_base INTERFACE ZUMBREL_VERSION="${PROJECT_VERSION}")
target_link_libraries(zumbrel_base INTERFACE PkgConfig::LIBRARIES Threads::Threads)

if(ZUMBREL_SANITIZE)
    add_library(sanitizer_hooks OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_hooks.cpp)
    target_link_libraries(zumbrel_base INTERFACE sanitizer_hooks $<TARGET_OBJECTS:sanitizer_hooks>)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

# A library of nothing but a precompiled header, for other targets to reuse.
function(add_shared_header name base)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${base})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_shared_header(zumbrel_pch zumbrel_base ${COMMON_HEADERS})
