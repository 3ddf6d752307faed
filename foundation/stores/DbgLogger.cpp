#include "foundation/stores/DbgLogger.h"

#include "platform/rtl/Debogueur.h"
#include "platform/rtl/Streams.h"

namespace ql {

// ---- TBaseDbgLogger ----

TBaseDbgLogger::TBaseDbgLogger() : TLogger(CreerPossede<TDbgStorage>()) {
  FDbgStorage = static_cast<TDbgStorage*>(FStorage.get());
}

void TBaseDbgLogger::Dump(const String& nomFichier) {
  try {
    FDbgStorage->MemStream().SaveToFile(nomFichier);
  } catch (...) {
    Debogueur::Sortie(u"Debug Logger : save to file failed");
  }
}

void TBaseDbgLogger::Silent() { FDbgStorage->SetStorage2(CreerPossede<TNilStorage>()); }
void TBaseDbgLogger::ToDebugString() { FDbgStorage->SetStorage2(CreerPossede<TDebugStorage>()); }
void TBaseDbgLogger::ToDialog() { FDbgStorage->SetStorage2(CreerPossede<TDialogStorage>()); }
void TBaseDbgLogger::ToMemo(TAjoutMemo memo) {
  FDbgStorage->SetStorage2(CreerPossede<TMemoStorage>(std::move(memo)));
}

// ---- TDbgIndenter ----

IPtr<IIndentInterface> TDbgIndenter::push(const String& nom) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow: ad(FIndentStr + u"--> " + nom); break;
    case TypeIndentStyle::indXML: ad(FIndentStr + u"<node name=\"" + nom + u"\">"); break;
    case TypeIndentStyle::indYAML: ad(FIndentStr + nom); break;
  }
  adln();
  FIndentStr += u"  ";
  FBlockNames.push_back(nom);
  return IPtr<IIndentInterface>(Construire<TIndentObject>(this));
}

void TDbgIndenter::pop() {
  if (FBlockNames.empty()) return;
  FIndentStr.resize(FIndentStr.size() >= 2 ? FIndentStr.size() - 2 : 0);
  const String nom = FBlockNames.back();
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow: ad(FIndentStr + u"<-- " + nom).adln(); break;
    case TypeIndentStyle::indXML: ad(FIndentStr + u"</node> <!-- " + nom + u" -->").adln(); break;
    case TypeIndentStyle::indYAML: break;
  }
  FBlockNames.pop_back();
}

TLogger& TDbgIndenter::log(const String& texte) {
  switch (FIndentStyle) {
    case TypeIndentStyle::indArrow: ad(FIndentStr + u"*** " + texte); break;
    case TypeIndentStyle::indXML:
      ad(FIndentStr + u"<log val=\"" + texte);
      FDbgStorage->SetLineEnd(u"\"/>");
      break;
    case TypeIndentStyle::indYAML: ad(FIndentStr + u"log : " + texte); break;
  }
  return *this;
}

TLogger& TDbgIndenter::logln(const String& texte) { return log(texte).adln(); }

TLogger& TDbgIndenter::log_(const String& texte) { return log(texte).ad_(); }

// ---- TDbgTagLogger ----

IPtr<IIndentInterface> TDbgTagLogger::push(const TObject* objet, const String& nom) {
  if (isNotTagged(objet)) return IPtr<IIndentInterface>();
  return push(nom);
}

TLogger& TDbgTagLogger::log(const TObject* objet, const String& texte) {
  if (isNotTagged(objet)) return TNilLogger::Instance();
  return log(texte);
}

TLogger& TDbgTagLogger::log_(const TObject* objet, const String& texte) {
  if (isNotTagged(objet)) return TNilLogger::Instance();
  return log_(texte);
}

TLogger& TDbgTagLogger::logln(const TObject* objet, const String& texte) {
  if (isNotTagged(objet)) return TNilLogger::Instance();
  return logln(texte);
}

// ---- TIndentObject ----

TIndentObject::TIndentObject(TDbgIndenter* logger) : TObjetInterfacable(true), fLogger(logger) {}

TIndentObject::~TIndentObject() {
  try {
    if (fLogger) fLogger->pop();
  } catch (...) {
    // A release never lets an exception escape.
  }
}

// ---- unit ----

namespace DbgLogger {
namespace {
Possede<TDebugLogger>& Instance() {
  static Possede<TDebugLogger> l;
  return l;
}
}  // namespace

TDebugLogger* DebugLogger() { return Instance().get(); }

void Initialiser() {
  if (Instance()) return;
  Instance() = CreerPossede<TDebugLogger>();
  Instance()->IndentYAML();
}

void Finaliser() { Instance().reset(); }

}  // namespace DbgLogger
}  // namespace ql
