# call_record(<replay> <root> <out>)
# The golden call record from uftrace's replay of the classic program (CallTrace.cmake records it):
# the program's own calls and the stream writes, each as a line inside its caller's braces, and
# nothing else that the replay holds (the standard library's templates, operator new, strlen).
#   - A call is "NAME(ARGUMENTS)", its parameter types left out, then "{" for one that makes
#     calls, whose end is "} /* NAME */"; what it returned follows "= ", its source line, as a path
#     from <root>, is in a comment where it has one.
#   - Each address becomes "#N CLASS", the Nth object of the run and its class, from the
#     constructor that made it, so that the record is the same on every run: a constructor run on
#     an address starts a new object there (a temporary's place on the stack is used again), except
#     the constructor of a base, run inside its class's constructor on the same object. An address
#     that no constructor of the program made (an array of std::string) has a number alone.
#   - A write is "std::operator<<(TEXT)", TEXT as uftrace quotes it ("..."s for a std::string), and
#     "std::ostream::operator<<(std::endl)" for a manipulator.
# call_record_write_c_string, call_record_write_string and call_record_write_manipulator are the
# writes' functions as the replay spells them, each as a regular expression that matches it.

# A name of the replay as a regular expression that matches it alone, between ^ and $.
function(_call_record_exactly name out)
    string(REGEX REPLACE "([][()*+.^$|?\\])" "\\\\\\1" escaped "${name}")
    set(${out} "${escaped}" PARENT_SCOPE)
endfunction()
set(_basic_ostream "std::basic_ostream<char, std::char_traits<char> >")
set(_string "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >")
_call_record_exactly("${_basic_ostream}& std::operator<< <std::char_traits<char> >(${_basic_ostream}&, char const*)"
                     call_record_write_c_string)
_call_record_exactly("${_basic_ostream}& std::operator<< <char, std::char_traits<char>, std::allocator<char> >(${_basic_ostream}&, ${_string} const&)"
                     call_record_write_string)
_call_record_exactly("std::ostream::operator<<(std::ostream& (*)(std::ostream&))"
                     call_record_write_manipulator)

