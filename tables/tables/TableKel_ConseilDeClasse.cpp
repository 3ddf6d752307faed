#include "tables/tables/TableKel_ConseilDeClasse.h"

#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_SessionConseil.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TCC = TypeConseilDeClasse;

TXiConseilDeClasse_Base::TXiConseilDeClasse_Base(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours), FSessions(ASessions) {
  IndexSessionCours = DeclarerIndex(false, {u"NumeroSession", u"NumeroCours"});
  IndexCours = DeclarerIndex(true, {u"NumeroCours"});
  IndexSessionExtrait = DeclarerIndex(false, {u"NumeroSession", u"!EstExtrait"});
}

void TXiConseilDeClasse_Base::DeclarerReferences() {
  TXiClientServeur<TCC>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReference(u"NumeroSession", FSessions, false);
}

Cardinal TXiConseilDeClasse_Base::ChercherParCours(Cardinal ACours) {
  return ChercherPar(IndexCours, &TCC::NumeroCours, ACours);
}

void TXiConseilDeClasse::InitialiserArticle(TCC& AContenu) {
  TXiConseilDeClasse_Base::InitialiserArticle(AContenu);
  AContenu.EstExtrait = true;
  AContenu.CouleurConseil = CouleurConseilParDefaut;
}

std::vector<Cardinal> TXiConseilDeClasse::ListeParSession(Cardinal ASession) {
  return ListePar(IndexSessionExtrait, &TCC::NumeroSession, ASession);
}

Cardinal TXiConseilDeClasse::NumeroCours(Cardinal AConseil) const { return Champ(*this, AConseil, &TCC::NumeroCours); }

}  // namespace ql
