# One whole-transcript case, as a ctest test runs it: the program, started with standard input
# from INPUT, must print tests/pizza_party_transcript.txt byte for byte, write nothing to standard
# error and exit 0, within the guard that the end-to-end tests give a run (GUARD_SECONDS, times the
# environment's PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER, as the runner scales its guards).
#   cmake -DPROGRAM=PATH [-DARGUMENTS=LIST] -DINPUT=FILE -DTRANSCRIPT=FILE -DCAPTURE=PATH -DGUARD_SECONDS=N
#         [-DEMULATOR=COMMAND] [-DTEXT_MODE=ON] -P WholeTranscript.cmake
# The program's streams go to CAPTURE.stdout and CAPTURE.stderr, and the bytes are compared as
# hexadecimal, which CMake reads exactly, where it drops each "\r" of a text; so the comparison
# needs no second CMake process. TEXT_MODE says that the program writes "\r\n" for each "\n", as
# Windows programs do. The files are removed afterwards.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/TimeoutMultiplier.cmake)

set(multiplier "$ENV{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}")
if(multiplier STREQUAL "")
    set(multiplier 1)
endif()
pizza_party_check_timeout_multiplier("${multiplier}")
math(EXPR guard "${GUARD_SECONDS} * ${multiplier}")

execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}" ${ARGUMENTS}
    INPUT_FILE "${INPUT}"
    OUTPUT_FILE "${CAPTURE}.stdout"
    ERROR_FILE "${CAPTURE}.stderr"
    RESULT_VARIABLE result
    TIMEOUT ${guard})
file(READ "${TRANSCRIPT}" expected)
set(expected_bytes "${expected}")
if(TEXT_MODE)
    string(REPLACE "\n" "\r\n" expected_bytes "${expected}")
endif()
string(HEX "${expected_bytes}" expected_hex)
file(READ "${CAPTURE}.stdout" output_hex HEX)
file(READ "${CAPTURE}.stdout" output)
file(READ "${CAPTURE}.stderr" error)
file(REMOVE "${CAPTURE}.stdout" "${CAPTURE}.stderr")

set(failures "")
if(NOT result STREQUAL "0")
    string(APPEND failures "exit status: ${result}, expected 0\n")
endif()
if(NOT error STREQUAL "")
    string(APPEND failures "standard error, expected empty: ${error}\n")
endif()
if(NOT output_hex STREQUAL expected_hex)
    # The first line that differs, with its number, instead of the whole transcript; the texts
    # as CMake reads them, without "\r".
    include(${CMAKE_CURRENT_LIST_DIR}/FirstDifferingLine.cmake)
    first_differing_line("${expected}" "${output}")
    if(expected_line STREQUAL received_line)
        string(APPEND failures "standard output differs from ${TRANSCRIPT} in its line ends\n")
    else()
        string(APPEND failures "standard output differs from ${TRANSCRIPT} at line ${differing_line}\n"
                               "  expected: \"${expected_line}\"\n  received: \"${received_line}\"\n")
    endif()
endif()
if(NOT failures STREQUAL "")
    # As it is, where FATAL_ERROR would rewrap it.
    message(NOTICE "${PROGRAM} with standard input from ${INPUT}:\n${failures}")
    message(FATAL_ERROR "The whole-transcript case failed")
endif()
