"""Real FTP servers on loopback. Each is a context that serves a folder, with write access, and yields its port."""
import contextlib
import socket
import socketserver
import subprocess
import sys
import tempfile
import threading

LOOPBACK = "127.0.0.1"
USER, PASSWORD = "anonymous", "guest@example.org"

# Started once for each connection, as inetd would, and without the confinement that only root could set up. It lists
# the files whose names end in .denied, and refuses to read or write them, as it would a file that it may not touch.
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


@contextlib.contextmanager
def vsftpd(root):
    with tempfile.NamedTemporaryFile("w", suffix=".conf") as settings:
        settings.write(VSFTPD_SETTINGS.format(root=root))
        settings.flush()
        processes = []

        def handle(client):
            process = subprocess.Popen(["/usr/sbin/vsftpd", settings.name], stdin=client, stdout=client, stderr=client)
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
