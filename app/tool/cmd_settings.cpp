// welka-tool settings show|write PATH: the settings file as the game reads it at start-up (without
// the network look-up) and as it writes it at shutdown.
#include <climits>
#include <variant>

#include "app/tool/commands.h"
#include "base/cp1251.h"
#include "settings/settings_file.h"
#include "settings/text_cipher.h"

namespace welka::tool {
namespace {

// One JSON key and the setting it stands for, in the order of the contract.
struct Field {
  // This is the JSON key written by Put and looked up by Take.
  const char* key;
  // The member pointer's type decides how the value is shown and read: true or false, a whole
  // number, or a string.
  std::variant<bool GameSettings::*, int GameSettings::*, std::string GameSettings::*> member;
};

// These fields come first in the output. kLaterFields follows after fonts and font_scales.
const Field kFields[] = {
    {"language", &GameSettings::language},
    {"sound", &GameSettings::soundOn},
    {"music", &GameSettings::musicOn},
    {"gif_animations", &GameSettings::gifAnimations},
    {"flying_cards", &GameSettings::flyingCards},
    {"list_mode", &GameSettings::listMode},
    {"net_mode", &GameSettings::netMode},
    {"own_cursor", &GameSettings::ownCursor},
    {"speed", &GameSettings::speed},
    {"window_size", &GameSettings::windowSize},
    {"first_start_reported", &GameSettings::firstStartReported},
    {"like_sent", &GameSettings::likeSent},
    {"radio_from_server", &GameSettings::radioFromServer},
    {"caption_style", &GameSettings::captionStyle},
    {"new_buttons", &GameSettings::newButtons},
    {"aux_pack_design", &GameSettings::auxPackDesign},
    {"aux_design", &GameSettings::auxDesign},
    {"menu_design", &GameSettings::menuDesign},
    {"table_design", &GameSettings::tableDesign},
    {"salute_buttons", &GameSettings::saluteButtons},
    {"salute_cards", &GameSettings::saluteCards},
    {"deck", &GameSettings::deck},
    {"back", &GameSettings::back},
    {"keep_one_back", &GameSettings::keepOneBack},
    {"variant", &GameSettings::variant},
    {"open_cards_at_end", &GameSettings::openCardsAtEnd},
};
const Field kLaterFields[] = {
    {"server_ip", &GameSettings::serverIp},
    {"server_port", &GameSettings::serverPort},
    {"background", &GameSettings::background},
    {"tint", &GameSettings::tint},
    {"player_name", &GameSettings::playerName},
    {"nick", &GameSettings::nick},
    {"country", &GameSettings::country},
    {"city", &GameSettings::city},
    {"sex", &GameSettings::sex},
    {"save_gif", &GameSettings::saveGif},
    {"gif_source", &GameSettings::gifSource},
    {"gif_delay", &GameSettings::gifDelay},
};

// std::visit calls the lambda with the pointer's actual type, so the JSON value is built from a
// bool, an int or a string as the member holds.
void Put(json::Object& out, const Field& f, const GameSettings& s) {
  std::visit([&](auto member) { out.emplace_back(f.key, json::Value(s.*member)); }, f.member);
}

// Anything that is not a whole number, such as 1.5 or "3", is a usage error. A whole number beyond
// the int range is invalid input. For example, 3000000000 passes IsInt but exceeds INT_MAX.
int ReadInt(const json::Value& v, const std::string& key) {
  if (!v.IsInt() && !v.IsHugeWholeNumber())
    throw UsageError("\"" + key + "\" must be a whole number");
  if (!v.IsInt() || v.AsInt() < INT_MIN || v.AsInt() > INT_MAX)
    throw InvalidInput("\"" + key + "\" is out of range");
  return static_cast<int>(v.AsInt());
}

// The returned reference points into v, so it is valid only while the input document lives.
const std::string& ReadString(const json::Value& v, const std::string& key) {
  if (!v.IsString()) throw UsageError("\"" + key + "\" must be a string");
  return v.AsString();
}

void Take(const json::Value& in, const Field& f, GameSettings& s) {
  const json::Value* v = in.Find(f.key);
  if (v == nullptr) return;  // a key left out keeps its default
  const std::string key = f.key;
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(s.*member)>;
        if constexpr (std::is_same_v<T, bool>) {
          if (!v->IsBool()) throw UsageError("\"" + key + "\" must be true or false");
          s.*member = v->AsBool();
        } else if constexpr (std::is_same_v<T, int>) {
          s.*member = ReadInt(*v, key);
        } else {
          s.*member = ReadString(*v, key);
        }
      },
      f.member);
}

