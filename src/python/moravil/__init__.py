"""moravil: the part-of-speech tagger of Tamil in a Roman transliteration, from Python.

    import moravil
    tagger = moravil.Tagger()                  # loads mywords.dat once
    chunk = tagger.tag_chunk(b"avan vandtaan\\n", format="tsv")

See help(moravil.Tagger) for every method.
"""

from ._errors import RecordError
from ._moravil import Chunk, Tagger, Word, WordStream, format_header, translit

__all__ = ["Chunk", "RecordError", "Tagger", "Word", "WordStream", "format_header", "translit"]

for _name in ("Chunk", "Tagger", "Word", "WordStream", "format_header", "translit"):
    globals()[_name].__module__ = __name__
del _name
