# Songs, their beat files and the sound effects. Part of content.cmake.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(tool IN ITEMS abc2midi midicsv csvmidi fluidsynth sox lame)
    find_program(TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
set(CONTENT_TOOLS ${CMAKE_SOURCE_DIR}/tools/content)

# Renders assets/songs/STEM.abc with the charts named after it. A song of the APP is a resource of the game; a song of
# the STORE is put where the game downloads from.
function(add_song stem home)
    if(home STREQUAL "APP")
        set(audio ${RESOURCES}/Musics/${stem}.mp3)
        set(chart_folder ${RESOURCES}/TrackData)
    else()
        set(audio ${RESOURCES}/store/${stem}.mp3)
        set(chart_folder ${RESOURCES}/store)
    endif()
    set(outputs ${audio})
    set(options --sound-font ${SOUND_FONT} --audio ${audio})
    foreach(difficulty IN LISTS ARGN)
        string(SUBSTRING ${difficulty} 0 1 letter)
        list(APPEND outputs ${chart_folder}/${stem}_${letter}.bytes)
        list(APPEND options --${difficulty} ${chart_folder}/${stem}_${letter}.bytes)
    endforeach()
    set(score ${ASSETS}/songs/${stem}.abc)
    add_custom_command(OUTPUT ${outputs} COMMENT "Playing ${stem}"
        DEPENDS ${score} ${ASSETS}/songs/kit.abh ${CONTENT_TOOLS}/render_song.py
        COMMAND Python3::Interpreter ${CONTENT_TOOLS}/render_song.py ${score} ${options} VERBATIM)
    set(CONTENT ${CONTENT} ${outputs} PARENT_SCOPE)
endfunction()

add_song(paper_comet APP easy normal)
add_song(glass_tide APP easy normal)
add_song(night_ferry APP easy normal)
add_song(ember_waltz APP easy normal)
add_song(far_side APP easy normal hard)
add_song(mountain_king APP easy normal hard)
add_song(neon_orchard APP easy normal hard)
add_song(lantern_jig APP easy normal hard)
add_song(dune_runner STORE easy normal hard)
add_song(starlit_canon STORE easy normal hard)
add_song(copper_moon STORE easy normal hard)
add_song(solar_flare STORE easy)

file(GLOB recipes CONFIGURE_DEPENDS ${ASSETS}/sounds/*.sox)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    set(sound ${RESOURCES}/sounds/${name}.wav)
    add_custom_command(OUTPUT ${sound} DEPENDS ${recipe} ${CONTENT_TOOLS}/render_sound.py COMMENT "Sounding ${name}"
        COMMAND Python3::Interpreter ${CONTENT_TOOLS}/render_sound.py ${recipe} ${sound} VERBATIM)
    list(APPEND CONTENT ${sound})
endforeach()
