// The files of the web page, built into the program from src/server/page/ so that the page needs
// nothing from the network: the machine that runs the server may have no internet.
#pragma once

#include <span>
#include <string_view>

namespace moravil::server {

struct page_file {
    std::string_view path;  // as requested: "/", "/app.js", ...
    std::string_view content_type;
    std::string_view content;
};

// Every file of the page.
std::span<const page_file> page_files();

}  // namespace moravil::server
