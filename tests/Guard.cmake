# The guard of a test that is a CMake script: one bound for the script's whole run, GUARD_SECONDS
# (cmake/PizzaPartyTests.cmake's rule hands the script its figure) times the multiplier in force,
# as the runner bounds a watched program's whole run. It starts when the script includes this file,
# counted in whole seconds; each step the script runs gets what is left of it.

string(CONCAT guard_remedy "if the machine is only slow, configure the build again with "
    "PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER set higher (see HACKING.md)")
set(guard_multiplier "$ENV{PIZZA_PARTY_TEST_TIMEOUT_MULTIPLIER}")
if(guard_multiplier STREQUAL "")
    set(guard_multiplier 1)
endif()
math(EXPR guard_seconds "${GUARD_SECONDS} * ${guard_multiplier}")
string(TIMESTAMP guard_start "%s" UTC)
math(EXPR guard_deadline "${guard_start} + ${guard_seconds}")

# guarded_process(<step> <result-var> <execute_process arguments>...)
# execute_process with the arguments, its exit status (or error) in <result-var>, stopped when the
# guard runs out. A step stopped so, or one the guard leaves no time to start, ends the script with
# an error that names the step, the guard and the remedy. The output variables that the arguments
# name are set where the script reads them.
function(guarded_process step result_var)
    string(TIMESTAMP now "%s" UTC)
    math(EXPR left "${guard_deadline} - ${now}")
    if(left LESS_EQUAL 0)
        message(FATAL_ERROR "${step} was not started: the guard of ${guard_seconds} s for the "
            "whole test had run out; ${guard_remedy}")
    endif()
    execute_process(${ARGN} RESULT_VARIABLE result TIMEOUT ${left})
    if(result MATCHES "timeout")
        message(FATAL_ERROR "${step} still ran at the guard of ${guard_seconds} s for the whole "
            "test, and was stopped; ${guard_remedy}")
    endif()
    set(${result_var} "${result}" PARENT_SCOPE)
    foreach(keyword IN ITEMS OUTPUT_VARIABLE ERROR_VARIABLE)
        list(FIND ARGN ${keyword} at)
        if(NOT at EQUAL -1)
            math(EXPR at "${at} + 1")
            list(GET ARGN ${at} name)
            set(${name} "${${name}}" PARENT_SCOPE)
        endif()
    endforeach()
endfunction()
