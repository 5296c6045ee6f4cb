// avcodec.dll: the conversion tool the converter runs for each file. It reads
// the old FFmpeg option dialect and converts with today's FFmpeg.
#include "Conversion.h"
#include "StopSignal.h"

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    // Pipes opened later must not land on a closed standard descriptor.
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) < 0)
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
    stopSignal::install();
    return runConversion(std::vector<std::string>(argv + 1, argv + argc));
}
