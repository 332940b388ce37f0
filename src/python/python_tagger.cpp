#include "python/python_tagger.hpp"

#include "python/installed_data.hpp"
#include "tagger/store/data_files.hpp"
#include "tagger/store/knowledge.hpp"

namespace moravil::python {

python_tagger::python_tagger(const tagger_options& options)
    : layers_{.extended = options.extended || options.guess, .guess = options.guess} {
    const auto lexicon = options.lexicon.value_or(std::string(default_lexicon_file));
    load_knowledge(store_, {find_data_file(lexicon, module_data_directories()), options.user_tags});
}

}  // namespace moravil::python
