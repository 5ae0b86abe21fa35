# The layering rule of the source tree, run at every build (and as the test "layers"):
#   cmake -DSOURCE_DIR=<repo> [-DSTAMP=<file>] -P cmake/CheckLayers.cmake
#
# Every room has a rank. A file may include headers of its own room and of rooms of a lower rank,
# never of a room at its own rank or above: the arrows run one way (docs/architecture.md). The
# engine rooms (rank below 10) include no Qt header. Folders that are not rooms (tests, bench,
# assets) are not checked.

set(rooms
  # The engine: standard library only.
  base 0           # bytes, code page 1251, files, the card vocabulary
  settings 1       # settings file, word table, data folder
  records 2        # rating, player file, history
  net 2            # wire formats of the network games and the web service
  extras 2         # calendar of holidays, radio lists
  core 3           # the game: state, deal, play, scoring, turn loop
  ai 4             # the computer players
  # Qt, no widgets: the game's connections.
  link 6           # local-network session, tournament socket, web-service client
  # The window.
  ui/look 10       # packs, fonts, scaling, cursors, buttons, resources, animation helper
  ui/sound 11      # mixer, output, voice, music, codec
  ui/table 12      # the card table
  ui/menu 12       # the title and the main menu screen
  ui/dialogs 12    # the dialog frame, designs and the local dialogs
  ui/options 13    # the options dialog
  ui/net 13        # waiting dialog, table chat
  ui/online 13     # account, rankings, chat, news, tournament lobby
  ui/radio 13      # radio and music player
  ui/window 20     # the main window and its wiring
  # On top.
  app 30
  service 29       # the web service (the executable in app/service includes it)
  tools 30)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()

# Longest room names first, so that "ui/look" wins over a shorter prefix.
set(names "")
set(index 0)
list(LENGTH rooms count)
while(index LESS count)
  list(GET rooms ${index} name)
  math(EXPR next "${index} + 1")
  list(GET rooms ${next} rank)
  set(rank_of_${name} ${rank})
  list(APPEND names ${name})
  math(EXPR index "${index} + 2")
endwhile()

function(room_of path out)
  set(best "")
  foreach(name IN LISTS names)
    string(LENGTH "${name}" len)
    string(LENGTH "${best}" best_len)
    string(SUBSTRING "${path}/" 0 ${len} head)
    string(SUBSTRING "${path}/" ${len} 1 sep)
    if(head STREQUAL name AND sep STREQUAL "/" AND len GREATER best_len)
      set(best ${name})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(name IN LISTS names)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${name})
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${name}/*.h ${SOURCE_DIR}/${name}/*.cpp)
  foreach(file IN LISTS files)
    room_of(${file} own)
    if(NOT own STREQUAL name)
      continue()  # belongs to a deeper room, checked there
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(target ${CMAKE_MATCH_1})
        room_of(${target} other)
        if(other STREQUAL "" OR other STREQUAL own)
          continue()
        endif()
        if(NOT rank_of_${other} LESS rank_of_${own})
          list(APPEND faults "${file}: includes \"${target}\" (${other}, rank ${rank_of_${other}}) from ${own} (rank ${rank_of_${own}})")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*[^>]*)>" AND rank_of_${own} LESS 6)
        list(APPEND faults "${file}: the engine room ${own} includes the Qt header <${CMAKE_MATCH_1}>")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "An include climbs a layer (see docs/architecture.md):\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
