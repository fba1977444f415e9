# Reads the translated sources into a copy of the catalogue and stops the
# build when a text in them has no finished translation there, or when a
# translation does not take the same numbers as its text: the same printf
# conversions in the same order, the same %1, %2... places.
# -DLUPDATE=<lupdate> -DOPTIONS=<lupdate's options> -DTS=<catalogue> -DWORK=<folder>
# -DSOURCES=<a;b;c> -DSTAMP=<file>
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${copy} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${TS}")
endif()
file(READ ${copy} text)
# A list holds the messages: their own semicolons (those of &#x3000; among
# them) must not split it, so none is left.
string(REPLACE ";" "(semicolon)" text "${text}")
string(REGEX MATCHALL "<message[^>]*>([^<]|<[^/]|</[^m])*</message>" messages "${text}")

# The numbers a text takes, in a form to compare.
function(conversions text out)
  string(REGEX MATCHALL "%[-+ #0]*[0-9]*(\\.[0-9]+)?(hh|h|ll|l|z)?[diouxXeEfFgGcsp%]" printf "${text}")
  string(REGEX MATCHALL "%[1-9][0-9]?" places "${text}")
  list(SORT places)
  set(${out} "printf: ${printf}; places: ${places}" PARENT_SCOPE)
endfunction()

set(missing "")
set(mismatched "")
foreach(message IN LISTS messages)
  string(REGEX MATCH "<source>([^<]*)</source>" ignored "${message}")
  set(source "${CMAKE_MATCH_1}")
  if(message MATCHES "<translation[^>]*type=\"unfinished\"" OR message MATCHES "<translation[^>]*/>"
     OR message MATCHES "<translation[^>]*></translation>")
    string(APPEND missing "  ${source}\n")
  elseif(message MATCHES "<translation>([^<]*)</translation>")
    set(translation "${CMAKE_MATCH_1}")
    conversions("${source}" wanted)
    conversions("${translation}" given)
    if(NOT wanted STREQUAL given)
      string(APPEND mismatched "  ${source}\n  -> ${translation}\n")
    endif()
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Texts without a finished English translation in ${TS} (the target "
                      "korvane_update_translations adds them):\n${missing}")
endif()
if(mismatched)
  message(FATAL_ERROR "Translations in ${TS} that do not take the numbers of their texts:\n${mismatched}")
endif()
file(TOUCH ${STAMP})
