# SPDX-License-Identifier: GPL-3.0-or-later
# kubalia.exe's Windows resources: our icon, the manifest and the version.
# The icon file is made from the committed PNGs at build time by icotool
# (Debian's icoutils); the installer shows it too (KUBALIA_ICON_FILE).
find_program(KUBALIA_ICOTOOL icotool)
if(NOT KUBALIA_ICOTOOL)
    message(FATAL_ERROR "icotool makes kubalia.exe's icon: install Debian's icoutils (tools/packages.d/windows.txt)")
endif()
set(kubalia_icon_pngs "")
foreach(size 16 24 32 48 64)
    list(APPEND kubalia_icon_pngs ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/kubalia.png)
endforeach()
# The largest image stays PNG inside the icon (--raw), as Windows expects.
set(kubalia_icon_png_256 ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/256x256/kubalia.png)
set(kubalia_icon ${CMAKE_CURRENT_BINARY_DIR}/kubalia.ico)
add_custom_command(OUTPUT ${kubalia_icon}
    COMMAND ${KUBALIA_ICOTOOL} -c -o ${kubalia_icon} ${kubalia_icon_pngs} --raw=${kubalia_icon_png_256}
    DEPENDS ${kubalia_icon_pngs} ${kubalia_icon_png_256}
    COMMENT "Making kubalia.ico from the PNG icons"
    VERBATIM)

set(KUBALIA_RC_ICON ${kubalia_icon})
set(KUBALIA_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/kubalia.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kubalia.manifest.in ${KUBALIA_RC_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kubalia.rc.in ${CMAKE_CURRENT_BINARY_DIR}/kubalia.rc @ONLY)
target_sources(kubalia PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kubalia.rc ${kubalia_icon})
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/kubalia.rc PROPERTIES
    OBJECT_DEPENDS "${kubalia_icon};${KUBALIA_RC_MANIFEST}")
set_target_properties(kubalia PROPERTIES KUBALIA_ICON_FILE ${kubalia_icon})
