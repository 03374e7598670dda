# Fails when a source under src/ includes a header of a layer above its own.
# The layer order is the table in README.md (lowest first); a folder of src/
# missing from the table is refused too, so a new layer gets its place there.
#
#   cmake -DSOURCE_DIR=<repository> -P check_layer_includes.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "give -DSOURCE_DIR=<repository>")
endif()

file(STRINGS "${SOURCE_DIR}/README.md" table_rows REGEX "^\\| `src/[a-z_]+` \\|")
set(layers "")
foreach(row IN LISTS table_rows)
  string(REGEX REPLACE "^\\| `src/([a-z_]+)` \\|.*$" "\\1" layer "${row}")
  list(APPEND layers ${layer})
endforeach()
if(NOT layers)
  message(FATAL_ERROR "README.md has no table of the layers (rows like | `src/<layer>` | ... |)")
endif()

set(problems "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${SOURCE_DIR}/src/${folder}" AND NOT folder IN_LIST layers)
    string(APPEND problems "\n  src/${folder} is not in the README's table of layers")
  endif()
endforeach()

foreach(layer IN LISTS layers)
  list(FIND layers ${layer} level)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*$" "\\1" included "${line}")
      list(FIND layers ${included} included_level)
      if(included_level GREATER level)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(STRIP "${line}" line)
        string(APPEND problems "\n  ${shown}: ${line} (src/${included} is above src/${layer})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Sources include headers of a higher layer:${problems}")
endif()
list(JOIN layers " < " order)
message(STATUS "Every include stays at or below its layer: ${order}")
