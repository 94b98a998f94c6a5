# What a Windows user downloads: `cpack --preset windows` writes a portable
# zip (the stripped executable, a read-me, the licence) and an installer made
# with NSIS from packaging/windows. The executable and the zip are the same
# bytes in every build of one commit; with a certificate and key given, the
# executable and the installer are signed.
set(RUDENESS_PUBLISHER "The rudeness-test developers" CACHE STRING "The publisher the installer names")
set(RUDENESS_HOMEPAGE "https://example.org/rudeness-test" CACHE STRING "The project's home page")
set(RUDENESS_SIGN_CERT "" CACHE FILEPATH "Authenticode certificate (PEM or DER, with its chain); empty: no signing")
set(RUDENESS_SIGN_KEY "" CACHE FILEPATH "The certificate's private key (PEM or DER)")
set(RUDENESS_SIGN_PASS_FILE "" CACHE FILEPATH "A file holding the key's passphrase, if it has one")
set(RUDENESS_SIGN_TIMESTAMP_URL "" CACHE STRING "A time-stamping service for the signatures; empty: none")

set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(exe rudeness-test.exe)

# No link time in the PE header: the same objects give the same image.
target_link_options(rudeness-test PRIVATE -Wl,--no-insert-timestamp)

# The read-me and the licence as Notepad reads them: CR LF, UTF-8 with BOM
# (the read-me's source carries the BOM). The zip's read-me and the
# installer's differ in how the program is started and removed (their line
# breaks CR LF already: NEWLINE_STYLE converts only the template's).
set(RUDENESS_README_START "Установка не нужна. Распакуйте архив в любую папку и запустите\r\nrudeness-test.exe.")
set(RUDENESS_README_REMOVE "Удалите папку с программой.")
configure_file(${windows_dir}/README.txt.in ${CMAKE_BINARY_DIR}/package/README.txt @ONLY NEWLINE_STYLE CRLF)
set(RUDENESS_README_START "Программа установлена в папку %LOCALAPPDATA%\\Programs\\rudeness-test (или\r\nв выбранную при установке) и запускается ярлыком «Тест» в меню «Пуск».")
set(RUDENESS_README_REMOVE "Закройте программу и удалите её, как любую другую: «Параметры» →\r\n«Приложения» (в Windows 7: «Панель управления» → «Программы и\r\nкомпоненты») → «Тест» → «Удалить». Или запустите Uninstall.exe из папки\r\nпрограммы; «Uninstall.exe /S» удаляет её без вопросов и возвращается,\r\nкогда всё удалено, с кодом 0; с кодом 2, если программа запущена: тогда\r\nничего не изменено.")
configure_file(${windows_dir}/README.txt.in ${CMAKE_BINARY_DIR}/package/installer/README.txt @ONLY NEWLINE_STYLE CRLF)
unset(RUDENESS_README_START)
unset(RUDENESS_README_REMOVE)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/package/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/package/README.txt ${CMAKE_BINARY_DIR}/package/LICENSE.txt DESTINATION .)

# The signing command, one script for the installed executable and for the
# installer and its uninstaller (makensis runs it). The passphrase stays in
# its file.
set(sign_command)
if(RUDENESS_SIGN_CERT OR RUDENESS_SIGN_KEY)
  if(NOT RUDENESS_SIGN_CERT OR NOT RUDENESS_SIGN_KEY)
    message(FATAL_ERROR "Signing needs both RUDENESS_SIGN_CERT and RUDENESS_SIGN_KEY")
  endif()
  foreach(f RUDENESS_SIGN_CERT RUDENESS_SIGN_KEY RUDENESS_SIGN_PASS_FILE)
    if(${f} AND NOT EXISTS "${${f}}")
      message(FATAL_ERROR "${f}: no such file: ${${f}}")
    endif()
  endforeach()
  find_program(RUDENESS_OSSLSIGNCODE osslsigncode REQUIRED)
  set(sign_command ${RUDENESS_OSSLSIGNCODE} sign -h sha256 -certs ${RUDENESS_SIGN_CERT} -key ${RUDENESS_SIGN_KEY}
                   -n "Тест" -i ${RUDENESS_HOMEPAGE})
  if(RUDENESS_SIGN_PASS_FILE)
    list(APPEND sign_command -readpass ${RUDENESS_SIGN_PASS_FILE})
  endif()
  if(RUDENESS_SIGN_TIMESTAMP_URL)
    list(APPEND sign_command -ts ${RUDENESS_SIGN_TIMESTAMP_URL})
  endif()
