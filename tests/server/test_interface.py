"""The REST interface over HTTP on 127.0.0.1: its parameters and errors as a table of cases, and
raw text tagged byte for byte as moravil --tag tags it (made-up text, and the development corpus
when ../shared is there)."""

import json
import random
import zlib

import pytest

from conftest import moravil_tag, shared_dir

MODEL_OPTIONS = {"moravil-rules": [], "moravil-extended": ["--extended"],
                 "moravil-guess": ["--guess"]}

TAMIL = "அவன் வந்தான்\n“மரம்” — பெரியது.\n"


def test_models_lists_every_model_with_the_default_first(server):
    status, kind, body = server.request("/models", method="GET")
    assert (status, kind) == (200, "application/json")
    models = json.loads(body)
    assert list(models["models"]) == ["moravil-guess", "moravil-rules", "moravil-extended"]
    assert all(v == ["tokenizer", "tagger"] for v in models["models"].values())
    assert models["default_model"] == "moravil-guess"


@pytest.mark.parametrize("model, named", [
    ("", "moravil-guess"), ("moravil", "moravil-guess"), ("moravil-r", "moravil-rules"),
    ("moravil-extended", "moravil-extended"), ("moravil-g", "moravil-guess")])
def test_a_model_value_names_the_first_model_it_begins(server, model, named):
    status, _, body = server.request("/process", {"model": model, "data": "avan",
                                                  "tokenizer": ""})
    assert status == 200
    answer = json.loads(body)
    assert answer["model"] == named
    assert answer["acknowledgements"] and all(isinstance(a, str) for a in answer["acknowledgements"])


# Each case: the parameters, what moravil --tag is run with to give the same result (its
# format and options, on the same data), or None when the result is given.
CASES = [
    # Raw text: the tokenizer's presence asks for it, whatever its value and whatever input says.
    ({"data": "avan vandtaan", "tokenizer": ""}, ["--format", "conllu", "--guess"]),
    ({"data": "avan vandtaan", "tokenizer": "presegmented", "tagger": "", "parser": ""},
     ["--format", "conllu", "--guess"]),
    ({"data": "avan vandtaan", "tokenizer": "presegmented;ranges", "input": "conllu"},
     ["--format", "conllu", "--guess"]),
    ({"data": "maram paTi ?", "input": "translit", "model": "moravil-rules"},
     ["--format", "conllu"]),
    ({"data": "maram paTi ?", "tokenizer": "", "output": "records", "model": "moravil-rules"},
     []),
    ({"data": "maramum vandtaan\n\nkirikkeT", "tokenizer": "", "output": "tsv",
      "model": "moravil-extended"}, ["--format", "tsv", "--extended"]),
    ({"data": TAMIL, "tokenizer": ""}, ["--format", "conllu", "--guess", "--unicode"]),
    ({"data": TAMIL, "tokenizer": "", "output": "tsv"}, ["--format", "tsv", "--guess", "--unicode"]),
]


@pytest.mark.parametrize("params, options", CASES)
@pytest.mark.parametrize("how", [{"method": "GET"}, {"encoding": "form"},
                                 {"encoding": "multipart"}])
def test_raw_text_gives_what_the_command_line_gives(server, params, options, how):
    assert server.result(params, **how) == moravil_tag(params["data"].encode(), *options)


# Tokens given (horizontal, CoNLL-U) are tagged as they are: "paTi," stays one token, where raw
# text cuts off its comma; a multiword token is read by its surface form.
GIVEN = [
    ({"data": "avan paTi, vandtaan\n", "input": "horizontal", "output": "horizontal"},
     "avan paTi, vandtaan\n"),
    ({"data": "avan paTi, vandtaan\n", "tokenizer": "", "output": "horizontal"},
     "avan paTi , vandtaan\n"),
    ({"data": "அவன்  வந்தான்\n\nmaram\n", "input": "horizontal", "output": "plaintext"},
     "அவன் வந்தான்\nmaram\n"),
    ({"data": "# sent_id = a\n1-2\tmaramum\t_\t_\t_\t_\t_\t_\t_\t_\n1\tmaram\t_\t_\t_\t_\t_\t_\t_\t_\n"
              "2\tum\t_\t_\t_\t_\t_\t_\t_\t_\n3\tpaTi\t_\t_\t_\t_\t_\t_\t_\tSpaceAfter=No\n"
              "3.1\tx\t_\t_\t_\t_\t_\t_\t_\t_\n4\t?\t_\t_\t_\t_\t_\t_\t_\t_\n\n"
              "1\tavan\t_\t_\t_\t_\t_\t_\t_\t_\n",
      "input": "conllu", "output": "plaintext"},
     "maramum paTi?\navan\n"),
    ({"data": "avan paTi,\n", "input": "horizontal", "output": "records",
      "model": "moravil-rules"}, 'mytag([["nom","avan"],["postp","paTi"]])\n'),
]


@pytest.mark.parametrize("params, result", GIVEN)
def test_given_tokens_are_tagged_as_given(server, params, result):
    assert server.result(params) == result


def test_given_tokens_take_the_analyses_of_raw_text(server):
    # One token a line: each is cut nowhere by the tokenizer either, so both readings agree.
    for data, output in [("avan\nvandtaan\nmaramum\n", "conllu"), ("அவன்\nவந்தான்\n", "conllu"),
                         ("avan\nmaramum\n", "tsv"), ("அவன்\nமரமும்\n", "tsv"),
                         ("avan\nmaramum\n", "records")]:
        raw = server.result({"data": data, "tokenizer": "", "output": output})
        given = server.result({"data": data, "input": "horizontal", "output": output})
        assert given == raw, output


