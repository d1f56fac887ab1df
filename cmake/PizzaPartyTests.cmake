# How every test of the project is registered with ctest, the same way in every folder.
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/TimeoutMultiplier.cmake)

pizza_party_choose_timeout_multiplier()

# The end-to-end tests' longest guard is 30 s (hangGuard in tests/ChildProcess.h), on one run or
# on a watched program's whole run; each guard test keeps its whole run within it
# (tests/EndsAtTheGuard.h), and the multiplier's own test all its configures
# (tests/TimeoutMultiplierCache.cmake). ctest's TIMEOUT is that guard and as much again for the
# test program's own start, or CMake's: on one core shared with three busy loops at idle priority,
# `cmake -E echo` alone takes 7 to 12 s. So a test that runs out of time fails by its guard, which
# names the remedy, before ctest's bare timeout. Both stretch by the multiplier.
set(pizza_party_guard_seconds 30)
math(EXPR pizza_party_test_timeout
    "2 * ${pizza_party_guard_seconds} * ${PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}")

# What every ctest test of the project has: the scaled TIMEOUT, and the multiplier in its
# environment, so that the guards inside a test and ctest's TIMEOUT around it always agree.
# RELEASES_NOTHING is for a test that runs the classic code, which by design releases nothing it
# makes: LeakSanitizer is off for it. Each property holds one value, since test discovery hands
# the properties on as a list and splits any value that is a list itself.
function(pizza_party_test_property_list out_var releases_nothing)
    set(properties
        TIMEOUT ${pizza_party_test_timeout}
        ENVIRONMENT PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER=${PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER})
    if(releases_nothing)
        list(APPEND properties ENVIRONMENT_MODIFICATION ASAN_OPTIONS=set:detect_leaks=0)
    endif()
    set(${out_var} ${properties} PARENT_SCOPE)
endfunction()

# pizza_party_test_properties(<test> [RELEASES_NOTHING])
# For a test added by add_test.
function(pizza_party_test_properties test)
    cmake_parse_arguments(PARSE_ARGV 1 arg "RELEASES_NOTHING" "" "")
    pizza_party_test_property_list(properties "${arg_RELEASES_NOTHING}")
    set_tests_properties(${test} PROPERTIES ${properties})
endfunction()

# pizza_party_add_tests(<target> [RELEASES_NOTHING])
# Registers each test of a GoogleTest program under its own name, without the printed parameter
# value that discovery would otherwise append, with the properties above. The tests are listed when
# ctest runs (PRE_TEST), not after each build, so that building runs no test program, and a cross
# build needs its emulator only to run its tests. Listing gets 60 s, for wine, which is slow to
# start.
function(pizza_party_add_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "RELEASES_NOTHING" "" "")
    pizza_party_test_property_list(properties "${arg_RELEASES_NOTHING}")
    math(EXPR discovery_timeout "60 * ${PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}")
    gtest_discover_tests(${target}
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT ${discovery_timeout}
        PROPERTIES ${properties})
endfunction()
