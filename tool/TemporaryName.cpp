#include "TemporaryName.h"

#include "Translation.h"

#include <algorithm>

std::string temporaryName(const std::string& name, const std::string& unique)
{
    const std::string extension = extensionOf(name);
    const std::string stem = name.substr(0, std::min<std::size_t>(name.size() - extension.size(), 200));
    std::string ownName = "." + stem + ".part-" + unique + name.substr(name.size() - extension.size());
    // Image muxers read "%d" in a name as a frame number and would write
    // other files than this one.
    std::replace(ownName.begin(), ownName.end(), '%', '_');
    return ownName;
}