@pytest.mark.parametrize("params, status, message", [
    ({"data": "x", "model": "english"}, 400, "Unknown model 'english'"),
    ({"data": "x", "input": "vertical"}, 400, "Unknown input format 'vertical'"),
    ({"data": "x", "tokenizer": "", "output": "matxin"}, 400, "Unknown output format 'matxin'"),
    ({"data": "1\tx\t_\n", "input": "conllu"}, 400,
     "line 1: a CoNLL-U word line has 10 fields separated by tabs, this one has 3"),
    ({"data": "# c\nx\tx\t_\t_\t_\t_\t_\t_\t_\t_\n", "input": "conllu"}, 400,
     "line 2: the ID x is not a number"),
    ({"data": "avan\nஅவன்\n", "input": "translit"}, 400,
     "line 2: byte 1: a character beyond ASCII is not the transliteration"),
    ({"data": "avan\n" + "a" * 4097 + "\n", "tokenizer": ""}, 400,
     "line 2 is longer than 4096 bytes"),
])
def test_errors_are_400_with_one_line(server, params, status, message):
    got, kind, body = server.request("/process", params)
    assert (got, kind) == (status, "text/plain; charset=utf-8")
    text = body.decode()
    assert text.startswith(message) and text.endswith("\n") and text.count("\n") == 1


def test_invalid_utf8_is_400_naming_the_line(server):
    body = b"data=avan%0Avandtaan%20%E0%AE%0A&tokenizer="
    for kind in ("application/x-www-form-urlencoded", None):
        import urllib.request
        headers = {"Content-Type": kind} if kind else {}
        req = urllib.request.Request(server.url + "/process", data=body, headers=headers)
        try:
            urllib.request.urlopen(req, timeout=30)
            raise AssertionError("invalid UTF-8 was accepted")
        except urllib.error.HTTPError as e:
            assert e.code == 400
            assert e.read() == b"line 2: byte 10: invalid UTF-8 byte E0\n"


def test_no_request_reads_a_file_of_the_server(server):
    # Names of files are only text to tag, or unknown models and pages.
    assert server.request("/process", {"data": "x", "model": "/etc/passwd"})[0] == 400
    assert server.request("/../../etc/passwd", method="GET")[0] in (400, 404)
    result = server.result({"data": "/etc/passwd", "tokenizer": "", "output": "horizontal"})
    assert "root:" not in result


def made_up_text(seed, lines):
    """Transliterated lines of made-up words, marks, numbers, quoted literals, blanks, CR LF and
    empty lines: what raw text can hold."""
    rng = random.Random(seed)
    consonants = ["k", "ng", "c", "nj", "T", "N", "t", "nd", "p", "m", "y", "r", "l", "v", "zh",
                  "L", "R", "n", "s", "j", "sh", "h", ""]
    vowels = ["a", "aa", "i", "ii", "u", "uu", "e", "ee", "ai", "o", "oo", "au"]
    endings = ["", "", "kku", "il", "um", "aan", "ttu", "kaL", "ai", "ooTu", "ilirundtu", "aaka",
               "kiRaan", "ttaar", "tu", "ee", "taan", "vaa"]
    pieces = [",", ".", "?", "!", ";", ":", "-", "12", "1992-m", "`quoted text'", "`open",
              "ti.mu.ka.", "(", ")", "\"", "'"]
    out = []
    for _ in range(lines):
        words = []
        for _ in range(rng.randrange(0, 14)):
            if rng.random() < 0.15:
                words.append(rng.choice(pieces))
                continue
            word = "".join(rng.choice(consonants) + rng.choice(vowels)
                           for _ in range(rng.randrange(1, 4)))
            words.append(word + rng.choice(endings) + rng.choice(["", "", "", "m", "n", "l"]))
        gap = rng.choice([" ", " ", "  ", "\t"])
        line = gap.join(words) + rng.choice(["", "", " ", "\t "])
        out.append(line + rng.choice(["\n", "\n", "\r\n"]))
    return "".join(out)


@pytest.mark.parametrize("model", list(MODEL_OPTIONS))
@pytest.mark.parametrize("output", ["conllu", "tsv", "records"])
def test_made_up_text_gives_what_the_command_line_gives(server, model, output):
    data = made_up_text(zlib.crc32((model + output).encode()), 400)
    result = server.result({"data": data, "tokenizer": "", "model": model, "output": output})
    assert result == moravil_tag(data.encode(), "--format", output, *MODEL_OPTIONS[model])


CORPUS = shared_dir() / "corpus" if shared_dir() else None


@pytest.mark.skipif(CORPUS is None, reason="the development corpus (../shared) is absent")
@pytest.mark.parametrize("model", list(MODEL_OPTIONS))
def test_the_corpus_gives_what_the_command_line_gives(server, model):
    tamil = (CORPUS / "ud-tamil-dev.ta.txt").read_bytes()
    result = server.result({"data": tamil.decode(), "tokenizer": "presegmented", "model": model})
    assert result == moravil_tag(tamil, "--format", "conllu", "--unicode", *MODEL_OPTIONS[model])
    # The transliterated text of the same sentences (the tsv's "# ID<TAB>text" lines).
    translit = "".join(line.split("\t", 1)[1] + "\n"
                       for line in (CORPUS / "ud-tamil-dev.tsv").read_text().splitlines()
                       if line.startswith("# ") and "\t" in line)
    # A few of its sentences hold quotation marks or dashes beyond ASCII: each line is read as
    # the command line reads it by default (the transliteration, the marks kept whole).
    result = server.result({"data": translit, "tokenizer": "", "model": model, "output": "tsv"})
    assert result == moravil_tag(translit.encode(), "--format", "tsv", *MODEL_OPTIONS[model])
