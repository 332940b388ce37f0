"""Every fault reaches Python as an exception, never a crash: record files that cannot be
read, arguments of the wrong type or value, text that is not valid UTF-8 under unicode, a
sentence too long to tag, memory running out, Ctrl-C."""

import os
import random
import subprocess
import sys

import pytest

import moravil

from conftest import DATA_DIR, LEXICON, PROGRAM


def cli_report(*args):
    """What the command line reports on standard error for a run of --tag, without
    "moravil: "."""
    result = subprocess.run([PROGRAM, "--tag", *args], input=b"avan\n", capture_output=True)
    assert result.returncode == 1
    return result.stderr.decode().strip().removeprefix("moravil: ")


BAD_RECORDS = [
    ('words("maram" "noun","",[])\n', 1409),    # a separator missing
    ('words("maram","noun","",[])\nfoo(1)\n', 1407),  # an unknown record name
    ('words(maram,"noun","",[])\n', 1403),     # a symbol without its quotes
]


@pytest.mark.parametrize("text,code", BAD_RECORDS)
@pytest.mark.parametrize("as_user_tags", [False, True], ids=["lexicon", "user-tags"])
def test_a_bad_record_file_raises_record_error(tmp_path, text, code, as_user_tags):
    bad = tmp_path / "bad.dat"
    bad.write_text(text)
    with pytest.raises(moravil.RecordError) as e:
        if as_user_tags:
            moravil.Tagger(lexicon=LEXICON, user_tags=[bad])
        else:
            moravil.Tagger(lexicon=bad)
    error = e.value
    assert (error.file, error.code) == (str(bad), code)
    assert error.line == text.count("\n")
    options = ["--lexicon", str(LEXICON), "--user-tags", str(bad)] if as_user_tags \
        else ["--lexicon", str(bad)]
    assert str(error) == cli_report(*options)
    assert error.reason and error.reason in str(error)


def test_record_files_that_cannot_be_read(tmp_path, monkeypatch):
    missing = tmp_path / "missing.dat"
    with pytest.raises(moravil.RecordError) as e:
        moravil.Tagger(lexicon=missing)
    assert (e.value.code, e.value.file, e.value.line) == (7002, str(missing), 0)
    assert str(e.value) == cli_report("--lexicon", str(missing))
    with pytest.raises(moravil.RecordError) as e:
        moravil.Tagger(lexicon=LEXICON, user_tags=[missing])
    assert e.value.code == 7002
    with pytest.raises(moravil.RecordError) as e:
        moravil.Tagger(lexicon=tmp_path)  # a directory
    assert e.value.code == 7005
    # A lexicon named without a directory is looked for in the data directories; found
    # nowhere, the error names every place looked in.
    monkeypatch.chdir(tmp_path)
    monkeypatch.setenv("MORAVIL_DATA", str(tmp_path / "nowhere"))
    with pytest.raises(moravil.RecordError) as e:
        moravil.Tagger(lexicon="none.dat")
    assert e.value.code == 7002 and e.value.file == "none.dat"
    assert "current directory" in e.value.reason and str(tmp_path / "nowhere") in e.value.reason
    # The module of the build tree, with nothing installed beside it, looks in the source
    # tree's data directory, which holds mywords.dat.
    assert str(DATA_DIR.resolve()) in e.value.reason
    assert moravil.Tagger().records("avan") == moravil.Tagger(lexicon=LEXICON).records("avan")
    monkeypatch.setenv("MORAVIL_DATA", str(DATA_DIR))
    assert moravil.Tagger().records("avan") == moravil.Tagger(lexicon=LEXICON).records("avan")


def test_an_empty_lexicon_loads_with_a_warning(tmp_path):
    empty = tmp_path / "empty.dat"
    empty.write_bytes(b"")
    with pytest.warns(UserWarning, match="holds no words records"):
        tagger = moravil.Tagger(lexicon=empty)
    assert tagger.without_words
    assert all(w.problem for w in tagger.tag("avan vandtaan"))


@pytest.mark.parametrize("call,error", [
    (lambda: moravil.Tagger(lexicon=3), TypeError),
    (lambda: moravil.Tagger(lexicon=LEXICON, user_tags="problem.dat"), TypeError),
    (lambda: moravil.Tagger(lexicon=LEXICON, user_tags=[None]), TypeError),
    (lambda: moravil.Tagger(lexicon=LEXICON, extended="yes"), TypeError),
    (lambda: moravil.format_header(None), TypeError),
    (lambda: moravil.translit(3), TypeError),
])
def test_bad_types_of_the_module(call, error):
    with pytest.raises(error):
        call()


