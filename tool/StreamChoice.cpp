#include "StreamChoice.h"

std::vector<std::string> streamChoice(const OutputPlan& plan)
{
    std::vector<std::string> args;
    if (plan.containerKnown) {
        // "V" leaves out attached pictures; "?" lets a source without the
        // stream through, as FFmpeg's own choice would.
        if (plan.video)
            args.insert(args.end(), {"-map", "0:V:0?"});
        if (plan.audio)
            args.insert(args.end(), {"-map", "0:a:0?"});
        // Every picture, less those that are not attached: the covers. A
        // negative map takes back earlier maps of the same streams, so this
        // comes after the others only where no picture is mapped.
        if (plan.cover && !plan.video)
            args.insert(args.end(), {"-map", "0:v?", "-map", "-0:V?", "-c:v", "copy", "-disposition:v", "attached_pic"});
    }
    // Mapped by name, the file's tags come with the creation time, which
    // FFmpeg's own copy leaves out. The streams' tags stay FFmpeg's copy: it
    // drops the rotation of a picture it turns (a phone's clip), so nothing
    // turns it twice.
    args.insert(args.end(), {"-map_metadata", "0"});
    return args;
}
