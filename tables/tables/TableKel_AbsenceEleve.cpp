#include "tables/tables/TableKel_AbsenceEleve.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_MotifAbsenceEleve.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TAE = TypeAbsenceEleve;

TXiAbsenceEleve_Base::TXiAbsenceEleve_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes,
                                           TXiMotifAbsenceEleve* AMotifs, TXiProfesseur* AProfesseurs,
                                           TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FMotifs(AMotifs),
      FProfesseurs(AProfesseurs),
      FSMSTypes(ASMSTypes) {
  IndexElevePlace = DeclarerIndex(true, {u"NumeroEleve", u"PlaceDebut"});
  IndexPlaceFin = DeclarerIndex(false, {u"PlaceFin"});
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexLettreTypeEntreprise = DeclarerIndex(false, {u"NumeroLettreTypeEntreprise"});
  IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceEleve_Base::DeclarerReferences() {
  TXiClientServeur<TAE>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroLettreTypeEntreprise", FLettresTypes, true);
  DeclarerReference(u"NumeroMotif", FMotifs, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiAbsenceEleve_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TAE::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiAbsenceEleve_Base::ListeParLettreTypeEntreprise(Cardinal ALettreType) {
  return ListePar(IndexLettreTypeEntreprise, &TAE::NumeroLettreTypeEntreprise, ALettreType);
}

std::vector<Cardinal> TXiAbsenceEleve_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TAE::NumeroSMSType, ASMSType);
}

void TXiAbsenceEleve::InitialiserArticle(TAE& AContenu) {
  TXiAbsenceEleve_Base::InitialiserArticle(AContenu);
  AContenu.HorsEtablissement = true;
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroLettreTypeEntreprise = 0;
  AContenu.NumeroMotif = 0;
  AContenu.NumeroProfesseur = 0;
  AContenu.NumeroSMSType = 0;
}

std::vector<Cardinal> TXiAbsenceEleve::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexElevePlace, &TAE::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiAbsenceEleve::ListeParMotif(Cardinal AMotif) {
  return ListePar(IndexMotif, &TAE::NumeroMotif, AMotif);
}

std::vector<Cardinal> TXiAbsenceEleve::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TAE::NumeroProfesseur, AProfesseur);
}

bool TXiAbsenceEleve::EstSansPlaceFin(Cardinal ANumero) const {
  TAE absence;
  LireVerifie(ANumero, absence);
  return absence.PlaceFin == PlaceFinAbsenceSansFin;
}

std::vector<Cardinal> TXiAbsenceEleve::EnsembleAbsencesRecevables(bool ANonRegleesSeulement) {
  TypeEnsembleCardinal motifs;
  for (Cardinal m : FMotifs->ListeNumerosArticles())
    if (const TypeMotifAbsenceEleve* motif = ContenuSiExiste(*FMotifs, m); motif && motif->Recevable) motifs.Ajouter(m);
  TypeEnsembleCardinal resultat;
  for (Integer i = 0; i < motifs.Count(); ++i)
    for (Cardinal n : ListeParMotif(motifs.GetItem(i))) {
      const TAE* absence = ContenuSiExiste(*this, n);
      if (absence && !(ANonRegleesSeulement && absence->Reglee)) resultat.Ajouter(n);
    }
  for (Cardinal n : ListeNumerosArticles()) {
    const TAE* absence = ContenuSiExiste(*this, n);
    if (absence && absence->MotifRecevable && !(ANonRegleesSeulement && absence->Reglee)) resultat.Ajouter(n);
  }
  return NumerosDeEnsemble(resultat);
}

}  // namespace ql
