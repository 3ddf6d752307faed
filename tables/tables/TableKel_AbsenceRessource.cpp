#include "tables/tables/TableKel_AbsenceRessource.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_MotifAbsenceRessource.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TAbsR = TypeAbsenceRessource;
using GR = TypeGenreRessource;

TXiAbsenceRessource_Base::TXiAbsenceRessource_Base(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs,
                                                   TXiPartieDeClasse* AParties, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FMotifs(AMotifs), FParties(AParties), FProfesseurs(AProfesseurs) {
  IndexRessourceMotifDebut =
      DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroMotif", u"PlaceDebut"});
  IndexRessourceDebut = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceDebut", u"NumeroMotif"});
  IndexRessourceFin = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceFin"});
  IndexGenreDebut = DeclarerIndex(false, {u"GenreRessource", u"PlaceDebut"});
  IndexGenreFin = DeclarerIndex(false, {u"GenreRessource", u"PlaceFin"});
  IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
}

void TXiAbsenceRessource_Base::DeclarerReferences() {
  TXiClientServeur<TAbsR>::DeclarerReferences();
  DeclarerReference(u"NumeroMotif", FMotifs, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"GenreRessource", u"NumeroRessource");
}

void TXiAbsenceRessource_Base::ApresChargement() {
  TXiClientServeur<TAbsR>::ApresChargement();
  if (const Cardinal classe = FClasses->NumeroClasseVide())
    InterdireValeurParGenre(u"NumeroRessource", Integer(GR::Classe), classe);
  if (const Cardinal professeur = FProfesseurs->NumeroProfesseurVide())
    InterdireValeurParGenre(u"NumeroRessource", Integer(GR::Professeur), professeur);
  if (const Cardinal partie = FParties->NumeroPartieVide())
    InterdireValeurParGenre(u"NumeroRessource", Integer(GR::PartieDivision), partie);
}

void TXiAbsenceRessource::InitialiserArticle(TAbsR& AContenu) {
  TXiAbsenceRessource_Base::InitialiserArticle(AContenu);
  AContenu.NumeroMotif = 0;
}

Cardinal TXiAbsenceRessource::ChercherParGenreRessourceRessourceMotifPlaceDebut(TypeGenreRessource AGenre,
                                                                                Cardinal ARessource, Cardinal AMotif,
                                                                                Cardinal APlaceDebut) {
  return ChercherPar(IndexRessourceMotifDebut, &TAbsR::GenreRessource, AGenre, &TAbsR::NumeroRessource, ARessource,
                     &TAbsR::NumeroMotif, AMotif, &TAbsR::PlaceDebut, APlaceDebut);
}

std::vector<Cardinal> TXiAbsenceRessource::ListeParGenreRessourceRessource(Cardinal ARessource,
                                                                           TypeGenreRessource AGenre) {
  return ListePar(IndexRessourceFin, &TAbsR::GenreRessource, AGenre, &TAbsR::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiAbsenceRessource::ListeParGenreRessourceRessourceBis(Cardinal ARessource,
                                                                              TypeGenreRessource AGenre) {
  return ListePar(IndexRessourceDebut, &TAbsR::GenreRessource, AGenre, &TAbsR::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiAbsenceRessource::ListeParGenreRessource(TypeGenreRessource AGenre) {
  return ListePar(IndexGenreDebut, &TAbsR::GenreRessource, AGenre);
}

std::vector<Cardinal> TXiAbsenceRessource::ListeParMotif(Cardinal AMotif) {
  return ListePar(IndexMotif, &TAbsR::NumeroMotif, AMotif);
}

bool TXiAbsenceRessource::CouvrePlaces(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin) const {
  TAbsR absence;
  LireVerifie(ANumero, absence);
  return absence.PlaceDebut <= APlaceDebut && APlaceFin <= absence.PlaceFin;
}

bool TXiAbsenceRessource::ChevauchePlaces(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin) const {
  TAbsR absence;
  LireVerifie(ANumero, absence);
  return APlaceDebut <= absence.PlaceFin && APlaceFin >= absence.PlaceDebut;
}

bool TXiAbsenceRessource::MemeMotif(const std::vector<Cardinal>& AAbsences) const {
  if (AAbsences.empty()) return false;
  TAbsR absence;
  LireVerifie(AAbsences.front(), absence);
  const Cardinal motif = absence.NumeroMotif;
  for (Cardinal n : AAbsences) {
    LireVerifie(n, absence);
    if (absence.NumeroMotif != motif) return false;
  }
  return true;
}

bool TXiAbsenceRessource::EstAbsenceAvecAccompagnateur(Cardinal ANumero) const {
  const TAbsR* absence = ContenuSiExiste(*this, ANumero);
  if (!absence) return false;
  if (absence->GenreRessource != GR::Groupe && absence->GenreRessource != GR::Classe &&
      absence->GenreRessource != GR::PartieDivision)
    return false;
  return FMotifs->StatutMotif(absence->NumeroMotif, GR::Professeur) == TypeStatutMotif::Accompagnateur;
}

bool TXiAbsenceRessource::ChercherAbsenceDePlace(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APlace,
                                                 const Cardinal* AMotif, Cardinal& ANumero) {
  ANumero = 0;
  const TAbsR cle = Cle<TAbsR>(&TAbsR::GenreRessource, AGenre, &TAbsR::NumeroRessource, ARessource);
  TypeParcoursIndexT<TAbsR> parcours;
  IndexRessourceFin->DebuterParcoursCle(parcours, cle, 2);
  while (IndexRessourceFin->ParcoursSuivant(parcours)) {
    const TAbsR& absence = parcours.FArticle->Contenu;
    if (IndexRessourceFin->Comparer(&absence, &cle, 2) != 0) break;
    if (AMotif && absence.NumeroMotif != *AMotif) continue;
    if (absence.PlaceDebut <= APlace && APlace <= absence.PlaceFin) {
      ANumero = parcours.FNumero;
      return true;
    }
  }
  return false;
}

bool TXiAbsenceRessource::ListeParGenreRessourceRessourceTer(TypeGenreRessource AGenre, Cardinal ARessource,
                                                             Cardinal APlace, Cardinal& ANumero) {
  return ChercherAbsenceDePlace(AGenre, ARessource, APlace, nullptr, ANumero);
}

bool TXiAbsenceRessource::ListeParGenreRessourceRessourceQuater(TypeGenreRessource AGenre, Cardinal ARessource,
                                                                Cardinal AMotif, Cardinal APlace, Cardinal& ANumero) {
  return ChercherAbsenceDePlace(AGenre, ARessource, APlace, &AMotif, ANumero);
}

}  // namespace ql
