# The classic program's run, as uftrace records it, held to the golden call record, or written
# over it with UPDATE=ON (the update-call-trace target). The test and the update record the same
# way, here, so the golden file is exactly what the test compares.
#   cmake -DUFTRACE=PATH -DPROGRAM=PATH -DROOT=FOLDER -DGOLDEN=FILE -DDATA=FOLDER
#         -DGUARD_SECONDS=SECONDS [-DUPDATE=ON] -P CallTrace.cmake
# PROGRAM is compiled with -pg -g at -O0 (the trace preset) from the sources under ROOT; uftrace
# keeps its record in DATA. The record and its replay are bounded by the tests' guard (Guard.cmake).
#
# One record gives every call with its arguments and return value, its source line, and each text
# that the program writes, inside the function that writes it:
#   --demangle=full  names with their parameters, so that the overloads of std::operator<< have a
#                    name each (one name for all would give each one the others' arguments);
#   -a               the arguments and return value of each function as its debug information
#                    declares them: `this` only for a member that has one (a static one has none),
#                    a std::string as its text, no return value for a function that returns none;
#   -A ...           what the debug information does not give: `this` of a constructor or
#                    destructor that the compiler wrote (it takes no other argument), the pointer that main.cpp's
#                    functions take, and each text that the stream writes are given;
#   --srcline        the line of each function that has one in the sources (a constructor that
#                    the compiler wrote has none);
#   --no-event       no event, such as the scheduler's pre-empting the program, which a busy
#                    machine does at any call;
#   -F '^main$'      only main and what it calls, so no static initialiser;
#   -f none          no time, no thread: a text that is the same on every run.
# Of the replay, call_record() keeps the program's own calls and the stream writes.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/CallRecord.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Guard.cmake)

file(REMOVE_RECURSE "${DATA}")
guarded_process("The uftrace record of ${PROGRAM}" result
    COMMAND "${UFTRACE}" record --demangle=full -a --srcline --no-event -d "${DATA}"
        -A "^([A-Za-z]+)::~?\\1\\(\\)$@arg1/x"
        -A "^\\(anonymous namespace\\)::[A-Za-z]+\\([A-Za-z ]+\\*\\)$@arg1/x"
        -A "^${call_record_write_c_string}$@arg2/s"
        -A "^${call_record_write_string}$@arg2/S"
        -A "^${call_record_write_manipulator}$@arg2/p"
        "${PROGRAM}"
    INPUT_FILE /dev/null
    OUTPUT_QUIET)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "uftrace record of ${PROGRAM}: exit status ${result}, expected 0")
endif()
guarded_process("The uftrace replay of ${DATA}" result
    COMMAND "${UFTRACE}" replay --demangle=full -d "${DATA}" -f none -F ^main$ --srcline
    OUTPUT_VARIABLE replay)
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "uftrace replay of ${DATA}: exit status ${result}, expected 0")
endif()

call_record("${replay}" "${ROOT}" record)

if(UPDATE)
    file(WRITE "${GOLDEN}" "${record}")
    message(STATUS "Wrote ${GOLDEN}")
    return()
endif()
file(READ "${GOLDEN}" expected)
if(NOT record STREQUAL expected)
    include(${CMAKE_CURRENT_LIST_DIR}/FirstDifferingLine.cmake)
    first_differing_line("${expected}" "${record}" difference)
    message(FATAL_ERROR "The run of ${PROGRAM} differs from ${GOLDEN}${difference}\n"
                        "A change to the classes' calls or texts remakes the golden record with"
                        " `cmake --build --preset trace --target update-call-trace` (HACKING.md).")
endif()
