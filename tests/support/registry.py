"""The registry of a Wine desktop. Paths begin with HKLM or HKCU."""
import contextlib

REG_SZ, REG_BINARY, REG_DWORD = 1, 3, 4
# Access lists for everyone. The first also lets them change the list, so that it can be undone.
READ_ONLY, FULL_ACCESS = "D:P(A;;KRWD;;;WD)", "D:P(A;;KA;;;WD)"


class Registry:
    def __init__(self, desktop):
        self._desktop = desktop

    def _ask(self, command, path, *arguments):
        root, key = path.split("\\", 1)
        return self._desktop.ask(f"{command} {root}", key, *arguments)

    def create_key(self, path):
        assert self._ask("create_key", path)

    def delete_key(self, path):
        self._ask("delete_key", path)

    def set(self, path, name, value):
        """Stores a str, int or bytes as a string, number or binary value, creating the key."""
        if isinstance(value, str):
            kind, data = REG_SZ, (value + "\0").encode("utf-16-le")
        elif isinstance(value, int):
            kind, data = REG_DWORD, value.to_bytes(4, "little")
        else:
            kind, data = REG_BINARY, bytes(value)
        assert self._ask("set_value", path, name, kind, data) == 0

    def delete_value(self, path, name):
        self._ask("delete_value", path, name)

    @contextlib.contextmanager
    def read_only(self, path):
        """Creates the key, and refuses all changes to it for the length of a `with` statement."""
        self.create_key(path)
        assert self._ask("set_rights", path, READ_ONLY) == 0
        try:
            yield
        finally:
            assert self._ask("set_rights", path, FULL_ACCESS) == 0

    def subkeys(self, path):
        """None when the key does not exist."""
        key = self._ask("read_key", path)
        return key and key["subkeys"]

    def values(self, path):
        """The key's values by name; None when the key does not exist."""
        key = self._ask("read_key", path)
        return key and {name: _decode(kind, bytes(data)) for name, kind, data in key["values"]}


def _decode(kind, data):
    if kind == REG_SZ:
        return data.decode("utf-16-le").removesuffix("\0")
    return int.from_bytes(data, "little") if kind == REG_DWORD else data
