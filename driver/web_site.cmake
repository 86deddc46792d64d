# The game as a static web site: index.html, the page's script and style,
# korindel.js and korindel.wasm, served as they are by any web host.
set(KORINDEL_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the web site is written")

# Only what the page runs: the chain of programs, the files kept in the
# browser's storage, and keeping a chapter to carry it on.
add_library(korindel_web_chain STATIC run_programs.cpp program_registry.cpp prepare_handoff.cpp
                                      kept_files.cpp game_programs.cpp left_chapter.cpp
                                      left_chapter_store.cpp page_left_chapters.cpp
                                      chapter_keeper.cpp carry_on_question.cpp replay_host.cpp
                                      sitting_recorder.cpp clock_steps.cpp script.cpp
                                      screen_checksum.cpp)
target_include_directories(korindel_web_chain PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(korindel_web_chain PUBLIC korindel_launcher korindel_episode1
                      korindel_episode2 korindel_episode3 korindel_episode4 korindel_ending korindel_common
                      korindel_toolkit korindel_state PRIVATE korindel_warnings)

add_executable(korindel-web web_main.cpp)
set_target_properties(korindel-web PROPERTIES OUTPUT_NAME korindel SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${KORINDEL_SITE_DIR})
target_link_libraries(korindel-web PRIVATE korindel_web_chain korindel_web korindel_warnings)
# The game's loops wait in the browser through ASYNCIFY; its exits are
# C++ exceptions, so they must be on.
target_link_options(korindel-web PRIVATE
  -fexceptions
  -sASYNCIFY=1
  "-sASYNCIFY_IMPORTS=['korindel_wait','korindel_keep_file']"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','HEAPU8','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
  --js-library ${KORINDEL_PAGE_CALLS}
  --embed-file ${PROJECT_SOURCE_DIR}/data/HELP@/korindel/HELP)
set_property(TARGET korindel-web APPEND PROPERTY LINK_DEPENDS ${KORINDEL_PAGE_CALLS})

# The page's own files beside the program, and the service worker that
# keeps them all (its version from all of them).
file(GLOB page_files CONFIGURE_DEPENDS ${KORINDEL_PAGE_DIR}/*)
add_custom_target(korindel_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${PROJECT_SOURCE_DIR}/data/korindel.svg
          ${KORINDEL_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -DSITE=${KORINDEL_SITE_DIR} -DTEMPLATE=${KORINDEL_SERVICE_WORKER}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/site_service_worker.cmake
  DEPENDS korindel-web ${page_files} ${KORINDEL_SERVICE_WORKER}
          ${CMAKE_CURRENT_SOURCE_DIR}/site_service_worker.cmake
  COMMENT "Writing the web site to ${KORINDEL_SITE_DIR}")
