"""The Python API on a table of sentences against what the command line prints for them:
Word against the tsv and CoNLL-U outputs, records() and conllu() byte for byte, script()
against --script, translit() against the token column of --unicode; with the layers and a
user tag file."""

import pytest

import moravil

from conftest import DATA_DIR, LEXICON, sample_lines

# Made-up sentences beside the sample file: clitics and split tokens, the extended layer's
# families (auxiliaries, loanwords, abbreviations, numbers with endings, hyphenated words) and
# words only the guesser reads.
SENTENCES = [line.decode() for line in sample_lines()] + [
    "maramum kaTTukkuL vandtaan.",
    "avaL ceytuLLaaL , avarkaL koNTirundtaarkaL",
    "kirikkeT bajeTTil paaspoorTTukaL",
    "ti.mu.ka. ti.mu.ka.vin 1992-m 444-l i-meyil",
    "srikoonal kaLampattil kuvittaar",
    "avanum vandtaanaa ? aataRkaana",
    "anaittiRkum ellaavaRRukkum",
    "avan varum enRu connaan , maLai peyyum .",
]

MODEL = DATA_DIR / "context.model"
LAYERS = {"rules": {}, "extended": {"extended": True}, "guess": {"guess": True},
          "user": {"user_tags": [DATA_DIR / "problem.dat"]},
          "context": {"context": True, "model": MODEL}}


def cli_options(layer):
    return {"rules": [], "extended": ["--extended"], "guess": ["--guess"],
            "user": ["--user-tags", str(DATA_DIR / "problem.dat")],
            "context": ["--context", "--model", str(MODEL)]}[layer]


def conllu_tokens(text):
    """Per sentence, per token: (FORM, UPOS, FEATS, LEMMA) of its first syntactic word."""
    sentences, tokens, skip_until = [], [], 0
    for line in text.splitlines():
        if not line:
            sentences.append(tokens)
            tokens, skip_until = [], 0
            continue
        if line.startswith("#"):
            continue
        f = line.split("\t")
        if "-" in f[0]:
            first, last = map(int, f[0].split("-"))
            tokens.append([f[1], None])
            skip_until = last
            continue
        if tokens and tokens[-1][1] is None:
            tokens[-1][1] = (f[3], f[5], f[2])
        elif int(f[0]) > skip_until:
            tokens.append([f[1], (f[3], f[5], f[2])])
    return sentences


def feats_text(feats):
    return "|".join(f"{k}={v}" for k, v in feats.items()) or "_"


@pytest.fixture(scope="module")
def taggers():
    return {name: moravil.Tagger(lexicon=LEXICON, **options) for name, options in LAYERS.items()}


@pytest.fixture(scope="module")
def tamil_sentences(cli):
    """The sentences in Tamil script, as --script writes them (those it can render)."""
    text = "\n".join(SENTENCES).encode() + b"\n"
    out = cli.run(["--script", "--lexicon", str(LEXICON)], text, check=False).stdout
    return [s for s in out.decode().splitlines() if s.strip()]


@pytest.mark.parametrize("layer", LAYERS)
def test_words_are_what_the_tsv_and_conllu_outputs_say(cli, taggers, layer):
    data = "\n".join(SENTENCES).encode() + b"\n"
    tsv = cli.tag(data, "--format", "tsv", *cli_options(layer)).stdout.decode().splitlines()[1:]
    conllu = conllu_tokens(cli.tag(data, "--format", "conllu",
                                   *cli_options(layer)).stdout.decode())
    rows = {}
    for row in tsv:
        f = row.split("\t")
        rows.setdefault(int(f[0]), []).append(f)
    nonempty = iter(conllu)
    for number, sentence in enumerate(SENTENCES, 1):
        words = taggers[layer].tag(sentence)
        expected = rows.get(number, [])
        assert [(w.token, w.tag, w.stem, "|".join(w.further), w.source) for w in words] == \
            [(f[2], f[4], f[5], f[6], f[8]) for f in expected], sentence
        assert all(w.problem == (w.tag == "nul") for w in words)
        assert all(w.guessed == (w.source == "guess") for w in words)
        if words:
            ud = next(nonempty)
            assert [(w.token, (w.upos, feats_text(w.feats), w.lemma)) for w in words] == \
                [tuple(t) for t in ud], sentence


