#include "python/word_stream.hpp"

#include <chrono>
#include <thread>

#include "pipeline/parallel_tagger.hpp"
#include "python/python_text.hpp"
#include "python/python_word.hpp"

namespace py = pybind11;

namespace moravil::python {

namespace {

// Lines per batch handed to a thread, and batches in flight per thread.
constexpr std::size_t lines_per_batch = 256;
constexpr std::size_t batches_per_thread = 2;

// Marks the stream as being advanced, so that a second thread advancing it at the same time
// (while the first waits without the GIL) is refused instead of corrupting it.
class busy_guard {
  public:
    explicit busy_guard(bool& busy) : busy_(busy) {
        if (busy_) throw py::value_error("tag_many's iterator is already being advanced");
        busy_ = true;
    }
    ~busy_guard() { busy_ = false; }
    busy_guard(const busy_guard&) = delete;
    busy_guard& operator=(const busy_guard&) = delete;

  private:
    bool& busy_;
};

}  // namespace

word_stream::word_stream(py::object tagger, py::iterator lines, unsigned jobs, input_script script)
    : tagger_object_(std::move(tagger)),
      tagger_(tagger_object_.cast<const python_tagger&>()),
      lines_(std::move(lines)),
      script_(script) {
    const pipeline::parallel_options defaults;
    pool_ =
        std::make_unique<pipeline::worker_pool>(jobs, defaults.cache_entries, defaults.cache_bytes);
    if (pool_->threads() == 0) throw std::runtime_error("no thread could be started for tag_many");
}

word_stream::~word_stream() {
    // The threads finish the batches queued before they end; they do not need the GIL.
    const py::gil_scoped_release unlocked;
    pool_.reset();
}

void word_stream::keep_read_error(py::error_already_set error) {
    read_error_ = std::make_unique<py::error_already_set>(std::move(error));
    lines_ended_ = true;
}

void word_stream::read_ahead() {
    const auto limit = batches_per_thread * pool_->threads();
    while (!lines_ended_ && in_flight_.size() < limit) {
        auto batch = std::make_shared<batch_of_lines>();
        batch->first_number = lines_read_ + 1;
        try {
            while (batch->lines.size() < lines_per_batch) {
                if (lines_ == py::iterator::sentinel()) {
                    lines_ended_ = true;
                    break;
                }
                batch->lines.push_back(
                    sentence_line(*lines_, "line " + std::to_string(lines_read_ + 1)));
                ++lines_read_;
                ++lines_;
            }
        } catch (py::error_already_set& e) {
            keep_read_error(std::move(e));
        } catch (const py::builtin_exception& e) {
            e.set_error();
            keep_read_error(py::error_already_set());
        }
        if (batch->lines.empty()) break;
        auto knowledge = tagger_.knowledge();
        const auto layers = tagger_.layers();
        const auto script = script_;
        // The tagger, and its chooser with it, outlives the pool's threads.
        const auto* chooser = tagger_.chooser();
        auto finished = pool_->submit([batch, knowledge, layers, script, chooser,
                                       asked = mapping_asked_](word_cache& cache) {
            batch->results.reserve(batch->lines.size());
            for (const auto& line : batch->lines) {
                if (line.size() > longest_sentence)
                    batch->results.emplace_back(output::line_fault{sentence_too_long(line.size())});
                else
                    batch->results.push_back(tagged_line::tag(knowledge, line, layers, script,
                                                              cache, {}, asked, chooser));
            }
            batch->lines.clear();
        });
        in_flight_.push_back({std::move(batch), std::move(finished)});
    }
}

void word_stream::take_front() {
    auto front = std::move(in_flight_.front());
    in_flight_.pop_front();
    // The GIL is let go only to wait. Let go and taken back at once for a batch that is done,
    // it would reset the interpreter's switch interval every time, and another Python thread
    // waiting for it might never be handed it.
    if (front.finished.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const py::gil_scoped_release unlocked;
        front.finished.wait();
    }
    try {
        front.finished.get();  // rethrows what the batch threw (running out of memory)
    } catch (...) {
        // The lines of this batch are lost: the stream ends here rather than hand back the
        // lines after them as if they came next.
        lines_ended_ = true;
        read_error_.reset();
        in_flight_.clear();
        throw;
    }
    current_ = std::move(front.batch);
    next_in_current_ = 0;
}

py::list word_stream::next() {
    const busy_guard guard(busy_);
    if (!current_ || next_in_current_ == current_->results.size()) {
        current_.reset();
        read_ahead();
        if (in_flight_.empty()) {
            // An iterable that failed (or gave a line that is not str or bytes) raises its
            // error once every line before it has been handed back, then the stream ends.
            if (read_error_) {
                const auto error = std::move(read_error_);
                throw py::error_already_set(std::move(*error));
            }
            throw py::stop_iteration();
        }
        take_front();
        // Reading on while the threads tag the batches in flight keeps them busy.
        read_ahead();
    }
    const auto number = current_->first_number + next_in_current_;
    auto& result = current_->results[next_in_current_++];
    if (const auto* fault = std::get_if<output::line_fault>(&result))
        throw py::value_error("line " + std::to_string(number) + ": " + fault->message);
    auto words = words_list(std::get<std::shared_ptr<const tagged_line>>(result));
    result = {};
    return words;
}

void bind_word_stream(py::module_& m) {
    py::class_<word_stream>(m, "WordStream", R"(The iterator Tagger.tag_many returns.

Each next() gives the Words of the next line (a list of Word), in input order.)")
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &word_stream::next, "The Words of the next line.");
}

}  // namespace moravil::python
