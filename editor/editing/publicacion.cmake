# Publishing: the preview copy of the runtime, previews and assistant runs, binding.
#
# tarvo_editor_publicacion needs no toolkit: the copy of the runtime, the argument vectors
# and the reading of the runtime's reports, the assistant list, the bind plan and steps.
add_library(tarvo_editor_publicacion STATIC
  ${CMAKE_CURRENT_LIST_DIR}/copia_runtime.cpp ${CMAKE_CURRENT_LIST_DIR}/informe_runtime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ayudantes.cpp ${CMAKE_CURRENT_LIST_DIR}/encuadernado.cpp)
target_include_directories(tarvo_editor_publicacion PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvo_editor_publicacion PUBLIC tarvo_book tarvo_engine)

# The window side: the runtime as a child process, the bind dialog, and the main window's
# handlers of these commands, which join the main window's library.
if(TARVO_GUI)
  add_library(tarvo_editor_publicacion_wx STATIC
    ${CMAKE_CURRENT_LIST_DIR}/proceso_runtime.cpp ${CMAKE_CURRENT_LIST_DIR}/ventana_exportar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ventana_script_principal.cpp)
  target_include_directories(tarvo_editor_publicacion_wx PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tarvo_editor_publicacion_wx PUBLIC tarvo_editor_publicacion tarvo_editor_script_wx
                        tarvo_texto_wx tarvo_wx tarvo_wx_base)
  target_sources(tarvo_editor_shell PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ventana_publicacion.cpp)
  target_link_libraries(tarvo_editor_shell PUBLIC tarvo_editor_publicacion_wx)
  # The script editor's header reaches the styled text control's, whose default window
  # name needs the implicit conversion.
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/ventana_script_principal.cpp
    PROPERTIES COMPILE_OPTIONS -UwxNO_IMPLICIT_WXSTRING_ENCODING)
endif()