def test_the_layers_and_user_tags_change_words(taggers):
    # Each layer gives some sentence of the table another reading than the rules alone,
    # so the comparisons above see each of them at work.
    for layer in ("extended", "guess", "user"):
        assert any(taggers[layer].tag(s) != taggers["rules"].tag(s) for s in SENTENCES), layer
    assert any(w.guessed for s in SENTENCES for w in taggers["guess"].tag(s))
    # The model chooses another reading than the layers' first for some word.
    assert any(w.source == "context" for s in SENTENCES for w in taggers["context"].tag(s))
    assert taggers["context"].context and taggers["context"].guess
    assert not taggers["guess"].context


def test_context_words_in_tamil_script_are_what_the_outputs_say(cli, taggers, tamil_sentences):
    data = "\n".join(tamil_sentences).encode() + b"\n"
    options = ["--unicode", *cli_options("context")]
    tsv = cli.tag(data, "--format", "tsv", *options).stdout.decode().splitlines()[1:]
    ud = conllu_tokens(cli.tag(data, "--format", "conllu", *options).stdout.decode())
    tagger = taggers["context"]
    words = [w for s in tamil_sentences for w in tagger.tag(s, unicode=True)]
    assert [(w.token, w.tag, w.stem, w.source) for w in words] == \
        [(f[3], f[4], f[5], f[8]) for f in (r.split("\t") for r in tsv)]
    assert [(w.token, (w.upos, feats_text(w.feats), w.lemma)) for w in words] == \
        [tuple(t) for s in ud for t in s]
    streamed = [w for ws in tagger.tag_many(tamil_sentences, jobs=3, unicode=True) for w in ws]
    assert [(w.token, w.tag, w.upos, w.source) for w in streamed] == \
        [(w.token, w.tag, w.upos, w.source) for w in words]
    assert tagger.conllu(tamil_sentences, unicode=True).encode() == \
        cli.tag(data, "--format", "conllu", *options).stdout


def _fnv1a(data):
    h = 0xcbf29ce484222325
    for byte in data:
        h = ((h ^ byte) * 0x100000001b3) % (1 << 64)
    return h


@pytest.mark.parametrize("model, message", [
    ("missing.model", "missing.model"),
    ("damaged.model", "damaged.model: the model is damaged"),
    ("stale.model", "stale.model:2: the model was trained for another universal mapping"),
])
def test_a_model_that_cannot_be_used_is_refused(tmp_path, model, message):
    text = MODEL.read_bytes()
    if model == "damaged.model":
        (tmp_path / model).write_bytes(text.replace(b"\nalternatives", b"\nalternatives ", 1))
    elif model == "stale.model":
        # A whole file, its checksum right, of another fingerprint.
        body = text[:text.rindex(b"checksum ")].replace(b"fingerprint ", b"fingerprint 0", 1)
        (tmp_path / model).write_bytes(body + b"checksum %016x\n" % _fnv1a(body))
    with pytest.raises(ValueError, match=message):
        moravil.Tagger(lexicon=LEXICON, context=True, model=tmp_path / model)
    with pytest.raises(ValueError, match="model needs context"):
        moravil.Tagger(lexicon=LEXICON, model=MODEL)


def test_unicode_words_are_what_the_unicode_outputs_say(cli, tagger, tamil_sentences):
    data = "\n".join(tamil_sentences).encode() + b"\n"
    tsv = cli.tag(data, "--unicode", "--format", "tsv").stdout.decode().splitlines()[1:]
    ud = conllu_tokens(cli.tag(data, "--unicode", "--format", "conllu").stdout.decode())
    words = [w for s in tamil_sentences for w in tagger.tag(s, unicode=True)]
    assert [(w.token, w.tag, w.stem, "|".join(w.further)) for w in words] == \
        [(f[3], f[4], f[5], f[6]) for f in (r.split("\t") for r in tsv)]
    assert [(w.token, (w.upos, feats_text(w.feats), w.lemma)) for w in words] == \
        [tuple(t) for s in ud for t in s]
    # The lemmas are in Tamil script, as conllu writes them.
    assert any(w.lemma and not w.lemma.isascii() for w in words)


