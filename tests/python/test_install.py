"""cmake --install puts the package into the interpreter's package directory under the
prefix, and the installed module finds the installed data files from its own place."""

import os
import pathlib
import subprocess
import sys

import pytest

BINARY_DIR = os.environ.get("MORAVIL_BINARY_DIR")
PYTHON_DIR = os.environ.get("MORAVIL_PYTHON_DIR")

pytestmark = pytest.mark.skipif(not BINARY_DIR or not PYTHON_DIR,
                                reason="run by ctest, which names the build")


def clean_env(**extra):
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "MORAVIL_DATA")}
    env.update(extra)
    return env


def test_the_package_directory_is_one_the_interpreter_searches():
    # Under the standard prefixes the installed package is importable without PYTHONPATH.
    path = subprocess.run([sys.executable, "-c", "import sys; print('\\n'.join(sys.path))"],
                          capture_output=True, text=True, env=clean_env(), check=True)
    searched = path.stdout.splitlines()
    assert os.path.join("/usr/local", PYTHON_DIR) in searched or \
        os.path.join(sys.prefix, PYTHON_DIR) in searched, (PYTHON_DIR, searched)


def test_the_installed_module_runs_anywhere_on_the_installed_data(tmp_path):
    prefix = tmp_path / "prefix"
    subprocess.run(["cmake", "--install", BINARY_DIR, "--prefix", str(prefix)],
                   check=True, capture_output=True)
    package = prefix / PYTHON_DIR / "moravil"
    for name in ("__init__.py", "__init__.pyi", "_errors.py", "py.typed"):
        assert (package / name).exists(), name
    assert list(package.glob("_moravil*.so"))
    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()
    code = ("import moravil\n"
            "print(moravil.__file__)\n"
            "print(moravil.Tagger().records('avan vandtaan'), end='')\n")
    result = subprocess.run([sys.executable, "-c", code], cwd=elsewhere, capture_output=True,
                            text=True, env=clean_env(PYTHONPATH=str(prefix / PYTHON_DIR)))
    assert result.returncode == 0, result.stderr
    module_file, records = result.stdout.split("\n", 1)
    assert pathlib.Path(module_file).is_relative_to(prefix)
    assert records == 'mytag([["nom","avan"],["pa","vaa","3mas.sg"]])\n'


def test_the_build_trees_module_and_moravil_dask_read_the_source_trees_data(tmp_path):
    # As the README runs them: PYTHONPATH=build/python, from a directory without data files.
    build_python = pathlib.Path(BINARY_DIR) / "python"
    tagged = subprocess.run(
        [sys.executable, "-c", "import moravil; print(moravil.Tagger().records('avan vandtaan'))"],
        cwd=tmp_path, capture_output=True, text=True, env=clean_env(PYTHONPATH=str(build_python)))
    assert tagged.returncode == 0, tagged.stderr
    assert tagged.stdout == 'mytag([["nom","avan"],["pa","vaa","3mas.sg"]])\n\n'
    (tmp_path / "in.txt").write_text("avan vandtaan\n")
    run = subprocess.run([str(build_python / "moravil-dask"), "--workers", "1", "--out", "out",
                          "in.txt"], cwd=tmp_path, capture_output=True, text=True,
                         env=clean_env(), timeout=300)
    assert run.returncode == 0, run.stderr
    # One output, named after its input with the format's extension.
    [written] = [p for p in (tmp_path / "out").iterdir() if not p.name.startswith(".")]
    assert written.read_text() == 'mytag([["nom","avan"],["pa","vaa","3mas.sg"]])\n'
