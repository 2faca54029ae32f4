; The Windows installer: for the current user alone (no administrator), a Start-menu entry, and
; an uninstaller that removes exactly what was installed. The stored date stays in the registry,
; as uninstalling keeps a user's settings on Windows.
; Exit status, of the installer and the uninstaller alike: 0 done; 1 cancelled by the user;
; 2 the program is running, nothing changed; 3 the folder cannot take the program (it cannot be
; written to, or holds files that are not an earlier installation), nothing changed; 4 copying
; failed (a full disk, say), and what had been copied is removed again; 5 the folder given by /D=
; cannot be used exactly as given, nothing written; 6 an update failed, and the earlier
; installation is as it was.
; Defined by scripts/windows/installer.sh: NAME, TITLE, VERSION, VENDOR, HOMEPAGE, COPYRIGHT,
; RUNNING_MUTEX (held by a running copy), SIZE_KIB, ICON, FILES (the install list, into $Target),
; REMOVALS (the uninstall list), INSTALLED (each folder and file by its path inside the
; installation), FOLDER_MAX (the longest installation folder whose every file, staged for an
; update, stays within Windows' path length), OUTFILE.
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
!include FileFunc.nsh

!define STATUS_COPY 4
!define STATUS_GIVEN_FOLDER 5
!define STATUS_UPDATE 6

; An update copies the new files into a folder of its own inside the installation, then
; exchanges them for the earlier ones, which wait in another until every new file is in place.
!define STAGED "$INSTDIR\~new"
!define EARLIER "$INSTDIR\~old"

; 1 from the first file copied until the installation is complete.
Var Copying
; 1 when the folder holds an earlier installation, which stays whole if the update fails.
Var Updating
; Where the files are copied: the folder itself, or for an update the staging folder.
Var Target
; 1 once a step of the exchange has failed.
Var ExchangeFailed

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

; $R0: what follows /D= on the command line, exactly as the caller wrote it, and $R1: 1 when
; there is a /D= at all. The installer's own reading drops what it cannot use (quotes, a relative
; path, a file in the way) and falls back to another folder without a word; a lowercase /d= it
; does not read at all.
Function GivenFolder
    System::Call 'kernel32::GetCommandLineW() t .R2'
    StrCpy $R0 ""
    StrCpy $R1 "0"
    StrLen $R3 $R2
    ; Past the installer's own name: to its closing quote, or to the first space.
    StrCpy $R4 0
    StrCpy $R5 " "
    StrCpy $R6 $R2 1
    StrCmp $R6 '"' 0 name
    StrCpy $R5 '"'
    StrCpy $R4 1
    name:
        IntCmp $R4 $R3 search 0 search
        StrCpy $R6 $R2 1 $R4
        IntOp $R4 $R4 + 1
        StrCmp $R6 $R5 0 name
    search:
        IntCmp $R4 $R3 done 0 done
        StrCpy $R6 $R2 3 $R4
        IntOp $R4 $R4 + 1
        ; StrCmp ignores case: /d= counts as asking too.
        StrCmp $R6 "/D=" 0 search
    IntOp $R4 $R4 + 2
    StrCpy $R0 $R2 "" $R4
    StrCpy $R1 "1"
    done:
FunctionEnd

; A caller that names a folder is told when it is not the folder the program would go to: a
; drive letter, a colon and a backslash, then the folder, with no quotes, no . or .. steps, no
; file in the way, and short enough for every file and the uninstaller to be started from it.
; Nothing is written before this.
Function CheckGivenFolder
    Call GivenFolder
    StrCmp $R1 "1" 0 usable
    StrCpy $R7 $R0
    ; The installer drops one closing backslash itself.
    StrCpy $R6 $R7 1 -1
    StrCmp $R6 "\" 0 +2
    StrCpy $R7 $R7 -1
    StrCmpS $R7 $INSTDIR 0 refuse
    StrLen $R6 $R7
    IntCmp $R6 ${FOLDER_MAX} 0 0 refuse
    StrCpy $R6 $R7 2 1
    StrCmp $R6 ":\" 0 refuse
    StrCpy $R8 "$R7\"
    StrLen $R3 $R8
    StrCpy $R4 0
    steps:
        IntCmp $R4 $R3 usable 0 usable
        StrCpy $R6 $R8 3 $R4
        StrCmp $R6 "\.\" refuse
        StrCpy $R6 $R8 4 $R4
        StrCmp $R6 "\..\" refuse
        IntOp $R4 $R4 + 1
        Goto steps
    refuse:
    MessageBox MB_OK|MB_ICONEXCLAMATION "${TITLE} cannot be installed in the folder given, $R0: give the full path of a folder, such as C:\Programs\${TITLE}, without quotes and in at most ${FOLDER_MAX} characters." /SD IDOK
    SetErrorLevel ${STATUS_GIVEN_FOLDER}
    Quit
    usable:
