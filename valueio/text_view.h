// The clamped string_view helpers that the readers of texts share.
#ifndef LDESOLVE_VALUEIO_TEXT_VIEW_H
#define LDESOLVE_VALUEIO_TEXT_VIEW_H

#include <cstddef>
#include <string_view>

namespace ldesolve::valueio::internal {

inline std::string_view text_or_empty(const char* text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}

// string_view::substr checks its position by throwing; these callers
// always pass one inside the text, and the clamping keeps it that way.
inline std::string_view head(std::string_view text, std::size_t count) {
  return {text.data(), count < text.size() ? count : text.size()};
}

inline std::string_view tail(std::string_view text, std::size_t from) {
  const std::size_t start = from < text.size() ? from : text.size();
  return {text.data() + start, text.size() - start};
}

inline bool contains(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

inline bool contains_any(std::string_view text, std::string_view set) {
  return text.find_first_of(set) != std::string_view::npos;
}

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace ldesolve::valueio::internal

#endif  // LDESOLVE_VALUEIO_TEXT_VIEW_H
