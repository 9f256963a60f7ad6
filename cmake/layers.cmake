# The tool's layers, lowest first. A file may include headers of its own layer and of the
# layers before it, never of a layer after it: the check below fails the configure step
# when one does, and runs again as the first step of every build in which a source
# changed (an edit alone does not configure again), so that an include reaching up is
# caught before anything is compiled. Run as a script (cmake -P) it takes the source
# folder in QARIX_SOURCE_DIR and, when the layers hold, touches QARIX_STAMP.
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.20)
endif()
set(QARIX_LAYERS platform base settings diag spooler gpd delivery cli)
# Layers on one level that must not include each other.
set(QARIX_PEERS gpd delivery)

function(qarix_check_layers root)
  set(allowed "")
  set(failed FALSE)
  foreach(layer IN LISTS QARIX_LAYERS)
    list(APPEND allowed ${layer})
    file(GLOB_RECURSE files
         ${root}/src/${layer}/*.h ${root}/src/${layer}/*.cc)
    foreach(file IN LISTS files)
      # Every quoted include names its layer first ("settings/ini.h"); one that does not
      # cannot be placed, so it is refused as well.
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
        set(target "")
        if(header MATCHES "^([a-z_]+)/")
          set(target ${CMAKE_MATCH_1})
        endif()
        list(FIND allowed "${target}" found)
        set(peer_conflict FALSE)
        if(NOT target STREQUAL layer AND layer IN_LIST QARIX_PEERS AND target IN_LIST QARIX_PEERS)
          set(peer_conflict TRUE)
        endif()
        if(found EQUAL -1 OR peer_conflict)
          file(RELATIVE_PATH rel ${root} ${file})
          message(SEND_ERROR "${rel}: layer '${layer}' may not include \"${header}\"")
          set(failed TRUE)
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(failed)
    message(FATAL_ERROR "an include reaches up the layers (order: ${QARIX_LAYERS}; "
                        "peers that may not include each other: ${QARIX_PEERS})")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  qarix_check_layers(${QARIX_SOURCE_DIR})
  file(TOUCH ${QARIX_STAMP})
endif()
