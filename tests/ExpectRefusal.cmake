# expect_refusal(<what> <expected> <command>...)
# Runs the command, which must exit with an error whose message says <expected>. CMake's message
# wraps its lines: the two are compared with each run of spaces as one. <what> names the check and
# what it was given, in the failure's message.
function(expect_refusal what expected)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE said)
    if(result EQUAL 0)
        message(FATAL_ERROR "${what}: passed, and should have refused it")
    endif()
    string(REGEX REPLACE "[ \t\n]+" " " said_in_one_line "${said}")
    string(REGEX REPLACE "[ \t\n]+" " " expected_in_one_line "${expected}")
    string(FIND "${said_in_one_line}" "${expected_in_one_line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${what}: refused it without saying\n${expected}\nIt said:\n${said}")
    endif()
endfunction()
