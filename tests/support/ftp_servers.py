"""Real FTP servers on loopback. Each is a context that serves a folder, with write access, and yields its port."""
import contextlib
import functools
import os
import socket
import socketserver
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

LOOPBACK = "127.0.0.1"
USER, PASSWORD = "anonymous", "guest@example.org"
HERE = Path(__file__).resolve().parent

# Started once for each connection, as inetd would. It runs as the user who starts it, who may be root, and so it could
# reach every file of the machine: the preloaded library confines it to the folder that it serves. Its own confinement
# of anonymous users won't do, as it refuses a folder that they may write in. It lists the files whose names end in
# .denied, and refuses to read or write them, as it would a file that it may not touch.
VSFTPD_SETTINGS = """\
listen=NO
run_as_launching_user=YES
seccomp_sandbox=NO
anonymous_enable=YES
anon_root={root}
write_enable=YES
anon_upload_enable=YES
anon_mkdir_write_enable=YES
anon_other_write_enable=YES
anon_world_readable_only=NO
pasv_enable=NO
deny_file={{*.denied}}
"""


@contextlib.contextmanager
def serving(handle):
    """Calls handle(socket) on a thread of its own for each connection to the port that it yields."""
    with socketserver.ThreadingTCPServer((LOOPBACK, 0), lambda client, *_: handle(client)) as server:
        server.daemon_threads = True
        threading.Thread(target=server.serve_forever, args=(0.02,), daemon=True).start()
        try:
            yield server.server_address[1]
        finally:
            server.shutdown()


@functools.cache
def confining_library():
    """Built once for each test process. Processes that build it at the same time each put a whole copy in place."""
    library = HERE.parents[1] / "build" / "support" / "confined_root.so"
    library.parent.mkdir(parents=True, exist_ok=True)
    built = library.with_name(f"{library.name}.{os.getpid()}")
    subprocess.run(["clang", "-shared", "-fPIC", "-O1", "-o", built, HERE / "confined_root.c", "-ldl"], check=True)
    built.replace(library)
    return library


@contextlib.contextmanager
def vsftpd(root):
    root = os.path.realpath(root)
    # Without root's rights the process may not change its root; a user namespace gives it that right over its own.
    namespace = [] if os.geteuid() == 0 else ["unshare", "--user", "--map-root-user"]
    environment = {**os.environ, "LD_PRELOAD": str(confining_library()), "CONFINED_ROOT": root}
    with tempfile.NamedTemporaryFile("w", suffix=".conf") as settings:
        settings.write(VSFTPD_SETTINGS.format(root=root))
        settings.flush()
        processes = []

        def handle(client):
            command = [*namespace, "/usr/sbin/vsftpd", settings.name]
            process = subprocess.Popen(command, stdin=client, stdout=client, stderr=client, env=environment)
            processes.append(process)
            process.wait()

        try:
            with serving(handle) as port:
                yield port
        finally:
            for process in processes:
                process.kill()


@contextlib.contextmanager
def pyftpdlib(root):
    """It changes the working directory as it serves, and so gets a process of its own."""
    with socket.create_server((LOOPBACK, 0)) as listener:
        command = [sys.executable, __file__, str(root), str(listener.fileno())]
        with subprocess.Popen(command, pass_fds=[listener.fileno()], stderr=subprocess.DEVNULL) as process:
            try:
                yield listener.getsockname()[1]
            finally:
                process.kill()


def _run_pyftpdlib(root, descriptor):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    FTPHandler.authorizer = DummyAuthorizer()
    FTPHandler.authorizer.add_anonymous(root, perm="elradfmw")
    FTPServer(socket.socket(fileno=int(descriptor)), FTPHandler).serve_forever()


if __name__ == "__main__":
    _run_pyftpdlib(*sys.argv[1:])
