# PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER, the multiplier of every guard and TIMEOUT, for runs that are
# slow by design (valgrind, an emulator, wine) or on a slow machine: a cache variable of the build,
# 1 until set. A configure with the variable in its environment sets it; the cache keeps it from
# then on, so that a re-configure without it, such as ninja starts by itself after an edit of a
# CMakeLists.txt, leaves every TIMEOUT as it was.
#
# One rule decides every value, here and in the runner (timeoutMultiplier in
# tests/ChildProcess.cpp, with the same message): a whole number from 1 to 1000, written without
# leading zeros. A multiplier of 1000 stretches the 30 s guard to over eight hours: beyond that, a
# value is a mistake.

# pizza_party_timeout_multiplier_refusal(<value> <out-var>)
# Sets <out-var> to why the rule refuses <value>, or to "" when it accepts it.
function(pizza_party_timeout_multiplier_refusal value out_var)
    if(value MATCHES "^([1-9][0-9]?[0-9]?|1000)$")
        set(${out_var} "" PARENT_SCOPE)
    else()
        set(${out_var} "PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER must be a whole number from 1 to 1000, written without leading zeros, not \"${value}\"" PARENT_SCOPE)
    endif()
endfunction()

# pizza_party_choose_timeout_multiplier()
# Sets the cache variable from the environment, or keeps what the cache holds, each value checked
# before it is kept: a refused one fails the configure and leaves the cache as it was (a -D value,
# which CMake caches before any script runs, is put back), so that the next configure works.
function(pizza_party_choose_timeout_multiplier)
    string(CONCAT help "Stretches every guard of the tests and every ctest TIMEOUT: "
        "a whole number from 1 to 1000")
    # The last value accepted, to put back what a refused -D value replaced.
    set(accepted "${PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER_ACCEPTED}")
    if(accepted STREQUAL "")
        set(accepted 1)
    endif()
    if(NOT "$ENV{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}" STREQUAL "")
        set(chosen "$ENV{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}")
    elseif(DEFINED CACHE{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER})
        set(chosen "${PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}")
    else()
        set(chosen 1)
    endif()
    pizza_party_timeout_multiplier_refusal("${chosen}" refusal)
    if(NOT refusal STREQUAL "")
        set(PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER "${accepted}" CACHE STRING "${help}" FORCE)
        # The rule's message as it is, where FATAL_ERROR would rewrap it.
        message(NOTICE "${refusal}")
        message(FATAL_ERROR "The timeout multiplier is refused; the cache keeps ${accepted}. "
            "Configure again with a value the rule accepts, or without one to keep ${accepted}.")
    endif()
    set(PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER "${chosen}" CACHE STRING "${help}" FORCE)
    set(PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER_ACCEPTED "${chosen}" CACHE INTERNAL "")
endfunction()
