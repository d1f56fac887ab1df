# The classic program's calls, as uftrace records them, held to the golden call trace, or written
# over it with UPDATE=ON (the update-call-trace target). The test and the update record the same
# way, here, so the golden file is exactly what the test compares.
#   cmake -DUFTRACE=PATH -DPROGRAM=PATH -DGOLDEN=FILE -DDATA=FOLDER [-DUPDATE=ON] -P CallTrace.cmake
# PROGRAM is compiled with -pg at -O0 (the trace preset); uftrace keeps its record in DATA.
#
# What is kept is the program's own calls, and only them:
#   --no-libcall        no call into a shared library (operator new, strlen, the streams);
#   --no-event          no event either, such as the scheduler's pre-empting the program, which
#                       a busy machine does at any call;
#   -F '^main$'         only main and what it calls, so no static initialiser;
#   -N '^std::' ...     none of the standard library's templates that the program instantiates,
#                       each compiled into the program with -pg like its own code;
#   -f none             no time, no thread: a text that is the same on every run.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${DATA}")
execute_process(
    COMMAND "${UFTRACE}" record --no-libcall --no-event -d "${DATA}" "${PROGRAM}"
    INPUT_FILE /dev/null
    OUTPUT_QUIET
    RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "uftrace record of ${PROGRAM}: exit status ${result}, expected 0")
endif()
execute_process(
    COMMAND "${UFTRACE}" replay -d "${DATA}" -f none -F ^main$ -N ^std:: -N ^__gnu_cxx::
    OUTPUT_VARIABLE trace
    RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "uftrace replay of ${DATA}: exit status ${result}, expected 0")
endif()

if(UPDATE)
    file(WRITE "${GOLDEN}" "${trace}")
    message(STATUS "Wrote ${GOLDEN}")
    return()
endif()
file(READ "${GOLDEN}" expected)
if(NOT trace STREQUAL expected)
    include(${CMAKE_CURRENT_LIST_DIR}/FirstDifferingLine.cmake)
    first_differing_line("${expected}" "${trace}")
    if(expected_line STREQUAL received_line)
        set(difference "in the line end of its line ${differing_line}")
    else()
        string(CONCAT difference "at line ${differing_line}\n"
                                 "  expected: \"${expected_line}\"\n  received: \"${received_line}\"")
    endif()
    message(FATAL_ERROR "The calls of ${PROGRAM} differ from ${GOLDEN} ${difference}\n"
                        "A change to the classes' calls remakes the golden trace with"
                        " `cmake --build --preset trace --target update-call-trace` (HACKING.md).")
endif()
