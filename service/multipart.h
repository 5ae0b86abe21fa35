// The multipart/form-data bodies of the photo upload: the parts' names, file names and bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace welka::service {

struct FormPart {
  std::string name;
  std::string filename;
  std::string data;
};

// The boundary named by a Content-Type "multipart/form-data; boundary=..." (quoted or not);
// nullopt for another type or a boundary longer than 70 characters.
std::optional<std::string> MultipartBoundary(std::string_view contentType);

// The parts of the body, at most maxParts; nullopt when the body does not follow the syntax
// (no first boundary, a part without its header end, no closing boundary).
std::optional<std::vector<FormPart>> ParseMultipart(std::string_view body, std::string_view boundary,
                                                    std::size_t maxParts = 8);

}  // namespace welka::service
