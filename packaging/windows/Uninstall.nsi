; Uninstall.exe, the command a user or a deployment script runs: it runs
; the uninstaller beside it in place (_?=) with the same arguments, waits
; for it, and ends with its exit code (0 removed, 1 cancelled, 2 nothing
; changed). Started itself, NSIS's uninstaller would hand over to a copy of
; itself in the temporary folder and return at once, before its work, with
; exit code 0 whatever the copy then does. The build makes it:
;   makensis -DOUT=Uninstall.exe -DICON=FILE -DVERSION=V -DPUBLISHER=P Uninstall.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
SilentInstall silent
ManifestDPIAware true
; The uninstaller the installer writes beside this file.
!define UNINSTALLER "uninstall-helper.exe"

Name "«Тест»"
OutFile "${OUT}"
Icon "${ICON}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "Тест"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileDescription" "Удаление программы «Тест»"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© ${PUBLISHER}, MIT"

!include "FileFunc.nsh"
!include "LogicLib.nsh"

Section
  ${GetParameters} $0
  ClearErrors
  ExecWait '"$EXEDIR\${UNINSTALLER}" $0 _?=$EXEDIR' $1
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "Не удаётся запустить $EXEDIR\${UNINSTALLER}: программа «Тест» не удалена." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  SetErrorLevel $1
SectionEnd
