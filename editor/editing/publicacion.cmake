# Publishing: the preview copy of the runtime, previews and assistant runs, binding.
#
# tarvo_editor_publicacion needs no toolkit: the copy of the runtime, the argument vectors
# and the reading of the runtime's reports, the assistant list, the bind plan and steps.
add_library(tarvo_editor_publicacion STATIC
  ${CMAKE_CURRENT_LIST_DIR}/copia_runtime.cpp ${CMAKE_CURRENT_LIST_DIR}/informe_runtime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ayudantes.cpp ${CMAKE_CURRENT_LIST_DIR}/encuadernado.cpp)
target_include_directories(tarvo_editor_publicacion PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvo_editor_publicacion PUBLIC tarvo_book tarvo_engine)

# The window side: the runtime as a child process, the bind dialog, the main window's hold
# on the script editor window, and the publishing the main window owns (PublicacionLibro),
# which knows the main window only as its host (anfitrion_publicacion.h). It does not link
# the shell: the shell links it, and its command table runs the publishing commands.
if(TARVO_GUI)
  add_library(tarvo_editor_publicacion_wx STATIC
    ${CMAKE_CURRENT_LIST_DIR}/proceso_runtime.cpp ${CMAKE_CURRENT_LIST_DIR}/ventana_exportar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ventana_script_principal.cpp ${CMAKE_CURRENT_LIST_DIR}/publicacion_libro.cpp)
  target_include_directories(tarvo_editor_publicacion_wx PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tarvo_editor_publicacion_wx PUBLIC tarvo_editor_publicacion tarvo_editor_comun tarvo_editor_script_wx
                        tarvo_texto_wx tarvo_book tarvo_engine tarvo_wx tarvo_wx_base)
  # The script editor's header reaches the styled text control's, whose default window
  # name needs the implicit conversion.
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/ventana_script_principal.cpp
    PROPERTIES COMPILE_OPTIONS -UwxNO_IMPLICIT_WXSTRING_ENCODING)
endif()
