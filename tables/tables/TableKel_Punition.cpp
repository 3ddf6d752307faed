#include "tables/tables/TableKel_Punition.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_NaturePunition.h"
#include "tables/tables/TableKel_ObjetDossier.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TPun = TypePunition;

TXiPunition_Base::TXiPunition_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMatiere* AMatieres,
                                   TXiNaturePunition* ANatures, TXiObjetDossier* AObjets, TXiPersonnel* APersonnels,
                                   TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FMatieres(AMatieres),
      FNatures(ANatures),
      FObjets(AObjets),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FSMSTypes(ASMSTypes) {
  IndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"DateDemande"});
  IndexEleveNatureDate = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNaturePunition", u"DateDemande"});
  IndexEleveNaturePlace = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNaturePunition", u"PlaceExclusion"});
  IndexNatureDateEleve = DeclarerIndex(false, {u"NumeroNaturePunition", u"DateDemande", u"NumeroEleve"});
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  IndexObjet = DeclarerIndex(false, {u"NumeroObjetDossier"});
  IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnelDemandeur"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseurDemandeur"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiPunition_Base::DeclarerReferences() {
  TXiClientServeur<TPun>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, true);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroNaturePunition", FNatures, false);
  DeclarerReference(u"NumeroObjetDossier", FObjets, true);
  DeclarerReference(u"NumeroPersonnelDemandeur", FPersonnels, true);
  DeclarerReference(u"NumeroProfesseurDemandeur", FProfesseurs, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

std::vector<Cardinal> TXiPunition_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TPun::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiPunition_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TPun::NumeroSMSType, ASMSType);
}

void TXiPunition::InitialiserArticle(TPun& AContenu) {
  TXiPunition_Base::InitialiserArticle(AContenu);
  AContenu.NumeroPersonnelDemandeur = 0;
  AContenu.NumeroProfesseurDemandeur = 0;
  AContenu.NumeroObjetDossier = 0;
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroSMSType = 0;
  AContenu.NumeroMatiere = 0;
}

std::vector<Cardinal> TXiPunition::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveNaturePlace, &TPun::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiPunition::ListeParNaturePunition(Cardinal ANature) {
  return ListePar(IndexNatureDateEleve, &TPun::NumeroNaturePunition, ANature);
}
std::vector<Cardinal> TXiPunition::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TPun::NumeroMatiere, AMatiere);
}
std::vector<Cardinal> TXiPunition::ListeParObjetDossier(Cardinal AObjet) {
  return ListePar(IndexObjet, &TPun::NumeroObjetDossier, AObjet);
}
std::vector<Cardinal> TXiPunition::ListeParPersonnelDemandeur(Cardinal APersonnel) {
  return ListePar(IndexPersonnel, &TPun::NumeroPersonnelDemandeur, APersonnel);
}
std::vector<Cardinal> TXiPunition::ListeParProfesseurDemandeur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TPun::NumeroProfesseurDemandeur, AProfesseur);
}

TypeGenrePunition TXiPunition::GenrePunition(Cardinal ANumero) const {
  TPun punition;
  LireVerifie(ANumero, punition);
  return FNatures->GenrePunition(punition.NumeroNaturePunition);
}

bool TXiPunition::DossierObligatoire(Cardinal ANumero) const {
  const TPun* punition = ContenuSiExiste(*this, ANumero);
  return punition && FObjets->DossierObligatoire(punition->NumeroObjetDossier);
}

}  // namespace ql
