# Holds one exercise's answer in TEACHING.md to what the classic program alone does with the
# exercise's patch. A copy of ingredients/, pizzas/ and ordering/ gets the patch and is built. If
# the build fails, the answer is its error lines; if it builds, the lines by which its run differs
# from the golden transcript. Either way the answer is the fenced block after the guide's line
# "<!-- answer: PATCH -->", PATCH the patch's path from the root.
#
# cmake -DSOURCE=<root> -DPATCH=<path from the root> -DCOPY=<folder> -DGIT=<git>
#       -DGENERATOR=<generator> -DCOMPILER=<c++ compiler> -DCOMPILER_ID=<CMAKE_CXX_COMPILER_ID>
#       -DGUARD_SECONDS=<seconds> -P ExerciseAnswer.cmake
#
# An error line is compared as "FILE: error: MESSAGE", FILE from the copy's root and the line and
# column left out, so that an edit above the error leaves the answer true. The guide gives g++'s
# messages: with g++ the error lines must be the answer's, in any order; with another compiler,
# each of the answer's lines must have an error line in its file that names the class it quotes.
# A changed line of the run is "-" and the golden line, or "+" and the run's, as git diff
# --unified=0 writes them, in its order.
# The whole run, its copy's build included, is bounded by the tests' guard (tests/Guard.cmake).

foreach(variable IN ITEMS SOURCE PATCH COPY GIT GENERATOR COMPILER COMPILER_ID GUARD_SECONDS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ExerciseAnswer.cmake needs -D${variable}=...")
    endif()
endforeach()
include(${SOURCE}/tests/Guard.cmake)
set(guide ${SOURCE}/TEACHING.md)

# The guide's answer: the lines between the fences after the marker.
file(STRINGS ${guide} guide_lines)
set(marker "<!-- answer: ${PATCH} -->")
set(answer "")
set(state seeking)
foreach(line IN LISTS guide_lines)
    if(state STREQUAL "seeking" AND line STREQUAL marker)
        set(state fence)
    elseif(state STREQUAL "fence" AND line MATCHES "^```")
        set(state block)
    elseif(state STREQUAL "block")
        if(line STREQUAL "```")
            set(state done)
            break()
        endif()
        list(APPEND answer "${line}")
    endif()
endforeach()
if(NOT state STREQUAL "done")
    message(FATAL_ERROR "${guide} has no fenced answer after the line \"${marker}\"")
endif()

# The copy, the patch, and a project that builds the classic program alone.
file(REMOVE_RECURSE ${COPY})
file(MAKE_DIRECTORY ${COPY})
file(COPY ${SOURCE}/ingredients ${SOURCE}/pizzas ${SOURCE}/ordering DESTINATION ${COPY})
file(WRITE ${COPY}/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(classic_alone LANGUAGES CXX)
add_library(pizza_party_warnings INTERFACE)
add_subdirectory(ingredients)
add_subdirectory(pizzas)
add_subdirectory(ordering)
]=])
# The copy sits in a build folder inside the clone, where git apply would take its paths from the
# clone's root and skip them all: git must not look above the copy.
get_filename_component(above_copy ${COPY} DIRECTORY)
set(ENV{GIT_CEILING_DIRECTORIES} ${above_copy})
guarded_process("The git apply of ${PATCH}" applied
    COMMAND ${GIT} apply ${SOURCE}/${PATCH} WORKING_DIRECTORY ${COPY} ERROR_VARIABLE apply_errors)
if(NOT applied EQUAL 0)
    message(FATAL_ERROR "${PATCH} does not apply to the classic program:\n${apply_errors}")
endif()

# Plain quotes in the compiler's messages, whatever the locale.
set(ENV{LC_ALL} C)
guarded_process("The patched copy's configure" configured
    COMMAND ${CMAKE_COMMAND} -S ${COPY} -B ${COPY}/build -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=Debug
    OUTPUT_VARIABLE configure_output ERROR_VARIABLE configure_output)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The patched copy does not configure:\n${configure_output}")
endif()
# Ninja stops at the first failed file unless told to go on; every error is part of the answer.
set(keep_going "")
if(GENERATOR MATCHES "Ninja")
    set(keep_going -- -k 0)
elseif(GENERATOR MATCHES "Makefiles")
    set(keep_going -- -k)
endif()
guarded_process("The patched copy's build" built
    COMMAND ${CMAKE_COMMAND} --build ${COPY}/build --target pizza_party ${keep_going}
    OUTPUT_VARIABLE build_output ERROR_VARIABLE build_output)

