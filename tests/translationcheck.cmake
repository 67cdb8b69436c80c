# Runs lupdate over the sources into a copy of a .ts file and fails when a text has no finished
# translation (new or changed in the sources) or a translation has lost its text.
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<folder> -DTS=<file.ts> -DWORK=<folder> -P translationcheck.cmake
get_filename_component(name "${TS}" NAME)
set(copy "${WORK}/${name}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY_FILE "${TS}" "${copy}")
execute_process(COMMAND "${LUPDATE}" "${SOURCES}" -locations none -ts "${copy}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(STRINGS "${copy}" lines ENCODING UTF-8)
set(faults "")
set(source "")
foreach(line IN LISTS lines)
    if(line MATCHES "<source>(.*)</source>")
        set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
        string(APPEND faults "  ${CMAKE_MATCH_1}: ${source}\n")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${name} is not up to date with the sources (run the update_translations "
                        "target and translate):\n${faults}")
endif()
