# Publishing: the preview copy of the runtime, previews and assistant runs, binding.
#
# tarvo_editor_publicacion needs no toolkit: the copy of the runtime, the argument vectors
# and the reading of the runtime's reports, the assistant list, the bind plan and steps.
add_library(tarvo_editor_publicacion STATIC
  ${CMAKE_CURRENT_LIST_DIR}/copia_runtime.cpp ${CMAKE_CURRENT_LIST_DIR}/informe_runtime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ayudantes.cpp ${CMAKE_CURRENT_LIST_DIR}/encuadernado.cpp)
target_include_directories(tarvo_editor_publicacion PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvo_editor_publicacion PUBLIC tarvo_book tarvo_engine)

