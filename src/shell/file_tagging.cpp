#include "shell/file_tagging.hpp"

#include <optional>
#include <string>

#include "shell/job_window.hpp"
#include "shell/stopwatch.hpp"
#include "shell/text_files.hpp"
#include "shell/windows.hpp"
#include "tagger/driver/driver.hpp"
#include "tagger/script/input_script.hpp"
#include "tagger/script/script.hpp"
#include "tagger/store/text_form.hpp"
#include "tagger/text/characters.hpp"

namespace moravil::shell {

void show_progress(screen& scr, std::int16_t sentences, const stopwatch_reading& t) {
    scr.set_cursor(4, 0);
    scr.write("Number of sentences processed --> " + std::to_string(sentences));
    scr.set_cursor(5, 0);
    const std::string time = "Time --> " + std::to_string(t.hours) + " hour(s) " +
                             std::to_string(t.minutes) + " minute(s) " + std::to_string(t.seconds) +
                             " second(s)";
    // Written over the previous reading; a shorter one (59 seconds, then 0) must not leave the
    // end of the longer one behind. The blanks after it are written without leaving the cursor
    // there: it stays right after the reading.
    scr.write(time);
    const int end = int(time.size());
    if (end < scr.interior_cols()) {
        scr.write(std::string(std::size_t(scr.interior_cols() - end), ' '));
        scr.set_cursor(5, end);
    }
}

namespace {

// Each run counts its own sentences from zero.
void reset_sentence_counter(record_store& store) {
    store.remove_all(record_kind::count);
    store.add_first(make_counter(record_kind::count, 0));
}

// The sentence a line of the input holds: a line of Unicode text in Tamil script read into the
// transliteration (its other characters kept whole), any other line as it is.
const std::string& sentence_of(const std::string& line, std::string& converted) {
    if (!reads_as_unicode(input_script::detect, line)) return line;
    std::string composed;
    converted = unicode_to_translit(composed_text(line, composed)).value_or(line);
    return converted;
}

// Tags the lines of the input into the output; returns the number of the first line that
// could not be tagged, or nothing when the whole file was tagged.
std::optional<long> tag_lines(session& s, line_input& in, line_output& out) {
    stopwatch watch;
    watch.start();
    std::string line, converted, record;
    for (long number = 1;; ++number) {
        const auto sentences = increment_counter(s.store, record_kind::count);
        if (!in.next(line)) return std::nullopt;
        const auto tagged = tag_sentence(s.store.lex(), sentence_of(line, converted), s.layers);
        if (!tagged) return number;
        record = "mytag(";
        write_analyses(record, *tagged);
        record += ")";
        out.write(record);
        out.new_line();
        show_progress(s.scr, sentences, watch.read());
        s.keys.show(s.scr);
    }
}

// Leaves window 4, shows the message (if any) in window 3 and waits for a key.
after_command leave(session& s, std::string_view message = {}) {
    s.scr.remove_window();
    if (!message.empty()) tell_and_wait(s, message);
    return after_command::next_pass;
}

// Tags the whole input into the output, with the running count and time in window 3, and
// closes both files.
after_command tag_and_report(session& s, line_input& in, line_output& out) {
    reset_sentence_counter(s.store);
    s.scr.remove_window();
    s.scr.clear_window();
    const auto failed_line = tag_lines(s, in, out);
    in.close();
    out.close();
    s.scr.set_cursor(6, 0);
    if (failed_line)
        tell_and_wait(s, "Line " + std::to_string(*failed_line) +
                             " cannot be tagged; later lines were not processed. Press any key.");
    else
        tell_and_wait(s, "done. Press any key to continue.");
    return after_command::next_pass;
}

}  // namespace

after_command tag_file(session& s) {
    const auto input_name = open_job_window(
        s, file_tagging_window,
        {
            "This option allows you to process words from any ascii file. Make sure",
            "sentences in your input file are entered as one sentence per line.",
            "",
            "To test a sample file, enter nerilam.doc for input and nerilam.tag for output.",
            "This file contains 178 sentences and it takes approximately 3 minutes to tag",
            "them in a 386 with 4MB RAM and 25MHZ computer",
            "",
            "Enter the name of your input file now. q will return to main window.",
        });
    if (!input_name) return after_command::next_pass;
    if (!file_exists(*input_name)) return leave(s, "Your file doesn't exist.  Press any key.");
    line_input in(*input_name);
    write_lines(s.scr, {"Enter the name of output file to store words with tags."});
    const auto output_name = ask_file_name(s);
    if (!output_name) return leave(s);  // the input closes as it goes
    // The output replaces the file of that name: the text to be tagged, the lexicon or a user
    // tag file would be lost.
    if (const auto refusal = output_refusal(s, *output_name, *input_name, "input"))
        return leave(s, *refusal);
    line_output out(*output_name);
    return tag_and_report(s, in, out);
}

}  // namespace moravil::shell