@pytest.mark.parametrize("layer", LAYERS)
def test_records_are_the_lines_of_tag(cli, taggers, layer):
    expected = cli.tag("\n".join(SENTENCES).encode(), *cli_options(layer)).stdout
    got = "".join(taggers[layer].records(s) for s in SENTENCES)
    assert got.encode() == expected


def test_records_take_a_line_as_a_file_gives_it(tagger):
    assert tagger.records("avan vandtaan") == tagger.records("avan vandtaan \r\n")
    assert tagger.records(b"avan vandtaan\n") == tagger.records("avan vandtaan")
    assert tagger.records("") == "mytag([])\n"
    assert tagger.tag("") == []


@pytest.mark.parametrize("unicode", [False, True], ids=["translit", "unicode"])
def test_conllu_is_the_documents_of_the_command_line(cli, tagger, tamil_sentences, unicode):
    lines = tamil_sentences if unicode else SENTENCES
    options = ["--format", "conllu"] + (["--unicode"] if unicode else [])
    expected = cli.tag("\n".join(lines).encode() + b"\n", *options).stdout.decode()
    assert tagger.conllu(lines, unicode=unicode) == expected
    assert tagger.conllu("\n".join(lines), unicode=unicode) == expected
    assert tagger.conllu((line.encode() + b"\r\n" for line in lines), unicode=unicode) == expected


def test_each_line_is_read_in_its_own_writing_unless_one_is_forced(cli, tagger, tamil_sentences,
                                                                   tmp_path):
    # Tamil lines and transliterated lines mixed, as the command line reads them by default.
    lines = [line for pair in zip(tamil_sentences, SENTENCES) for line in pair]
    data = "\n".join(lines).encode() + b"\n"
    assert tagger.conllu(lines) == cli.tag(data, "--format", "conllu").stdout.decode()
    assert "".join(tagger.records(line) for line in lines).encode() == cli.tag(data).stdout
    # A piece of a file (as moravil-dask sends one) is read the same way.
    for fmt in ("records", "conllu"):
        expected = cli.tag(data, "--format", fmt).stdout
        assert tagger.tag_chunk(data, format=fmt).text == \
            expected
    for line in lines:
        expected = tagger.tag(line, unicode=not line.isascii())
        assert tagger.tag(line) == expected
        assert list(tagger.tag_many([line]))[0] == expected
    # An open file of Tamil text gives Tamil words, not bytes.
    text = tmp_path / "text.txt"
    text.write_text("\n".join(tamil_sentences) + "\n", encoding="utf-8")
    with open(text, encoding="utf-8") as lines_of_file:
        words = [w for ws in tagger.tag_many(lines_of_file) for w in ws]
    assert words and all("\udce0" not in w.token for w in words)
    assert sum(w.problem for w in words) < len(words) / 2
    # unicode=False reads Tamil letters as the transliteration: a character each, whole.
    tamil_as_translit = tagger.tag(tamil_sentences[0], unicode=False)
    assert all(w.problem for w in tamil_as_translit if not w.token.isascii())
    assert tagger.conllu([tamil_sentences[0]], unicode=False) == \
        cli.tag(tamil_sentences[0].encode(), "--translit", "--format", "conllu").stdout.decode()


def test_script_is_what_the_script_mode_writes(cli, tagger):
    result = cli.run(["--script", "--lexicon", str(LEXICON)],
                     "\n".join(SENTENCES).encode() + b"\n", check=False)
    expected = result.stdout.decode().split("\n")
    faults = {}
    for report in result.stderr.decode().splitlines():
        _, _, number, message = report.split(":", 3)
        faults[int(number)] = message.strip()
    assert faults, "the table holds lines with letters that have no Tamil-script form"
    for number, sentence in enumerate(SENTENCES, 1):
        if number in faults:
            with pytest.raises(ValueError) as e:
                tagger.script(sentence)
            assert str(e.value) == "text: " + faults[number]
        else:
            assert tagger.script(sentence) == expected[number - 1]
    renderable = [s for n, s in enumerate(SENTENCES, 1) if n not in faults]
    assert tagger.script("\n".join(renderable) + "\n") == "".join(
        expected[n - 1] + "\n" for n in range(1, len(SENTENCES) + 1) if n not in faults)
    assert tagger.script("") == ""


