/*
 * Writes a trained context model as text and reads it back, refusing one that does not fit this
 * program. model_text puts the counted sections of alternatives and weights after the fingerprint
 * and closes with a checksum over all before it. parse_model tests the first line, the checksum
 * and the fingerprint, in that order, before it reads the sections through line_cursor. Faults are
 * thrown as model_fault, so a change of layout has to be made in both functions together.
 */
#include "context/context_model.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "context/feature_keys.hpp"
#include "context/token_readings.hpp"
#include "output/universal_table.hpp"

namespace moravil::context {

namespace {

// The version of the features the lattice builds: a change to them makes earlier models stale.
constexpr int feature_version = 2;

constexpr std::string_view magic = "moravil context model 1";

// The width is fixed at 16 digits, so 255 gives 00000000000000ff; fingerprints and checksums are
// compared as text and depend on that. The 17th byte of the buffer is the terminator.
std::string hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// A text read line by line, with the number of the line last read.
class line_cursor {
  public:
    // Neither the text nor the file name is copied; both must outlive the cursor.
    line_cursor(std::string_view text, const std::string& file) : rest_(text), file_(file) {}
    std::string_view next() {
        if (rest_.empty()) fail("the file ends too early");
        ++line_;
        const auto end = rest_.find('\n');
        const auto line = rest_.substr(0, end);
        // A final newline does not open another line: "a\nb\n" gives a, then b, and a third call
        // fails.
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return line;
    }
    [[noreturn]] void fail(const std::string& what) const { throw model_fault{file_, line_, what}; }
    // The number after "NAME " on the next line.
    std::uint64_t counted(std::string_view name) {
        const auto line = next();
        std::uint64_t n = 0;
        // The length is tested before the character after the name is looked at, so a line that is
        // just the name fails cleanly.
        if (line.substr(0, name.size()) != name || line.size() <= name.size() ||
            line[name.size()] != ' ')
            fail("expected \"" + std::string(name) + " N\"");
        const auto digits = line.substr(name.size() + 1);
        const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // from_chars stops at the first character that is no digit, so the end is compared as
        // well: "12x" is refused, and so is an empty number.
        if (ec != std::errc{} || p != digits.data() + digits.size())
            fail("expected \"" + std::string(name) + " N\"");
        return n;
    }

  private:
    std::string_view rest_;
    const std::string& file_;
    long line_ = 0;
};

// Empty fields are kept: two tabs in a row give an empty field between them, and an empty line
// gives one empty field. The views point into the text of the line.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto tab = line.find('\t');
        out.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return out;
        line.remove_prefix(tab + 1);
    }
}

}  // namespace

// Depends on the universal table's text and both version numbers, so raising either version makes
// parse_model turn away models saved before.
std::uint64_t current_fingerprint() {
    auto key = text_key(output::shipped_universal_table_text());
    key = mix(key, static_cast<std::uint64_t>(reading_walk_version));
    return mix(key, static_cast<std::uint64_t>(feature_version));
}

std::string labels_text(const output::universal_labels& labels) {
    std::string out;
    for (const auto& l : labels) {
        if (!out.empty()) out.append(" + ");
        out.append(l.upos).append(" ").append(l.feats);
    }
    return out;
}

// Reads back what labels_text writes. Each item needs text on both sides of its first space, so an
// empty text or a lone "NOUN" gives nullopt.
std::optional<output::universal_labels> labels_of_text(std::string_view text) {
    output::universal_labels out;
    for (;;) {
        const auto end = text.find(" + ");
        const auto item = text.substr(0, end);
        const auto space = item.find(' ');
        if (space == std::string_view::npos || space == 0 || space + 1 == item.size())
            return std::nullopt;
        out.push_back({std::string(item.substr(0, space)), std::string(item.substr(space + 1))});
        if (end == std::string_view::npos) return out;
        text.remove_prefix(end + 3);
    }
}

// The tab makes the key fill the first two fields of an alternatives line; parse_model joins those
// two again to get the same key.
std::string reading_key(std::string_view source, const output::universal_labels& labels) {
    return std::string(source) + "\t" + labels_text(labels);
}

