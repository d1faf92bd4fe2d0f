/* Preloaded into vsftpd, which runs as the user that starts it and then cannot confine itself: when it enters the
   folder that it serves, this makes that folder the root of its file system, so that no path leads out of it.
   It does so only then, and not at start, since vsftpd reads its settings first. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int chdir(const char* path)
{
    static int (*next)(const char*);
    if (!next)
        next = (int (*)(const char*))dlsym(RTLD_NEXT, "chdir");
    const char* root = getenv("CONFINED_ROOT");
    if (root && strcmp(path, root) == 0) {
        if (chroot(root) != 0)
            return -1;
        return next("/");
    }
    return next(path);
}
