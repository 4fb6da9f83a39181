/*
 * Collects the paths of loaded libraries that lie in a dri folder, then reopens each with flags
 * that pin it in memory.
 */
#include "gl_driver_mapping.h"

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>
#endif

void keepOpenGLDriversMapped() {
#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *found) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                static_cast<std::vector<std::string> *>(found)->emplace_back(info->dlpi_name);
            // Zero continues the walk; any other value would end it at this library.
            return 0;
        },
        &drivers);
    // Loads nothing new: marks the loaded drivers as never to be unloaded.
    for (const std::string &driver : drivers)
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}
