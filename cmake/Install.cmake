# Install rules and the Debian package (scripts/package). Below the prefix: the programs in
# bin/, the plug-in in lib/roteirizacao/, its translations in share/roteirizacao/translations/,
# the manual pages and bash completion where the distribution looks for them, the sample
# settings and the example systemd units in the package's documentation. The programs find the
# plug-in and the translations from their own folder (src/shell/Instalacao.cpp, whose folders
# are these).
include(GNUInstallDirs)
set(KORVA_INSTALL_PLUGINDIR lib/roteirizacao)
set(KORVA_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/roteirizacao)
set(KORVA_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/roteirizacao)
target_compile_definitions(korva_core PRIVATE KORVA_INSTALL_BINDIR="${CMAKE_INSTALL_BINDIR}"
  KORVA_INSTALL_PLUGINDIR="${KORVA_INSTALL_PLUGINDIR}" KORVA_INSTALL_DATADIR="${KORVA_INSTALL_DATADIR}")

install(TARGETS roteirizacao_cli korva-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET korva-peers)
  install(TARGETS korva-peers RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS roteirizacao_plugin LIBRARY DESTINATION ${KORVA_INSTALL_PLUGINDIR})
if(QM_FILES)
  install(FILES ${QM_FILES} DESTINATION ${KORVA_INSTALL_DATADIR}/translations)
endif()

# The manual pages and the completion are written by the built command line from its table of
# commands, in each interface language.
# (A sanitizer build's program runs with leaks unreported, as its tests do.)
set(KORVA_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(KORVA_RUN_CLI ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:roteirizacao_cli>)
set(KORVA_GENERATED)
foreach(lang 1 2 3)
  set(dir ${KORVA_MAN_DIR}/pt/man1)
  if(lang EQUAL 2)
    set(dir ${KORVA_MAN_DIR}/es/man1)
  elseif(lang EQUAL 3)
    set(dir ${KORVA_MAN_DIR}/en/man1)
  endif()
  add_custom_command(OUTPUT ${dir}/roteirizacao.1
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${KORVA_RUN_CLI} --manual --language ${lang} > ${dir}/roteirizacao.1
    DEPENDS roteirizacao_cli ${QM_FILES}
    COMMENT "Writing the manual pages (language ${lang})")
  list(APPEND KORVA_GENERATED ${dir}/roteirizacao.1)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/completion/roteirizacao
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/completion
  COMMAND ${KORVA_RUN_CLI} --completar-bash > ${CMAKE_BINARY_DIR}/completion/roteirizacao
  DEPENDS roteirizacao_cli
  COMMENT "Writing the bash completion")
add_custom_target(manual ALL DEPENDS ${KORVA_GENERATED} ${CMAKE_BINARY_DIR}/completion/roteirizacao)
if(TARGET translations)
  add_dependencies(manual translations)
endif()

# korva-host(1), the development host's, is in Portuguese only (man falls back to it).
install(FILES ${KORVA_MAN_DIR}/pt/man1/roteirizacao.1 docs/man/korva-host.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
foreach(lang es en)
  install(FILES ${KORVA_MAN_DIR}/${lang}/man1/roteirizacao.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/completion/roteirizacao
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
install(FILES docs/examples/roteirizacao.ini DESTINATION ${KORVA_INSTALL_DOCDIR}/examples)
file(GLOB KORVA_UNITS CONFIGURE_DEPENDS docs/systemd/*)
install(FILES ${KORVA_UNITS} DESTINATION ${KORVA_INSTALL_DOCDIR}/examples/systemd)
install(FILES README.md docs/command-line.md docs/settings.md docs/operation.md
        DESTINATION ${KORVA_INSTALL_DOCDIR})

# The Debian package: installed into /usr, its run-time dependencies the distribution's package
# names of the shared libraries the programs and the plug-in link (dpkg-shlibdeps) and of Qt's
# database drivers.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roteirizacao)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Roteirizacao developers <roteirizacao@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Routing integration plug-in of the ERP, its command line and development host")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's database drivers are plug-ins that no program links: declared by hand.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6sql6-psql")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
