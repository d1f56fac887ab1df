# The trace's comparison refuses a run that differs from its golden record: the program's run
# against a copy of the golden record with one more makePizza call before each order, as a shop
# that made a pizza more would give. It must exit with an error that names the first such line.
#   cmake -DUFTRACE=PATH -DPROGRAM=PATH -DROOT=FOLDER -DGOLDEN=FILE -DDATA=FOLDER
#         -DGUARD_SECONDS=SECONDS -DSCRATCH=FILE -P CallTraceRefuses.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${GOLDEN}" golden)
string(REGEX MATCHALL "\n *[A-Za-z]+::makePizza\\([^\n]*\\) \\{[^\n]*" calls "${golden}")
if(calls STREQUAL "")
    message(FATAL_ERROR "${GOLDEN} has no makePizza call")
endif()
set(differing "${golden}")
foreach(call IN LISTS calls)
    string(REGEX REPLACE "^(\n *[^\n]*\\)) \\{.*$" "\\1;" extra "${call}")
    string(REPLACE "${call}" "${extra}${call}" differing "${differing}")
endforeach()
file(WRITE "${SCRATCH}" "${differing}")

# The first extra call's line, and the one it stands before.
list(GET calls 0 first)
string(FIND "${golden}" "${first}" at)
string(SUBSTRING "${golden}" 0 ${at} before)
string(REGEX MATCHALL "\n" newlines "${before}")
list(LENGTH newlines line)
math(EXPR line "${line} + 2")
string(REGEX REPLACE "^\n(.*)\\) \\{.*$" "\\1);" extra_line "${first}")
string(SUBSTRING "${first}" 1 -1 first_line)
set(expected "at line ${line}\n  expected: \"${extra_line}\"\n  received: \"${first_line}\"")

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRefusal.cmake)
expect_refusal("The trace's comparison of the run against ${SCRATCH}, which differs" "${expected}"
    ${CMAKE_COMMAND} -DUFTRACE=${UFTRACE} -DPROGRAM=${PROGRAM} -DROOT=${ROOT}
        -DGOLDEN=${SCRATCH} -DDATA=${DATA} -DGUARD_SECONDS=${GUARD_SECONDS}
        -P ${CMAKE_CURRENT_LIST_DIR}/CallTrace.cmake)
