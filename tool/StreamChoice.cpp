#include "StreamChoice.h"

std::vector<std::string> streamChoice(const OutputPlan& plan)
{
    std::vector<std::string> args;
    if (!plan.containerKnown)
        return args;
    // "V" leaves out attached pictures; "?" lets a source without the stream
    // through, as FFmpeg's own choice would.
    if (plan.video)
        args.insert(args.end(), {"-map", "0:V:0?"});
    if (plan.audio)
        args.insert(args.end(), {"-map", "0:a:0?"});
    return args;
}
