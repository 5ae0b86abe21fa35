// welka_textgen: turns the text data files of assets/text into C++ at build time.
//
//   welka_textgen words OUT_KEYS.h OUT_TABLE.cpp WORDS.tsv [MORE.tsv...]
//       The word table: a header line, then one row per text: a symbolic key and ten columns
//       (English, Russian, German, French, Spanish, Chinese, Italian, Czech, Japanese, Korean),
//       separated by tabs, UTF-8. Lines starting with "#" and blank lines are skipped. In a text
//       "\n", "\r", "\t" and "\\" stand for a line feed, a carriage return, a tab and a backslash.
//       An empty column falls back to English at run time.
//   welka_textgen embed FILE OUT.cpp SYMBOL
//       The file's bytes as `extern const char welka::SYMBOL[]` (with its size SYMBOL_size).
//
// Outputs are rewritten only when their content changes. Any fault in the input stops the build
// with the file, the line and what is wrong.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kLanguages = 10;
const char* const kHeader[] = {"key",     "English", "Russian",  "German", "French",  "Spanish",
                               "Chinese", "Italian", "Czech",    "Japanese", "Korean"};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::cerr << where << ": error: " << what << '\n';
  std::exit(1);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot open");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteIfChanged(const std::string& path, const std::string& content) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream s;
      s << in.rdbuf();
      if (s.str() == content) return;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) Fail(path, "cannot write");
}

std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(sep, start);
    parts.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

bool IsValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    if (c < 0x80) extra = 0;
    else if ((c & 0xE0) == 0xC0 && c >= 0xC2) extra = 1;
    else if ((c & 0xF0) == 0xE0) extra = 2;
    else if ((c & 0xF8) == 0xF0 && c <= 0xF4) extra = 3;
    else return false;
    if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

bool IsIdentifier(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])))) return false;
  for (const char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Resolves the escapes of the table ("\n", "\r", "\t", "\\").
std::string Unescape(const std::string& text, const std::string& where) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (i + 1 >= text.size()) Fail(where, "a backslash ends the text");
    switch (text[++i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: Fail(where, std::string("unknown escape \\") + text[i]);
    }
  }
  return out;
}

// A C++ string literal of the bytes; octal escapes keep every byte exact.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7F || c == '?') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

struct Row {
  std::string key;
  std::vector<std::string> texts;
};

// Appends the rows of one table file; keys are unique across every file.
void ReadWordFile(const std::string& input, std::vector<Row>& rows, std::set<std::string>& keys) {
  std::string text = ReadFile(input);
  std::vector<std::string> lines = Split(text, '\n');
  bool headerSeen = false;
  const std::size_t before = rows.size();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string line = lines[n];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = input + ":" + std::to_string(n + 1);
    if (line.empty() || line[0] == '#') continue;
    if (!IsValidUtf8(line)) Fail(where, "not valid UTF-8");
    const std::vector<std::string> fields = Split(line, '\t');
    if (!headerSeen) {
      headerSeen = true;
      bool ok = fields.size() == 1 + kLanguages;
      for (std::size_t i = 0; ok && i < fields.size(); ++i) ok = fields[i] == kHeader[i];
      if (!ok)
        Fail(where, "the first line must be the header: key, then the ten language names");
      continue;
    }
    if (fields.size() != 1 + kLanguages)
      Fail(where, "expected a key and 10 texts separated by tabs, found " +
                      std::to_string(fields.size()) + " fields");
    if (!IsIdentifier(fields[0])) Fail(where, "the key \"" + fields[0] + "\" is not a name");
    if (!keys.insert(fields[0]).second) Fail(where, "the key " + fields[0] + " is used twice");
    Row row{fields[0], {}};
    for (int lang = 0; lang < kLanguages; ++lang)
      row.texts.push_back(Unescape(fields[1 + lang], where));
    if (row.texts[0].empty()) Fail(where, "the English text of " + row.key + " is empty");
    rows.push_back(std::move(row));
  }
  if (rows.size() == before) Fail(input, "no rows");
}

// The word table is words.tsv followed by the files words-<room>.tsv, in the order given.
int Words(const std::vector<std::string>& inputs, const std::string& keysPath,
          const std::string& tablePath) {
  std::vector<Row> rows;
  std::set<std::string> keys;
  for (const std::string& input : inputs) ReadWordFile(input, rows, keys);

  std::string h =
      "// Generated by welka_textgen from assets/text/words*.tsv. Do not edit: add rows there.\n"
      "#pragma once\n\nnamespace welka {\n\n"
      "// The rows of the word table, in file order. Tr(Word::X) gives row X in the interface\n"
      "// language.\nenum class Word : int {\n";
  for (const auto& row : rows) {
    std::string english = row.texts[0];
    for (char& c : english)
      if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    h += "  " + row.key + ",  // \"" + english + "\"\n";
  }
  h += "};\n\ninline constexpr int kWordCount = " + std::to_string(rows.size()) +
       ";\n\n}  // namespace welka\n";

  std::string t =
      "// Generated by welka_textgen from assets/text/words*.tsv. Do not edit: add rows there.\n"
      "#include \"settings/word_keys.h\"\n\nnamespace welka::words_detail {\n\n"
      "extern const char* const kWordKeys[kWordCount];\n"
      "extern const char* const kWordTexts[kWordCount][10];\n\n"
      "const char* const kWordKeys[kWordCount] = {\n";
  for (const auto& row : rows) t += "    " + Literal(row.key) + ",\n";
  t += "};\n\n// nullptr: the row has no text in that language and falls back to English.\n"
       "const char* const kWordTexts[kWordCount][10] = {\n";
  for (const auto& row : rows) {
    t += "    {";
    for (int lang = 0; lang < kLanguages; ++lang) {
      if (lang > 0) t += ", ";
      t += row.texts[lang].empty() ? std::string("nullptr") : Literal(row.texts[lang]);
    }
    t += "},\n";
  }
  t += "};\n\n}  // namespace welka::words_detail\n";

  WriteIfChanged(keysPath, h);
  WriteIfChanged(tablePath, t);
  return 0;
}

int Embed(const std::string& input, const std::string& outPath, const std::string& symbol) {
  if (!IsIdentifier(symbol)) Fail(symbol, "not a C++ name");
  const std::string bytes = ReadFile(input);
  std::string t = "// Generated by welka_textgen from " + input.substr(input.rfind('/') + 1) +
                  ". Do not edit.\n#include <cstddef>\n\nnamespace welka {\n\n"
                  "extern const char " + symbol + "[];\nextern const std::size_t " + symbol +
                  "_size;\n\nconst char " + symbol + "[] =\n";
  std::size_t start = 0;
  if (bytes.empty()) t += "    \"\"";
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    t += "    " + Literal(bytes.substr(start, end - start)) + "\n";
    start = end;
  }
  t += ";\nconst std::size_t " + symbol + "_size = " + std::to_string(bytes.size()) +
       ";\n\n}  // namespace welka\n";
  WriteIfChanged(outPath, t);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 4 && args[0] == "words")
    return Words({args.begin() + 3, args.end()}, args[1], args[2]);
  if (args.size() == 4 && args[0] == "embed") return Embed(args[1], args[2], args[3]);
  std::cerr << "usage: welka_textgen words OUT_KEYS.h OUT_TABLE.cpp WORDS.tsv [MORE.tsv...]\n"
               "       welka_textgen embed FILE OUT.cpp SYMBOL\n";
  return 2;
}