function(call_record replay root out)
    # A list of the replay's lines, whose own ";" stand in as another character meanwhile.
    string(ASCII 1 semicolon)
    string(REPLACE "[abi:cxx11]" "" replay "${replay}")
    string(REPLACE ";" "${semicolon}" replay "${replay}")
    string(REPLACE "\n" ";" lines "${replay}")

    set(source_comment "( /\\* (.*) \\*/)?$")
    set(own_function "^(main|\\(anonymous namespace\\)::[A-Za-z0-9_]+|[A-Z][A-Za-z0-9_]*::~?[A-Za-z0-9_]+)")
    set(call_end "( \\{|${semicolon})")

    string(CONCAT record
        "# The classic program's run, as uftrace records it (tests/CallTrace.cmake; HACKING.md says\n"
        "# how to remake it): each call inside its caller's braces, with its arguments, the object\n"
        "# it runs on first (a static function has none), what it returned after \"=\", and its\n"
        "# source line. #N is the run's Nth object, with its class; \"...\"s is a std::string.\n"
        "# std::operator<< is a text written, where uftrace keeps the first 95 characters.\n")
    set(objects 0)
    # The calls open at this line, innermost last: each "kept" or "left", and for a kept one its
    # name and the address that it runs on.
    set(open "")
    set(kept_names "")
    set(kept_objects "")
    # The kept call last opened, not yet written: a call with no kept call inside is one line.
    set(pending "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^ +" "" text "${line}")
        if(text STREQUAL "")
            continue()
        endif()
        set(name "")
        set(returned "")
        set(source "")
        if(text MATCHES "^\\}( = (.*)${semicolon})? /\\* .* \\*/$")
            list(POP_BACK open closed)
            if(closed STREQUAL "left")
                continue()
            endif()
            _call_record_objects("${CMAKE_MATCH_2}" returned)
            list(POP_BACK kept_names name)
            list(POP_BACK kept_objects)
            list(LENGTH kept_names depth)
            string(REPEAT "  " ${depth} indent)
            if(NOT pending STREQUAL "")
                # A call whose calls were all left out.
                string(APPEND record "${pending}")
                if(NOT returned STREQUAL "")
                    string(APPEND record " = ${returned}")
                endif()
                string(APPEND record ";${pending_source}\n")
                set(pending "")
            elseif(returned STREQUAL "")
                string(APPEND record "${indent}} /* ${name} */\n")
            else()
                string(APPEND record "${indent}} = ${returned}; /* ${name} */\n")
            endif()
            continue()
        elseif(text MATCHES "^(${call_record_write_c_string}|${call_record_write_string})\\((.*)\\)${call_end}$")
            set(name "std::operator<<")
            set(arguments "${CMAKE_MATCH_2}")
            set(ends "${CMAKE_MATCH_3}")
            set(this "")
        elseif(text MATCHES "^${call_record_write_manipulator}\\(&.*& (std::[a-z]+)<.*\\)${call_end}$")
            set(name "std::ostream::operator<<")
            set(arguments "${CMAKE_MATCH_1}")
            set(ends "${CMAKE_MATCH_2}")
            set(this "")
        elseif(text MATCHES "${own_function}\\([^()]*\\)( const)?(\\((.*)\\))?( = (.*))?${call_end}${source_comment}")
            set(name "${CMAKE_MATCH_1}")
            set(arguments "${CMAKE_MATCH_4}")
            set(returned "${CMAKE_MATCH_6}")
            set(ends "${CMAKE_MATCH_7}")
            set(source "${CMAKE_MATCH_9}")
            string(REGEX MATCH "^0x[0-9a-f]+" this "${arguments}")
            # A constructor starts a new object, but for a base's, run on its class's object.
            if(name MATCHES "(^|::)([A-Za-z0-9_]+)::([A-Za-z0-9_]+)$" AND CMAKE_MATCH_2 STREQUAL CMAKE_MATCH_3
               AND NOT this STREQUAL "")
                set(class "${CMAKE_MATCH_2}")
                set(caller "")
                set(caller_object "")
                if(NOT kept_names STREQUAL "")
                    list(GET kept_names -1 caller)
                    list(GET kept_objects -1 caller_object)
                endif()
                set(in_its_class_constructor FALSE)
                if(caller MATCHES "(^|::)([A-Za-z0-9_]+)::([A-Za-z0-9_]+)$"
                   AND CMAKE_MATCH_2 STREQUAL CMAKE_MATCH_3 AND caller_object STREQUAL "-${this}")
                    set(in_its_class_constructor TRUE)
                endif()
                if(NOT in_its_class_constructor)
                    math(EXPR objects "${objects} + 1")
                    set(object_${this} "#${objects} ${class}")
                endif()
            endif()
        else()
            if(text MATCHES " \\{$")
                list(APPEND open left)
            endif()
            continue()
        endif()

        # A kept call: the one pending is written as a call that makes calls.
        if(NOT pending STREQUAL "")
            string(APPEND record "${pending} {${pending_source}\n")
            set(pending "")
        endif()
        _call_record_objects("${arguments}" arguments)
        _call_record_objects("${returned}" returned)
        if(NOT source STREQUAL "")
            file(RELATIVE_PATH source "${root}" "${source}")
            set(source " /* ${source} */")
        endif()
        list(LENGTH kept_names depth)
        string(REPEAT "  " ${depth} indent)
        if(ends STREQUAL " {")
            list(APPEND open kept)
            list(APPEND kept_names "${name}")
            # "-" for none: an empty element would be no element.
            list(APPEND kept_objects "-${this}")
            set(pending "${indent}${name}(${arguments})")
            set(pending_source "${source}")
        elseif(returned STREQUAL "")
            string(APPEND record "${indent}${name}(${arguments});${source}\n")
        else()
            string(APPEND record "${indent}${name}(${arguments}) = ${returned};${source}\n")
        endif()
    endforeach()
    if(NOT open STREQUAL "")
        message(FATAL_ERROR "The replay ends inside ${kept_names}")
    endif()
    string(REPLACE "${semicolon}" ";" record "${record}")
    set(${out} "${record}" PARENT_SCOPE)
endfunction()

# The text with each address as its object ("#N CLASS"), a new number for one not seen before:
# objects and object_ADDRESS are call_record's, set in its scope.
function(_call_record_objects text out)
    set(remaining "${text}")
    set(labelled "")
    string(REGEX MATCH "0x[0-9a-f]+" address "${remaining}")
    while(NOT address STREQUAL "")
        string(FIND "${remaining}" "${address}" at)
        string(SUBSTRING "${remaining}" 0 ${at} before)
        string(LENGTH "${address}" length)
        math(EXPR at "${at} + ${length}")
        string(SUBSTRING "${remaining}" ${at} -1 remaining)
        if(NOT DEFINED object_${address})
            math(EXPR objects "${objects} + 1")
            set(object_${address} "#${objects}")
            set(object_${address} "#${objects}" PARENT_SCOPE)
            set(objects ${objects} PARENT_SCOPE)
        endif()
        string(APPEND labelled "${before}${object_${address}}")
        string(REGEX MATCH "0x[0-9a-f]+" address "${remaining}")
    endwhile()
    set(${out} "${labelled}${remaining}" PARENT_SCOPE)
endfunction()
