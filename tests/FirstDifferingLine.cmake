# first_differing_line(<expected> <received>)
# For two texts that differ, the first line where they do, so that a failing comparison shows one
# line and its number instead of both texts. Sets differing_line (its number, from 1),
# expected_line and received_line; a text that ends first gives an empty line there. Where the
# two are the same line for line (texts that differed only in bytes CMake dropped on reading, such
# as "\r"), the two lines it gives are the same.
function(first_differing_line expected received)
    set(line 1)
    while(TRUE)
        string(FIND "${expected}" "\n" expected_end)
        string(FIND "${received}" "\n" received_end)
        string(SUBSTRING "${expected}" 0 ${expected_end} expected_line)
        string(SUBSTRING "${received}" 0 ${received_end} received_line)
        if(NOT expected_line STREQUAL received_line OR expected_end EQUAL -1 OR received_end EQUAL -1)
            break()
        endif()
        math(EXPR line "${line} + 1")
        math(EXPR expected_end "${expected_end} + 1")
        math(EXPR received_end "${received_end} + 1")
        string(SUBSTRING "${expected}" ${expected_end} -1 expected)
        string(SUBSTRING "${received}" ${received_end} -1 received)
    endwhile()
    set(differing_line ${line} PARENT_SCOPE)
    set(expected_line "${expected_line}" PARENT_SCOPE)
    set(received_line "${received_line}" PARENT_SCOPE)
endfunction()
