"""What the server's tests share: the built moravil-server started on 127.0.0.1 on a free port,
the built moravil to compare with, and small HTTP helpers.

ctest runs them with MORAVIL_SERVER_PROGRAM naming the built server, MORAVIL_PROGRAM the built
moravil and MORAVIL_SOURCE_DIR the source tree."""

import json
import os
import pathlib
import socket
import subprocess
import time
import urllib.error
import urllib.parse
import urllib.request

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("MORAVIL_SOURCE_DIR",
                                         pathlib.Path(__file__).resolve().parents[2]))
LEXICON = SOURCE_DIR / "data" / "mywords.dat"
SERVER = os.environ.get("MORAVIL_SERVER_PROGRAM", str(SOURCE_DIR / "build/src/server/moravil-server"))
PROGRAM = os.environ.get("MORAVIL_PROGRAM", str(SOURCE_DIR / "build/src/shell/moravil"))


def shared_dir():
    """The shared corpus and tools beside the checkout (../shared, or ../../shared for a
    worktree), or None."""
    for candidate in (SOURCE_DIR.parent / "shared", SOURCE_DIR.parent.parent / "shared"):
        if (candidate / "corpus").is_dir():
            return candidate
    return None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """A moravil-server process on 127.0.0.1, and requests to it."""

    def __init__(self, *options):
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}"
        self.process = subprocess.Popen(
            [SERVER, "--port", str(self.port), "--lexicon", str(LEXICON), *options],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        deadline = time.monotonic() + 30
        while True:
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=1):
                    break
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise AssertionError("moravil-server did not start: " +
                                         self.process.stderr.read().decode(errors="replace"))
                time.sleep(0.05)

    def request(self, path, params=None, method="POST", encoding="form", timeout=60):
        """(status, content type, body as bytes) of a request with the parameters sent
        form-encoded or as multipart (POST), or in the query (GET)."""
        url = self.url + path
        data = None
        headers = {}
        if params is not None and method == "GET":
            url += "?" + urllib.parse.urlencode(params)
        elif params is not None and encoding == "form":
            data = urllib.parse.urlencode(params).encode()
            headers["Content-Type"] = "application/x-www-form-urlencoded; charset=utf-8"
        elif params is not None:
            boundary = "moravil-test-boundary"
            parts = []
            for name, value in params.items():
                parts.append(f"--{boundary}\r\nContent-Disposition: form-data; "
                             f"name=\"{name}\"\r\n\r\n".encode() + value.encode() + b"\r\n")
            data = b"".join(parts) + f"--{boundary}--\r\n".encode()
            headers["Content-Type"] = f"multipart/form-data; boundary={boundary}"
        req = urllib.request.Request(url, data=data, headers=headers, method=method)
        try:
            with urllib.request.urlopen(req, timeout=timeout) as answer:
                return answer.status, answer.headers.get("Content-Type"), answer.read()
        except urllib.error.HTTPError as e:
            return e.code, e.headers.get("Content-Type"), e.read()

    def result(self, params, **how):
        """The result of /process, which must succeed."""
        status, _, body = self.request("/process", params, **how)
        assert status == 200, body
        return json.loads(body)["result"]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
        try:
            self.process.wait(timeout=60)
        finally:
            self.process.stdout.close()
            self.process.stderr.close()


@pytest.fixture(scope="session")
def server():
    s = Server("--threads", "4", "--max-line", "4K")
    yield s
    s.stop()


def moravil_tag(data, *options):
    """What moravil --tag writes for the bytes with the options."""
    result = subprocess.run([PROGRAM, "--tag", "--lexicon", str(LEXICON), *options],
                            input=data, capture_output=True, timeout=600)
    assert result.returncode == 0, result.stderr
    return result.stdout.decode()
