; The Windows installer: for the current user alone (no administrator), a Start-menu entry, and
; an uninstaller that removes exactly what was installed. The stored date stays in the registry,
; as uninstalling keeps a user's settings on Windows.
; Exit status, of the installer and the uninstaller alike: 0 done; 1 cancelled by the user;
; 2 the program is running, nothing changed; 3 the folder cannot take the program (it cannot be
; written to, or holds files that are not an earlier installation), nothing changed; 4 copying
; failed (a full disk, say), and what had been copied is removed again.
; Defined by scripts/build-windows.sh: NAME, TITLE, VERSION, VENDOR, HOMEPAGE, COPYRIGHT,
; RUNNING_MUTEX (held by a running copy), SIZE_KIB, ICON, FILES (the install list), REMOVALS
; (the uninstall list), OUTFILE.
; The program is 64-bit, and so is the installer.
Target amd64-unicode
SetCompressor /SOLID lzma
Unicode true
ManifestDPIAware true

Name "${TITLE}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
; An update or a second install goes where the program already is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${TITLE}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${TITLE} installer"
VIAddVersionKey "CompanyName" "${VENDOR}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey "InternalName" "${NAME}-${VERSION}-setup"
VIAddVersionKey "OriginalFilename" "${NAME}-${VERSION}-setup.exe"

; A file that cannot be written stops the installation; it is never skipped.
AllowSkipFiles off

!define STATUS_RUNNING 2
!define STATUS_FOLDER 3
!define STATUS_COPY 4

; 1 from the first file copied until the installation is complete.
Var Copying

Page directory "" "" CheckChosenFolder
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; A running copy keeps its files open: they could be neither replaced nor removed, and the
; result would be half a program. Asks the user to close it; silently, fails with exit status 2
; and changes nothing.
!macro WaitForTheProgramToEnd
    check:
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
        IntPtrCmp $0 0 free
        System::Call 'kernel32::CloseHandle(p r0)'
        IfSilent refuse
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "${TITLE} is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY check
    refuse:
        SetErrorLevel ${STATUS_RUNNING}
        Quit
    free:
!macroend

Function .onInit
    !insertmacro WaitForTheProgramToEnd
FunctionEnd

Function un.onInit
    !insertmacro WaitForTheProgramToEnd
FunctionEnd

; Whether $INSTDIR can take the program: $R0 is empty when it can, else what the user is told.
; A folder that holds anything but an earlier installation of the program is another's: its
; files would be overwritten, and the uninstaller would then remove them. A folder made here to
; try it is removed again.
Function FolderProblem
    StrCpy $R0 ""
    StrCpy $R3 "made"
    IfFileExists "$INSTDIR\*.*" 0 writable
    StrCpy $R3 ""
    IfFileExists "$INSTDIR\${NAME}.exe" 0 +2
    IfFileExists "$INSTDIR\Uninstall.exe" writable
    FindFirst $R1 $R2 "$INSTDIR\*.*"
    entries:
        StrCmp $R2 "" listed
        StrCmp $R2 "." next
        StrCmp $R2 ".." next
        StrCpy $R0 "The folder $INSTDIR already holds other files. Choose an empty folder for ${TITLE}."
        Goto listed
    next:
        FindNext $R1 $R2
        Goto entries
    listed:
    FindClose $R1
    StrCmp $R0 "" writable done
    writable:
    ClearErrors
    CreateDirectory "$INSTDIR"
    FileOpen $R1 "$INSTDIR\${NAME}.probe" w
    IfErrors readonly
    FileClose $R1
    Delete "$INSTDIR\${NAME}.probe"
    IfErrors readonly
    Goto tidy
    readonly:
    StrCpy $R0 "${TITLE} cannot be installed in $INSTDIR: the folder cannot be written to."
    tidy:
    StrCmp $R3 "made" 0 done
    RMDir "$INSTDIR"
    done:
FunctionEnd

; The folder page's Install button: a folder that cannot take the program keeps the user on it.
Function CheckChosenFolder
    Call FolderProblem
    StrCmp $R0 "" +3
    MessageBox MB_OK|MB_ICONEXCLAMATION "$R0"
    Abort
FunctionEnd

; Removes what a failed installation copied, and what points to it: no half program is left.
Function RemoveCopiedFiles
    ; The installer works in the folder it copies to, and a folder in use cannot be removed.
    SetOutPath "$TEMP"
    !include "${REMOVALS}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
FunctionEnd

Function .onInstFailed
    StrCmp $Copying "1" 0 +4
    Call RemoveCopiedFiles
    SetErrorLevel ${STATUS_COPY}
    MessageBox MB_OK|MB_ICONSTOP "${TITLE} could not be installed: a file could not be written. Nothing was left behind." /SD IDOK
FunctionEnd

Section "Install"
    SetShellVarContext current
    ; The program may have been started while the folder page was open.
    !insertmacro WaitForTheProgramToEnd
    ; Silently, no page has looked at the folder.
    Call FolderProblem
    StrCmp $R0 "" usable
    MessageBox MB_OK|MB_ICONEXCLAMATION "$R0" /SD IDOK
    SetErrorLevel ${STATUS_FOLDER}
    Quit
    usable:
    StrCpy $Copying "1"
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    ClearErrors
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    IfErrors 0 +2
    Abort
    StrCpy $Copying "0"
    CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${NAME}.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${NAME}.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    ; Run in place (_?=), so that the caller waits for the removal and gets its real status.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KIB}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    !include "${REMOVALS}"
    ; Run in place (_?=, as the quiet uninstall string runs it), the uninstaller cannot delete
    ; its own running file: that and the folder go at the next restart.
    Delete /REBOOTOK "$INSTDIR\Uninstall.exe"
    ; Only when empty: a folder the user chose may hold other things.
    RMDir /REBOOTOK "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
