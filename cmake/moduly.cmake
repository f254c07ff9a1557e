# What every module folder (src/okno, src/plan, src/landxml, src/gis) shares: a module is a
# shared object beside the program, loaded with dlopen only when its feature is used, so that
# the program neither links the module's library nor starts slower.

# Looks the module's library up with pkg-config, when the option `volba` (ON by default) asks
# for it: `vysledok` is then ON, here and in the parent folder, for the program and the tests;
# without the library it is OFF and `sprava` is told. The library is the imported target
# PkgConfig::<predpona>. A macro, so that the imported target lands in the module's folder.
macro(obluk_kniznica_modulu volba popis vysledok predpona balik sprava)
  option(${volba} "${popis}" ON)
  set(${vysledok} OFF)
  if(${volba})
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
      pkg_check_modules(${predpona} QUIET IMPORTED_TARGET ${balik})
    endif()
    if(${predpona}_FOUND)
      set(${vysledok} ON)
    else()
      message(STATUS "${sprava}")
    endif()
  endif()
  set(${vysledok} ${${vysledok}} PARENT_SCOPE)
endmacro()

# The module `target` (a MODULE library): named as the target, with no "lib", built beside the
# program and installed in the modules folder. It exports only what its version script `mapa`
# (in the module's folder) lists, and every symbol it uses must come from a library it names.
# A C++ module carries its C++ runtime linked in and hidden, so it cannot clash with the
# program's; with C it is linked as C and carries none (a stray use of the C++ library then
# fails the link), and a sanitizer build leaves its symbols to the program.
function(obluk_modul target mapa)
  cmake_parse_arguments(M "C" "" "" ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${target}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${mapa})
  # its own folder, rozhranie and geometry, as scripts/vrstvy.sh says of a module
  get_filename_component(vrstva ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  obluk_koren(${target} ${vrstva})
  target_link_options(${target} PRIVATE
                      -Wl,--version-script=${CMAKE_CURRENT_SOURCE_DIR}/${mapa})
  if(M_C)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE C)
    if(NOT OBLUK_SANITIZE)
      target_link_options(${target} PRIVATE -Wl,-z,defs)
    endif()
  else()
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc
                        -Wl,--exclude-libs,ALL -Wl,-z,defs)
  endif()
  obluk_nastav(${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${OBLUK_MODULY_CIEL})
endfunction()
