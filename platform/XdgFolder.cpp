#include "platform/XdgFolder.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

std::string xdg_folder(const char* variable, const char* under_home)
{
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : "";
    }
    return std::string(home) + "/" + under_home;
}
