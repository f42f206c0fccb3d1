; SPDX-License-Identifier: GPL-3.0-or-later
; The installer: for the current user, no administrator rights, a Start menu
; shortcut and an entry in the user's Apps list; it speaks the user's language
; (English, Traditional or Simplified Chinese).
;
; makensis -DVERSION=1.0.0 -DSTAGE=<install folder> -DFILES=<files.nsh>
;          -DUNFILES=<unfiles.nsh> -DSIZE_KB=<n> -DOUTFILE=<setup.exe> windows/ravlo.nsi
; scripts/windows.sh makes the two lists from the install folder, so the
; uninstaller removes exactly what the installer wrote.
; A 64-bit installer for a 64-bit game: it runs where the game runs (and
; under a 64-bit-only Wine).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ravlo"

Name "Ravlo"
OutFile "${OUTFILE}"
; Where Windows keeps programs installed for one user.
InstallDir "$LOCALAPPDATA\Programs\Ravlo"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Ravlo"
VIAddVersionKey /LANG=1033 "FileDescription" "Ravlo setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "The Ravlo developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "2026 The Ravlo developers, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\ravlo.exe"
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licenses\ravlo-GPL-3.0.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the fallback; otherwise the user's own language is chosen.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "TradChinese"
!insertmacro MUI_LANGUAGE "SimpChinese"
LangString GameRunning ${LANG_ENGLISH} "Ravlo is running. Close it, then uninstall it again."
LangString GameRunning ${LANG_TRADCHINESE} "Ravlo 正在執行。請先關閉它，再解除安裝一次。"
LangString GameRunning ${LANG_SIMPCHINESE} "Ravlo 正在运行。请先关闭它，再卸载一次。"

Section "Ravlo"
  SetShellVarContext current
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Ravlo.lnk" "$INSTDIR\ravlo.exe" "" "$INSTDIR\ravlo.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ravlo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ravlo.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Ravlo developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ; The game first. While it runs, Windows keeps its program, libraries and
  ; faces: removing the rest around them would leave them behind and still
  ; say it is done. Then nothing is removed, the player is told, and the
  ; uninstaller ends with an error.
  ClearErrors
  Delete "$INSTDIR\ravlo.exe"
  IfErrors 0 game_gone
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(GameRunning)" /SD IDOK
    SetErrorLevel 2
    Abort
  game_gone:
  Delete "$SMPROGRAMS\Ravlo.lnk"
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; Made by this installer where no other program was installed for this user.
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; Made by this installer where no other program had an entry yet.
  DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ; The uninstaller runs from a copy of itself in a Temp folder that is set to
  ; go at the next start of Windows, but before the copy inside it, so the
  ; folder would stay behind, empty. Set to go once more, it goes after the copy.
  ; Nothing needs the restart itself.
  StrCmp "$EXEDIR" "$INSTDIR" +3
    RMDir /REBOOTOK "$EXEDIR"
    SetRebootFlag false
SectionEnd
