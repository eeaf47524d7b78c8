# The budget document: the unit alone (no window), then Save and Open in the
# main window.
find_package(Qt6 REQUIRED COMPONENTS Xml)
zqb_add_test(NAME test_documents_format SOURCES test_documents_format.cpp document_samples.h
             LIBS zqb_document Qt6::Xml)
zqb_add_test(NAME test_documents_window SOURCES test_documents_window.cpp document_samples.h LIBS zqb_core)
