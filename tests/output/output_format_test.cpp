// Output formats and threads of batch tagging: the same analyses in every format, the same bytes
// for every number of threads.
#include "output/output_format.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>
#include <variant>

#include "output/universal_table.hpp"
#include "output/universal_words.hpp"
#include "support/run_program.hpp"
#include "tagger/store/records.hpp"
#include "tagger/store/text_form.hpp"
#include "tagger/text/utf8.hpp"

namespace moravil::output {
namespace {

using moravil::testing::moravil_binary;
using moravil::testing::run_program;
using moravil::testing::scratch_dir;
using ::testing::HasSubstr;

bool is_valid_utf8(std::string_view text) {
    while (!text.empty()) {
        const auto d = utf8::decode(text);
        if (!d) return false;
        text.remove_prefix(d->length);
    }
    return true;
}

// A lexicon with a proper noun, a pronoun and a common noun, as the shipped lexicon marks them.
std::string_view small_lexicon() {
    return "words(\"cennai\",\"noun\",\"\",[\"propn\"])\n"
           "words(\"ilangkaa\",\"noun\",\"\",[\"propn\"])\n"
           "words(\"avar\",\"noun\",\"\",[\"pron\"])\n"
           "words(\"maram\",\"noun\",\"\",[])\n"
           "words(\"vimaanam\",\"noun\",\"\",[])\n"
           "words(\"nalla\",\"adj\",\"\",[])\n"
           "words(\"mukkiyam\",\"noun\",\"\",[])\n"
           "words(\"atikaari\",\"noun\",\"\",[\"person\"])\n"
           "words(\"makkaL\",\"noun\",\"\",[\"persons\"])\n"
           "words(\"akToopar\",\"noun\",\"\",[])\n"
           "words(\"kumaar\",\"noun\",\"\",[\"propn\"])\n";
}

void add_small_lexicon(record_store& store) {
    for (auto text = small_lexicon(); !text.empty();) {
        const auto end = text.find('\n');
        store.add_last(parse_record(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
}

TEST(UniversalWords, MapTagsWordClassesAndSplits) {
    record_store store;
    add_small_lexicon(store);
    struct row {
        std::string_view token;
        word_analysis analysis;
        std::string_view words;  // "form/lemma/UPOS/FEATS" of each word, joined by " + "
    };
    const std::vector<row> rows = {
        {"maram", {"nom", "maram"}, "maram/maram/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3"},
        {"marangkaLil",
         {"loc", "maram", "noun", "pl"},
         "marangkaLil/maram/NOUN/Case=Loc|Gender=Neut|Number=Plur|Person=3"},
        {"cennai",
         {"nom", "cennai"},
         "cennai/cennai/PROPN/Case=Nom|Gender=Neut|Number=Sing|Person=3"},
        {"avar",
         {"nom", "avar"},
         "avar/avar/PRON/Case=Nom|Gender=Com|Number=Sing|Person=3|Polite=Form|PronType=Prs"},
        // -aar is the polite singular, not a masculine
        {"vandtaar",
         {"pa", "vaa", "3mas.sg"},
         "vandtaar/vaa/VERB/Gender=Com|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|Polite=Form|"
         "Tense=Past|VerbForm=Fin|Voice=Act"},
        {"vandtaan",
         {"pa", "vaa", "3mas.sg"},
         "vandtaan/vaa/VERB/Gender=Masc|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|Tense=Past|"
         "VerbForm=Fin|Voice=Act"},
        {"ceyyaata", {"neg.ajp", "cey"}, "ceyyaata/cey/VERB/Polarity=Neg|VerbForm=Part"},
        {"vimaana", {"adj", "vimaanam"}, "vimaana/vimaanam/PROPN/Gender=Neut|Number=Sing|Person=3"},
        {"nalla", {"adj", "nalla"}, "nalla/nalla/ADJ/_"},
        {"indta", {"adj", "indta"}, "indta/indta/DET/_"},
        {"enRu", {"part", "enRu"}, "enRu/en/PART/Polarity=Pos|VerbForm=Inf"},
        // clitics and postpositions written with their host are words of their own
        {"maramum",
         {"nom", "maram", "noun", "conj"},
         "maram/maram/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + um/um/PART/_"},
        {"maramee",
         {"nom", "maram", "empe"},
         "maram/maram/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + ee/ee/PART/_"},
        {"marattiluLLa",
         {"loc", "maram", "ajp_ulla"},
         "marattil/maram/NOUN/Case=Loc|Gender=Neut|Number=Sing|Person=3 + "
         "uLLa/uL/VERB/Polarity=Pos|VerbForm=Part"},
        {"cennaiyilirundtu",
         {"abl", "cennai"},
         "cennaiy/cennai/PROPN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + "
         "ilirundtu/ilirundtu/ADP/AdpType=Post"},
        // a clitic tag whose surface the token does not end in is no split
        {"avanaa",
         {"nom", "avan", "conj"},
         "avanaa/avan/PRON/Case=Nom|Gender=Masc|Number=Sing|Person=3|PronType=Prs"},
        // numbers and marks whatever the analysis
        {"12", {"nul", "12"}, "12/12/NUM/NumForm=Digit|NumType=Card"},
        {"3.5", {"nul", "3.5"}, "3.5/3.5/NUM/NumForm=Digit|NumType=Card"},
        {".", {"nul", "."}, "././PUNCT/PunctType=Peri"},
        {",", {}, ",/,/PUNCT/PunctType=Comm"},
        {"(", {"nul", "("}, "(/(/PUNCT/PunctType=Comm"},
        {"?", {"punc", "?"}, "?/?/PUNCT/PunctType=Peri"},
        {"%", {"nul", "%"}, "%/%/SYM/_"},
        {"\xe2\x80\x9c", {"nul", "\xe2\x80\x9c"}, "\xe2\x80\x9c/\xe2\x80\x9c/PUNCT/PunctType=Comm"},
        {"\xe2\x82\xb9", {"nul", "\xe2\x82\xb9"}, "\xe2\x82\xb9/\xe2\x82\xb9/SYM/_"},
        {"qzq", {"nul", "qzq"}, "qzq/qzq/PROPN/Case=Nom|Gender=Neut|Number=Sing|Person=3"},
        // guesses: a name by its sounds is a proper noun, other guesses map by their tags; the
        // marks propn and guess add no feature
        {"shreeyaas",
         {"nom", "shreeyaas", "propn", "guess"},
         "shreeyaas/shreeyaas/PROPN/Case=Nom|Gender=Neut|Number=Sing|Person=3"},
        {"kaLampattil",
         {"loc", "kaLampam", "guess"},
         "kaLampattil/kaLampam/NOUN/Case=Loc|Gender=Neut|Number=Sing|Person=3"},
        // the treebank's lemmas and features: the noun of an adjective in -a, a loanword as
        // written, persons in the plural animate, -anar polite
        {"mukkiya", {"adj", "mukkiya"}, "mukkiya/mukkiyam/ADJ/_"},
        {"kiLap", {"nom", "kiLappu"}, "kiLap/kiLap/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3"},
        {"talaivarkaL",
         {"nom", "talaivar", "noun", "pl"},
         "talaivarkaL/talaivar/NOUN/Animacy=Anim|Case=Nom|Gender=Com|Number=Plur|Person=3"},
        {"vandtanar",
         {"pa", "vaa", "3pl"},
         "vandtanar/vaa/VERB/"
         "Gender=Com|Mood=Ind|Number=Plur|Person=3|Polarity=Pos|Polite=Form|Tense=Past|VerbForm="
         "Fin|Voice=Act"},
        // persons by the lexicon's mark: a person noun (polite in the singular, animate in the
        // plural), a noun of people plural in itself; a noun in -ar the lexicon holds unmarked
        // is no person, a name or an unknown stem in -ar is one by its ending
        {"atikaari",
         {"nom", "atikaari"},
         "atikaari/atikaari/NOUN/Case=Nom|Gender=Com|Number=Sing|Person=3|Polite=Form"},
        {"atikaarikaLin",
         {"gen", "atikaari", "noun", "pl"},
         "atikaarikaLin/atikaari/NOUN/Animacy=Anim|Case=Gen|Gender=Com|Number=Plur|Person=3"},
        {"makkaLukku",
         {"dat", "makkaL", "noun"},
         "makkaLukku/makkaL/NOUN/Animacy=Anim|Case=Dat|Gender=Com|Number=Plur|Person=3"},
        {"akToopar",
         {"nom", "akToopar"},
         "akToopar/akToopar/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3"},
        {"kumaar",
         {"nom", "kumaar"},
         "kumaar/kumaar/PROPN/Case=Nom|Gender=Com|Number=Sing|Person=3|Polite=Form"},
        {"ceyalar",
         {"nom", "ceyalar", "guess"},
         "ceyalar/ceyalar/PROPN/Case=Nom|Gender=Com|Number=Sing|Person=3|Polite=Form"},
        // a participle made a noun of persons: the ending's gender and number, -ar polite
        {"ceytavar",
         {"nom", "cey", "pa_ajp_pn_mas.sg"},
         "ceytavar/cey/NOUN/Case=Nom|Gender=Com|Number=Sing|Person=3|Polite=Form"},
        {"ceytoor",
         {"nom", "cey", "pa_0pn_humpl"},
         "ceytoor/cey/NOUN/Animacy=Anim|Case=Nom|Gender=Com|Number=Plur|Person=3"},
        // a relative participle that is also the adjective of a stored noun in -am or name in
        // -aa is that adjective; another stays the participle
        {"vimaana", {"pa_ajp", "vimaa"}, "vimaana/vimaanam/PROPN/Gender=Neut|Number=Sing|Person=3"},
        {"ilangka",
         {"pa_ajp", "ilangku"},
         "ilangka/ilangkaa/PROPN/Gender=Neut|Number=Sing|Person=3"},
        {"ceyta", {"pa_ajp", "cey"}, "ceyta/cey/VERB/Polarity=Pos|Tense=Past|VerbForm=Part"},
        // the adjective of a name in -aa is the name
        {"ilangka", {"adj", "ilangka"}, "ilangka/ilangkaa/PROPN/Gender=Neut|Number=Sing|Person=3"},
        // the emphatic particle taan is no pronoun; the pronoun taan is
        {"taan", {"part", "taan"}, "taan/taan/PART/_"},
        {"tanatu",
         {"gen", "taan"},
         "tanatu/tan/PRON/"
         "Animacy=Anim|Case=Gen|Gender=Com|Number=Sing|Person=3|PronType=Prs|Reflex=Yes"},
        // a verbal noun in a case is the verb form, an ordinal a number
        {"ceyvataRku",
         {"dat", "cey", "fut_ajp_pn_neut.sg"},
         "ceyvataRku/cey/VERB/"
         "Case=Dat|Gender=Neut|Number=Sing|Person=3|Polarity=Pos|Tense=Fut|VerbForm=Ger|Voice=Act"},
        {"ceypavanaal",
         {"inst", "cey", "fut_ajp_pn_mas.sg"},
         "ceypavanaal/cey/NOUN/Case=Ins|Gender=Masc|Number=Sing|Person=3"},
        {"12vatu", {"num", "12", "ord"}, "12vatu/12/NUM/NumType=Ord"},
        {"uLLana",
         {"part", "uLLana"},
         "uLLana/uL/AUX/"
         "Gender=Neut|Mood=Ind|Number=Plur|Person=3|Polarity=Pos|VerbForm=Fin|Voice=Act"},
        // verb forms with auxiliaries: the main verb and each auxiliary, persons on the last
        {"ceytuLLaar",
         {"pr_perf", "cey", "3mas.sg"},
         "ceyt/cey/VERB/Polarity=Pos|VerbForm=Part|Voice=Act + "
         "uLLaar/uL/AUX/"
         "Gender=Com|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|Polite=Form|VerbForm=Fin|Voice="
         "Act"},
        {"ceyyappaTTuLLatu",
         {"pr_pass_perf", "cey", "neut.sg"},
         "ceyyap/cey/VERB/Polarity=Pos|VerbForm=Inf|Voice=Act + "
         "paTT/paTu/AUX/Polarity=Pos|VerbForm=Part|Voice=Pass + "
         "uLLatu/uL/AUX/"
         "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|VerbForm=Fin|Voice=Act"},
        {"ceyyappaTum",
         {"fut_neut_pass", "cey"},
         "ceyya/cey/VERB/Polarity=Pos|VerbForm=Inf|Voice=Act + "
         "ppaTum/paTu/AUX/"
         "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|Tense=Fut|VerbForm=Fin|Voice="
         "Pass"},
        {"ceytirundta",
         {"pa_ajp_perf", "cey"},
         "ceyt/cey/VERB/Polarity=Pos|VerbForm=Part|Voice=Act + "
         "irundta/iru/AUX/Polarity=Pos|Tense=Past|VerbForm=Part"},
        {"ceyyavillai",
         {"pr_neg", "cey"},
         "ceyyav/cey/VERB/Polarity=Pos|VerbForm=Inf|Voice=Act + "
         "illai/il/AUX/"
         "Gender=Neut|Mood=Ind|Number=Plur|Person=3|Polarity=Pos|VerbForm=Fin|Voice=Act"},
        // the passive participle is one word
        {"ceyyappaTTa",
         {"pa_ajp_pass", "cey"},
         "ceyyappaTTa/cey/VERB/Polarity=Pos|Tense=Past|VerbForm=Part"},
        // an aspect whose auxiliary the form does not hold is no split
        {"ceyttatu",
         {"pr_perf", "cey", "neut.sg"},
         "ceyttatu/cey/VERB/"
         "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|Tense=Pres|VerbForm=Fin|Voice="
         "Act"},
        // -aaka and -aana after nouns and participial nouns, a doubled consonant kept with them;
        // -aaka before -um a particle
        {"maramaakap",
         {"adv", "maram", "noun"},
         "maram/maram/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + aakap/aaku/ADV/_"},
        {"ceytataaka",
         {"adv", "cey", "pa_ajp_pn_neut.sg"},
         "ceytat/cey/VERB/"
         "Case=Nom|Gender=Neut|Number=Sing|Person=3|Polarity=Pos|Tense=Past|VerbForm=Ger|Voice=Act "
         "+ aaka/aaka/PART/_"},
        {"maramaana",
         {"adj", "maram", "noun"},
         "maram/maram/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + aana/aana/PART/_"},
        {"maramaakavum",
         {"adv", "maram", "noun", "conj"},
         "maram/maram/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + aakav/aaku/PART/_ + "
         "um/um/PART/_"},
        {"marattukkaaka",
         {"purp", "maram", "noun"},
         "marattukk/maram/NOUN/Case=Dat|Gender=Neut|Number=Sing|Person=3 + "
         "aaka/aaku/ADP/AdpType=Post"},
        {"marattukkaana",
         {"dat", "maram", "noun", "ajp_aana"},
         "marattukk/maram/NOUN/Case=Dat|Gender=Neut|Number=Sing|Person=3 + aana/aana/PART/_"},
        {"maramuTan",
         {"soc", "maram", "noun"},
         "maram/maram/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + uTan/uTan/ADP/AdpType=Post"},
        // a noun of manner is the noun and -aaka or -aana too; an adverb the lexicon holds
        // whole is one word
        {"muRaiyaaka",
         {"adv", "muRai", "noun"},
         "muRaiy/muRai/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + aaka/aaku/ADV/_"},
        {"mukkiyamaana",
         {"adj", "mukkiyam", "noun"},
         "mukkiyam/mukkiyam/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + aana/aana/PART/_"},
        // a noun written without its final -u has the written form as lemma, unless a suffix
        // took the -u away
        {"kirikkeT",
         {"nom", "kirikkeTTu"},
         "kirikkeT/kirikkeT/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3"},
        {"paaTTaaka",
         {"adv", "paaTTu", "noun"},
         "paaTT/paaTTu/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + aaka/aaku/ADV/_"},
        {"paaTTum",
         {"nom", "paaTTu", "conj"},
         "paaTT/paaTTu/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + um/um/PART/_"},
        // a stem the lexicon holds whole, written by the treebank as a host and a clitic
        {"enRum", {"part", "enRum"}, "enR/en/PART/Polarity=Pos|VerbForm=Inf + um/um/PART/_"},
        // initials and acronyms are names; so is a guessed noun without a case, not one in a case
        {"ti.mu.ka.",
         {"nom", "ti.mu.ka."},
         "ti.mu.ka./ti.mu.ka./PROPN/Case=Nom|Gender=Neut|Number=Sing|Person=3"},
        {"srikoonal",
         {"nom", "srikoonal", "guess"},
         "srikoonal/srikoonal/PROPN/Case=Nom|Gender=Neut|Number=Sing|Person=3"},
        {"srikoonalil",
         {"loc", "srikoonal", "guess"},
         "srikoonalil/srikoonal/NOUN/Case=Loc|Gender=Neut|Number=Sing|Person=3"},
    };
    for (const auto& r : rows) {
        std::string got;
        for (const auto& w : universal_words(store.lex(), r.token, r.analysis)) {
            if (!got.empty()) got += " + ";
            got += w.form + "/" + w.lemma + "/" + w.upos + "/" + w.feats;
        }
        EXPECT_EQ(got, r.words) << r.token;
    }
}

// The families of tokens the treebank writes as several words, each with its cases: where the
// token is cut, and what each word is.
TEST(UniversalWords, SegmentationFamilies) {
    record_store store;
    add_small_lexicon(store);
    store.add_last(parse_record(R"(words("cey","tr","1",[]))"));
    struct family {
        std::string_view name;
        std::vector<std::tuple<std::string_view, word_analysis, std::string>> cases;
    };
    const std::string nom = "NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3";
    const std::vector<family> families = {
        {"iTam after a noun or pronoun; not after an adjective",
         {{"avariTam",
           {"hloc", "avar", "noun"},
           "avar/avar/PRON/Case=Nom|Gender=Com|Number=Sing|Person=3|Polite=Form|PronType=Prs + "
           "iTam/iTam/ADP/AdpType=Post"},
          {"maramiTam",
           {"hloc", "maram", "noun"},
           "maram/maram/NOUN/Case=Nom|Gender=Neut|Number=Sing|Person=3 + "
           "iTam/iTam/ADP/AdpType=Post"},
          {"mutaliTam",
           {"hloc", "mutal", "adj"},
           "mutaliTam/mutal/NOUN/Animacy=Anim|Case=Loc|Gender=Com|Number=Sing|Person=3"}}},
        {"uL inside after a dative",
         {{"marattukkuL",
           {"dat", "maram", "noun", "loc.pp"},
           "marattukk/maram/NOUN/Case=Dat|Gender=Neut|Number=Sing|Person=3 + "
           "uL/uL/ADP/AdpType=Post"},
          {"marattukku",
           {"dat", "maram", "noun"},
           "marattukku/maram/NOUN/Case=Dat|Gender=Neut|Number=Sing|Person=3"}}},
        {"-aaRu after the participle in -um",
         {{"ceyyumaaRu",
           {"fut_neut", "cey", "m.adv"},
           "ceyyum/cey/VERB/Polarity=Pos|Tense=Fut|VerbForm=Part + aaRu/aaRu/PART/_"},
          {"ceyyum", {"fut_neut", "cey"}, "ceyyum/cey/VERB/Polarity=Pos|Tense=Fut|VerbForm=Part"}}},
        {"-ooTu after a verbal noun; uTan after a noun",
         {{"ceyvatooTu",
           {"soc", "cey", "fut_ajp_pn_neut.sg"},
           "ceyvat/cey/VERB/Case=Nom|Gender=Neut|Number=Sing|Person=3|Polarity=Pos|Tense=Fut|"
           "VerbForm=Ger|Voice=Act + ooTu/ooTu/ADP/AdpType=Post"},
          {"marattooTu",
           {"soc", "maram", "noun"},
           "marattooTu/maram/NOUN/Case=Com|Gender=Neut|Number=Sing|Person=3"}}},
        {"kaaraNam + aaka, which the lexicon holds whole",
         {{"kaaraNamaaka",
           {"postp", "kaaraNamaaka"},
           "kaaraNam/kaaraNam/" + nom + " + aaka/aaku/ADP/AdpType=Post"},
          {"kaaraNamaakavum",
           {"postp", "kaaraNamaaka", "conj"},
           "kaaraNamaakav/kaaraNamaaka/ADP/AdpType=Post + um/um/PART/_"}}},
        {"the postpositions after an accusative, joined to its -ai",
         {{"marattaippaRRi",
           {"acc", "maram", "noun", "acc.pp"},
           "marattaip/maram/NOUN/Case=Acc|Gender=Neut|Number=Sing|Person=3 + "
           "paRRi/paRRu/ADP/AdpType=Post"},
          {"marattaiyoTTi",
           {"acc", "maram", "noun", "acc.pp"},
           "marattaiy/maram/NOUN/Case=Acc|Gender=Neut|Number=Sing|Person=3 + "
           "oTTi/oTTu/VERB/Polarity=Pos|VerbForm=Part|Voice=Act"}}},
        {"the emphatic -ee, doubled or not",
         {{"marattileeyee",
           {"loc", "maram", "noun", "empe", "empe"},
           "marattil/maram/NOUN/Case=Loc|Gender=Neut|Number=Sing|Person=3 + eeyee/eeyee/PART/_"},
          {"marattilee",
           {"loc", "maram", "noun", "empe"},
           "marattil/maram/NOUN/Case=Loc|Gender=Neut|Number=Sing|Person=3 + ee/ee/PART/_"}}},
        {"a perfect with -aaka (and -um) that the rules read whole as an adverb",
         {{"ceytuLLataakavum",
           {"adv", "ceytuLLatu", "conj"},
           "ceyt/cey/VERB/Polarity=Pos|VerbForm=Part|Voice=Act + uLLat/uL/AUX/"
           "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|VerbForm=Fin|Voice=Act + "
           "aakav/aaku/PART/_ + um/um/PART/_"},
          {"ceytuLLataaka",
           {"adv", "ceytuLLatu"},
           "ceyt/cey/VERB/Polarity=Pos|VerbForm=Part|Voice=Act + uLLat/uL/AUX/"
           "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|VerbForm=Fin|Voice=Act + "
           "aaka/aaka/PART/_"},
          // no verb the rules read: one word
          {"qzquLLataaka", {"adv", "qzquLLatu"}, "qzquLLataaka/qzquLLatu/ADV/_"}}},
        {"a passive before the participle uLLa is an inner auxiliary",
         {{"ceyyappaTTuLLa",
           {"avp_pass", "cey", "ajp_ulla"},
           "ceyyap/cey/VERB/Polarity=Pos|VerbForm=Inf|Voice=Act + "
           "paTT/paTu/AUX/Polarity=Pos|VerbForm=Part|Voice=Pass + "
           "uLLa/uL/VERB/Polarity=Pos|VerbForm=Part"},
          {"ceyyappaTTu",
           {"avp_pass", "cey"},
           "ceyya/cey/VERB/Polarity=Pos|VerbForm=Inf|Voice=Act + "
           "ppaTTu/paTu/AUX/Polarity=Pos|VerbForm=Part|Voice=Pass"}}},
        {"a passive written with the perfect, which the tag reads as the passive alone",
         {{"ceyyappaTTirukkiRatu",
           {"pr_pass", "cey", "neut.sg"},
           "ceyyap/cey/VERB/Polarity=Pos|VerbForm=Inf|Voice=Act + "
           "paTT/paTu/AUX/Polarity=Pos|VerbForm=Part|Voice=Pass + "
           "irukkiRatu/iru/AUX/"
           "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|Tense=Pres|VerbForm=Fin|Voice="
           "Act"},
          {"ceyyappaTTuLLatu",
           {"pr_pass", "cey", "neut.sg"},
           "ceyyap/cey/VERB/Polarity=Pos|VerbForm=Inf|Voice=Act + "
           "paTT/paTu/AUX/Polarity=Pos|VerbForm=Part|Voice=Pass + "
           "uLLatu/uL/AUX/"
           "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|VerbForm=Fin|Voice=Act"},
          // the passive alone keeps one auxiliary
          {"ceyyappaTukiRatu",
           {"pr_pass", "cey", "neut.sg"},
           "ceyya/cey/VERB/Polarity=Pos|VerbForm=Inf|Voice=Act + "
           "ppaTukiRatu/paTu/AUX/"
           "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|Tense=Pres|VerbForm=Fin|Voice="
           "Pass"}}},
        {"a numeral with -aaka is the number and the particle",
         {{"aayiramaaka",
           {"adv", "aayiram", "num"},
           "aayiram/aayiram/NUM/NumType=Card + aaka/aaku/ADV/_"},
          {"aayiramaakavum",
           {"adv", "aayiram", "num", "conj"},
           "aayiram/aayiram/NUM/NumType=Card + aakav/aaku/ADV/_ + um/um/PART/_"},
          {"aayiram", {"num", "aayiram"}, "aayiram/aayiram/NUM/NumType=Card"}}},
        {"a postposition made an adjective with -aana",
         {{"iTaiyilaana",
           {"adj", "iTaiyil", "postp"},
           "iTaiyil/iTaiyil/ADP/AdpType=Post + aana/aana/PART/_"},
          {"iTaiyil", {"postp", "iTaiyil"}, "iTaiyil/iTaiyil/ADP/AdpType=Post"}}},
        {"the modal -laam: the verbal noun in -al and aam",
         {{"ceyyalaam",
           {"possib", "cey"},
           "ceyyal/cey/VERB/"
           "Case=Nom|Gender=Neut|Number=Sing|Person=3|Polarity=Pos|VerbForm=Ger|Voice=Act + "
           "aam/aaku/AUX/"
           "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|VerbForm=Fin|Voice=Act"},
          {"ceyyalaamee",
           {"possib", "cey", "empe"},
           "ceyyal/cey/VERB/"
           "Case=Nom|Gender=Neut|Number=Sing|Person=3|Polarity=Pos|VerbForm=Ger|Voice=Act + "
           "aam/aaku/AUX/"
           "Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|VerbForm=Fin|Voice=Act + "
           "ee/ee/PART/_"},
          // the potential in -kkuuTum is no modal -laam
          {"ceyyakkuuTum",
           {"capab", "cey"},
           "ceyyakkuuTum/cey/VERB/Mood=Pot|Polarity=Pos|VerbForm=Fin|Voice=Act"}}},
        {"a guessed word's clitics come off before its mark guess",
         {{"kaLampattaiyum",
           {"acc", "kaLampam", "conj", "guess"},
           "kaLampattaiy/kaLampam/NOUN/Case=Acc|Gender=Neut|Number=Sing|Person=3 + um/um/PART/_"},
          {"kaLampattilumee",
           {"loc", "kaLampam", "conj", "empe", "guess"},
           "kaLampattil/kaLampam/NOUN/Case=Loc|Gender=Neut|Number=Sing|Person=3 + um/um/PART/_ + "
           "ee/ee/PART/_"},
          // a guess that ends in no clitic's letters keeps them
          {"kaLampattaiyaam",
           {"acc", "kaLampam", "conj", "guess"},
           "kaLampattaiyaam/kaLampam/NOUN/Case=Acc|Gender=Neut|Number=Sing|Person=3"},
          {"kaLampattai",
           {"acc", "kaLampam", "guess"},
           "kaLampattai/kaLampam/NOUN/Case=Acc|Gender=Neut|Number=Sing|Person=3"}}},
    };
    for (const auto& f : families)
        for (const auto& [token, analysis, expected] : f.cases) {
            std::string got;
            for (const auto& w : universal_words(store.lex(), token, analysis)) {
                if (!got.empty()) got += " + ";
                got += w.form + "/" + w.lemma + "/" + w.upos + "/" + w.feats;
            }
            EXPECT_EQ(got, expected) << f.name << ": " << token;
        }
}

// The lemmas the treebank gives: vaa and taa on their stem varu-, taru- where the form is
// built on it, a pronoun's oblique forms on the oblique stem, closed-class words on their
// root, an ordinal on its numeral.
TEST(UniversalWords, TreebankLemmas) {
    record_store store;
    for (const auto* r :
         {R"(words("iraNTu","num","x",[]))", R"(words("iraNTaavatu","adj","",["ord"]))",
          R"(words("mutal","adj","",["ord"]))", R"(words("nalla","adj","",[]))"})
        store.add_last(parse_record(r));
    const std::vector<std::tuple<std::string_view, word_analysis, std::string_view>> cases = {
        {"varukiRatu", {"pr", "vaa", "neut.sg"}, "varu/VERB"},
        {"varum", {"fut_neut", "vaa"}, "varu/VERB"},
        {"varuvataRku", {"dat", "vaa", "fut_ajp_pn_neut.sg"}, "varu/VERB"},
        {"vandtaan", {"pa", "vaa", "3mas.sg"}, "vaa/VERB"},
        {"vara", {"inf", "vaa"}, "vaa/VERB"},
        {"veLivarum", {"fut_neut", "veLivaa"}, "veLivaru/VERB"},
        {"tarum", {"fut_neut", "taa"}, "taru/VERB"},
        {"tandta", {"pa_ajp", "taa"}, "taa/VERB"},
        {"enakku", {"dat", "ndaan", "noun"}, "en/PRON"},
        {"naan", {"nom", "naan"}, "naan/PRON"},
        {"tanakku", {"dat", "taan", "noun"}, "tan/PRON"},
        {"unakku", {"dat", "ndii", "noun"}, "un/PRON"},
        {"ungkaLukku", {"dat", "ndii", "noun", "pl"}, "ungkaL/PRON"},
        {"enpatu", {"part", "enpatu"}, "en/PART"},
        {"muTiyaatu", {"part", "muTiyaatu"}, "muTi/AUX"},
        {"maaTTaar", {"part", "maaTTaar"}, "maaTTu/AUX"},
        {"alla", {"part", "alla"}, "al/AUX"},
        {"toTarndtu", {"adv", "toTarndtu"}, "toTar/ADV"},
        {"iraNTaavatu", {"adj", "iraNTaavatu"}, "iraNTu/NUM"},
        {"mutal", {"adj", "mutal"}, "mutal/NUM"},
        {"nalla", {"adj", "nalla"}, "nalla/ADJ"},
        // a noun made of the ordinal's stem is no number
        {"mutalvar", {"nom", "mutal", "adj_pn_mas.sg"}, "mutal/NOUN"},
    };
    for (const auto& [token, analysis, expected] : cases) {
        const auto w = universal_words(store.lex(), token, analysis).front();
        EXPECT_EQ(w.lemma + "/" + w.upos, expected) << token;
    }
}

TEST(UniversalWords, TheWordsAroundATokenDecideWhatItsFormIs) {
    const record_store store;
    const auto upos_feats = [&](std::string_view token, const word_analysis& a,
                                const word_context& context) {
        const auto words = universal_words(store.lex(), token, a, context);
        return words.front().upos + "/" + words.front().feats;
    };
    // the future in -um: a participle before its noun, finite before a mark or the line's end
    EXPECT_EQ(upos_feats("ceyyum", {"fut_neut", "cey"}, {}),
              "VERB/Polarity=Pos|Tense=Fut|VerbForm=Part");
    const auto finite =
        "VERB/Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|Tense=Fut|VerbForm=Fin|"
        "Voice=Act";
    EXPECT_EQ(upos_feats("ceyyum", {"fut_neut", "cey"}, {true, "", ""}), finite);
    // ... and before a quoting word, which ends the clause too
    EXPECT_EQ(upos_feats("ceyyum", {"fut_neut", "cey"}, {false, "", "enRu"}), finite);
    EXPECT_EQ(upos_feats("ceyyum", {"fut_neut", "cey"}, {false, "", "maram"}),
              "VERB/Polarity=Pos|Tense=Fut|VerbForm=Part");
    // the neuter in -atu: finite at the end of a clause, the verbal noun inside one; the
    // future's always the verbal noun
    EXPECT_EQ(upos_feats("ceytatu", {"pa", "cey", "neut.sg"}, {true, "", ""}),
              "VERB/Gender=Neut|Mood=Ind|Number=Sing|Person=3|Polarity=Pos|Tense=Past|"
              "VerbForm=Fin|Voice=Act");
    EXPECT_EQ(upos_feats("ceytatu", {"pa", "cey", "neut.sg"}, {false, "", "enRu"}).substr(0, 40),
              "VERB/Gender=Neut|Mood=Ind|Number=Sing|Pe");
    EXPECT_EQ(upos_feats("ceytatu", {"pa", "cey", "neut.sg"}, {}),
              "VERB/Case=Nom|Gender=Neut|Number=Sing|Person=3|Polarity=Pos|Tense=Past|"
              "VerbForm=Ger|Voice=Act");
    EXPECT_EQ(upos_feats("ceyvatu", {"fut", "cey", "neut.sg"}, {true, "", ""}),
              "VERB/Case=Nom|Gender=Neut|Number=Sing|Person=3|Polarity=Pos|Tense=Fut|"
              "VerbForm=Ger|Voice=Act");
    // a verb after a verbal participle is its auxiliary; after a noun it stays a verb
    EXPECT_EQ(upos_feats("koNTu", {"avp", "koL"}, {false, "avp", ""}),
              "AUX/Polarity=Pos|VerbForm=Part|Voice=Act");
    EXPECT_EQ(upos_feats("koNTu", {"avp", "koL"}, {false, "nom", ""}),
              "VERB/Polarity=Pos|VerbForm=Part|Voice=Act");
    // ... and only a verb of an auxiliary root: another verb after it is a verb of its own
    EXPECT_EQ(upos_feats("peeciya", {"pa_ajp", "peecu"}, {false, "avp", ""}),
              "VERB/Polarity=Pos|Tense=Past|VerbForm=Part");
    EXPECT_EQ(upos_feats("vandta", {"pa_ajp", "vaa"}, {false, "avp", ""}),
              "AUX/Polarity=Pos|Tense=Past|VerbForm=Part");
    // irundtu after a locative is the postposition "from"; after a verb, the auxiliary
    EXPECT_EQ(upos_feats("irundtu", {"avp", "iru"}, {false, "loc", ""}), "ADP/AdpType=Post");
    EXPECT_EQ(upos_feats("irundtu", {"avp", "iru"}, {false, "avp", ""}).substr(0, 4), "AUX/");
    // a noun after a participle is no auxiliary
    EXPECT_EQ(upos_feats("maram", {"nom", "maram"}, {false, "avp", ""}).substr(0, 5), "NOUN/");
}

// A name after a title, a person's name or initials is a person's; after a place it is not.
TEST(UniversalWords, ANameAfterATitleOrInitialsIsAPerson) {
    record_store store;
    store.add_last(parse_record("words(\"atikaari\",\"noun\",\"\",[\"person\"])"));
    store.add_last(parse_record("words(\"cennai\",\"noun\",\"\",[\"propn\"])"));
    const auto conllu = [&](std::vector<std::pair<std::string, word_analysis>> tokens) {
        std::string line, out;
        for (const auto& [token, a] : tokens) line += (line.empty() ? "" : " ") + token;
        sentence_writer writer(out, *format_named("conllu"), store.lex(), 1, line, false);
        std::size_t at = 0;
        for (const auto& [token, a] : tokens) {
            writer.add(token, {a, analysis_source::rules}, {at, at + token.size()});
            at += token.size() + 1;
        }
        writer.finish();
        return out;
    };
    const word_analysis name = {"nom", "raaman", "propn", "guess"};
    const auto person =
        "\tPROPN\tnom|propn|guess\tCase=Nom|Gender=Com|Number=Sing|Person=3|Polite=Form\t";
    const auto no_person = "\tPROPN\tnom|propn|guess\tCase=Nom|Gender=Neut|Number=Sing|Person=3\t";
    EXPECT_THAT(conllu({{"atikaari", {"nom", "atikaari"}}, {"raaman", name}}), HasSubstr(person));
    EXPECT_THAT(conllu({{"ee.ke.", {"nom", "ee.ke."}}, {"raaman", name}}), HasSubstr(person));
    // a chain of names: each after a person's name
    EXPECT_THAT(
        conllu({{"atikaari", {"nom", "atikaari"}}, {"kee.", {"nom", "kee."}}, {"raaman", name}}),
        HasSubstr(person));
    EXPECT_THAT(conllu({{"cennai", {"nom", "cennai"}}, {"raaman", name}}), HasSubstr(no_person));
    EXPECT_THAT(conllu({{"raaman", name}}), HasSubstr(no_person));
    // a title in another case, and a plural of persons, name no one
    EXPECT_THAT(conllu({{"atikaariyin", {"gen", "atikaari"}}, {"raaman", name}}),
                HasSubstr(no_person));
    EXPECT_THAT(conllu({{"atikaarikaL", {"nom", "atikaari", "noun", "pl"}}, {"raaman", name}}),
                HasSubstr(no_person));
}

// The CoNLL-U writer tells each word what follows it: the word after it, once that is tagged.
TEST(UniversalWords, TheWriterTellsAWordTheWordAfterIt) {
    const record_store store;
    const auto upos_of_first = [&](std::string_view line, const word_analysis& second) {
        std::string out;
        sentence_writer writer(out, *format_named("conllu"), store.lex(), 1, line, false);
        const auto space = line.find(' ');
        writer.add(line.substr(0, space), {{"fut_neut", "cey"}, analysis_source::rules},
                   {0, space});
        writer.add(line.substr(space + 1), {second, analysis_source::rules},
                   {space + 1, line.size()});
        writer.finish();
        const auto row = out.substr(out.find("\n1\t") + 1);
        return row.substr(0, row.find('\n'));
    };
    // finite before the quoting word, with the tagger's own tag as XPOS
    EXPECT_THAT(upos_of_first("ceyyum enRu", {"part", "enRu"}),
                HasSubstr("\tVERB\tfut_neut\tGender=Neut|Mood=Ind|"));
    EXPECT_THAT(upos_of_first("ceyyum maram", {"nom", "maram"}),
                HasSubstr("\tVERB\tfut_neut\tPolarity=Pos|Tense=Fut|VerbForm=Part\t"));
}

TEST(UniversalTable, TheShippedTableParsesAndBadRowsAreNamed) {
    EXPECT_TRUE(std::holds_alternative<universal_table>(
        parse_universal_table(shipped_universal_table_text())));
    EXPECT_GT(shipped_universal_table().tags.size(), 40u);
    const auto bad = parse_universal_table("# c\ntag\tnom\tNOUN\t-\ntag\tnom\tNOUN\n");
    ASSERT_TRUE(std::holds_alternative<table_error>(bad));
    EXPECT_EQ(std::get<table_error>(bad).line, 3u);
    EXPECT_TRUE(std::holds_alternative<table_error>(parse_universal_table("colour\tx\ty\n")));
}

// One analysis of the universal-tags table and what the output gives for it.
struct universal_tags_row {
    int line;
    word_analysis analysis;  // with a stand-in stem
    std::string upos;
    std::string feats;
};

// The rows of a table whose lines read "TAGS => UPOS FEATS"; "#" starts a comment line.
std::vector<universal_tags_row> read_universal_tags(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<universal_tags_row> rows;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text.starts_with('#')) continue;
        const auto arrow = text.find("=>");
        std::istringstream tags(text.substr(0, arrow));
        std::istringstream result(arrow == std::string::npos ? "" : text.substr(arrow + 2));
        universal_tags_row row{line, {}, {}, {}};
        for (std::string tag; tags >> tag;) {
            row.analysis.push_back(tag);
            if (row.analysis.size() == 1) row.analysis.push_back("x");
        }
        if (!(result >> row.upos >> row.feats) || row.analysis.empty()) {
            ADD_FAILURE() << path << ":" << line << ": not a row: " << text;
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(UniversalTags, EveryTagTheAnalysersGive) {
    const auto rows =
        read_universal_tags(MORAVIL_SOURCE_DIR "/tests/fixtures/output/universal_tags.txt");
    EXPECT_GT(rows.size(), 300u);
    const record_store store;
    for (const auto& r : rows) {
        SCOPED_TRACE("universal_tags.txt:" + std::to_string(r.line));
        const auto u = universal_tags(store.lex(), "x", r.analysis);
        EXPECT_EQ(u.upos, r.upos);
        EXPECT_EQ(u.feats, r.feats);
    }
}

class FormatsTest : public ::testing::Test {
  protected:
    FormatsTest() {
        lexicon = dir.file("lex.dat",
                           "words(\"maram\",\"noun\",\"\",[])\nwords(\"paTi\",\"tr\",\"6\",[])\n");
    }
    std::string tag(const std::string& input, std::vector<std::string> more) {
        std::vector<std::string> args = {"--tag", "--lexicon", lexicon};
        args.insert(args.end(), more.begin(), more.end());
        const auto r = run_program(moravil_binary, args, input, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    }
    scratch_dir dir;
    std::string lexicon;
};

TEST_F(FormatsTest, TsvHasAHeaderAndOneRowPerWord) {
    EXPECT_EQ(tag("maram ?\n\nqzq\tpaTi 12\n", {"--format", "tsv"}),
              "sentence\tword\ttoken\ttoken_script\ttag\tstem\ttags\tscript\tsource\n"
              "1\t1\tmaram\t\xe0\xae\xae\xe0\xae\xb0\xe0\xae\xae\xe0\xaf\x8d\tnom\tmaram\t\t"
              "\xe0\xae\xae\xe0\xae\xb0\xe0\xae\xae\xe0\xaf\x8d\trules\n"
              "1\t2\t?\t?\t\t\t\t\trules\n"
              "3\t1\tqzq\t\tnul\tqzq\t\t\trules\n"
              "3\t2\tpaTi\t\xe0\xae\xaa\xe0\xae\x9f\xe0\xae\xbf\timp.imp\tpaTi\t\t"
              "\xe0\xae\xaa\xe0\xae\x9f\xe0\xae\xbf\trules\n"
              "3\t3\t12\t12\tnul\t12\t\t\trules\n");
}

TEST_F(FormatsTest, TsvAndConlluSayWhichLayerGaveTheAnalysis) {
    const auto tags = dir.file("mine.dat", "markit(\"qzq\",[\"nom\",\"qzq\"])\n");
    EXPECT_NE(tag("qzq\n", {"--format", "tsv", "--user-tags", tags}).find("\tuser\n"),
              std::string::npos);
    EXPECT_EQ(
        tag("qzq maram\n", {"--format", "conllu", "--user-tags", tags}),
        "# sent_id = 1\n# text = qzq maram\n"
        "1\tqzq\tqzq\tNOUN\tnom\tCase=Nom|Gender=Neut|Number=Sing|Person=3\t_\t_\t_\tSource=user\n"
        "2\tmaram\tmaram\tNOUN\tnom\tCase=Nom|Gender=Neut|Number=Sing|Person=3\t_\t_\t_\t_\n\n");
}

TEST_F(FormatsTest, ConlluHasSentenceCommentsAndTenColumns) {
    const auto out = tag("maram `New York', maram.\n\n", {"--format", "conllu"});
    EXPECT_EQ(out,
              "# sent_id = 1\n# text = maram `New York', maram.\n"
              "1\tmaram\tmaram\tNOUN\tnom\tCase=Nom|Gender=Neut|Number=Sing|Person=3\t_\t_\t_\t_\n"
              "2\t`New York'\t`New York'\tX\tspl\tForeign=Yes\t_\t_\t_\tSpaceAfter=No\n"
              "3\t,\t,\tPUNCT\t_\tPunctType=Comm\t_\t_\t_\t_\n"
              "4\tmaram\tmaram\tNOUN\tnom\tCase=Nom|Gender=Neut|Number=Sing|Person=3\t_\t_\t_\t"
              "SpaceAfter=No\n"
              "5\t.\t.\tPUNCT\tnul\tPunctType=Peri\t_\t_\t_\t_\n\n");
}

TEST_F(FormatsTest, ConlluUnderTheExtendedLayerKeepsTheMarksTag) {
    const auto out = tag("maram, maram.\n", {"--format", "conllu", "--extended"});
    EXPECT_EQ(out,
              "# sent_id = 1\n# text = maram, maram.\n"
              "1\tmaram\tmaram\tNOUN\tnom\tCase=Nom|Gender=Neut|Number=Sing|Person=3\t_\t_\t_\t"
              "SpaceAfter=No\n"
              "2\t,\t,\tPUNCT\tpunc\tPunctType=Comm\t_\t_\t_\tSource=extended\n"
              "3\tmaram\tmaram\tNOUN\tnom\tCase=Nom|Gender=Neut|Number=Sing|Person=3\t_\t_\t_\t"
              "SpaceAfter=No\n"
              "4\t.\t.\tPUNCT\tpunc\tPunctType=Peri\t_\t_\t_\tSource=extended\n\n");
}

TEST_F(FormatsTest, UnicodeConlluKeepsTheInputsTextAndSplitsClitics) {
    // marangkaLum. : the plural of maram with the clitic -um, then a full stop
    const std::string input =
        "\xe0\xae\xae\xe0\xae\xb0\xe0\xae\x99\xe0\xaf\x8d\xe0\xae\x95\xe0\xae\xb3"
        "\xe0\xaf\x81\xe0\xae\xae\xe0\xaf\x8d.";
    const auto out = tag(input + "\n", {"--unicode", "--format", "conllu"});
    EXPECT_EQ(out, "# sent_id = 1\n# text = " + input +
                       "\n"
                       "1-2\t" +
                       input.substr(0, input.size() - 1) +
                       "\t_\t_\t_\t_\t_\t_\t_\tSpaceAfter=No\n"
                       "1\t\xe0\xae\xae\xe0\xae\xb0\xe0\xae\x99\xe0\xaf\x8d\xe0\xae\x95\xe0\xae\xb3"
                       "\xe0\xaf\x8d"
                       "\t\xe0\xae\xae\xe0\xae\xb0\xe0\xae\xae\xe0\xaf\x8d\tNOUN\tnom|noun|pl\t"
                       "Case=Nom|Gender=Neut|Number=Plur|Person=3\t_\t_\t_\t_\n"
                       "2\t\xe0\xae\x89\xe0\xae\xae\xe0\xaf\x8d\t\xe0\xae\x89\xe0\xae\xae\xe0\xaf"
                       "\x8d\tPART\tconj"
                       "\t_\t_\t_\t_\t_\n"
                       "3\t.\t.\tPUNCT\tnul\tPunctType=Peri\t_\t_\t_\t_\n\n");
}

// The aaytam of a lemma is written in Tamil script (the transliteration's "q" has no glyph in
// the screen font), in the lemma and in the form of a split word.
TEST_F(FormatsTest, UnicodeConlluWritesTheAaytamOfALemma) {
    const std::string aqtu = "\xe0\xae\x85\xe0\xae\x83\xe0\xae\xa4\xe0\xaf\x81";  // aqtu
    const auto out = tag(aqtu + "\n", {"--unicode", "--format", "conllu"});
    EXPECT_THAT(out, HasSubstr("1\t" + aqtu + "\t" + aqtu + "\t"));
    EXPECT_EQ(out.find('q'), std::string::npos) << out;
}

// Characters that are neither ASCII nor Tamil, each of which once came out cut into bytes.
TEST_F(FormatsTest, EveryFormatIsValidUtf8WithCharactersFromOutsideTamil) {
    const std::vector<std::string> characters = {
        "\xe2\x80\x9c", "\xe2\x80\x9d", "\xe2\x80\x94",     "\xe2\x80\xa6", "\xe2\x82\xb9",
        "\xc3\xb4",     "\xc3\xa9",     "\xf0\x9f\x98\x80", "\xe0\xaf\x90",
    };
    const std::string tamil = "\xe0\xae\xae\xe0\xae\xb0\xe0\xae\xae\xe0\xaf\x8d";  // maram
    for (const auto& c : characters) {
        const std::string input = c + tamil + c + " " + tamil + c + "12" + c + "\n";
        for (const char* format : {"records", "tsv", "conllu"}) {
            const auto out = tag(input, {"--unicode", "--format", format});
            EXPECT_TRUE(is_valid_utf8(out)) << format << " " << c;
            EXPECT_NE(out.find(c), std::string::npos) << format << " " << c;
        }
    }
}

TEST_F(FormatsTest, OutputIsTheSameForEveryNumberOfJobs) {
    std::ostringstream input;
    for (int i = 0; i < 30000; ++i)
        input << "maram paTi" << (i % 97) << " `q" << i << "' x" << (i % 13) << ",\n";
    const auto one = tag(input.str(), {"--jobs", "1"});
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 30000);
    for (const char* jobs : {"2", "3", "8"})
        EXPECT_EQ(tag(input.str(), {"--jobs", jobs}), one) << jobs;
}

// The threads and their caches serve every input in turn: several files, large and small,
// give what their concatenation gives, numbered over all of them.
TEST_F(FormatsTest, SeveralInputsOnSeveralJobsAreTheirConcatenation) {
    std::string all;
    std::vector<std::string> args = {"--format", "conllu", "--jobs", "4"};
    for (int f = 0; f < 4; ++f) {
        std::ostringstream text;
        for (int i = 0; i < (f == 2 ? 3 : 5000); ++i)
            text << "maram paTi" << (i % 89) << " x" << (f * 7 + i % 11) << " ?\n";
        all += text.str();
        args.push_back(dir.file("in" + std::to_string(f) + ".txt", text.str()));
    }
    EXPECT_EQ(tag("", args), tag(all, {"--format", "conllu", "--jobs", "1"}));
}

TEST_F(FormatsTest, BadFormatOrJobsIsAUsageError) {
    for (std::vector<std::string> bad : {std::vector<std::string>{"--format", "xml"},
                                         {"--jobs", "0"},
                                         {"--jobs", "x"},
                                         {"--jobs"}}) {
        std::vector<std::string> args = {"--tag", "--lexicon", lexicon};
        args.insert(args.end(), bad.begin(), bad.end());
        EXPECT_EQ(run_program(moravil_binary, args, "", dir).status, 2) << bad[0];
    }
}

}  // namespace
}  // namespace moravil::output
