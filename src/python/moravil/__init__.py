"""moravil: the part-of-speech tagger of Tamil in a Roman transliteration, from Python.

    import moravil
    tagger = moravil.Tagger()                     # loads the lexicon mywords.dat once
    for word in tagger.tag("avan vandtaan"):      # a list of Word
        print(word.token, word.tag, word.stem, word.further, word.upos, word.lemma)
    tagger.records("avan vandtaan")               # the line moravil --tag prints
    tagger.conllu(["அவன் வந்தான்"])                # a CoNLL-U document
    for words in tagger.tag_many(open("corpus.txt"), jobs=8):   # in input order
        ...

Tagger methods: tag, tag_many, records, conllu, script, tag_chunk (for running moravil
on the parts of a file). Functions: translit (Unicode Tamil to the transliteration),
format_header, find_data_file (where a data file is read from), empty_lexicon_warning.
Constants: FORMATS (the output formats' names, the default first), FORMAT_EXTENSIONS (each
format's file extension), DEFAULT_LEXICON (the lexicon read when none is named),
MAX_SENTENCE_BYTES (the longest sentence tag() takes). Errors: RecordError for a record file that cannot be read; TypeError and
ValueError for arguments the tagger cannot take. See help(moravil.Tagger).
"""

from ._errors import RecordError
from ._moravil import (
    DEFAULT_LEXICON,
    FORMAT_EXTENSIONS,
    FORMATS,
    MAX_SENTENCE_BYTES,
    Chunk,
    Tagger,
    Word,
    WordStream,
    empty_lexicon_warning,
    find_data_file,
    is_punctuation_mark,
    format_header,
    translit,
)

__all__ = [
    "Chunk",
    "RecordError",
    "Tagger",
    "Word",
    "WordStream",
    "find_data_file",
    "format_header",
    "translit",
]

__all__ += ["DEFAULT_LEXICON", "FORMATS", "FORMAT_EXTENSIONS", "MAX_SENTENCE_BYTES",
            "empty_lexicon_warning", "is_punctuation_mark"]

for _name in __all__:
    if _name.isupper():
        continue
    globals()[_name].__module__ = __name__
del _name
