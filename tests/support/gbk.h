#pragma once

#include <string>

namespace swtest {

// UTF-8 text in the GBK code page, through iconv rather than the code under test; throws when
// the text has a character GBK lacks.
std::string utf8ToGbk(const std::string& utf8);

} // namespace swtest
