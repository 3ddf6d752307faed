#include "foundation/stores/Logger.h"

#include <memory>

namespace ql {

namespace {

Possede<TNilLogger>& NilPartage() {
  static Possede<TNilLogger> l;
  return l;
}

std::unique_ptr<TDictionnaireLoggers>& DictionnaireLogger() {
  static std::unique_ptr<TDictionnaireLoggers> d;
  return d;
}

}  // namespace

// ---- TLogger ----

TLogger::TLogger(Possede<TTextStorage> storage) : FStorage(std::move(storage)) {}

void TLogger::EcrirePrefixes() {
  if (FPrefixWritten) return;
  FPrefixWritten = true;
  for (const auto& p : FPrefixes) FStorage->ad(p);
}

TLogger& TLogger::ad(const String& valeur) {
  EcrirePrefixes();
  FStorage->ad(valeur);
  return *this;
}

TLogger& TLogger::ad(Double valeur) { return ad(FloatToStr(valeur)); }
TLogger& TLogger::ad(Word valeur) { return ad(UIntToStr(valeur)); }
TLogger& TLogger::ad(Integer valeur) { return ad(IntToStr(valeur)); }
TLogger& TLogger::ad(Cardinal valeur) { return ad(UIntToStr(valeur)); }
TLogger& TLogger::ad(bool valeur) { return ad(String(valeur ? u"true" : u"false")); }

TLogger& TLogger::ad_() {
  EcrirePrefixes();
  FStorage->ad_();
  return *this;
}

TLogger& TLogger::adln() {
  EcrirePrefixes();
  FStorage->adln();
  FPrefixWritten = false;
  return *this;
}

TLogger& TLogger::adfln(StringView format, std::initializer_list<FormatArg> arguments) {
  return adln(Format(format, arguments));
}

TLogger& TLogger::PushPrefixe(const String& prefixe) {
  FPrefixes.push_back(prefixe);
  EcrirePrefixes();
  return *this;
}

TLogger& TLogger::PopPrefixe() {
  if (!FPrefixes.empty()) FPrefixes.pop_back();
  EcrirePrefixes();
  return *this;
}

TLogger& TLogger::Clear() {
  FStorage->clear();
  FPrefixWritten = false;
  return *this;
}

// ---- TNilLogger ----

TNilLogger::TNilLogger() : TLogger(CreerPossede<TNilStorage>()) {}

TNilLogger& TNilLogger::Instance() {
  auto& l = NilPartage();
  if (!l) {
    l.reset(new TNilLogger());
    l->AfterConstruction();
  }
  return *l;
}

// ---- TDictionnaireLoggers ----

TDictionnaireLoggers::~TDictionnaireLoggers() {
  for (auto& [nom, e] : FEntrees)
    if (e.Possede) TObject::Free(e.Logger);
}

void TDictionnaireLoggers::Ajouter(const String& nom, TLogger* logger, bool possede) {
  auto& e = FEntrees[nom];
  if (e.Possede && e.Logger != logger) TObject::Free(e.Logger);
  e = Entree{logger, possede};
}

TLogger* TDictionnaireLoggers::Chercher(const String& nom) const {
  const auto it = FEntrees.find(nom);
  return it == FEntrees.end() ? nullptr : it->second.Logger;
}

// ---- unit ----

namespace Logger {

TDictionnaireLoggers* Loggers() { return DictionnaireLogger().get(); }

void Initialiser() {
  TNilLogger::Instance();
  if (!DictionnaireLogger()) DictionnaireLogger() = std::make_unique<TDictionnaireLoggers>();
}

void Finaliser() {
  DictionnaireLogger().reset();
  NilPartage().reset();
}

}  // namespace Logger
}  // namespace ql
