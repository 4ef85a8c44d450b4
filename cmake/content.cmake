# Turns the sources under assets/ into the resources that the game loads. Each step adds its outputs to CONTENT.

set(ASSETS ${CMAKE_SOURCE_DIR}/assets)
set(RESOURCES ${CMAKE_BINARY_DIR}/share/zumbrel)
set(CONTENT)

function(copy_resource source name)
    add_custom_command(OUTPUT ${RESOURCES}/${name} DEPENDS ${source} COMMENT "Copying ${name}"
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RESOURCES}/${name} VERBATIM)
    set(CONTENT ${CONTENT} ${RESOURCES}/${name} PARENT_SCOPE)
endfunction()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSETS} ${ASSETS}/pictures/*.svg)
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
    add_custom_command(OUTPUT ${RESOURCES}/${picture} DEPENDS ${ASSETS}/${drawing} COMMENT "Drawing ${picture}"
        COMMAND ${RSVG_CONVERT} --output ${RESOURCES}/${picture} ${ASSETS}/${drawing} VERBATIM)
    list(APPEND CONTENT ${RESOURCES}/${picture})
endforeach()

file(GLOB languages CONFIGURE_DEPENDS RELATIVE ${ASSETS} ${ASSETS}/languages/*.txt)
foreach(language IN LISTS languages)
    copy_resource(${ASSETS}/${language} ${language})
endforeach()

foreach(font IN ITEMS Inter-Bold.otf Inter-BoldItalic.otf Inter-Medium.otf Inter-Regular.otf NotoSansArabic-Bold.ttf
                      NotoSansArabic-Regular.ttf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES opentype/inter truetype/noto REQUIRED)
    copy_resource(${FONT_${font}} fonts/${font})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/songs.cmake)

add_custom_target(content ALL DEPENDS ${CONTENT})
