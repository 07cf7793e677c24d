# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program's command line, run as a teacher types it: each study
# of the table opened by "--etude", what it opens told by the program itself
# (KUBALIA_TEST_PRINT_OPENED: the link of the window that opened, then it
# ends), and every refusal: status 2 and the French reason with the usage on
# stderr, nothing opened. "--help": the usage on stdout, status 0.
# cmake -DPROGRAM=<kubalia> [-DEMULATOR=<a|b>] -DPLATFORM=<Qt platform> -DSTUDIES=<a|b|...> -P study_link_cli.cmake
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" studies "${STUDIES}")
set(failures "")

# run(<status> <stream> <piece> ARGS...): the program with ARGS ends with
# <status> and writes <piece> on <stream> (out or err); the other stream is
# empty but for Qt's notes on stderr.
function(run status stream piece)
    execute_process(COMMAND ${emulator} ${PROGRAM} ${ARGN}
                    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    set(where "${${stream}}")
    string(FIND "${where}" "${piece}" at)
    if(NOT got STREQUAL "${status}" OR at EQUAL -1)
        string(APPEND failures "kubalia ${ARGN}: status ${got} (wanted ${status}), std${stream} does not hold \"${piece}\"\n"
                               "  stdout: ${out}\n  stderr: ${err}\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
    if(status EQUAL 2 AND NOT out STREQUAL "")
        string(APPEND failures "kubalia ${ARGN}: wrote on stdout while refusing: ${out}\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

set(ENV{QT_QPA_PLATFORM} ${PLATFORM})
set(ENV{KUBALIA_TEST_PRINT_OPENED} 1)
run(0 out "#frmDepart\n")
foreach(study IN LISTS studies)
    run(0 out "#${study}\n" --etude ${study})
endforeach()
run(0 out "#frm1Mdes\n" --etude=FRM1MDES)
run(0 out "#frm200des\n" --etude "%66rm200des")

set(usage "Usage : kubalia [--etude ÉTUDE")
run(0 out "${usage}" --help)
run(0 out "frm1Mdesdivers" -h)
run(2 err "kubalia : L'option --etude demande le nom d'une étude.\n${usage}" --etude)
run(2 err "kubalia : Kubalia ne connaît pas d'étude « frm2Mdes ».\n${usage}" --etude frm2Mdes)
run(2 err "ne prend pas de réglage « n0 »" --etude "frm1Mdes?n0=5000")
run(2 err "balisage" --etude "<b>frm1Mdes</b>")
run(2 err "Kubalia ne connaît pas l'option « --plein-ecran ».\n${usage}" --plein-ecran)
run(2 err "Kubalia ne connaît pas l'option « -platform »." -platform offscreen)
run(2 err "qu'une fois" --etude frm1Mdes --etude frm200des)

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
