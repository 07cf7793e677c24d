# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Kubalia as a desktop application, and packaging it with CPack.
#
# The executable installs itself (app/CMakeLists.txt). Here: the menu entry,
# the AppStream metadata and the icons on freedesktop systems, the bundle
# properties on macOS, Qt's deployment script where Qt is not built in, the
# stripped kubalia.exe and its installer on Windows, and the Debian package.

set(KUBALIA_APP_ID org.kubalia.Kubalia)
set(KUBALIA_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(KUBALIA_ICON_DIR ${CMAKE_CURRENT_LIST_DIR}/../resources/icons)

# A developer's build names nobody: the examples' domains answer no one.
if(KUBALIA_CONTACT MATCHES "^[^ @]+@[^ @]+$")
    set(KUBALIA_MAINTAINER "Kubalia <${KUBALIA_CONTACT}>")
else()
    set(KUBALIA_MAINTAINER "Kubalia developers <dev@kubalia.invalid>")
endif()
if(KUBALIA_CONTACT STREQUAL "")
    set(KUBALIA_DEVELOPER_CONTACT "dev@kubalia.invalid")
else()
    set(KUBALIA_DEVELOPER_CONTACT "${KUBALIA_CONTACT}")
endif()
configure_file(${KUBALIA_PACKAGING_DIR}/${KUBALIA_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/packaging/${KUBALIA_APP_ID}.metainfo.xml @ONLY)
configure_file(${KUBALIA_PACKAGING_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)

if(UNIX AND NOT APPLE)
    # The names follow the application id, which the program also gives Qt as
    # its desktop file name, so the desktop can match windows to the entry.
    install(FILES ${KUBALIA_PACKAGING_DIR}/${KUBALIA_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    # The metadata and the copyright name the release's site and contact
    # (KUBALIA_SITE, KUBALIA_CONTACT), or the examples in a developer's build.
    install(FILES ${PROJECT_BINARY_DIR}/packaging/${KUBALIA_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 16 22 24 32 48 64 128 256)
        install(FILES ${KUBALIA_ICON_DIR}/hicolor/${size}x${size}/kubalia.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${KUBALIA_APP_ID}.png)
    endforeach()
    install(FILES ${KUBALIA_ICON_DIR}/kubalia.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${KUBALIA_APP_ID}.svg)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kubalia)
endif()

if(APPLE)
    set_target_properties(kubalia PROPERTIES
        MACOSX_BUNDLE_BUNDLE_NAME Kubalia
        MACOSX_BUNDLE_GUI_IDENTIFIER ${KUBALIA_APP_ID}
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION})
endif()

# Windows and macOS have no system Qt: copy Qt's libraries and plugins beside
# the program (windeployqt / macdeployqt) when it is installed. A static Qt is
# already inside the program: there is nothing to copy. Qt 6.4 names the
# script's variable FILENAME_VARIABLE; Qt 6.5 renamed it OUTPUT_SCRIPT.
get_target_property(kubalia_qt_core_type Qt6::Core TYPE)
if((WIN32 OR APPLE) AND NOT kubalia_qt_core_type STREQUAL "STATIC_LIBRARY")
    if(Qt6Core_VERSION VERSION_LESS 6.5)
        qt_generate_deploy_app_script(TARGET kubalia FILENAME_VARIABLE kubalia_deploy_script
                                      NO_UNSUPPORTED_PLATFORM_ERROR)
    else()
        qt_generate_deploy_app_script(TARGET kubalia OUTPUT_SCRIPT kubalia_deploy_script
                                      NO_UNSUPPORTED_PLATFORM_ERROR)
    endif()
    install(SCRIPT ${kubalia_deploy_script})
endif()

# Windows: kubalia.exe stripped, alone, in <build>/dist, and beside it the
# per-user installer made by NSIS (`--target installer`).
if(WIN32)
    set(KUBALIA_DIST_DIR ${PROJECT_BINARY_DIR}/dist)
    set(KUBALIA_INSTALLED_EXE ${KUBALIA_DIST_DIR}/kubalia.exe)
    add_custom_command(OUTPUT ${KUBALIA_INSTALLED_EXE}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KUBALIA_DIST_DIR}
        COMMAND ${CMAKE_STRIP} --strip-all -o ${KUBALIA_INSTALLED_EXE} $<TARGET_FILE:kubalia>
        DEPENDS kubalia
        COMMENT "Stripping kubalia.exe into ${KUBALIA_DIST_DIR}"
        VERBATIM)
    add_custom_target(kubalia_dist DEPENDS ${KUBALIA_INSTALLED_EXE})

    find_program(KUBALIA_MAKENSIS makensis)
    if(KUBALIA_MAKENSIS)
        get_target_property(KUBALIA_INSTALLER_ICON kubalia KUBALIA_ICON_FILE)
        set(KUBALIA_INSTALLER ${KUBALIA_DIST_DIR}/kubalia-${PROJECT_VERSION}-installation.exe)
        configure_file(${KUBALIA_PACKAGING_DIR}/windows/kubalia.nsi.in ${PROJECT_BINARY_DIR}/kubalia.nsi @ONLY)
        add_custom_command(OUTPUT ${KUBALIA_INSTALLER}
            COMMAND ${KUBALIA_MAKENSIS} -V2 -NOCD ${PROJECT_BINARY_DIR}/kubalia.nsi
            DEPENDS ${KUBALIA_INSTALLED_EXE} ${PROJECT_BINARY_DIR}/kubalia.nsi ${PROJECT_SOURCE_DIR}/COPYING kubalia
            COMMENT "Making the installer ${KUBALIA_INSTALLER}"
            VERBATIM)
        add_custom_target(installer DEPENDS ${KUBALIA_INSTALLER})
    else()
        add_custom_target(installer
            COMMAND ${CMAKE_COMMAND} -E echo "makensis is missing: install Debian's nsis (tools/packages.d/windows.txt)"
            COMMAND ${CMAKE_COMMAND} -E false
            VERBATIM)
    endif()
endif()

set(CPACK_PACKAGE_NAME kubalia)
set(CPACK_PACKAGE_VENDOR "Les développeurs de Kubalia")
set(CPACK_PACKAGE_CONTACT "${KUBALIA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian shows the description as it is: lines under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Kubalia lance des dés simulés, en direct, devant la classe de physique :
le caractère aléatoire d'un dé, de cent dés et du nombre de « 6 » (diagramme
en bâtons, courbe de Gauss) ; la décroissance d'une population de 200, 1000
ou un million de dés (le modèle de la décroissance radioactive) ; un million
de dés à six faces contre un million de dés à dix faces.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KUBALIA_HOMEPAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kubalia)
set(CPACK_PACKAGE_EXECUTABLES kubalia Kubalia)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
elseif(WIN32)
    set(CPACK_GENERATOR ZIP)
elseif(APPLE)
    set(CPACK_GENERATOR DragNDrop)
endif()

# Debian: the libraries the program links are found by dpkg-shlibdeps (Qt's
# X11 platform plugin comes with libqt6gui6); what it finds at run time is
# declared by hand: the fonts that stand in for the designed ones, Qt's French
# texts for its standard buttons, the Wayland plugin and the icon theme.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-translations-l10n, qt6-wayland, hicolor-icon-theme")
# CPack names the machine's own architecture; a cross-build is packaged for
# the processor it was built for (dpkg-shlibdeps reads the program's own).
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()

include(CPack)
