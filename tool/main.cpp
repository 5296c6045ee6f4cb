// Placeholder until the conversion tool lands: it converts nothing.
#include <cstdio>

int main()
{
    std::fputs("error: placeholder tool, no conversion\n", stdout);
    return 2;
}