FunctionEnd

Function .onInit
    Call CheckGivenFolder
    !insertmacro WaitForTheProgramToEnd
FunctionEnd

; An uninstaller started by one of the entry's strings runs in place (_?=), so that its caller
; waits for it, and a running file cannot be deleted. It leaves a copy of itself in the temporary
; folder with /TIDY=<its process id>: the copy waits for it to end, then removes the uninstaller
; and the folder, unless the program has been installed there again meanwhile.
Function un.onInit
    ${un.GetParameters} $R0
    ClearErrors
    ${un.GetOptions} $R0 "/TIDY=" $R1
    IfErrors uninstall
    System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i R1) p .R2'
    IntPtrCmp $R2 0 ended
    System::Call 'kernel32::WaitForSingleObject(p R2, i -1)'
    System::Call 'kernel32::CloseHandle(p R2)'
    ended:
    IfFileExists "$INSTDIR\${NAME}.exe" +2
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    ; This copy cannot delete itself either: it is a temporary file.
    Delete /REBOOTOK "$EXEPATH"
    Quit
    uninstall:
    !insertmacro WaitForTheProgramToEnd
FunctionEnd

; $R5 is 1 when $INSTDIR\Uninstall.exe names this program and its vendor in its version
; information: the uninstaller of an installation removed a moment ago, which its copy in the
; temporary folder is about to remove.
Function IsOwnUninstaller
    Push $0
    Push $1
    Push $2
    Push $3
    StrCpy $R5 "0"
    System::Call 'version::GetFileVersionInfoSizeW(w "$INSTDIR\Uninstall.exe", p 0) i .r0'
    IntCmp $0 0 done done
    System::Alloc $0
    Pop $1
    System::Call 'version::GetFileVersionInfoW(w "$INSTDIR\Uninstall.exe", i 0, i r0, p r1) i .r2'
    IntCmp $2 0 free
    System::Call 'version::VerQueryValueW(p r1, w "\StringFileInfo\040904b0\ProductName", *p .r2, *i .r3) i .r0'
    IntCmp $0 0 free
    System::Call '*$2(&w$3 .r3)'
    StrCmpS $3 "${TITLE}" 0 free
    System::Call 'version::VerQueryValueW(p r1, w "\StringFileInfo\040904b0\CompanyName", *p .r2, *i .r3) i .r0'
    IntCmp $0 0 free
    System::Call '*$2(&w$3 .r3)'
    StrCmpS $3 "${VENDOR}" 0 free
    StrCpy $R5 "1"
    free:
    System::Free $1
    done:
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; Whether $INSTDIR can take the program: $R0 is empty when it can, else what the user is told.
; A folder that holds anything but an earlier installation of the program is another's: its
; files would be overwritten, and the uninstaller would then remove them. The uninstaller of an
; installation just removed is passed over: it is about to go, and the new one takes its place.
; A folder made here to try it is removed again.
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
        StrCmp $R2 "Uninstall.exe" 0 +3
        Call IsOwnUninstaller
        StrCmp $R5 "1" next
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

; Removes what a failed installation copied: no half program is left. The entry and the
; shortcut are written only once every file is in place, so those there now are an earlier
; installation's, elsewhere, and stay.
Function RemoveCopiedFiles
    ; The installer works in the folder it copies to, and a folder in use cannot be removed.
    SetOutPath "$TEMP"
    StrCmp $Updating "1" update
    !include "${REMOVALS}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Return
    update:
    RMDir /r "${STAGED}"
FunctionEnd

Function .onInstFailed
    StrCmp $Copying "1" 0 done
    Call RemoveCopiedFiles
    StrCmp $Updating "1" update
    SetErrorLevel ${STATUS_COPY}
    MessageBox MB_OK|MB_ICONSTOP "${TITLE} could not be installed: a file could not be written. Nothing was left behind." /SD IDOK
    Return
    update:
    SetErrorLevel ${STATUS_UPDATE}
    MessageBox MB_OK|MB_ICONSTOP "${TITLE} could not be updated: a file could not be written. The installed version is as it was." /SD IDOK
    done:
FunctionEnd

; The exchange, one step per folder and file of the installation (INSTALLED), each step kept
; from running once one has failed.
!macro MakeFolder BASE FOLDER
    CreateDirectory "${BASE}\${FOLDER}"
!macroend
!macro MakeEarlierFolder FOLDER
    !insertmacro MakeFolder "${EARLIER}" "${FOLDER}"
!macroend
!macro MakeInstalledFolder FOLDER
    !insertmacro MakeFolder "$INSTDIR" "${FOLDER}"
!macroend
!macro RemoveEarlierFolder FOLDER
    RMDir "${EARLIER}\${FOLDER}"
!macroend
!macro Nothing PATH
!macroend
!macro CallFor FUNCTION FILE
    Push "${FILE}"
    Call ${FUNCTION}