def test_translit_reads_tamil_script_back(cli, tagger, tamil_sentences):
    data = "\n".join(tamil_sentences).encode() + b"\n"
    tokens = [r.split("\t")[2] for r in
              cli.tag(data, "--unicode", "--format", "tsv").stdout.decode().splitlines()[1:]]
    got = [w.token for s in tamil_sentences for w in tagger.tag(moravil.translit(s))]
    assert got == tokens
    assert moravil.translit("அவன் வந்தான்") == "avan vandtaan"
    assert moravil.translit("abc, 12") == "abc, 12"


def test_every_call_documents_itself():
    # help() shows each call as Python writes it, then what it does.
    calls = [(moravil.Tagger.tag, "tag(sentence"), (moravil.Tagger.tag_many, "tag_many(lines"),
             (moravil.Tagger.records, "records(sentence"), (moravil.Tagger.conllu, "conllu(lines"),
             (moravil.Tagger.script, "script(text"), (moravil.Tagger.tag_chunk, "tag_chunk(data"),
             (moravil.Tagger.__init__, "Tagger(lexicon=None"), (moravil.translit, "translit(text"),
             (moravil.format_header, "format_header(format")]
    for call, start in calls:
        assert call.__doc__.startswith(start), call
        assert len(call.__doc__.splitlines()) > 2, call
    for cls in (moravil.Tagger, moravil.Word, moravil.Chunk, moravil.RecordError):
        assert cls.__doc__ and cls.__module__ == "moravil", cls


def test_find_data_file_looks_where_the_tagger_looks(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    monkeypatch.setenv("MORAVIL_DATA", str(tmp_path / "data"))
    (tmp_path / "data").mkdir()
    (tmp_path / "data" / "mine.dat").write_text("")
    (tmp_path / "here.dat").write_text("")
    assert moravil.find_data_file("here.dat") == "here.dat"
    assert moravil.find_data_file("mine.dat") == str(tmp_path / "data" / "mine.dat")
    assert moravil.find_data_file("nowhere.dat") == "nowhere.dat"
    assert moravil.find_data_file("sub/mine.dat") == "sub/mine.dat"


def test_words_outlive_their_tagger_and_cross_a_process_boundary(tamil_sentences):
    import gc
    import pickle

    tagger = moravil.Tagger(lexicon=LEXICON, context=True, model=MODEL)
    lines = ["maramum kaTTukkuL vandtaan .", "xqzzv avaL x1y2", "",
             "avaL paaTiya paaTTu nanRaaka uLLatu"]
    words = [tagger.tag(line) for line in lines] + [tagger.tag(tamil_sentences[0], unicode=True)]
    streamed = list(tagger.tag_many(lines, jobs=2))
    fields = [[repr(w) for w in line] for line in words]
    # The Words keep what they read (the knowledge, the line) alive: nothing is read until
    # asked, and the Tagger and the stream are gone by then.
    del tagger
    gc.collect()
    assert [[repr(w) for w in line] for line in words] == fields
    assert streamed == words[:4]
    every = [w for line in words for w in line]
    assert any(w.guessed for w in every) and any(w.problem for w in every)
    assert any(w.source == "context" for w in every)
    back = pickle.loads(pickle.dumps(every))
    assert back == every and [repr(w) for w in back] == [repr(w) for w in every]
    assert [(w.further, w.feats, w.problem, w.guessed, w.source) for w in back] == \
        [(w.further, w.feats, w.problem, w.guessed, w.source) for w in every]
    assert len({*every, *back}) == len(set(every))
    assert every[0] != every[1] and every[0] != "maramum"
    with pytest.raises(TypeError):
        moravil.Word("maram")
    with pytest.raises(ValueError):
        moravil.Word().tag  # a Word without its state (as unpickling makes it first)
