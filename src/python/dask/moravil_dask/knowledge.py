"""The tagger's knowledge on the workers: read by the client, loaded once on each worker.

The client reads the lexicon, the user tag files and, under --context, the model, and sends
their bytes with a worker plugin, so every worker tags with exactly the files the client names, whatever its own
directories hold, and the workers need no access to the client's files. Each worker loads a
Tagger from them once, when the plugin is set up, and every chunk it tags uses that Tagger.
"""

from __future__ import annotations

import logging
import os
import shutil
import sys
import tempfile
import time
from dataclasses import dataclass
from typing import NamedTuple, Optional

import moravil
from distributed import WorkerPlugin, get_worker

from .failures import Failure

_log = logging.getLogger("distributed.moravil_dask")


def lexicon_file(name: Optional[str]) -> str:
    """The path the lexicon name is read from, as Tagger(lexicon=name) finds it; the name
    itself when no place holds it (loading then says so)."""
    return moravil.find_data_file(name or moravil.DEFAULT_LEXICON)


@dataclass(frozen=True)
class Knowledge:
    """The record files a Tagger is loaded from, as bytes, the layers asked and the model
    that chooses the readings in context (None without --context)."""

    lexicon_name: str
    lexicon: bytes
    user_tags: tuple[tuple[str, bytes], ...]
    extended: bool
    guess: bool
    model: Optional[bytes] = None

    def load(self) -> moravil.Tagger:
        """A Tagger loaded from these files, written for it to a directory of its own."""
        directory = tempfile.mkdtemp(prefix="moravil-dask-")
        try:
            lexicon = os.path.join(directory, "lexicon.dat")
            _write(lexicon, self.lexicon)
            user_tags = []
            for number, (_, data) in enumerate(self.user_tags, start=1):
                user_tags.append(os.path.join(directory, f"user-tags-{number}.dat"))
                _write(user_tags[-1], data)
            model = None
            if self.model is not None:
                model = os.path.join(directory, "context.model")
                _write(model, self.model)
            return moravil.Tagger(lexicon=lexicon, user_tags=user_tags, extended=self.extended,
                                  guess=self.guess, context=model is not None, model=model)
        finally:
            shutil.rmtree(directory, ignore_errors=True)


def _write(path: str, data: bytes) -> None:
    with open(path, "wb") as stream:
        stream.write(data)


def _read(name: str) -> bytes:
    try:
        with open(name, "rb") as stream:
            return stream.read()
    except OSError as e:
        raise Failure(f"cannot open {name}: {e.strerror}") from None


def read_knowledge(lexicon: Optional[str], user_tags: list[str], extended: bool,
                   guess: bool, context: bool = False, model: Optional[str] = None) -> Knowledge:
    """The knowledge the options name, checked by loading it here once: a bad record file
    or model is reported with its own name and line before any worker is asked. Under
    context the model is the one named, else context.model found as the lexicon is."""
    if context and model is None:
        model = moravil.find_data_file("context.model")
    try:
        checked = moravil.Tagger(lexicon=lexicon, user_tags=user_tags, extended=extended,
                                 guess=guess, context=context, model=model)
    except moravil.RecordError as e:
        raise Failure(str(e)) from None
    except ValueError as e:  # a model that cannot be used
        raise Failure(str(e)) from None
    if checked.without_words:
        _warn("warning: " + moravil.empty_lexicon_warning(lexicon or moravil.DEFAULT_LEXICON))
    found = lexicon_file(lexicon)
    return Knowledge(found, _read(found), tuple((name, _read(name)) for name in user_tags),
                     checked.extended, checked.guess, _read(model) if context else None)


def _warn(message: str) -> None:
    print(f"moravil-dask: {message}", file=sys.stderr)


class KnowledgePlugin(WorkerPlugin):
    """Loads the Tagger on a worker when the worker takes the plugin (on registration, and on
    every worker that joins later); tag_piece finds it under the plugin's name. Each run
    registers a plugin of its own name, so that runs sharing a cluster do not remove each
    other's."""

    def __init__(self, knowledge: Knowledge, name: str) -> None:
        self.knowledge = knowledge
        self.name = name
        self.tagger: Optional[moravil.Tagger] = None

    def __getstate__(self) -> dict:
        return {"knowledge": self.knowledge, "name": self.name, "tagger": None}

    def setup(self, worker) -> None:
        started = time.monotonic()
        self.tagger = self.knowledge.load()
        _log.info("moravil-dask: knowledge %s loaded (%s, %d user tag files) in %.2f s",
                  self.name, self.knowledge.lexicon_name, len(self.knowledge.user_tags),
                  time.monotonic() - started)

    def teardown(self, worker) -> None:
        self.tagger = None


class Tagged(NamedTuple):
    """A chunk's output as the worker sends it back."""

    text: bytes
    lines: int
    words: int  # every token, punctuation too
    punctuation: int  # tokens that are punctuation marks
    problems: int  # the other tokens that are problem words
    faults: tuple[tuple[int, str], ...]  # (line in the file, message) of invalid UTF-8


def tag_piece(plugin_name: str, data: bytes, format: str, unicode: Optional[bool],
              first_line: int) -> Tagged:
    """Tags one chunk on a worker with the Tagger its KnowledgePlugin loaded."""
    plugin = get_worker().plugins.get(plugin_name)
    if plugin is None or plugin.tagger is None:
        raise RuntimeError(f"the knowledge {plugin_name} is not loaded on this worker")
    chunk = plugin.tagger.tag_chunk(data, format=format, unicode=unicode, first_line=first_line)
    return Tagged(chunk.text, chunk.lines, chunk.words, chunk.punctuation, chunk.problems,
                  tuple((line, message) for line, message in chunk.faults))
