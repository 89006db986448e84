# Builds the assets folder beside the executables. Each folder of SVG art is rasterised and packed
# into an atlas; the typeface and every other asset are copied.

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)
set(built_assets)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(FONT_FOLDER LeagueSpartan-ExtraBold.otf REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES opentype/league-spartan league-spartan OTF)

# It stands apart from the engine, so that a change to the engine does not repack the art.
add_executable(lumo-pack tools/pack/main.cpp
  src/engine/render/atlas_index.cpp src/engine/render/bitmap.cpp)
target_compile_options(lumo-pack PRIVATE -O2 -fno-sanitize=all)
target_link_options(lumo-pack PRIVATE -fno-sanitize=all)
target_link_libraries(lumo-pack PRIVATE PkgConfig::PLATFORM)

macro(copy_asset source name)
  add_custom_command(OUTPUT ${ASSET_OUTPUT}/${name} DEPENDS ${source} VERBATIM
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_OUTPUT}/${name}
    COMMENT "Building asset ${name}")
  list(APPEND built_assets ${ASSET_OUTPUT}/${name})
endmacro()

foreach(weight Bold ExtraBold Black)
  copy_asset(${FONT_FOLDER}/LeagueSpartan-${weight}.otf fonts/LeagueSpartan-${weight}.otf)
endforeach()

set(art_folders)
file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/*)
foreach(name IN LISTS asset_names)
  if(NOT name MATCHES "^art/.*\\.svg$")
    copy_asset(${ASSET_SOURCES}/${name} ${name})
    continue()
  endif()
  cmake_path(GET name PARENT_PATH folder)
  set(raster ${PROJECT_BINARY_DIR}/raster/${name}.png)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/raster/${folder})
  add_custom_command(OUTPUT ${raster} DEPENDS ${ASSET_SOURCES}/${name} VERBATIM
    COMMAND ${RSVG_CONVERT} --zoom 2 --output ${raster} ${ASSET_SOURCES}/${name}
    COMMENT "Building picture ${name}")
  list(APPEND art_folders ${folder})
  list(APPEND pictures_in_${folder} ${ASSET_SOURCES}/${name} ${raster})
endforeach()

list(REMOVE_DUPLICATES art_folders)
foreach(folder IN LISTS art_folders)
  add_custom_command(OUTPUT ${ASSET_OUTPUT}/${folder}/atlas.txt VERBATIM
    DEPENDS lumo-pack ${pictures_in_${folder}}
    COMMAND lumo-pack ${ASSET_OUTPUT}/${folder} ${pictures_in_${folder}}
    COMMENT "Building atlas ${folder}")
  list(APPEND built_assets ${ASSET_OUTPUT}/${folder}/atlas.txt)
endforeach()

add_custom_target(lumo-assets ALL DEPENDS ${built_assets})
