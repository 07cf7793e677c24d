# SPDX-License-Identifier: GPL-3.0-or-later
# qt_standard_project_setup() turns AUTOMOC and AUTOUIC on for every target.
# Once every folder is read, they are turned off again for the targets that
# link no Qt library (the plain C++ libraries, their tests, the tools): moc
# and uic have nothing to do there, and their scan of each source and its
# extra target cost every build.
function(kubalia_automoc_off_without_qt directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            kubalia_links_qt(${target} with_qt)
            if(NOT with_qt)
                set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
            endif()
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        kubalia_automoc_off_without_qt(${subdirectory})
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
               CALL kubalia_automoc_off_without_qt ${PROJECT_SOURCE_DIR})
