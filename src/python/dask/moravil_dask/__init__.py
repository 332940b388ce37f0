"""moravil-dask: tagging many files with moravil on a Dask cluster.

The client reads each input file in chunks cut at line boundaries and sends them to the
workers, which tag them with a Tagger loaded once per worker; the client writes each output
file in input order under a temporary name and renames it when it is complete. With
--shared the inputs and the outputs are on storage every worker sees: the client sends the
workers byte ranges of the inputs, and the workers read them and write the outputs.
"""
