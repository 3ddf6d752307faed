// Loggers: values and line prefixes written into a text sink.
#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "foundation/stores/Storage.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

// Every write returns the logger itself, so that calls chain. The prefixes in force start every
// line, written before its first value.
class TLogger : public TObject {
  QL_CLASS(TLogger, TObject)

 public:
  // Takes ownership of the sink.
  explicit TLogger(Possede<TTextStorage> storage);

  TLogger& ad(const String& valeur);
  TLogger& ad(const Char* valeur) { return ad(String(valeur)); }
  // The general float text under the user's settings.
  TLogger& ad(Double valeur);
  TLogger& ad(Word valeur);
  TLogger& ad(Integer valeur);
  TLogger& ad(Cardinal valeur);
  // "true" or "false".
  TLogger& ad(bool valeur);

  // A single space; with a value, the value then a space.
  TLogger& ad_();
  template <typename T>
  TLogger& ad_(const T& valeur) {
    ad(valeur);
    return ad_();
  }

  // The end of the line; with a value, the value then the end of the line.
  TLogger& adln();
  template <typename T>
  TLogger& adln(const T& valeur) {
    ad(valeur);
    return adln();
  }
  TLogger& adfln(StringView format, std::initializer_list<FormatArg> arguments);

  // When no prefix was written on the current line yet, the prefixes then in force are written
  // at once.
  TLogger& PushPrefixe(const String& prefixe);
  TLogger& PopPrefixe();

  // Clears the sink and starts a new line.
  TLogger& Clear();

 protected:
  void EcrirePrefixes();

  Possede<TTextStorage> FStorage;
  std::vector<String> FPrefixes;
  bool FPrefixWritten = false;
};

// The logger that discards everything: one shared instance over a TNilStorage.
class TNilLogger : public TLogger {
  QL_CLASS(TNilLogger, TLogger)

 public:
  // The shared instance, allocated when the unit starts; never freed by its users.
  static TNilLogger& Instance();

 private:
  TNilLogger();
};

// Named loggers of the process; each entry says whether the dictionary owns its logger.
class TDictionnaireLoggers {
 public:
  TDictionnaireLoggers() = default;
  TDictionnaireLoggers(const TDictionnaireLoggers&) = delete;
  TDictionnaireLoggers& operator=(const TDictionnaireLoggers&) = delete;
  ~TDictionnaireLoggers();

  // Replaces any logger of that name (freeing it when owned).
  void Ajouter(const String& nom, TLogger* logger, bool possede);
  // Nullptr when no logger has that name.
  TLogger* Chercher(const String& nom) const;

 private:
  struct Entree {
    TLogger* Logger = nullptr;
    bool Possede = false;
  };
  std::map<String, Entree> FEntrees;
};

namespace Logger {

// The process-wide dictionary; nullptr outside the unit's life.
TDictionnaireLoggers* Loggers();

// Unit start-up: the shared null logger and the empty dictionary; shut-down frees both.
void Initialiser();
void Finaliser();

}  // namespace Logger
}  // namespace ql
