# The timeout multiplier's rule and its cache, as a ctest test runs them:
#   cmake -DPROJECT=DIR -DBUILD=DIR -DGENERATOR=NAME -DGUARD_SECONDS=N
#         -P TimeoutMultiplierCache.cmake
# First the rule itself, for values it accepts and refuses; then the project in PROJECT, which
# chooses the multiplier as the build does, configured in BUILD again and again: a good value from
# the environment is kept; a refused one, from the environment or from -D, fails its configure
# (its exit status, not only its message) and leaves the cache as it was; and a configure without
# one keeps the cache's. The configures are bounded by the guard of the whole script (Guard.cmake).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Guard.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/TimeoutMultiplier.cmake)

set(failures "")
foreach(value IN ITEMS 1 20 1000)
    pizza_party_timeout_multiplier_refusal("${value}" refusal)
    if(NOT refusal STREQUAL "")
        string(APPEND failures "the rule refuses \"${value}\": ${refusal}\n")
    endif()
endforeach()
foreach(value IN ITEMS 0 01 1001 2x -2 1.5 " 3" ten 99999999999)
    pizza_party_timeout_multiplier_refusal("${value}" refusal)
    if(NOT refusal STREQUAL "PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER must be a whole number from 1 to 1000, written without leading zeros, not \"${value}\"")
        string(APPEND failures "the rule accepts \"${value}\", or refuses it saying: ${refusal}\n")
    endif()
endforeach()

# configure(<environment's value, or "" for none> succeeds|fails <output> [-D...])
# One configure of the project, which must succeed or fail by its exit status, and whose output
# must match <output>.
function(configure value expected_outcome expected_output)
    if(value STREQUAL "")
        unset(ENV{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER})
    else()
        set(ENV{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER} "${value}")
    endif()
    set(step "The configure with \"${value}\" in the environment")
    if(ARGN)
        string(APPEND step " and ${ARGN}")
    endif()
    guarded_process("${step}" result
        COMMAND ${CMAKE_COMMAND} -S ${PROJECT} -B ${BUILD} -G ${GENERATOR} ${ARGN}
        OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result STREQUAL "0")
        set(outcome succeeds)
    else()
        set(outcome fails)
    endif()
    if(NOT outcome STREQUAL expected_outcome)
        string(APPEND failures "${step} ${outcome} (exit status ${result}), expected it "
            "${expected_outcome}:\n${output}\n")
    elseif(NOT output MATCHES "${expected_output}")
        string(APPEND failures "${step} does not say \"${expected_output}\":\n${output}\n")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${BUILD})
configure(7 succeeds "multiplier: 7")
configure(2x fails "not \"2x\".*the cache keeps 7")
configure("" fails "not \"0\".*the cache keeps 7" -DPIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER=0)
configure("" succeeds "multiplier: 7")
file(REMOVE_RECURSE ${BUILD})

if(NOT failures STREQUAL "")
    # As it is, where FATAL_ERROR would rewrap it.
    message(NOTICE "${failures}")
    message(FATAL_ERROR "The timeout multiplier's rule or cache failed")
endif()
