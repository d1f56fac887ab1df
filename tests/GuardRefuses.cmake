# The guard of a CMake script's whole run (Guard.cmake) ends the script when a step outlasts it,
# or when it has run out before a step starts, each time naming the step, the guard as the
# multiplier stretches it, and the remedy. The script under test is this one, run again with a
# guard of 1 s, the multiplier set to twice the one in force, and a sleep of twice that guard:
#   CASE=Outlasted   the step is the sleep;
#   CASE=RunOut      the sleep is the script's own, and the step comes after it.
#   cmake -DCASE=NAME -P GuardRefuses.cmake
cmake_minimum_required(VERSION 3.25)

if(DEFINED SLEEP)
    include(${CMAKE_CURRENT_LIST_DIR}/Guard.cmake)
    if(CASE STREQUAL "RunOut")
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep ${SLEEP})
    endif()
    guarded_process("The step" slept COMMAND ${CMAKE_COMMAND} -E sleep ${SLEEP})
    return()
endif()

set(in_force "$ENV{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}")
if(in_force STREQUAL "")
    set(in_force 1)
endif()
math(EXPR multiplier "2 * ${in_force}")
math(EXPR sleep "2 * ${multiplier}")
if(CASE STREQUAL "Outlasted")
    set(expected "The step still ran at the guard of ${multiplier} s for the whole test, and was stopped")
elseif(CASE STREQUAL "RunOut")
    set(expected "The step was not started: the guard of ${multiplier} s for the whole test had run out")
else()
    message(FATAL_ERROR "No case ${CASE}")
endif()
string(APPEND expected "; if the machine is only slow, configure the build again with "
    "PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER set higher (see HACKING.md)")

set(ENV{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER} ${multiplier})
include(${CMAKE_CURRENT_LIST_DIR}/ExpectRefusal.cmake)
expect_refusal("A guard of ${multiplier} s around a script (${CASE}) that sleeps ${sleep} s"
    "${expected}" ${CMAKE_COMMAND} -DCASE=${CASE} -DGUARD_SECONDS=1 -DSLEEP=${sleep}
        -P ${CMAKE_CURRENT_LIST_FILE})
