; The Windows installer: the program folder (the program, its conversion tool
; and FFmpeg beside it) for the current user, without administrator rights, in
; %LOCALAPPDATA%\Programs\Reelshift, where the program may write its Media
; folder; a Start menu entry and an uninstaller. Made by packaging/windows/
; CMakeLists.txt (target windows_installer), which defines:
;   VERSION      the program's version, e.g. 1.0
;   PROGRAM_DIR  the build's program folder (reelshift.exe, reelshift-cli.exe, avcodec.dll)
;   FFMPEG       the Windows ffmpeg.exe to ship beside the tool
;   DOC_DIR      the licence texts and notes to ship (see CMakeLists.txt)
;   OUTFILE      the installer to write
;   COMPRESSOR   optional: lzma (the default, smallest) or zlib (quickest)
; A 64-bit installer, as the program is: it runs where the program can.
Target amd64-unicode
!ifndef COMPRESSOR
!define COMPRESSOR lzma
!endif
SetCompressor /SOLID ${COMPRESSOR}
RequestExecutionLevel user

!define NAME "Norvale Video Converter"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Reelshift"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Reelshift"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

!include "MUI2.nsh"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${DOC_DIR}\FFmpeg.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\reelshift.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The program's languages; English first, the default. The system's language
; picks one, as it does the program's.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Japanese"

; Our own texts in each of them.
LangString SectionProgram ${LANG_ENGLISH} "Program"
LangString SectionProgram ${LANG_GERMAN} "Programm"
LangString SectionProgram ${LANG_FRENCH} "Programme"
LangString SectionProgram ${LANG_SPANISH} "Programa"
LangString SectionProgram ${LANG_PORTUGUESEBR} "Programa"
LangString SectionProgram ${LANG_ITALIAN} "Programma"
LangString SectionProgram ${LANG_RUSSIAN} "Программа"
LangString SectionProgram ${LANG_POLISH} "Program"
LangString SectionProgram ${LANG_TURKISH} "Program"
LangString SectionProgram ${LANG_SIMPCHINESE} "程序"
LangString SectionProgram ${LANG_JAPANESE} "プログラム"

Function .onInit
    ; Shortcuts and $APPDATA of this user, not of all users.
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "$(SectionProgram)"
    SetOutPath "$INSTDIR"
    File "${PROGRAM_DIR}\reelshift.exe"
    File "${PROGRAM_DIR}\reelshift-cli.exe"
    File "${PROGRAM_DIR}\avcodec.dll"
    File "${FFMPEG}"
    SetOutPath "$INSTDIR\licenses"
    File "${DOC_DIR}\FFmpeg.txt"
    File "${DOC_DIR}\FFmpeg-GPL-3.txt"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\reelshift.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\reelshift.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\reelshift.exe"
    Delete "$INSTDIR\reelshift-cli.exe"
    Delete "$INSTDIR\avcodec.dll"
    Delete "$INSTDIR\ffmpeg.exe"
    Delete "$INSTDIR\licenses\FFmpeg.txt"
    Delete "$INSTDIR\licenses\FFmpeg-GPL-3.txt"
    RMDir "$INSTDIR\licenses"
    Delete "$INSTDIR\uninstall.exe"
    ; The converted files are the user's: the Media folder goes only when empty.
    RMDir "$INSTDIR\Media"
    RMDir "$INSTDIR"
    ; Made by the installer when this was the first program there.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
