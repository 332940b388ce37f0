// Tagger.tag_many: the lines of an iterable tagged on the batch's worker threads and handed
// back one line at a time in input order. The iterable is read a few batches of lines ahead
// of what has been handed back, so memory stays bounded however long it is (it may be
// endless); the threads tag without the GIL.
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "output/input_line.hpp"
#include "pipeline/worker_pool.hpp"
#include "python/python_tagger.hpp"
#include "python/tagged_line.hpp"

namespace moravil::python {

class word_stream {
  public:
    // Reads lines from the iterable; tagger is the Python object of the python_tagger, kept
    // alive while the stream is.
    word_stream(pybind11::object tagger, pybind11::iterator lines, unsigned jobs,
                input_script script);
    ~word_stream();
    word_stream(const word_stream&) = delete;
    word_stream& operator=(const word_stream&) = delete;

    // The Words of the next line; raises StopIteration after the last.
    pybind11::list next();

  private:
    using line_result = std::variant<std::shared_ptr<const tagged_line>, output::line_fault>;
    struct batch_of_lines {
        std::uint64_t first_number = 0;
        std::vector<std::string> lines;
        std::vector<line_result> results;
    };
    struct pending {
        std::shared_ptr<batch_of_lines> batch;
        std::future<void> finished;
    };

    // Keeps the error that ended the reading of the iterable.
    void keep_read_error(pybind11::error_already_set error);
    // Reads and queues batches until enough are in flight or the iterable ends.
    void read_ahead();
    // Waits, without the GIL, for the oldest batch in flight and makes it the current one.
    void take_front();

    pybind11::object tagger_object_;  // declared first: it outlives the pool's threads
    const python_tagger& tagger_;
    pybind11::iterator lines_;
    input_script script_;
    bool lines_ended_ = false;
    bool busy_ = false;
    std::uint64_t lines_read_ = 0;
    tagged_line::mapping_asked mapping_asked_ = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<pipeline::worker_pool> pool_;
    std::deque<pending> in_flight_;
    std::unique_ptr<pybind11::error_already_set> read_error_;  // raised after the lines before it
    std::shared_ptr<batch_of_lines> current_;
    std::size_t next_in_current_ = 0;
};

void bind_word_stream(pybind11::module_& m);

}  // namespace moravil::python
