# One whole-transcript case, as a ctest test runs it: the program, started with standard input
# from INPUT, must print tests/pizza_party_transcript.txt byte for byte, write nothing to standard
# error and exit 0, within the guard that the end-to-end tests give a run.
#   cmake -DPROGRAM=PATH -DINPUT=FILE -DTRANSCRIPT=FILE -DCAPTURE=PATH -DGUARD_SECONDS=N
#         [-DEMULATOR=COMMAND] [-DTEXT_MODE=ON] -P WholeTranscript.cmake
# The program's streams go to CAPTURE.stdout and CAPTURE.stderr, files rather than variables, and
# the bytes expected to CAPTURE.expected: CMake drops each "\r" of a text it reads, so only a
# comparison of files sees the bytes exactly. TEXT_MODE says that the program writes "\r\n" for
# each "\n", as Windows programs do. The files are removed afterwards.
cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}"
    INPUT_FILE "${INPUT}"
    OUTPUT_FILE "${CAPTURE}.stdout"
    ERROR_FILE "${CAPTURE}.stderr"
    RESULT_VARIABLE result
    TIMEOUT ${GUARD_SECONDS})
file(READ "${TRANSCRIPT}" expected)
set(expected_bytes "${expected}")
if(TEXT_MODE)
    string(REPLACE "\n" "\r\n" expected_bytes "${expected}")
endif()
file(WRITE "${CAPTURE}.expected" "${expected_bytes}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files "${CAPTURE}.stdout" "${CAPTURE}.expected"
    RESULT_VARIABLE output_differs)
file(READ "${CAPTURE}.stdout" output)
file(READ "${CAPTURE}.stderr" error)
file(REMOVE "${CAPTURE}.stdout" "${CAPTURE}.stderr" "${CAPTURE}.expected")

set(failures "")
if(NOT result STREQUAL "0")
    string(APPEND failures "exit status: ${result}, expected 0\n")
endif()
if(NOT error STREQUAL "")
    string(APPEND failures "standard error, expected empty: ${error}\n")
endif()
if(output_differs)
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
    message(FATAL_ERROR "${PROGRAM} with standard input from ${INPUT}:\n${failures}")
endif()
