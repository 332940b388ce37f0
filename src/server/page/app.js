// The page's one script: asks the server for the models, sends the text to /process twice (the
// tsv gives the tags and Tamil script of each token, the CoNLL-U its universal tags), shows the
// words as a table and offers both results for download. Every text it shows is put in the page
// as text (textContent), never as markup.
"use strict";

const state = { conllu: "", tsv: "" };

function element(id) { return document.getElementById(id); }

function showStatus(text, isError) {
  const status = element("status");
  status.textContent = text;
  status.classList.toggle("error", Boolean(isError));
}

async function loadModels() {
  const select = element("model");
  try {
    const answer = await fetch("/models");
    const models = await answer.json();
    for (const name of Object.keys(models.models)) {
      const option = document.createElement("option");
      option.value = name;
      option.textContent = name;
      option.selected = name === models.default_model;
      select.appendChild(option);
    }
  } catch (e) {
    showStatus("The models could not be read: " + e.message, true);
  }
}

async function tagAs(output, text, model) {
  const body = new URLSearchParams({ data: text, model: model, tokenizer: "presegmented",
                                     tagger: "", output: output });
  const answer = await fetch("/process", { method: "POST", body: body });
  if (!answer.ok) throw new Error((await answer.text()).trim() || answer.statusText);
  return (await answer.json()).result;
}

// The rows of the tsv (after its header) as objects named by the header.
function tsvRows(tsv) {
  const lines = tsv.split("\n").filter((line) => line !== "");
  const names = lines.shift().split("\t");
  return lines.map((line) => {
    const fields = line.split("\t");
    const row = {};
    names.forEach((name, i) => { row[name] = fields[i] || ""; });
    return row;
  });
}

// The tokens of the CoNLL-U by sentence number and token number: their universal tags, features
// and lemmas (a token the treebank writes as several words gives each word's, joined by " + ").
function conlluTokens(conllu) {
  const tokens = new Map();
  let sentence = "";
  let count = 0;
  let rangeEnd = 0;
  let current = null;
  for (const line of conllu.split("\n")) {
    if (line.startsWith("# sent_id = ")) {
      sentence = line.slice(12);
      count = 0;
      rangeEnd = 0;
      continue;
    }
    if (line === "" || line.startsWith("#")) continue;
    const f = line.split("\t");
    const id = f[0];
    if (id.includes("-")) {
      rangeEnd = Number(id.split("-")[1]);
      current = { upos: [], feats: [], lemma: [] };
      tokens.set(sentence + ":" + (++count), current);
      continue;
    }
    if (Number(id) > rangeEnd) {
      current = { upos: [], feats: [], lemma: [] };
      tokens.set(sentence + ":" + (++count), current);
    }
    current.upos.push(f[3]);
    current.feats.push(f[5]);
    current.lemma.push(f[2]);
  }
  return tokens;
}

function cell(row, text, className) {
  const td = document.createElement("td");
  td.textContent = text;
  if (className) td.className = className;
  row.appendChild(td);
}

function showTable() {
  const body = element("words").tBodies[0];
  body.replaceChildren();
  const universal = conlluTokens(state.conllu);
  let problems = 0;
  let words = 0;
  let lastSentence = "";
  for (const r of tsvRows(state.tsv)) {
    const u = universal.get(r.sentence + ":" + r.word) || { upos: [], feats: [], lemma: [] };
    const row = document.createElement("tr");
    // A mark the tagger leaves without an analysis is not a word it failed to read.
    if (r.tag === "nul" && !u.upos.includes("PUNCT")) {
      row.classList.add("problem");
      problems++;
    }
    if (r.sentence !== lastSentence) row.classList.add("sentence-start");
    lastSentence = r.sentence;
    words++;
    cell(row, r.sentence);
    cell(row, r.token, "token");
    cell(row, r.token_script, "script");
    cell(row, [r.tag, r.stem, r.tags.split("|").join(" ")].filter((t) => t).join(" "), "tags");
    cell(row, u.upos.join(" + "), "upos");
    cell(row, u.feats.join(" + "), "features");
    cell(row, u.lemma.join(" + "), "lemma");
    cell(row, r.source, "source");
    body.appendChild(row);
  }
  element("summary").textContent =
    words + (words === 1 ? " word" : " words") + ", " + problems +
    (problems === 1 ? " problem word" : " problem words");
  element("results").hidden = false;
}

async function tagText(event) {
  event.preventDefault();
  const text = element("text").value;
  const model = element("model").value;
  const button = element("submit");
  button.disabled = true;
  showStatus("Tagging…");
  try {
    [state.tsv, state.conllu] = await Promise.all([tagAs("tsv", text, model),
                                                   tagAs("conllu", text, model)]);
    showTable();
    showStatus("Tagged with " + model + ".");
  } catch (e) {
    showStatus("The text could not be tagged: " + e.message, true);
  } finally {
    button.disabled = false;
  }
}

function download(text, name, type) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type: type }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

document.addEventListener("DOMContentLoaded", () => {
  loadModels();
  element("tag-form").addEventListener("submit", tagText);
  element("text").addEventListener("keydown", (event) => {
    if (event.key === "Enter" && (event.ctrlKey || event.metaKey)) element("tag-form").requestSubmit();
  });
  element("download-conllu").addEventListener("click",
    () => download(state.conllu, "moravil.conllu", "text/plain;charset=utf-8"));
  element("download-tsv").addEventListener("click",
    () => download(state.tsv, "moravil.tsv", "text/tab-separated-values;charset=utf-8"));
});
