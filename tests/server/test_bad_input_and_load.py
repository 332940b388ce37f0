"""Bad input and load over HTTP on 127.0.0.1: a body over the limit, clients that stall or
trickle, more requests than threads and queue, and SIGTERM with a request in flight."""

import json
import signal
import socket
import threading
import time
import urllib.parse

import pytest

from conftest import Server, moravil_tag


def raw_exchange(port, request, timeout=30):
    """Sends the bytes and reads the answer until the server closes the connection."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        s.sendall(request)
        chunks = []
        while True:
            try:
                chunk = s.recv(65536)
            except ConnectionResetError:
                break
            if not chunk:
                break
            chunks.append(chunk)
        return b"".join(chunks)


def form_request(params, headers=""):
    body = urllib.parse.urlencode(params).encode()
    return (f"POST /process HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n{headers}"
            f"Content-Type: application/x-www-form-urlencoded\r\n"
            f"Content-Length: {len(body)}\r\n\r\n").encode() + body


@pytest.fixture
def small_server():
    s = Server("--threads", "2", "--max-request", "64K", "--timeout", "2")
    yield s
    s.stop()


def test_a_body_over_the_limit_is_413_and_nothing_else_suffers(small_server):
    # Large enough that a client still sending it would find the connection broken under it if
    # the server answered without reading it.
    big = {"data": "avan vandtaan\n" * 300000, "tokenizer": ""}
    for how in ({"encoding": "form"}, {"encoding": "multipart"}):
        status, _, body = small_server.request("/process", big, **how)
        assert (status, body) == (413, b"the request is larger than 65536 bytes\n")
    # A client that asks first (Expect: 100-continue) is answered before it sends the body.
    with socket.create_connection(("127.0.0.1", small_server.port), timeout=30) as c:
        c.sendall(b"POST /process HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                  b"Content-Type: application/x-www-form-urlencoded\r\n"
                  b"Content-Length: 100000\r\n\r\n")
        assert c.recv(100).startswith(b"HTTP/1.1 413 ")
    # A body sent in chunks says its size only as it comes.
    chunked = b"".join(b"%x\r\n%s\r\n" % (len(piece), piece)
                       for piece in [b"data=" + b"a" * 30000] * 3) + b"0\r\n\r\n"
    answer = raw_exchange(small_server.port,
                          b"POST /process HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                          b"Content-Type: application/x-www-form-urlencoded\r\n\r\n" + chunked)
    assert answer.startswith(b"HTTP/1.1 413 ")
    # The server goes on serving, and a request just under the limit is tagged.
    assert small_server.result({"data": "avan " * 12000, "tokenizer": "", "output": "horizontal"}) \
        == "avan " * 11999 + "avan\n"


def test_a_stalled_or_trickling_client_is_cut_off_after_the_timeout(small_server):
    started = time.monotonic()
    with socket.create_connection(("127.0.0.1", small_server.port), timeout=30) as stalled, \
            socket.create_connection(("127.0.0.1", small_server.port), timeout=30) as trickling:
        stalled.sendall(b"POST /process HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\ndata=")
        request = b"GET /models HTTP/1.1\r\nHost: x\r\n" + b"X-Slow: " + b"a" * 200
        closed = False
        for byte in request:
            try:
                trickling.sendall(bytes([byte]))
            except (BrokenPipeError, ConnectionResetError):
                closed = True
                break
            if time.monotonic() - started > 10:
                break
            time.sleep(0.05)
        assert closed or trickling.recv(100) == b""
        # The stalled one is closed, at most with an error: nothing of its request is tagged.
        answer = b"".join(iter(lambda: stalled.recv(65536), b""))
        assert answer == b"" or answer.startswith(b"HTTP/1.1 4")
    # Both are gone after about the two seconds of the timeout, not after the trickle ended.
    assert time.monotonic() - started < 6
    assert small_server.result({"data": "avan", "tokenizer": ""})


def test_requests_beyond_threads_and_queue_get_503(tmp_path):
    s = Server("--threads", "1", "--queue", "1", "--timeout", "5")
    try:
        hold = []
        for _ in range(2):  # one takes the thread, the next the place in the queue
            c = socket.create_connection(("127.0.0.1", s.port), timeout=30)
            c.sendall(b"POST /process HTTP/1.1\r\nHost: x\r\n")
            hold.append(c)
            time.sleep(0.2)
        answer = raw_exchange(s.port, form_request({"data": "avan", "tokenizer": ""}))
        assert answer.startswith(b"HTTP/1.1 503 ")
        assert answer.endswith(b"the server is busy: every thread and place in the queue taken\n")
        for c in hold:
            c.close()
        time.sleep(0.3)
        # Once the thread is free the server answers again.
        assert s.result({"data": "avan", "tokenizer": ""})
    finally:
        s.stop()


def test_sigterm_finishes_the_request_in_flight_and_exits_0():
    s = Server("--threads", "2")
    data = "avan vandtaan paTittukkoNTirukkiRaan\n" * 200
    request = form_request({"data": data, "tokenizer": "", "model": "moravil-rules",
                            "output": "records"})
    answers = []
    with socket.create_connection(("127.0.0.1", s.port), timeout=30) as c:
        # The request is in flight: its head and half its body are sent before the signal.
        half = len(request) // 2
        c.sendall(request[:half])
        time.sleep(0.3)
        s.process.send_signal(signal.SIGTERM)
        time.sleep(0.3)
        c.sendall(request[half:])
        while True:
            chunk = c.recv(65536)
            if not chunk:
                break
            answers.append(chunk)
    answer = b"".join(answers)
    assert answer.startswith(b"HTTP/1.1 200 ")
    result = json.loads(answer.split(b"\r\n\r\n", 1)[1])["result"]
    assert result == moravil_tag(data.encode())
    assert s.process.wait(timeout=30) == 0
    s.stop()
    with pytest.raises(OSError):
        socket.create_connection(("127.0.0.1", s.port), timeout=2).close()
