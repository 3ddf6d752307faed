#include "tables/tables/TableKel_Rencontre.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_SessionRencontre.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRenc = TypeRencontre;

TXiRencontre_Base::TXiRencontre_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiProfesseur* AProfesseurs,
                                     TXiSessionRencontre* ASessions)
    : FClasses(AClasses), FEleves(AEleves), FProfesseurs(AProfesseurs), FSessions(ASessions) {
  IndexSessionEleveProfesseur =
      DeclarerIndex(false, {u"NumeroSessionRencontre", u"NumeroEleve", u"NumeroProfesseur"});
  IndexEleveSession = DeclarerIndex(false, {u"NumeroEleve", u"NumeroSessionRencontre", u"NumeroProfesseur"});
  IndexProfesseurSession = DeclarerIndex(false, {u"NumeroProfesseur", u"NumeroSessionRencontre", u"NumeroEleve"});
  IndexClasseSession = DeclarerIndex(false, {u"NumeroClasse", u"NumeroSessionRencontre"});
  IndexSessionEtat = DeclarerIndex(false, {u"NumeroSessionRencontre", u"!EstExtraite", u"Etat", u"NonUrgence"});
}

void TXiRencontre_Base::DeclarerReferences() {
  TXiClientServeur<TRenc>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroSessionRencontre", FSessions, false);
}

void TXiRencontre_Base::ApresChargement() {
  TXiClientServeur<TRenc>::ApresChargement();
  if (FProfesseurs->NumeroProfesseurVide() != 0) InterdireValeur(u"NumeroProfesseur", FProfesseurs->NumeroProfesseurVide());
}

void TXiRencontre::InitialiserArticle(TRenc& AContenu) {
  TXiRencontre_Base::InitialiserArticle(AContenu);
  AContenu.Place = Type_GenreRencontre::HoraireAucun;
  AContenu.MeilleurePlace = Type_GenreRencontre::HoraireAucun;
  AContenu.Etat = TypeEtatCours::APoser;
  AContenu.Duree = DureeParDefaut;
  AContenu.NumeroSessionRencontre = 0;
  AContenu.NumeroEleve = 0;
  AContenu.NumeroClasse = FClasses->NumeroClasseVide();
  AContenu.NumeroProfesseur = FProfesseurs->NumeroProfesseurVide();
  AContenu.EstExtraite = true;
  AContenu.VoeuProfesseur = TypeVoeuRencontre::Souhaite;
  AContenu.VoeuEleve = TypeVoeuRencontre::Souhaite;
  AContenu.EstIndispensable = true;
  AContenu.CreationManuelle = false;
}

std::vector<Cardinal> TXiRencontre::ListeParSessionRencontre(Cardinal ASession) {
  return ListePar(IndexSessionEtat, &TRenc::NumeroSessionRencontre, ASession);
}

std::vector<Cardinal> TXiRencontre::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveSession, &TRenc::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRencontre::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseurSession, &TRenc::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiRencontre::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClasseSession, &TRenc::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiRencontre::ListeParSessionEleveProfesseur(Cardinal ASession, Cardinal AEleve,
                                                                   Cardinal AProfesseur) {
  if (AProfesseur == 0)
    return ListePar(IndexSessionEleveProfesseur, &TRenc::NumeroSessionRencontre, ASession, &TRenc::NumeroEleve, AEleve);
  return ListePar(IndexSessionEleveProfesseur, &TRenc::NumeroSessionRencontre, ASession, &TRenc::NumeroEleve, AEleve,
                  &TRenc::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiRencontre::ListeParEleveSession(Cardinal AEleve, Cardinal ASession) {
  return ListeParSessionEleveProfesseur(ASession, AEleve, 0);
}

Integer TXiRencontre::NombreIndispensables() const {
  Integer nombre = 0;
  for (Cardinal n : ListeNumerosArticles())
    if (bool(ContenuSiExiste(*this, n)->EstIndispensable)) ++nombre;
  return nombre;
}

TDateTime TXiRencontre::JourDeLaRencontre(Cardinal ARencontre) const {
  TRenc rencontre;
  LireVerifie(ARencontre, rencontre);
  return FSessions->Jour(rencontre.NumeroSessionRencontre);
}

bool TXiRencontre::DepasseLHeure(Cardinal ARencontre) const {
  const TRenc* rencontre = ContenuSiExiste(*this, ARencontre);
  if (!rencontre || !FSessions->ArticleExiste(rencontre->NumeroSessionRencontre)) return false;
  // In 64 bits: a stored length near the top of the range must not wrap.
  const UInt64 p = rencontre->Place;
  return (p / 60) * 60 + 60 < p + rencontre->Duree;
}

bool TXiRencontre::EstPlaceeHorsPlage(Cardinal ARencontre, Cardinal ADebut, Cardinal AFin) const {
  const TRenc* rencontre = ContenuSiExiste(*this, ARencontre);
  if (!rencontre || (rencontre->Etat != TypeEtatCours::Impose && rencontre->Etat != TypeEtatCours::Pose)) return false;
  return rencontre->Place < ADebut || UInt64(AFin) < UInt64(rencontre->Place) + rencontre->Duree;
}

}  // namespace ql
