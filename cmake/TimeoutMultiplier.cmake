# The one rule for PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER, for the configure step and for the scripts
# that ctest runs; timeoutMultiplier in tests/ChildProcess.cpp holds the runner to the same rule,
# with the same message, printed as it is (FATAL_ERROR would rewrap it). A multiplier of 1000
# stretches the 30 s guard to over eight hours: beyond that, a value is a mistake.
# pizza_party_check_timeout_multiplier(<value>)
function(pizza_party_check_timeout_multiplier value)
    if(NOT value MATCHES "^([1-9][0-9]?[0-9]?|1000)$")
        message(NOTICE "PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER must be a whole number from 1 to 1000, written without leading zeros, not \"${value}\"")
        message(FATAL_ERROR "The timeout multiplier is refused")
    endif()
endfunction()
