#include "shell/problem_words.hpp"

#include <string>

#include "shell/job_window.hpp"
#include "shell/line_editor.hpp"
#include "shell/text_files.hpp"
#include "shell/windows.hpp"

namespace moravil::shell {

namespace {

bool is_problem_word(const word_analysis& a) { return a.size() == 2 && a[0] == "nul"; }

// A guessed analysis ends in the further tag "guess"; its stem is the guesser's.
bool is_guessed_word(const word_analysis& a) { return a.size() >= 3 && a.back() == "guess"; }

// Each command counts its own problem words from zero, so that the number it reports is the
// number of lines it wrote.
void reset_problem_counter(record_store& store) {
    store.remove_all(record_kind::counting);
    store.add_first(make_counter(record_kind::counting, 0));
}

// Writes the problem words of every stored mytag record, removing the records, and with the
// guesser on the guessed words too (their guessed stems: the record keeps no other form);
// returns the number of guessed words written.
int write_problem_words(session& s, line_output& out) {
    int guessed_words = 0;
    s.store.iterate(record_kind::mytag, [&](record_store::position p) {
        const auto& fields = record_store::at(p).fields;
        const tagged_sentence sentence =
            fields.empty() ? tagged_sentence{} : analyses_of(fields.front());
        s.store.remove(p);
        for (const auto& analysis : sentence) {
            const bool guessed = s.layers.guess && is_guessed_word(analysis);
            if (!is_problem_word(analysis) && !guessed) continue;
            guessed_words += guessed ? 1 : 0;
            const auto written = increment_counter(s.store, record_kind::counting);
            s.scr.set_cursor(4, 40);
            s.scr.write("No. of problem word(s) = " + std::to_string(written));
            s.keys.show(s.scr);
            out.write(analysis[1]);
            out.new_line();
        }
        return true;
    });
    return guessed_words;
}

after_command abandon(session& s) {
    s.store.remove_all(record_kind::mytag);
    s.scr.remove_window();
    return after_command::next_pass;
}

// Tells where the problem words went, how many of them were guessed (with the guesser on) and
// how to remove the repeated ones.
void report(session& s, const std::string& output_name, int guessed_words) {
    const auto* counter = s.store.first(record_kind::counting);
    const std::int16_t counted = counter ? *counter->fields[0].integer() : 0;
    s.scr.write("\n\nAll the problem words are written in " + output_name + "\n");
    if (s.layers.guess)
        write_lines(s.scr, {"Of the " + std::to_string(counted) + " words, " +
                            std::to_string(guessed_words) +
                            " were guessed: their guessed stems are written."});
    write_lines(s.scr,
                {
                    "The number " + std::to_string(counted) + " includes all the redundant words. ",
                    "Use the program plinden.exe to remove all the redundant words",
                    "from the file " + output_name + " with the command: plinden " + output_name +
                        " > nulout.dat",
                    "You should do this at the prompt after quitting this program.",
                    "Press any key to continue. ",
                });
}

}  // namespace

after_command extract_problem_words(session& s) {
    const auto tagged_name =
        open_job_window(s, problem_words_window,
                        {
                            "Enter the name of tagged file with the entry structure mytag([])",
                            "If you are not sure about the nature of your tagged file,",
                            "enter q now. ",
                        });
    if (!tagged_name) return after_command::next_pass;
    write_lines(s.scr, {"Wait. Reading file: " + *tagged_name});
    s.keys.show(s.scr);
    read_records(s.store, *tagged_name);
    write_lines(s.scr, {"Enter the name of output file where problem words should be written."});
    const auto output_name = ask_file_name(s);
    if (!output_name) return abandon(s);
    // The output replaces the file of that name: the tagged file, the lexicon or a user tag
    // file would be lost.
    if (const auto refusal = output_refusal(s, *output_name, *tagged_name, "tagged")) {
        tell_and_wait(s, *refusal);
        return abandon(s);
    }
    line_output out(*output_name);
    reset_problem_counter(s.store);
    const int guessed_words = write_problem_words(s, out);
    out.close();
    report(s, *output_name, guessed_words);
    wait_for_key(s.scr, s.keys);
    s.scr.remove_window();
    return after_command::next_pass;
}

}  // namespace moravil::shell
