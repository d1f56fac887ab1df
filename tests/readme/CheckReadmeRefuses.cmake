# The check_readme program itself, as CI runs it, on a README that disagrees with its tree and a
# HACKING.md beside it that agrees: it must print the README's one failure and exit 1. The tests of
# runCheckReadme hold the same of the function; this holds that the program hands on its status.
#   cmake -DCHECK_README=PATH [-DEMULATOR=COMMAND] -DSCRATCH=FOLDER -DGUARD_SECONDS=SECONDS
#         -P CheckReadmeRefuses.cmake
# EMULATOR runs the program in a cross build (wine, for MinGW's).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../Guard.cmake)

file(REMOVE_RECURSE "${SCRATCH}")
file(WRITE "${SCRATCH}/README.md"
    "# A README that disagrees with its tree\n\nThis folder holds no `Shop.h`.\n")
file(WRITE "${SCRATCH}/HACKING.md" "# Guide\n")
file(WRITE "${SCRATCH}/tracked.txt" "README.md\nHACKING.md\n")
guarded_process("check_readme on a README that names a missing Shop.h" result
    COMMAND ${EMULATOR} "${CHECK_README}" --tracked tracked.txt README.md --guide HACKING.md
    WORKING_DIRECTORY "${SCRATCH}" OUTPUT_VARIABLE said ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${SCRATCH}")
# Windows writes each line end of standard output as "\r\n".
string(REPLACE "\r\n" "\n" said "${said}")
set(expected "README.md:3: no such path Shop.h\n")
if(NOT result STREQUAL "1" OR NOT said STREQUAL expected)
    message(FATAL_ERROR "check_readme on a README that names a missing Shop.h exited with "
        "${result} and printed:\n${said}${errors}\nIt must exit with 1 and print:\n${expected}")
endif()
