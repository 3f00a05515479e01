# The spoken clips: each line of voices.txt ("ClipName | what is said | voice") becomes
# <dir>/<ClipName>.wav, spoken by espeak-ng, plus <dir>/VoiceLines.json with every line's text
# for the subtitles. A clip is spoken again only when the list changes.

set(BUSGAME_VOICE_LIST ${CMAKE_CURRENT_LIST_DIR}/voices.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BUSGAME_VOICE_LIST})

# Appends the .wav files it will make to the list named by `outputs_var`.
function(busgame_add_voices dir outputs_var)
  find_program(BUSGAME_ESPEAK_NG espeak-ng)
  if(NOT BUSGAME_ESPEAK_NG)
    message(WARNING "espeak-ng not found (scripts/packages.txt lists it): the voices play as silent placeholders")
    return()
  endif()
  file(STRINGS ${BUSGAME_VOICE_LIST} lines ENCODING UTF-8)
  set(outputs ${${outputs_var}})
  set(names "")
  set(json "{\n")
  set(separator "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#.*)?$")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z][A-Za-z0-9_]*)[ \t]*\\|[ \t]*([^|\"\\]*[^|\"\\ \t])[ \t]*(\\|[ \t]*([a-z0-9+]+)[ \t]*)?$")
      message(FATAL_ERROR "${BUSGAME_VOICE_LIST}: not a 'ClipName | line | voice' entry: ${line}")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(text "${CMAKE_MATCH_2}")
    set(voice en)
    if(CMAKE_MATCH_4)
      set(voice ${CMAKE_MATCH_4})
    endif()
    if(name IN_LIST names)
      message(FATAL_ERROR "${BUSGAME_VOICE_LIST}: ${name} is listed twice")
    endif()
    list(APPEND names ${name})
    add_custom_command(
      OUTPUT ${dir}/${name}.wav
      COMMAND ${BUSGAME_ESPEAK_NG} -v ${voice} -s 150 -w ${dir}/${name}.wav "${text}"
      DEPENDS ${BUSGAME_VOICE_LIST}
      COMMENT "Speaking ${name}"
      VERBATIM)
    list(APPEND outputs ${dir}/${name}.wav)
    string(APPEND json "${separator}  \"${name}\": \"${text}\"")
    set(separator ",\n")
  endforeach()
  string(APPEND json "\n}\n")
  # Written at configure time, and only when the text changed, so it never triggers rebuilds.
  file(CONFIGURE OUTPUT ${dir}/VoiceLines.json CONTENT "${json}" @ONLY)
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()