endif()
set(sign_settings ${CMAKE_BINARY_DIR}/package/sign-settings.cmake)
file(WRITE ${sign_settings} "set(sign_command [==[${sign_command}]==])\n")

# After the executable is installed (src/): strip it in every install, with
# the PE header's time left at zero (strip writes the clock's time, or
# SOURCE_DATE_EPOCH), and sign it when asked.
install(CODE "
  set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  execute_process(COMMAND \${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 \"${CMAKE_STRIP}\" \"\${dir}/${exe}\"
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND \"${CMAKE_COMMAND}\" \"-DSETTINGS=${sign_settings}\" \"-DFILE=\${dir}/${exe}\"
                          -P \"${windows_dir}/Sign.cmake\" COMMAND_ERROR_IS_FATAL ANY)
")

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME rudeness-test)
set(CPACK_PACKAGE_VENDOR ${RUDENESS_PUBLISHER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME rudeness-test-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY rudeness-test)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Psychological test: how do you answer rudeness? (in Russian)")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/package/LICENSE.txt)
set(CPACK_POST_BUILD_SCRIPTS ${windows_dir}/ReproducibleZip.cmake)
set(CPACK_RUDENESS_SOURCE_DATE_EPOCH "${RUDENESS_SOURCE_DATE_EPOCH}")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(CPACK_RUDENESS_PYTHON ${Python3_EXECUTABLE})
set(CPACK_PROJECT_CONFIG_FILE ${windows_dir}/CPackOptions.cmake)
# Our own script, NSIS.template.in, found on the module path.
list(PREPEND CMAKE_MODULE_PATH ${windows_dir})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_RUDENESS_ICON ${PROJECT_BINARY_DIR}/resources/program_resources/MAINICON.ico)
set(CPACK_RUDENESS_EXE ${exe})
set(CPACK_RUDENESS_PUBLISHER ${RUDENESS_PUBLISHER})
set(CPACK_RUDENESS_HOMEPAGE ${RUDENESS_HOMEPAGE})
set(CPACK_RUDENESS_INSTALLED_README ${CMAKE_BINARY_DIR}/package/installer/README.txt)
# Uninstall.exe, which runs the uninstaller in place and returns when it is
# done (packaging/windows/Uninstall.nsi), signed as the executable is.
find_program(RUDENESS_MAKENSIS makensis)
set(CPACK_RUDENESS_UNINSTALL_LAUNCHER ${CMAKE_BINARY_DIR}/package/installer/Uninstall.exe)
if(RUDENESS_MAKENSIS)
  add_custom_command(
    OUTPUT ${CPACK_RUDENESS_UNINSTALL_LAUNCHER}
    COMMAND ${RUDENESS_MAKENSIS} -V2 -DOUT=${CPACK_RUDENESS_UNINSTALL_LAUNCHER} -DICON=${CPACK_RUDENESS_ICON}
            -DVERSION=${PROJECT_VERSION} "-DPUBLISHER=${RUDENESS_PUBLISHER}" ${windows_dir}/Uninstall.nsi
    COMMAND ${CMAKE_COMMAND} -DSETTINGS=${sign_settings} -DFILE=${CPACK_RUDENESS_UNINSTALL_LAUNCHER}
            -P ${windows_dir}/Sign.cmake
    DEPENDS ${windows_dir}/Uninstall.nsi ${PROJECT_BINARY_DIR}/resources/program_resources/resources.rc
            ${sign_settings}
    COMMENT "Making Uninstall.exe"
    VERBATIM)
  add_custom_target(uninstall_launcher ALL DEPENDS ${CPACK_RUDENESS_UNINSTALL_LAUNCHER})
  add_dependencies(uninstall_launcher program_resources)
endif()
set(CPACK_RUDENESS_SIGN "")
if(sign_command)
  set(CPACK_RUDENESS_SIGN "'${CMAKE_COMMAND}' '-DSETTINGS=${sign_settings}' '-DFILE=%1' -P '${windows_dir}/Sign.cmake'")
endif()
include(CPack)
