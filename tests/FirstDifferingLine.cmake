# first_differing_line(<expected> <received> <out-var>)
# For two texts that differ, where they first do, so that a failing comparison shows one line and
# its number instead of both texts: <out-var> ends a sentence "<received> differs from <expected>":
#   " at line N" and both lines, for a line that differs;
#   ": it ends at line N; expected next: …" for a received text that stops early ("it is empty;
#   expected first: …" for one that has no line);
#   ": it goes on after line N, where the expected text ends; received next: …" for a longer one;
#   " in the line end of its line N" where the two are the same line for line (texts that differed
#   only in bytes CMake dropped on reading, such as "\r").
function(first_differing_line expected received out_var)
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
    math(EXPR previous "${line} - 1")
    if(expected_line STREQUAL received_line)
        set(difference " in the line end of its line ${line}")
    elseif(received STREQUAL "" AND line EQUAL 1)
        set(difference ": it is empty; expected first: \"${expected_line}\"")
    elseif(received STREQUAL "")
        set(difference ": it ends at line ${previous}; expected next: \"${expected_line}\"")
    elseif(expected STREQUAL "")
        string(CONCAT difference ": it goes on after line ${previous}, where the expected text "
                                 "ends; received next: \"${received_line}\"")
    else()
        string(CONCAT difference " at line ${line}\n"
                                 "  expected: \"${expected_line}\"\n  received: \"${received_line}\"")
    endif()
    set(${out_var} "${difference}" PARENT_SCOPE)
endfunction()
