"""The exceptions of the moravil module."""


class RecordError(Exception):
    """A record file (the lexicon or a user tag file) that cannot be read.

    Raised by Tagger() for a bad line of a record file, and for a record file that
    cannot be opened or is found in none of the data directories.

    Attributes:
        file    the file concerned ("" when none is).
        line    the 1-based number of the bad line (0 when no line is concerned).
        code    the error code, as the command line reports it: 14xx for a line
                that is not a record (1403 no opening quote, 1407 an unknown record
                name, ...), 7002 a file that does not exist, 7005 one that cannot
                be read, 7000 + errno for another failure to open a file.
        reason  what is wrong, as the command line says it.

    str() of the error is the command line's report without "moravil: ", such as
    ``mywords.dat:12: error 1409 (column 8: expected ',' after the word of words)``.

    The error can be pickled, so that it crosses a process boundary (multiprocessing, a
    Dask worker) with its attributes.
    """

    def __init__(self, message: str, file: str, line: int, code: int, reason: str) -> None:
        super().__init__(message)
        self.file = file
        self.line = line
        self.code = code
        self.reason = reason

    def __reduce__(self):
        # Exception pickles only its args (the message): give back every argument of
        # __init__, and the attributes a caller may have added since.
        return (type(self), (str(self), self.file, self.line, self.code, self.reason),
                self.__dict__)
