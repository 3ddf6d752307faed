# Runs the program over a grade file written by the screens' tests, under the offscreen platform:
# it opens the file, closes by itself and ends, and the file's bytes are unchanged.
#   cmake -DQUILLARY=<program> -DPREPARER=<screens_tests> -DDOSSIER=<folder> -P ProgrammeSurFichierNotes.cmake
file(REMOVE_RECURSE "${DOSSIER}")
file(MAKE_DIRECTORY "${DOSSIER}/tmp" "${DOSSIER}/donnees" "${DOSSIER}/configuration")
file(MAKE_DIRECTORY "${DOSSIER}/run")
file(CHMOD "${DOSSIER}/run" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(fichier "${DOSSIER}/Essai.vqx")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QL_FICHIER_NOTES_PROGRAMME=${fichier} QL_TEST_TMP=${DOSSIER}/tmp
          QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${DOSSIER}/run
          ${PREPARER} --gtest_filter=FichierNotes.FichierPourLeProgramme
  RESULT_VARIABLE r OUTPUT_QUIET ERROR_QUIET)
if(NOT r EQUAL 0 OR NOT EXISTS "${fichier}")
  message(FATAL_ERROR "the grade file could not be written (${r})")
endif()
file(SHA256 "${fichier}" avant)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${DOSSIER}/run
          XDG_DATA_HOME=${DOSSIER}/donnees XDG_CONFIG_HOME=${DOSSIER}/configuration ${QUILLARY} ${fichier}
  RESULT_VARIABLE r TIMEOUT 90)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "the program did not end by itself over the grade file (${r})")
endif()
file(SHA256 "${fichier}" apres)
if(NOT avant STREQUAL apres)
  message(FATAL_ERROR "the grade file changed")
endif()
file(REMOVE_RECURSE "${DOSSIER}")
