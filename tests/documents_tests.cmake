# The budget document: the unit alone (no window), then Save and Open in the
# main window.
find_package(Qt6 REQUIRED COMPONENTS Xml)
zqb_add_test(NAME test_documents_format SOURCES test_documents_format.cpp document_samples.h
             LIBS zqb_document_tree Qt6::Xml)
zqb_add_test(NAME test_documents_window SOURCES test_documents_window.cpp document_samples.h
             LIBS zqb_core Qt6::Xml)
# The fuzz target's corpus, replayed through the same checks.
zqb_add_test(NAME test_documents_corpus SOURCES test_documents_corpus.cpp fuzz/document_fuzz_check.h
             document_samples.h LIBS zqb_document_tree Qt6::Xml)
target_compile_definitions(test_documents_corpus PRIVATE
  ZQB_FUZZ_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus")
# Kills saving children of itself at random moments.
zqb_add_test(NAME test_documents_crash SOURCES test_documents_crash.cpp document_samples.h
             LIBS zqb_document Qt6::Xml)
# Benchmarks against the toolkit's bare parse and serialisation.
zqb_add_test(NAME test_documents_bench SOURCES test_documents_bench.cpp document_samples.h
             LIBS zqb_core Qt6::Xml)
