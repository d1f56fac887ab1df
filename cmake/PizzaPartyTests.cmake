# How every GoogleTest program of the project is registered with ctest, the same way in every
# folder.
include(GoogleTest)

# The end-to-end tests' longest guard on one wait is 30 s (tests/ChildProcess.h); ctest's TIMEOUT
# sits a little above it, and discovery gets room for wine, which is slow to start. All three
# stretch by the multiplier the harness reads, when it is set at configure time, for valgrind, qemu
# or wine.
set(pizza_party_timeout_multiplier "$ENV{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}")
if("${pizza_party_timeout_multiplier}" STREQUAL "")
    set(pizza_party_timeout_multiplier 1)
elseif(NOT pizza_party_timeout_multiplier MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER must be a whole number of at least 1, not \"${pizza_party_timeout_multiplier}\"")
endif()
math(EXPR pizza_party_guard_seconds "30 * ${pizza_party_timeout_multiplier}")
math(EXPR pizza_party_test_timeout "40 * ${pizza_party_timeout_multiplier}")
math(EXPR pizza_party_discovery_timeout "60 * ${pizza_party_timeout_multiplier}")

# pizza_party_add_tests(<target> [RELEASES_NOTHING])
# Registers each test of <target> under its own name, without the printed parameter value that
# discovery would otherwise append. RELEASES_NOTHING is for a program that runs the classic code,
# which by design releases nothing it makes: LeakSanitizer is off for it.
function(pizza_party_add_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "RELEASES_NOTHING" "" "")
    set(properties TIMEOUT ${pizza_party_test_timeout})
    if(arg_RELEASES_NOTHING)
        list(APPEND properties ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
    endif()
    gtest_discover_tests(${target}
        NO_PRETTY_VALUES
        DISCOVERY_TIMEOUT ${pizza_party_discovery_timeout}
        PROPERTIES ${properties})
endfunction()
