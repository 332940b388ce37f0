"""A client of the UD pipeline servers written elsewhere (udapi's UDPipeOnline, from ../shared)
works unchanged against the server: it lists the models, and tokenizes and tags a document, a
tree from its text, and a tree from its tokens."""

import sys

import pytest

from conftest import moravil_tag, shared_dir

UDAPI = shared_dir() / "tools" / "ud" / "udapi-python" if shared_dir() else None
pytestmark = pytest.mark.skipif(UDAPI is None or not UDAPI.is_dir(),
                                reason="udapi-python (../shared/tools/ud) is absent")


@pytest.fixture(scope="module")
def udapi():
    sys.path.insert(0, str(UDAPI))
    from udapi.core.document import Document
    from udapi.tool.udpipeonline import UDPipeOnline
    return Document, UDPipeOnline


SENTENCES = ["அவன் வந்தான்.", "மரம் பெரியது, அவர் சொன்னார்."]


def test_the_client_lists_the_models(server, udapi):
    _, online = udapi
    assert online("moravil", server=server.url).list_models() == [
        "moravil-guess", "moravil-rules", "moravil-extended"]


def test_the_client_tags_a_document_as_the_command_line_does(server, udapi, tmp_path):
    document, online = udapi
    doc = document()
    for text in SENTENCES:
        doc.create_bundle().create_tree().text = text
    online("moravil", server=server.url).process_document(doc, tokenize=True, tag=True,
                                                          parse=False)
    written = tmp_path / "out.conllu"
    doc.store_conllu(str(written))
    expected = moravil_tag(("\n".join(SENTENCES) + "\n").encode(), "--format", "conllu",
                           "--unicode", "--guess")

    def rows(conllu):
        # udapi writes a tree's nodes under the root (HEAD 0) where we leave HEAD empty.
        return [(f[:6], f[8:]) for f in (line.split("\t") for line in conllu.splitlines()
                                         if line and not line.startswith("#"))]
    assert rows(written.read_text()) == rows(expected)


def test_the_client_tags_a_tree_from_its_text_and_from_its_tokens(server, udapi):
    document, online = udapi
    tool = online("moravil-rules", server=server.url)
    root = document().create_bundle().create_tree()
    root.text = "maramum paTi ?"
    tool.tokenize_tag_parse_tree(root, parse=False)
    assert [(n.form, n.upos) for n in root.descendants] == [
        ("maram", "NOUN"), ("um", "PART"), ("paTi", "ADP"), ("?", "PUNCT")]
    assert [t.form for t in root.token_descendants][0] == "maramum"
    # Tokens already given are tagged as they are (here "paTi," stays one token).
    root = document().create_bundle().create_tree()
    for form in ["avan", "paTi,"]:
        root.create_child(form=form)
    tool.tag_parse_tree(root, parse=False)
    assert [(n.form, n.upos, n.lemma) for n in root.descendants] == [
        ("avan", "PRON", "avan"), ("paTi,", "ADP", "paTi")]