BAD_CALLS = [
    ("tag", (None,), {}, TypeError),
    ("tag", (["avan"],), {}, TypeError),
    ("tag", ("avan\nvandtaan",), {}, ValueError),
    ("records", (3,), {}, TypeError),
    ("records", ("avan\nvandtaan\n",), {}, ValueError),
    ("conllu", (3,), {}, TypeError),
    ("conllu", ([3],), {}, TypeError),
    ("conllu", (["avan\nvandtaan"],), {}, ValueError),
    ("script", (None,), {}, TypeError),
    ("tag_chunk", ("avan\n",), {}, TypeError),
    ("tag_chunk", (b"avan\n",), {"format": "json"}, ValueError),
    ("tag_chunk", (b"avan\n",), {"first_line": 0}, ValueError),
    ("tag_chunk", (b"avan\n",), {"first_line": -5}, ValueError),
    ("tag_many", ("avan vandtaan",), {}, TypeError),
    ("tag_many", (3,), {}, TypeError),
    ("tag_many", (["avan"],), {"jobs": 0}, ValueError),
    ("tag_many", (["avan"],), {"jobs": "2"}, TypeError),
]


@pytest.mark.parametrize("method,args,kwargs,error", BAD_CALLS)
def test_bad_arguments_of_the_tagger(tagger, method, args, kwargs, error):
    with pytest.raises(error):
        result = getattr(tagger, method)(*args, **kwargs)
        list(result) if method == "tag_many" else None


INVALID_UTF8 = [b"\xff avan", b"avan \xe0\xae", b"\xc3\x28", b"\xed\xa0\x80"]


@pytest.mark.parametrize("text", INVALID_UTF8)
def test_invalid_utf8_under_unicode(tagger, text):
    for call in (lambda: tagger.tag(text, unicode=True),
                 lambda: tagger.records(text, unicode=True),
                 lambda: tagger.conllu([b"avan", text], unicode=True),
                 lambda: moravil.translit(text)):
        with pytest.raises(ValueError, match="invalid UTF-8"):
            call()
    with pytest.raises(ValueError, match="^line 2: byte"):
        list(tagger.tag_many([b"avan", text, b"avan"], unicode=True))
    # In the transliteration the same bytes are tagged as the command line tags them.
    assert tagger.records(text).encode("utf-8", "surrogateescape") == \
        subprocess.run([PROGRAM, "--tag", "--lexicon", str(LEXICON)], input=text,
                       capture_output=True).stdout


def test_a_str_with_no_utf8_form(tagger):
    with pytest.raises(UnicodeEncodeError):
        tagger.tag("avan \udcff")
    with pytest.raises(UnicodeEncodeError):
        moravil.translit("\ud800")


def test_a_failing_iterable_raises_after_the_lines_before_it(tagger):
    def lines():
        yield from ["avan vandtaan"] * 700
        raise RuntimeError("the source broke")

    stream = tagger.tag_many(lines(), jobs=2)
    got = 0
    with pytest.raises(RuntimeError, match="the source broke"):
        for words in stream:
            assert len(words) == 2
            got += 1
    assert got == 700
    assert list(stream) == []


def test_faults_do_not_end_the_process():
    # A run of the faults in a fresh interpreter ends normally: no crash on the way out
    # with streams left half read.
    code = f"""
import moravil
t = moravil.Tagger(lexicon={str(LEXICON)!r})
s = t.tag_many(iter(["avan"] * 5000), jobs=4)
next(s)
try:
    t.tag_chunk(b"a\\n", format="x")
except ValueError:
    pass
print("done")
"""
    result = subprocess.run([sys.executable, "-c", code], capture_output=True,
                            env=dict(os.environ), timeout=120)
    assert result.returncode == 0, result.stderr.decode()
    assert result.stdout == b"done\n"


def test_record_error_crosses_a_process_boundary(tmp_path):
    import multiprocessing
    import pickle

    bad = tmp_path / "bad.dat"
    bad.write_text(BAD_RECORDS[0][0])
    with pytest.raises(moravil.RecordError) as e:
        moravil.Tagger(lexicon=bad)
    back = pickle.loads(pickle.dumps(e.value))
    assert type(back) is moravil.RecordError
    assert (str(back), back.file, back.line, back.code, back.reason) == \
        (str(e.value), e.value.file, e.value.line, e.value.code, e.value.reason)
    # Raised in another process, it reaches this one whole.
    with multiprocessing.get_context("spawn").Pool(1) as pool:
        with pytest.raises(moravil.RecordError) as remote:
            pool.apply(moravil.Tagger, (), {"lexicon": str(bad)})
    assert (remote.value.file, remote.value.code) == (str(bad), 1409)


