#include "platform/rtl/Assert.h"

#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql::Assert {
namespace {
TAssertErrorProc& Courante() {
  static TAssertErrorProc p = &ProcedureParDefaut;
  return p;
}
}  // namespace

void ProcedureParDefaut(const String& message, const String& fichier, Integer ligne,
                        const void* adresse) {
  const String texte = Trim(message).empty() ? String(SEchecAssertion) : message;
  throw EAssertionFailed(texte + u" (" + fichier + u", ligne " +
                         Utf8ToString(std::to_string(ligne)) + u")");
}

TAssertErrorProc ProcedureCourante() { return Courante(); }

void DefinirProcedure(TAssertErrorProc procedure) {
  Courante() = procedure ? procedure : &ProcedureParDefaut;
}

void Echec(const String& message, const char* fichier, int ligne, const void* adresse) {
  Courante()(message, Utf8ToString(fichier ? fichier : ""), ligne, adresse);
}

}  // namespace ql::Assert
