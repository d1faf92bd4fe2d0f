@echo off
rem Registers the programs of the folder that this file lies in. Run it as an administrator.
setlocal

set "VIEW=/reg:@REGISTRY_VIEW@"
set "SUITE=HKLM\SOFTWARE\Corvalenta\Marrowgate\CurrentVersion"
set "QUELBY=HKLM\SOFTWARE\Corvalenta\Quelby\01.00.01.01"

reg add "%SUITE%" /v Version /t REG_SZ /d "01.00.01.01" /f %VIEW% >nul
if errorlevel 1 goto refused
rem The folder ends in a backslash, which is doubled so that it does not escape the quote.
reg add "%QUELBY%" /v Resources /t REG_SZ /d "%~dp0\" /f %VIEW% >nul
if errorlevel 1 goto refused
reg add "%QUELBY%" /v PathName /t REG_SZ /d "%~dp0Quelby.exe" /f %VIEW% >nul
if errorlevel 1 goto refused
reg add "%QUELBY%\Parameters\Profiles" /f %VIEW% >nul
if errorlevel 1 goto refused

echo The Marrowgate tools are installed for "%~dp0".
exit /b 0

:refused
echo Installation failed: the machine's registry could not be written. Run install.cmd as an administrator. 1>&2
exit /b 1
