; The Windows installer: for the current user alone (no administrator), a Start-menu entry, and
; an uninstaller that removes exactly what was installed. The stored date stays in the registry,
; as uninstalling keeps a user's settings on Windows.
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

Page directory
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
        SetErrorLevel 2
        Quit
    free:
!macroend

Function .onInit
    !insertmacro WaitForTheProgramToEnd
FunctionEnd

Function un.onInit
    !insertmacro WaitForTheProgramToEnd
FunctionEnd

Section "Install"
    SetShellVarContext current
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${NAME}.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${NAME}.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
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
    Delete "$INSTDIR\Uninstall.exe"
    ; Only when empty: a folder the user chose may hold other things.
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
