# cmake -P InlinePage.cmake with TEMPLATE, STYLE, SCRIPT, CONSOLE_MODULE, EXPLORER_MODULE,
# CALL_TRACE, ROLES and OUTPUT, each a path, ROOT the project's root and SOURCES the classic
# program's files under it, separated by "|": writes the page with its style, its script, both
# modules, the golden call record, the roles table and each source inside, so that it is one file
# that opens from disk.
foreach(part IN ITEMS STYLE SCRIPT CONSOLE_MODULE EXPLORER_MODULE CALL_TRACE ROLES)
    file(READ ${${part}} ${part}_TEXT)
endforeach()
# Each source in an element of its own, named by its path from the root.
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(SOURCES_TEXT "")
foreach(source IN LISTS SOURCES)
    file(READ ${ROOT}/${source} text)
    set(source_${source} "${text}")
    string(APPEND SOURCES_TEXT "<script type=\"text/plain\" data-source=\"${source}\">${text}</script>\n")
endforeach()
foreach(part IN ITEMS STYLE SCRIPT CONSOLE_MODULE EXPLORER_MODULE CALL_TRACE ROLES)
    # Inside a <script> or <style> element, this would end it early.
    if(${part}_TEXT MATCHES "</(script|style)")
        message(FATAL_ERROR "${${part}} holds \"</${CMAKE_MATCH_1}\", which would end its element in the page")
    endif()
endforeach()
foreach(source IN LISTS SOURCES)
    if(source_${source} MATCHES "</script")
        message(FATAL_ERROR "${ROOT}/${source} holds \"</script\", which would end its element in the page")
    endif()
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
