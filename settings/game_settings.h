// GameSettings: every user choice that survives a restart, plus the service facts learnt at
// start-up. One record lives for the whole run; the settings file fills it at start-up
// (settings/settings_file.h) and is written from it when the program closes. Texts are UTF-8.
#pragma once

#include <array>
#include <string>

namespace welka {

struct GameSettings {
  int language = 0;  // 0..9 have word-table columns; the file can carry up to 20
  bool soundOn = true;
  bool musicOn = true;
  bool gifAnimations = true;
  bool flyingCards = true;
  int listMode = 1;  // 1 or 2: layout of the main menu's club list
  bool netMode = false;
  bool ownCursor = true;
  int speed = 4;       // 1..6
  int windowSize = 1;  // 1 small, 2 full screen, 3 medium 1, 4 medium 2, 5 large
  bool firstStartReported = true;
  bool likeSent = true;
  bool radioFromServer = true;  // the radio list is read from the server first
  int captionStyle = 1;         // 1..7
  bool newButtons = false;
  bool auxPackDesign = false;  // auxiliary windows use the pack design
  int auxDesign = 2;           // 1..3
  int menuDesign = 0;          // 0 or 1
  int tableDesign = 0;         // 0 or 1
  bool saluteButtons = true;
  bool saluteCards = true;
  int deck = 0;  // 0..47
  int back = 0;  // 0..12
  bool keepOneBack = false;
  int variant = 2;  // 1 Portuguese, 2 Brazilian, 3 German
  bool openCardsAtEnd = true;
  // Font slots large, small, special 1, special 2 (family keys "decor", "serif", "fixed",
  // "conew") and their scales in percent (50..150).
  std::array<std::string, 4> fonts = {"Comic Sans MS", "Comic Sans MS", "FixedSys",
                                      "Courier New"};
  std::array<int, 4> fontScales = {100, 100, 100, 100};
  std::string serverIp = "127.0.0.1";
  std::string serverPort = "25666";
  int background = 2;  // 1..10
  int tint = 0;        // 0..6
  std::string playerName = "Mr.X";

  // The world-top-ten fields (passport and service addresses).
  std::string recordsStored;   // line 26: the records service address as stored (enciphered)
  std::string recordsAddress;  // ... and deciphered for use
  std::string nick = "Incognito";
  std::string country = "1-001";
  std::string city = "Moscow";
  std::string sex = "M";
  std::string statsStored;   // line 31: the statistics service address as stored
  std::string statsAddress;  // ... and deciphered for use

  // Not stored: set by the service configuration at start-up.
  bool worldTopTenAvailable = false;
  bool chatAvailable = false;
  std::string accountAddress;  // the account service address for this run

  bool saveGif = false;
  int gifSource = 1;  // 1 main window only, 2 whole screen
  int gifDelay = 1000;  // milliseconds, 10..5000

  GameSettings();  // every default, including the built-in service addresses
};

// Built-in service addresses (stored enciphered in the program, deciphered here). Placeholders
// under welka.example until the online service has its real address.
std::string BuiltInRecordsAddress();
std::string BuiltInStatsAddress();
std::string BuiltInAccountAddress();
std::string ServiceConfigurationAddress();

// Their enciphered forms, as lines 26 and 31 hold them by default.
extern const char kBuiltInRecordsStored[];
extern const char kBuiltInStatsStored[];

}  // namespace welka