# What the guide's answer is held to, and how it differs, if it does.
set(received "")
if(NOT built EQUAL 0)
    set(what "its build's error lines")
    string(REPLACE ";" "\\;" build_lines "${build_output}")
    string(REPLACE "\n" ";" build_lines "${build_lines}")
    string(REPLACE "\\" "/" copy_root "${COPY}/")
    foreach(line IN LISTS build_lines)
        string(REPLACE "\\" "/" line "${line}")
        if(line MATCHES "^(.*)(:[0-9]+:[0-9]+:|\\([0-9]+(,[0-9]+)?\\) ?:) (fatal )?error:? (.*)$")
            string(REPLACE "${copy_root}" "" file "${CMAKE_MATCH_1}")
            list(APPEND received "${file}: error: ${CMAKE_MATCH_5}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES received)
    if(NOT received)
        message(FATAL_ERROR "The patched copy fails to build with no compiler error:\n"
            "${build_output}")
    endif()
    if(COMPILER_ID STREQUAL "GNU")
        set(missing ${answer})
        list(REMOVE_ITEM missing ${received})
        set(unexpected ${received})
        if(answer)
            list(REMOVE_ITEM unexpected ${answer})
        endif()
        foreach(line IN LISTS missing)
            string(APPEND mismatch "\n  the build has no error \"${line}\"")
        endforeach()
        foreach(line IN LISTS unexpected)
            string(APPEND mismatch "\n  the guide leaves out the error \"${line}\"")
        endforeach()
    else()
        foreach(expected IN LISTS answer)
            if(NOT expected MATCHES "^([^:]+): .*'([A-Za-z_:]+)'")
                message(FATAL_ERROR "${guide}: \"${expected}\" names no file and no quoted class")
            endif()
            set(file ${CMAKE_MATCH_1})
            set(class ${CMAKE_MATCH_2})
            set(found FALSE)
            foreach(line IN LISTS received)
                string(FIND "${line}" "${file}: " at_file)
                string(FIND "${line}" "'${class}'" at_class)
                if(at_file EQUAL 0 AND NOT at_class EQUAL -1)
                    set(found TRUE)
                endif()
            endforeach()
            if(NOT found)
                string(APPEND mismatch "\n  no error in ${file} names '${class}'")
            endif()
        endforeach()
    endif()
else()
    set(what "the lines by which its run differs from tests/pizza_party_transcript.txt")
    # Wherever the generator put it, with the platform's suffix.
    file(GLOB_RECURSE program ${COPY}/build/pizza_party ${COPY}/build/pizza_party.exe)
    file(WRITE ${COPY}/no_input.txt "")
    guarded_process("The patched program's run" ran
        COMMAND ${program} INPUT_FILE ${COPY}/no_input.txt OUTPUT_FILE ${COPY}/run.txt)
    if(NOT ran EQUAL 0)
        message(FATAL_ERROR "The patched program ends with ${ran}, not 0")
    endif()
    guarded_process("The git diff of the run against the transcript" compared
        COMMAND ${GIT} diff --no-index --no-color --unified=0
            ${SOURCE}/tests/pizza_party_transcript.txt ${COPY}/run.txt
        OUTPUT_VARIABLE difference)
    string(REPLACE ";" "\\;" difference "${difference}")
    string(REPLACE "\n" ";" difference_lines "${difference}")
    set(in_hunk FALSE)
    foreach(line IN LISTS difference_lines)
        if(line MATCHES "^@@")
            set(in_hunk TRUE)
        elseif(in_hunk AND line MATCHES "^[-+]")
            list(APPEND received "${line}")
        endif()
    endforeach()
    # The first line where the two differ, an absent line counted as "(none)".
    list(LENGTH answer answer_length)
    list(LENGTH received received_length)
    set(longer ${answer_length})
    if(received_length GREATER longer)
        set(longer ${received_length})
    endif()
    foreach(at RANGE ${longer})
        set(expected "(none)")
        set(seen "(none)")
        if(at LESS answer_length)
            list(GET answer ${at} expected)
        endif()
        if(at LESS received_length)
            list(GET received ${at} seen)
        endif()
        if(NOT expected STREQUAL seen)
            math(EXPR line "${at} + 1")
            # The run's lines, whole, in a file: a message would rewrap them.
            list(JOIN received "\n" run_lines)
            file(WRITE ${COPY}/answer.txt "${run_lines}\n")
            string(APPEND mismatch "\n  at the answer's line ${line}\n"
                "    the guide: \"${expected}\"\n    the run:   \"${seen}\"\n"
                "  (the guide gives ${answer_length} lines, the run ${received_length}; the run's "
                "are in ${COPY}/answer.txt, for the guide's block)")
            break()
        endif()
    endforeach()
endif()

if(DEFINED mismatch)
    message(FATAL_ERROR "${guide}'s answer for ${PATCH} is not ${what}:${mismatch}")
endif()
message(STATUS "${PATCH}: the guide's answer is ${what}")
