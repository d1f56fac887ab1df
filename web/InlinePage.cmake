# cmake -P InlinePage.cmake with TEMPLATE, STYLE, SCRIPT, CONSOLE_MODULE, EXPLORER_MODULE,
# CALL_TRACE and OUTPUT, each a path: writes the page with its style, its script, both modules and
# the text of the golden call trace inside, so that it is one file that opens from disk.
foreach(part IN ITEMS STYLE SCRIPT CONSOLE_MODULE EXPLORER_MODULE CALL_TRACE)
    file(READ ${${part}} ${part}_TEXT)
    # Inside a <script> or <style> element, this would end it early.
    if(${part}_TEXT MATCHES "</(script|style)")
        message(FATAL_ERROR "${${part}} holds \"</${CMAKE_MATCH_1}\", which would end its element in the page")
    endif()
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
