# The layers of the program as targets. What a layer may include is written once, in
# scripts/vrstvy.sh; every layer is compiled against an include folder of its own, made here at
# configure time under the build folder: links to the layer's own folder and to what the layer
# may see, nothing else, so that a header of a layer above or beside is not even found. The
# spelling "geometry/x.h" stays what it was with src/ as the include folder.

set(OBLUK_VRSTVY_SKRIPT ${PROJECT_SOURCE_DIR}/scripts/vrstvy.sh)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${OBLUK_VRSTVY_SKRIPT})

# Gives `target` the include folder of the layer `vrstva` (a folder of src/), and nothing more:
# <build>/vrstvy/<vrstva>/include/<folder> -> src/<folder> for the layer itself and each folder
# it may see, a link to the header alone where it may see one header of a module. A folder not
# there yet leaves a link that works as soon as the folder comes.
function(obluk_koren target vrstva)
  set(koren ${PROJECT_BINARY_DIR}/vrstvy/${vrstva}/include)
  get_property(hotovy GLOBAL PROPERTY OBLUK_KOREN_${vrstva})
  if(NOT hotovy)
    execute_process(COMMAND bash ${OBLUK_VRSTVY_SKRIPT} --vidi ${vrstva}
                    OUTPUT_VARIABLE vidi RESULT_VARIABLE vysledok
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT vysledok EQUAL 0)
      message(FATAL_ERROR "scripts/vrstvy.sh --vidi ${vrstva} failed")
    endif()
    separate_arguments(vidi UNIX_COMMAND "${vidi}")
    # made anew, so that a link the rule no longer gives cannot outlive it
    file(REMOVE_RECURSE ${koren})
    foreach(cesta ${vrstva} ${vidi})
      get_filename_component(nad ${koren}/${cesta} DIRECTORY)
      file(MAKE_DIRECTORY ${nad})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${cesta} ${koren}/${cesta} SYMBOLIC)
    endforeach()
    set_property(GLOBAL PROPERTY OBLUK_KOREN_${vrstva} ON)
  endif()
  target_include_directories(${target} PRIVATE ${koren})
endfunction()

# The layer src/<vrstva> as the target obluk_<vrstva>: a static library of its sources, or an
# INTERFACE library while it has headers only or nothing yet. PUBLIC names what the layer's
# headers include, PRIVATE what only its sources use; BEZ leaves out sources (a main()).
# Every header is also compiled alone against the layer's include folder (obluk_<vrstva>_hlavicky),
# so that a header no source of its own layer includes is held to the layer as well. The sources
# go to the global property OBLUK_ZDROJE.
function(obluk_vrstva vrstva)
  cmake_parse_arguments(V "" "" "PUBLIC;PRIVATE;BEZ" ${ARGN})
  set(adresar ${PROJECT_SOURCE_DIR}/src/${vrstva})
  set(ciel obluk_${vrstva})
  file(GLOB_RECURSE zdroje CONFIGURE_DEPENDS ${adresar}/*.cpp)
  file(GLOB_RECURSE hlavicky CONFIGURE_DEPENDS ${adresar}/*.h)
  foreach(vynechany ${V_BEZ})
    list(REMOVE_ITEM zdroje ${adresar}/${vynechany})
  endforeach()

  if(zdroje)
    add_library(${ciel} STATIC ${zdroje})
    obluk_koren(${ciel} ${vrstva})
    target_link_libraries(${ciel} PUBLIC ${V_PUBLIC} PRIVATE ${V_PRIVATE})
    obluk_nastav(${ciel})
    add_dependencies(${ciel} obluk_vrstvy)
    set_property(GLOBAL APPEND PROPERTY OBLUK_ZDROJE ${zdroje})
  else()
    add_library(${ciel} INTERFACE)
    target_link_libraries(${ciel} INTERFACE ${V_PUBLIC})
  endif()

  if(hlavicky)
    set(skusky)
    foreach(hlavicka ${hlavicky})
      file(RELATIVE_PATH cesta ${PROJECT_SOURCE_DIR}/src ${hlavicka})
      string(MAKE_C_IDENTIFIER ${cesta} meno)
      set(skuska ${PROJECT_BINARY_DIR}/vrstvy/${vrstva}/hlavicky/${meno}.cpp)
      set(obsah "#include \"${cesta}\"\n")
      # written only when it changes, so that a new configure compiles nothing again
      set(stary "")
      if(EXISTS ${skuska})
        file(READ ${skuska} stary)
      endif()
      if(NOT stary STREQUAL obsah)
        file(WRITE ${skuska} "${obsah}")
      endif()
      list(APPEND skusky ${skuska})
    endforeach()
    add_library(${ciel}_hlavicky OBJECT ${skusky})
    obluk_koren(${ciel}_hlavicky ${vrstva})
    target_link_libraries(${ciel}_hlavicky PRIVATE ${V_PUBLIC})
    obluk_nastav(${ciel}_hlavicky)
  endif()
endfunction()
