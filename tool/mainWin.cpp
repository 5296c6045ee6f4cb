// avcodec.dll: the conversion tool the converter runs for each file. It reads
// the old FFmpeg option dialect and converts with today's FFmpeg.
#include "Conversion.h"
#include "StopSignal.h"

#include "platform/WideText.h"

#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

int main()
{
    // The converter's pipe stays ours alone: FFmpeg, started with inherited
    // handles, must not hold it open after the tool has ended.
    for (const DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        const HANDLE handle = ::GetStdHandle(which);
        if (handle && handle != INVALID_HANDLE_VALUE)
            ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, 0);
    }
    // Lines end in "\n" alone, as on every platform.
    _setmode(_fileno(stdout), _O_BINARY);

    // Split by the system's own rules, in UTF-16, so that any file name survives.
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(platform::fromWide(wide[i]));
    if (wide)
        ::LocalFree(wide);

    stopSignal::install();
    return runConversion(arguments);
}
