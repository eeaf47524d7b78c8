# The budget document: the six lists to XML and back, in a library of its
# own that needs no window (tests, benchmarks and the fuzz target link it
# alone).
add_library(zqb_document STATIC budget_document.cpp budget_document.h document_layout.cpp document_layout.h
            document_reader.cpp)
target_include_directories(zqb_document PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zqb_document PUBLIC zqb_text zelto_lib Qt6::Core)

# The reader the program had before: the document parsed into a tree and
# walked. The tests and the fuzz target check the streaming reader against
# it; the program does not link it.
add_library(zqb_document_tree STATIC document_tree_reader.cpp document_tree_reader.h)
target_link_libraries(zqb_document_tree PUBLIC zqb_document Qt6::Xml)

# Save, Save As and Open of the main window.
list(APPEND ZQB_CORE_SOURCES
  main_budget_documents.cpp
)
