// avcodec.dll: the conversion tool the converter runs for each file. It reads
// the old FFmpeg option dialect and converts with today's FFmpeg.
#include "Conversion.h"
#include "StopSignal.h"

#include "platform/CommandLineSplit.h"
#include "platform/WideText.h"

#include <windows.h>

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

    // Read in UTF-16, so that any file name survives, and split by the
    // system's rules (without the shell library, whose user interface part
    // would come along).
    std::vector<std::string> arguments = platform::splitProgramCommandLine(platform::fromWide(::GetCommandLineW()));
    if (!arguments.empty())
        arguments.erase(arguments.begin());

    stopSignal::install();
    return runConversion(arguments);
}
