# `cmake --install build --prefix DIR`. The program finds its resources from where it stands, so any prefix will do.

install(TARGETS zumbrel DESTINATION bin)
foreach(resource IN LISTS CONTENT)
    cmake_path(RELATIVE_PATH resource BASE_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_VARIABLE place)
    cmake_path(GET place PARENT_PATH folder)
    install(FILES ${resource} DESTINATION ${folder})
endforeach()

install(FILES ${ASSETS}/pictures/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zumbrel.svg)
install(FILES ${RESOURCES}/pictures/ui/app_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zumbrel.png)

# The desktop entry names the prefix, which is known only when installing.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE PREFIX)
    configure_file([[${ASSETS}/zumbrel.desktop.in]] [[${CMAKE_BINARY_DIR}/zumbrel.desktop]] @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/zumbrel.desktop DESTINATION share/applications)

# The fonts are copied and the songs are rendered with the sound bank, so their licences go along.
foreach(package IN ITEMS fonts-inter fonts-noto-core fluidr3mono-gm-soundfont)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/zumbrel RENAME ${package}.copyright OPTIONAL)
endforeach()