!macroend
!macro SetAside FILE
    !insertmacro CallFor SetAside "${FILE}"
!macroend
!macro MoveIn FILE
    !insertmacro CallFor MoveIn "${FILE}"
!macroend
!macro PutBack FILE
    !insertmacro CallFor PutBack "${FILE}"
!macroend

; Moves an earlier file, if there is one, into the folder of earlier files.
Function SetAside
    Exch $R0
    StrCmp $ExchangeFailed "1" done
    IfFileExists "$INSTDIR\$R0" 0 done
    ClearErrors
    Rename "$INSTDIR\$R0" "${EARLIER}\$R0"
    IfErrors 0 done
    StrCpy $ExchangeFailed "1"
    done:
    Pop $R0
FunctionEnd

; Moves a staged file into its place.
Function MoveIn
    Exch $R0
    StrCmp $ExchangeFailed "1" done
    ClearErrors
    Rename "${STAGED}\$R0" "$INSTDIR\$R0"
    IfErrors 0 done
    StrCpy $ExchangeFailed "1"
    done:
    Pop $R0
FunctionEnd

; Undoes both moves of a file, however far they went: a staged file no longer staged was moved
; in, and goes; an earlier file set aside comes back.
Function PutBack
    Exch $R0
    IfFileExists "${STAGED}\$R0" earlier
    Delete "$INSTDIR\$R0"
    earlier:
    IfFileExists "${EARLIER}\$R0" 0 done
    Rename "${EARLIER}\$R0" "$INSTDIR\$R0"
    done:
    Pop $R0
FunctionEnd

; Puts the staged files in place of the earlier ones, each by a rename within the folder, which
; needs no room on the drive. A rename that fails (a file of the earlier installation that
; cannot be moved) puts every file back as it was, and the update fails.
Function ExchangeStagedFiles
    SetOutPath "$TEMP"
    StrCpy $ExchangeFailed "0"
    CreateDirectory "${EARLIER}"
    !define EACH_FOLDER MakeEarlierFolder
    !define EACH_FILE SetAside
    !include "${INSTALLED}"
    !insertmacro SetAside "Uninstall.exe"
    !undef EACH_FOLDER
    !undef EACH_FILE
    !define EACH_FOLDER MakeInstalledFolder
    !define EACH_FILE MoveIn
    !include "${INSTALLED}"
    !insertmacro MoveIn "Uninstall.exe"
    !undef EACH_FOLDER
    !undef EACH_FILE
    StrCmp $ExchangeFailed "1" 0 exchanged
    !define EACH_FOLDER Nothing
    !define EACH_FILE PutBack
    !include "${INSTALLED}"
    !insertmacro PutBack "Uninstall.exe"
    !undef EACH_FOLDER
    !undef EACH_FILE
    !define EACH_FOLDER RemoveEarlierFolder
    !define EACH_FILE Nothing
    !include "${INSTALLED}"
    !undef EACH_FOLDER
    !undef EACH_FILE
    ; Only when empty: a file that could not be put back is kept there, not deleted.
    RMDir "${EARLIER}"
    Abort
    exchanged:
    RMDir /r "${STAGED}"
    RMDir /r /REBOOTOK "${EARLIER}"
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
    ; An earlier installation stays whole until every new file is in place beside it.
    StrCpy $Updating "0"
    StrCpy $Target "$INSTDIR"
    IfFileExists "$INSTDIR\${NAME}.exe" 0 copy
    StrCpy $Updating "1"
    StrCpy $Target "${STAGED}"
    ; Left by an update cut short, and never part of an installation.
    RMDir /r "${STAGED}"
    RMDir /r "${EARLIER}"
    copy:
    StrCpy $Copying "1"
    !include "${FILES}"
    SetOutPath "$Target"
    ClearErrors
    WriteUninstaller "$Target\Uninstall.exe"
    IfErrors 0 +2
    Abort
    StrCmp $Updating "1" 0 +2
    Call ExchangeStagedFiles
    StrCpy $Copying "0"
    CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${NAME}.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${NAME}.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; Both run in place (_?=), so that the caller waits for the removal and gets its real status.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" _?=$INSTDIR'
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
    ; Only an update cut short leaves these.
    RMDir /r "${STAGED}"
    RMDir /r "${EARLIER}"
    ClearErrors
    Delete "$INSTDIR\Uninstall.exe"
    IfErrors 0 removed
    ; Running in place: a copy removes this file once this process has ended (un.onInit).
    System::Call 'kernel32::GetCurrentProcessId() i .R0'
    StrCpy $R1 "$TEMP\${NAME}-uninstall-$R0.exe"
    CopyFiles /SILENT "$EXEPATH" "$R1"
    Exec '"$R1" /S /TIDY=$R0 _?=$INSTDIR'
    removed:
    ; Only when empty: a folder the user chose may hold other things.
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
