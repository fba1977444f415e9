# Reads the translated sources into a copy of the catalogue and stops the
# build when a text in them has no finished translation there.
# -DLUPDATE=<lupdate> -DTS=<catalogue> -DWORK=<folder> -DSOURCES=<a;b;c> -DSTAMP=<file>
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none
                        -tr-function-alias QT_TRANSLATE_NOOP+=KORVANE_TR ${SOURCES} -ts ${copy}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${TS}")
endif()
file(READ ${copy} text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation( type=\"unfinished\")?>[^<]*</translation>|<source>[^<]*</source>[ \t\r\n]*<translation( type=\"unfinished\")?/>" pairs "${text}")
set(missing "")
foreach(pair IN LISTS pairs)
  if(pair MATCHES "type=\"unfinished\"" OR pair MATCHES "<translation/>" OR pair MATCHES "<translation></translation>")
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${pair}")
    string(APPEND missing "  ${source}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Texts without a finished English translation in ${TS} (lupdate -tr-function-alias "
                      "QT_TRANSLATE_NOOP+=KORVANE_TR <sources> -ts ${TS} adds them):\n${missing}")
endif()
file(TOUCH ${STAMP})