std::string model_text(const context_model& model) {
    std::string out;
    out.append(magic).append("\n");
    out.append("fingerprint ").append(hex(model.fingerprint)).append("\n");
    out.append("alternatives ").append(std::to_string(model.alternatives.size())).append("\n");
    for (const auto& [key, labels] : model.alternatives) {
        out.append(key);
        for (const auto& l : labels) out.append("\t").append(labels_text(l));
        out.append("\n");
    }
    std::size_t used = 0;
    // Each comparison adds 0 or 1. The count must match the lines written below, since parse_model
    // reads exactly that many.
    for (float w : model.weights) used += w != 0.0f;
    out.append("weights ").append(std::to_string(used)).append("\n");
    char buf[64];
    for (std::size_t i = 0; i < model.weights.size(); ++i) {
        if (model.weights[i] == 0.0f) continue;
        char* p = std::to_chars(buf, buf + sizeof buf, i).ptr;
        *p++ = '\t';
        // Hexadecimal form brings back the very same float: 0.5 at place 12 is written as 12, a
        // tab and 1p-1.
        p = std::to_chars(p, buf + sizeof buf, model.weights[i], std::chars_format::hex).ptr;
        *p++ = '\n';
        out.append(buf, p);
    }
    // Taken before the checksum line is added, over the same bytes that parse_model cuts off in
    // front of that line.
    const auto checksum = hex(text_key(out));
    out.append("checksum ").append(checksum).append("\n");
    return out;
}

void save_model(const context_model& model, const std::string& path) {
    const auto text = model_text(model);
    std::ofstream out(path, std::ios::binary);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing comes before the test because buffered bytes may fail to reach the file only then.
    out.close();
    if (!out)
        throw model_fault{path, 0, std::string("cannot write the model: ") + std::strerror(errno)};
}

context_model parse_model(std::string_view text, const std::string& file) {
    // The checksum line closes the file: everything before it must give its value.
    const auto body_end = text.rfind("checksum ");
    // Tested before the checksum, so that a file of another kind is called that and not a damaged
    // model.
    if (text.substr(0, magic.size()) != magic)
        throw model_fault{file, 1, "not a context model (expected \"" + std::string(magic) + "\")"};
    // The checksum must begin a line, and its newline must end the text: anything added after it
    // is refused too.
    if (body_end == std::string_view::npos || (body_end > 0 && text[body_end - 1] != '\n') ||
        text.substr(body_end) != "checksum " + hex(text_key(text.substr(0, body_end))) + "\n")
        throw model_fault{file, 0, "the model is damaged (its checksum does not match)"};
    // The cursor sees only the body, so a count that is too high runs into "the file ends too
    // early" instead of reading the checksum line as data.
    line_cursor lines(text.substr(0, body_end), file);
    lines.next();
    const auto fingerprint = lines.next();
    if (fingerprint != "fingerprint " + hex(current_fingerprint()))
        lines.fail(
            "the model was trained for another universal mapping or reading walk "
            "(fingerprint " +
            std::string(fingerprint.substr(fingerprint.find(' ') + 1)) + ", this program's " +
            hex(current_fingerprint()) + "): train it again with moravil --train");
    // A new model must already have its weights at full size, as the places read below are checked
    // against that size.
    context_model model;
    for (auto n = lines.counted("alternatives"); n > 0; --n) {
        const auto f = fields(lines.next());
        // The two parts of the key and at least one alternative.
        if (f.size() < 3) lines.fail("malformed alternatives line");
        // A key that occurs twice adds to the same list instead of replacing it.
        auto& table = model.alternatives[std::string(f[0]) + "\t" + std::string(f[1])];
        for (std::size_t i = 2; i < f.size(); ++i) {
            auto labels = labels_of_text(f[i]);
            if (!labels) lines.fail("malformed labels in an alternatives line");
            table.push_back(std::move(*labels));
        }
    }
    for (auto n = lines.counted("weights"); n > 0; --n) {
        const auto line = lines.next();
        const auto tab = line.find('\t');
        std::size_t place = 0;
        float w = 0;
        const auto [p, ec] = std::from_chars(line.data(), line.data() + tab, place);
        if (tab == std::string_view::npos || ec != std::errc{} || p != line.data() + tab ||
            place >= model.weights.size())
            lines.fail("malformed weight line");
        const auto [q, ec2] = std::from_chars(line.data() + tab + 1, line.data() + line.size(), w,
                                              std::chars_format::hex);
        if (ec2 != std::errc{} || q != line.data() + line.size()) lines.fail("malformed weight");
        // Places with no line keep the value a new model has, since model_text leaves out zero
        // weights.
        model.weights[place] = w;
    }
    return model;
}

context_model load_model(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw model_fault{path, 0, std::string("cannot open the model: ") + std::strerror(errno)};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw model_fault{path, 0, "cannot read the model"};
    // The view lasts until text goes at the end of this function; parse_model copies the strings
    // it keeps.
    return parse_model(text.view(), path);
}

}  // namespace moravil::context
