// The records format: one mytag([...]) line per input line, the analyses in the record text
// form.
#include "output/line_writer.hpp"
#include "tagger/store/text_form.hpp"

namespace moravil::output::detail {

namespace {

class records_writer final : public line_writer {
  public:
    explicit records_writer(const line_start& start) : out_(start.out) { out_.append("mytag(["); }
    void add(std::uint64_t number, std::string_view, const sourced_analysis& result, source_span,
             const universal_labels*) override {
        if (number > 1) out_.push_back(',');
        write_analysis(out_, result.analysis);
    }
    void finish(std::uint64_t) override { out_.append("])\n"); }

  private:
    std::string& out_;
};

}  // namespace

line_writer& make_records_writer(const line_start& start, writer_slot& slot) {
    return slot.emplace<records_writer>(start);
}

}  // namespace moravil::output::detail
