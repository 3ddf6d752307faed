#include "foundation/core/Debug_IntercepteurAssert.h"

#include <set>

#include "foundation/core/DebugMessage.h"
#include "foundation/core/OptionsLibrairies.h"
#include "platform/rtl/Assert.h"
#include "platform/rtl/Debogueur.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql::Debug_IntercepteurAssert {
namespace {

struct Etat {
  // Sites are told apart by their full address, which a 32-bit set could not hold.
  std::set<const void*> Ignorees;
  TAssertErrorProc Precedente = nullptr;
};
Etat& E() {
  static Etat e;
  return e;
}

String NomCourt(const String& fichier) {
  const auto p = fichier.find_last_of(u"/\\");
  return p == String::npos ? fichier : fichier.substr(p + 1);
}

}  // namespace

void InstallerIntercepteurAssert() {
  E().Ignorees.clear();
  if (Assert::ProcedureCourante() != &IntercepteurAssert) {
    E().Precedente = Assert::ProcedureCourante();
    Assert::DefinirProcedure(&IntercepteurAssert);
  }
}

void DesinstallerIntercepteurAssert() {
  E().Ignorees.clear();
  if (Assert::ProcedureCourante() == &IntercepteurAssert) {
    Assert::DefinirProcedure(E().Precedente);
    E().Precedente = nullptr;
  }
}

void IntercepteurAssert(const String& message, const String& fichier, Integer ligne,
                        const void* adresse) {
  switch (OptionsLibrairies::Options.assertions.asm_int_3) {
    case TypeOptionAssert::cAssertStd: {
      const TAssertErrorProc precedente =
          E().Precedente ? E().Precedente : &Assert::ProcedureParDefaut;
      precedente(message, fichier, ligne, adresse);
      return;
    }
    case TypeOptionAssert::cAssertAsmInt3:
      if (Debogueur::Present()) Debogueur::PointDArret();
      return;
    case TypeOptionAssert::cAssertDialogue:
      break;
  }
  if (E().Ignorees.count(adresse)) return;
  const String numero = IntToStr(ligne);
  if (Debogueur::Present())
    Debogueur::Sortie(u"Assertion non valide " + fichier + u"(" + numero + u") :" + message);
  const String lieu = NomCourt(fichier) + u" (ligne " + numero + u")";
  const bool vide = Trim(message).empty();
  const String texte = lieu + u"\r\n\r\n" + (vide ? String(u"(Aucun message)") : message);
  String titre;
  if (vide)
    titre = u"Assertion non valide : " + lieu;
  else if (message == SEchecAssertion)
    titre = message;
  else
    titre = u"Assertion non valide : " + message;
  const String confirmation = u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n" +
                              fichier + u"\r\nLigne : " + numero;
  switch (DebugMessage::BoiteDebug(titre, texte, confirmation)) {
    case 2:
      E().Ignorees.insert(adresse);
      break;
    case 1:
      if (Debogueur::Present()) Debogueur::PointDArret();
      break;
    default:
      break;
  }
}

}  // namespace ql::Debug_IntercepteurAssert