def made_up_sentence(size, seed=1):
    """A sentence of made-up words (none in the lexicon nor in a cache), size bytes at most."""
    rng = random.Random(seed)
    words = ("".join(rng.choice("aiukmnprtvlyeo") for _ in range(rng.randint(4, 9)))
             for _ in range(size // 4))
    text = " ".join(words).encode()[:size]
    return text[:text.rfind(b" ")]


def test_a_sentence_longer_than_tag_takes_is_refused_pointing_to_tag_many(tagger):
    longest = moravil.MAX_SENTENCE_BYTES
    assert longest == 1 << 20  # as documented
    fits = b"avan " * (longest // 5)
    assert len(tagger.tag(fits)) == longest // 5
    for sentence in (b"a" * (longest + 1), "அ" * (longest // 3 + 1)):
        with pytest.raises(ValueError) as refused:
            tagger.tag(sentence)
        assert "longer than a sentence may be" in str(refused.value)
        assert "tag_many" in str(refused.value) and "MAX_SENTENCE_BYTES" in str(refused.value)
    # tag_many refuses such a line in its turn, as tag() does, and goes on after it.
    stream = tagger.tag_many([b"avan", b"a" * (longest + 1), b"maram"], jobs=2)
    assert [w.token for w in next(stream)] == ["avan"]
    with pytest.raises(ValueError, match="^line 2: it is 1048577 bytes, longer than"):
        next(stream)
    assert [w.token for w in next(stream)] == ["maram"]


# Run in a process of their own: a tagger that runs out of memory under an address-space limit,
# and one interrupted by SIGINT in the middle of a long sentence.
_CHILD = """
import os, resource, signal, sys, threading, time
sys.path.insert(0, {here!r})
import moravil
from test_errors import made_up_sentence
tagger = moravil.Tagger(lexicon={lexicon!r}, guess=True)
tagger.tag("avan")
"""

_OUT_OF_MEMORY = _CHILD + """
sentence = made_up_sentence(moravil.MAX_SENTENCE_BYTES)
size = int([l for l in open("/proc/self/status") if l.startswith("VmSize")][0].split()[1])
resource.setrlimit(resource.RLIMIT_AS, (size * 1024 + (8 << 20), resource.RLIM_INFINITY))
try:
    tagger.tag(sentence)
    print("tagged")
except MemoryError:
    print("MemoryError")
resource.setrlimit(resource.RLIMIT_AS, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
print([w.tag for w in tagger.tag("avan vandtaan")])
"""

_INTERRUPTED = _CHILD + """
started = time.monotonic()
tagger.tag(made_up_sentence(moravil.MAX_SENTENCE_BYTES, seed=2))
whole = time.monotonic() - started
sentence = made_up_sentence(moravil.MAX_SENTENCE_BYTES, seed=3)
# SIGINT a tenth of the way into the call, as Ctrl-C would send it.
threading.Timer(whole / 10, os.kill, (os.getpid(), signal.SIGINT)).start()
started = time.monotonic()
try:
    tagger.tag(sentence)
    print("not interrupted")
except KeyboardInterrupt:
    print(whole, time.monotonic() - started)
"""


def _child(code):
    here = os.path.dirname(__file__)
    return subprocess.run([sys.executable, "-c", code.format(here=here, lexicon=str(LEXICON))],
                          capture_output=True, text=True, timeout=120)


def test_running_out_of_memory_in_tag_raises_memory_error_and_the_tagger_goes_on():
    result = _child(_OUT_OF_MEMORY)
    assert result.returncode == 0, result.stderr
    assert result.stdout.splitlines() == ["MemoryError", "['nom', 'pa']"]


def test_ctrl_c_interrupts_a_long_tag():
    result = _child(_INTERRUPTED)
    assert result.returncode == 0, result.stderr
    whole, interrupted = map(float, result.stdout.split())
    # Interrupted soon after the signal, not once the sentence is tagged.
    assert interrupted < 1.0 and interrupted < whole / 2, (whole, interrupted)
