"""Every fault reaches Python as an exception, never a crash: record files that cannot be
read, arguments of the wrong type or value, text that is not valid UTF-8 under unicode."""

import os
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
        moravil.Tagger()
    assert e.value.code == 7002 and e.value.file == "mywords.dat"
    assert "current directory" in e.value.reason and str(tmp_path / "nowhere") in e.value.reason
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
                 lambda: tagger.conllu([b"avan", text]),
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
