#include "tables/tables/TableKel_RelationSessionRencontreProfSalle.h"

#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_SessionRencontre.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRSPS = TypeRelationSessionRencontreProfSalle;

TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base(TXiProfesseur* AProfesseurs,
                                                                                     TXiSalle* ASalles,
                                                                                     TXiSessionRencontre* ASessions)
    : FProfesseurs(AProfesseurs), FSalles(ASalles), FSessions(ASessions) {
  IndexProfesseurSessionSalle =
      DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroSessionRencontre", u"NumeroSalle"});
  IndexSalleSessionProfesseur =
      DeclarerIndex(false, {u"NumeroSalle", u"NumeroSessionRencontre", u"NumeroProfesseur"});
  IndexSessionProfesseurSalle =
      DeclarerIndex(false, {u"NumeroSessionRencontre", u"NumeroProfesseur", u"NumeroSalle"});
}

void TXiRelationSessionRencontreProfSalle_Base::DeclarerReferences() {
  TXiClientServeur<TRSPS>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroSalle", FSalles, false);
  DeclarerReference(u"NumeroSessionRencontre", FSessions, false);
}

void TXiRelationSessionRencontreProfSalle_Base::ApresChargement() {
  TXiClientServeur<TRSPS>::ApresChargement();
  if (FProfesseurs->NumeroProfesseurVide() != 0) InterdireValeur(u"NumeroProfesseur", FProfesseurs->NumeroProfesseurVide());
}

void TXiRelationSessionRencontreProfSalle::InitialiserArticle(TRSPS& AContenu) {
  TXiRelationSessionRencontreProfSalle_Base::InitialiserArticle(AContenu);
  AContenu.NumeroProfesseur = FProfesseurs->NumeroProfesseurVide();
  AContenu.NumeroSalle = FSalles->NumeroArticleParDefaut();
  AContenu.NumeroSessionRencontre = 0;
}

std::vector<Cardinal> TXiRelationSessionRencontreProfSalle::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseurSessionSalle, &TRSPS::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiRelationSessionRencontreProfSalle::ListeParSalle(Cardinal ASalle) {
  return ListePar(IndexSalleSessionProfesseur, &TRSPS::NumeroSalle, ASalle);
}

std::vector<Cardinal> TXiRelationSessionRencontreProfSalle::ListeParSessionRencontre(Cardinal ASession) {
  return ListePar(IndexSessionProfesseurSalle, &TRSPS::NumeroSessionRencontre, ASession);
}

std::vector<Cardinal> TXiRelationSessionRencontreProfSalle::ListeParProfesseurSessionRencontre(Cardinal ASession,
                                                                                               Cardinal AProfesseur) {
  return ListePar(IndexProfesseurSessionSalle, &TRSPS::NumeroProfesseur, AProfesseur, &TRSPS::NumeroSessionRencontre,
                  ASession);
}

}  // namespace ql
