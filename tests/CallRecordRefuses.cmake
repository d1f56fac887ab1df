# The claims' check refuses a record that breaks one: CASE names the break, made in a copy of the
# golden record, and the check must exit with an error that names it.
#   cmake -DCASE=NAME -DRECORD=FILE -DROLES=FILE -DTRANSCRIPT=FILE -DSCRATCH=FILE
#         -P CallRecordRefuses.cmake
#   ReusedFactory   the second pizza's constructor receives the first pizza's factory;
#   AnotherFactory  the first pizza asks for its crust from the second pizza's factory;
#   OtherText       the first bake step writes another text.
#   EndsEarly       the record stops before the last pizza is handed out, so its texts do too;
#   OtherTextAfterACut  the first customer's line after a text that uftrace cut is another: the
#                   check names that line, not the cut's.
cmake_minimum_required(VERSION 3.25)

file(READ "${RECORD}" record)
# Each pizza's constructor call, with the factory it receives: the calls of two objects.
string(REGEX MATCHALL "\n *([A-Za-z]+)::[A-Za-z]+\\(#[0-9]+ [A-Za-z]+, #[0-9]+ [A-Za-z]+\\)"
       constructions "${record}")
list(GET constructions 0 first)
list(GET constructions 1 second)
string(REGEX REPLACE ".*, (#[0-9]+ [A-Za-z]+)\\)$" "\\1" first_factory "${first}")
string(REGEX REPLACE ".*, (#[0-9]+ [A-Za-z]+)\\)$" "\\1" second_factory "${second}")
if(CASE STREQUAL "ReusedFactory")
    string(REPLACE "${second_factory})" "${first_factory})" changed "${second}")
    string(REPLACE "${second}" "${changed}" record "${record}")
    set(expected "reuses it")
elseif(CASE STREQUAL "AnotherFactory")
    string(FIND "${record}" "::makeCrust(${first_factory})" at)
    string(SUBSTRING "${record}" 0 ${at} before)
    string(SUBSTRING "${record}" ${at} -1 after)
    string(REPLACE "::makeCrust(${first_factory})" "::makeCrust(${second_factory})" after "${after}")
    string(FIND "${after}" "\n" line_end)
    string(SUBSTRING "${after}" 0 ${line_end} changed)
    string(SUBSTRING "${after}" ${line_end} -1 after)
    set(record "${before}${changed}${after}")
    set(expected "asks ${second_factory}, but its constructor received")
elseif(CASE STREQUAL "OtherText")
    string(FIND "${record}" "Bake at 400" at)
    string(SUBSTRING "${record}" 0 ${at} before)
    string(SUBSTRING "${record}" ${at} -1 after)
    string(REGEX REPLACE "^Bake at 400" "Bake at 450" after "${after}")
    set(record "${before}${after}")
    set(expected "differ from ${TRANSCRIPT} at line")
elseif(CASE STREQUAL "EndsEarly")
    set(handed_out "   Here is your ")
    string(FIND "${record}" "std::operator<<(\"${handed_out}\")" at REVERSE)
    string(SUBSTRING "${record}" 0 ${at} record)
    # The transcript's line of that text, and the number of the line before it.
    file(READ "${TRANSCRIPT}" transcript)
    string(FIND "${transcript}" "${handed_out}" at REVERSE)
    string(SUBSTRING "${transcript}" 0 ${at} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines line)
    string(SUBSTRING "${transcript}" ${at} -1 after)
    string(REGEX MATCH "^[^\n]*" next "${after}")
    set(expected "differ from ${TRANSCRIPT}: it ends at line ${line}; expected next: \"${next}\"")
elseif(CASE STREQUAL "OtherTextAfterACut")
    string(REGEX MATCH "std::operator<<\\(\"([^\n]*)\\.\\.\\.\"s\\);" cut "${record}")
    string(REPLACE "\\n" "\n" kept "${CMAKE_MATCH_1}")
    set(asked "   I'd like a ")
    string(FIND "${record}" "${cut}" at)
    string(SUBSTRING "${record}" 0 ${at} before)
    string(SUBSTRING "${record}" ${at} -1 after)
    string(FIND "${after}" "${asked}" at)
    string(SUBSTRING "${after}" 0 ${at} to_it)
    string(LENGTH "${asked}" length)
    string(SUBSTRING "${after}" ${at} -1 from_it)
    string(SUBSTRING "${from_it}" ${length} -1 from_it)
    set(record "${before}${to_it}   I'd love a ${from_it}")
    # The transcript's line of that text: the first customer's line after the cut text.
    file(READ "${TRANSCRIPT}" transcript)
    string(FIND "${transcript}" "${kept}" at)
    string(SUBSTRING "${transcript}" ${at} -1 after)
    string(FIND "${after}" "${asked}" asked_at)
    math(EXPR at "${at} + ${asked_at}")
    string(SUBSTRING "${transcript}" 0 ${at} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines line)
    math(EXPR line "${line} + 1")
    set(expected "differ from ${TRANSCRIPT} at line ${line}")
else()
    message(FATAL_ERROR "No case ${CASE}")
endif()
file(WRITE "${SCRATCH}" "${record}")

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRefusal.cmake)
expect_refusal("The claims' check of ${SCRATCH}, a record where ${CASE}" "${expected}"
    ${CMAKE_COMMAND} -DRECORD=${SCRATCH} -DROLES=${ROLES} -DTRANSCRIPT=${TRANSCRIPT}
        -P ${CMAKE_CURRENT_LIST_DIR}/CallRecordClaims.cmake)
