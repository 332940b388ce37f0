"""The web page in a real browser: headless Chromium driven by Selenium types a Tamil sentence,
tags it, reads the table, downloads the CoNLL-U and compares it with the command line; a
<script> typed into the box is shown as text and never run. A screenshot of the page is kept
under the build directory."""

import os
import pathlib
import shutil
import time

import pytest

from conftest import moravil_tag

selenium = pytest.importorskip("selenium")
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support import expected_conditions  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402

CHROMIUM = os.environ.get("CHROMIUM") or shutil.which("chromium")
CHROMEDRIVER = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver")
ARTIFACTS = pathlib.Path(os.environ.get("MORAVIL_BINARY_DIR", "build")) / "tests" / "server"

pytestmark = pytest.mark.skipif(not CHROMIUM or not CHROMEDRIVER,
                                reason="chromium and chromium-driver are not installed")


@pytest.fixture(scope="module")
def downloads(tmp_path_factory):
    return tmp_path_factory.mktemp("downloads")


@pytest.fixture(scope="module")
def browser(downloads):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    options.add_argument("--headless=new")
    options.add_argument("--window-size=1200,900")
    options.add_argument("--disable-gpu")
    options.add_argument("--disable-dev-shm-usage")
    if os.geteuid() == 0:
        # Chromium refuses to run as root inside its sandbox; only this test runs it so.
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"download.default_directory": str(downloads),
                                              "download.prompt_for_download": False})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_page_load_timeout(60)
    yield driver
    driver.quit()


def tag_in_page(browser, server, text, model=None):
    browser.get(server.url + "/")
    wait = WebDriverWait(browser, 30)
    wait.until(lambda d: len(Select(d.find_element(By.ID, "model")).options) == 3)
    if model:
        Select(browser.find_element(By.ID, "model")).select_by_value(model)
    box = browser.find_element(By.ID, "text")
    box.clear()
    box.send_keys(text)
    # The keyboard alone submits: Ctrl+Enter in the box.
    box.send_keys(Keys.CONTROL, Keys.ENTER)
    wait.until(expected_conditions.text_to_be_present_in_element((By.ID, "status"), "Tagged"))
    return [[td.text for td in row.find_elements(By.TAG_NAME, "td")]
            for row in browser.find_elements(By.CSS_SELECTOR, "#words tbody tr")]


def test_a_tamil_sentence_is_tagged_shown_and_downloaded(browser, server, downloads):
    sentence = "அவன் நேற்று வந்தான்."
    rows = tag_in_page(browser, server, sentence)
    assert [r[1] for r in rows] == ["avan", "ndeeRRu", "vandtaan", "."]
    assert rows[0][2:5] == ["அவன்", "nom avan", "PRON"]
    assert rows[2][4] == "VERB" and rows[2][6] == "வா"
    assert all(r[0] == "1" for r in rows)
    ARTIFACTS.mkdir(parents=True, exist_ok=True)
    browser.save_screenshot(str(ARTIFACTS / "server_page.png"))

    browser.find_element(By.ID, "download-conllu").click()
    target = downloads / "moravil.conllu"
    deadline = time.monotonic() + 30
    while not target.exists() and time.monotonic() < deadline:
        time.sleep(0.1)
    assert target.read_text(encoding="utf-8") == moravil_tag(
        (sentence + "\n").encode(), "--format", "conllu", "--unicode", "--guess")


def test_problem_words_are_marked(browser, server):
    rows = tag_in_page(browser, server, "avan xqzt", model="moravil-rules")
    marked = browser.find_elements(By.CSS_SELECTOR, "#words tbody tr.problem")
    assert [m.find_elements(By.TAG_NAME, "td")[1].text for m in marked] == ["xqzt"]
    assert rows[1][3].startswith("nul")


def test_a_script_typed_into_the_box_is_shown_and_never_run(browser, server):
    typed = "<script>window.ran = 1</script><img src=x onerror=\"window.ran = 2\">"
    rows = tag_in_page(browser, server, typed)
    shown = "".join(r[1] for r in rows)
    for piece in ["<", "script", ">", "window.ran", "onerror="]:
        assert piece.replace(" ", "") in shown.replace(" ", "")
    assert browser.execute_script("return window.ran === undefined")
    assert not browser.find_elements(By.CSS_SELECTOR, "#words script, #words img")


def test_the_page_fits_a_phone(browser, server):
    browser.set_window_size(390, 844)
    try:
        rows = tag_in_page(browser, server, "அவன் நேற்று வந்தான், மரம் பெரியது.")
        assert rows
        # Only the table scrolls sideways, inside its frame; the page itself fits the width.
        assert browser.execute_script(
            "return document.documentElement.scrollWidth <= window.innerWidth")
        ARTIFACTS.mkdir(parents=True, exist_ok=True)
        browser.save_screenshot(str(ARTIFACTS / "server_page_phone.png"))
    finally:
        browser.set_window_size(1200, 900)