// Keys are written in the order kFields, fonts, font_scales, kLaterFields, then the two addresses.
json::Value Show(const GameSettings& s) {
  json::Object out;
  for (const Field& f : kFields) Put(out, f, s);
  json::Array fonts, scales;
  for (int i = 0; i < 4; ++i) {
    fonts.emplace_back(s.fonts[i]);
    scales.emplace_back(s.fontScales[i]);
  }
  out.emplace_back("fonts", std::move(fonts));
  out.emplace_back("font_scales", std::move(scales));
  for (const Field& f : kLaterFields) Put(out, f, s);
  // Beyond the contract: the two service addresses of lines 26 and 31, deciphered.
  out.emplace_back("records_address", s.recordsAddress);
  out.emplace_back("stats_address", s.statsAddress);
  return out;
}

// A service address given in plain text, as lines 26 and 31 would hold it.
void TakeAddress(const json::Value& in, const char* key, std::string& stored,
                 std::string& address) {
  // Both forms are set from one input: the plain text for showing and the enciphered code page
  // 1251 text for storing. An absent key leaves both at their defaults.
  const json::Value* v = in.Find(key);
  if (v == nullptr) return;
  address = ReadString(*v, key);
  const auto bytes = Utf8ToCp1251(address);
  if (!bytes) throw InvalidInput(std::string("\"") + key + "\" has characters outside code page 1251");
  stored = EncipherText(*bytes);
}

// Only known keys are looked up, so unknown keys in the input are ignored. Each absent key keeps
// the GameSettings default.
GameSettings FromJson(const json::Value& in) {
  if (!in.IsObject()) throw UsageError("the input must be a JSON object");
  GameSettings s;
  for (const Field& f : kFields) Take(in, f, s);
  for (const Field& f : kLaterFields) Take(in, f, s);
  if (const json::Value* fonts = in.Find("fonts")) {
    if (!fonts->IsArray() || fonts->AsArray().size() != 4)
      throw UsageError("\"fonts\" must be an array of 4 names");
    // Each of the four entries must be a string; fonts needs exactly four.
    for (int i = 0; i < 4; ++i) s.fonts[i] = ReadString(fonts->AsArray()[i], "fonts");
  }
  if (const json::Value* scales = in.Find("font_scales")) {
    if (!scales->IsArray() || scales->AsArray().size() != 4)
      throw UsageError("\"font_scales\" must be an array of 4 numbers");
    for (int i = 0; i < 4; ++i) s.fontScales[i] = ReadInt(scales->AsArray()[i], "font_scales");
  }
  TakeAddress(in, "records_address", s.recordsStored, s.recordsAddress);
  TakeAddress(in, "stats_address", s.statsStored, s.statsAddress);
  return s;
}

// A text that the settings file cannot hold as given (an empty name, a font name of one
// character, a line break, a character outside code page 1251, a nickname longer than 12, a
// country code the game does not read) is refused rather than written as something else.
void RefuseTextsTheFileCannotHold(const GameSettings& s) {
  // StorableSettings gives back what the file would hold for these settings. Any text that comes
  // back changed is refused, naming both the given and the kept text.
  const GameSettings stored = StorableSettings(s);
  const auto check = [](const char* key, const std::string& given, const std::string& kept) {
    if (given != kept)
      throw InvalidInput("\"" + std::string(key) + "\" cannot be stored as \"" + given +
                         "\": the settings file would give back \"" + kept + "\"");
  };
  // Only the four font names and the string fields of kLaterFields are compared here.
  for (int i = 0; i < 4; ++i) check("fonts", s.fonts[i], stored.fonts[i]);
  for (const Field& f : kLaterFields) {
    if (const auto* text = std::get_if<std::string GameSettings::*>(&f.member))
      check(f.key, s.**text, stored.**text);
  }
}

}  // namespace

// show and write take exactly one path each. write reads the settings JSON from standard input.
int RunSettings(const Args& args, Io& io) {
  if (args.size() != 2 || (args[0] != "show" && args[0] != "write"))
    throw UsageError("usage: settings show PATH, settings write PATH < settings.json");
  const std::string& path = args[1];
  if (args[0] == "show") {
    WriteJson(io.out, Show(LoadSettings(path)));
    return 0;
  }
  const GameSettings s = FromJson(ReadJson(io.in));
  // Refusal happens before SaveSettings, so a refused input leaves the file untouched.
  RefuseTextsTheFileCannotHold(s);
  const SettingsWriteResult result = SaveSettings(path, s);
  if (!result.written) throw InvalidInput("cannot write \"" + path + "\"");
  WriteJson(io.out, json::Object{{"written", true}, {"path", path}});
  return 0;
}

}  // namespace welka::tool
