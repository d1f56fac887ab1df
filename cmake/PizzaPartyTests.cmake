# How every test of the project is registered with ctest, the same way in every folder.
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/TimeoutMultiplier.cmake)

pizza_party_choose_timeout_multiplier()

# The tests' one rule for time. A test bounds what it runs by a guard of its own, long enough that
# only a hang runs into it: the runner's hangGuard, 30 s, on a program's run or a watched program's
# whole run (tests/ChildProcess.h); 300 s on the whole run of a test that is a CMake script, which
# may configure and build a project (tests/Guard.cmake). A guard that runs out fails its test with a
# message that names the guard and the remedy. ctest's TIMEOUT is no guard but a backstop, for a
# test that hangs where no guard watches: ctest's own default, 1500 s, far above any test's guard
# and work, so that a starved machine only makes a test slow (on one core shared with three busy
# loops at idle priority, `cmake -E echo` alone takes 4 to 12 s, the README's check over a minute,
# and a build of the classic program many). Both stretch by the multiplier, and so does the listing
# of a test program's tests, which is work like a test's.
set(pizza_party_script_guard_seconds 300)
math(EXPR pizza_party_test_timeout "1500 * ${PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}")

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
# build needs its emulator only to run its tests.
function(pizza_party_add_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "RELEASES_NOTHING" "" "")
    pizza_party_test_property_list(properties "${arg_RELEASES_NOTHING}")
    gtest_discover_tests(${target}
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT ${pizza_party_test_timeout}
        PROPERTIES ${properties})
endfunction()
