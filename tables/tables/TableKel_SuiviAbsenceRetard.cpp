#include "tables/tables/TableKel_SuiviAbsenceRetard.h"

#include "tables/tables/TableKel_AbsenceEleve.h"
#include "tables/tables/TableKel_AbsenceInternat.h"
#include "tables/tables/TableKel_AbsenceRepas.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_Media.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Retard.h"
#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using namespace OutilsTables;
using TSAR = TypeSuiviAbsenceRetard;

TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base(TXiAbsenceEleve* AAbsences,
                                                       TXiAbsenceInternat* AAbsencesInternat,
                                                       TXiAbsenceRepas* AAbsencesRepas, TXiLettreType* ALettresTypes,
                                                       TXiMedia* AMedias, TXiPersonnel* APersonnels,
                                                       TXiRetard* ARetards, TXiSMSType* ASMSTypes)
    : FAbsences(AAbsences),
      FAbsencesInternat(AAbsencesInternat),
      FAbsencesRepas(AAbsencesRepas),
      FLettresTypes(ALettresTypes),
      FMedias(AMedias),
      FPersonnels(APersonnels),
      FRetards(ARetards),
      FSMSTypes(ASMSTypes) {
  IndexElement = DeclarerIndex(
      true, {u"GenreAbsenceRetard", u"NumeroElement", u"Envoi.NumeroMedia", u"Reponse.NumeroMedia", u"NumeroLettreType",
             u"NumeroSMSType", u"Envoi.NumeroPersonnel", u"Envoi.Date", u"Envoi.Interlocuteur", u"Commentaire",
             u"Reponse.NumeroPersonnel", u"Reponse.Date", u"Reponse.Interlocuteur"});
  IndexEnvoiDate = DeclarerIndex(false, {u"Envoi.Date"});
  IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  IndexEnvoiMedia = DeclarerIndex(false, {u"Envoi.NumeroMedia"});
  IndexReponseMedia = DeclarerIndex(false, {u"Reponse.NumeroMedia"});
  IndexEnvoiPersonnel = DeclarerIndex(false, {u"Envoi.NumeroPersonnel"});
  IndexReponsePersonnel = DeclarerIndex(false, {u"Reponse.NumeroPersonnel"});
  IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSuiviAbsenceRetard_Base::DeclarerReferences() {
  TXiClientServeur<TSAR>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"Envoi.NumeroMedia", FMedias, true);
  DeclarerReference(u"Reponse.NumeroMedia", FMedias, true);
  DeclarerReference(u"Envoi.NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"Reponse.NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreAbsenceRetard>(), false, false, u"GenreAbsenceRetard",
                            u"NumeroElement");
}

std::vector<Cardinal> TXiSuiviAbsenceRetard_Base::ListeParLettreType(Cardinal ALettreType) {
  return ListePar(IndexLettreType, &TSAR::NumeroLettreType, ALettreType);
}

std::vector<Cardinal> TXiSuiviAbsenceRetard_Base::ListeParSMSType(Cardinal ASMSType) {
  return ListePar(IndexSMSType, &TSAR::NumeroSMSType, ASMSType);
}

void TXiSuiviAbsenceRetard::InitialiserArticle(TSAR& AContenu) {
  TXiSuiviAbsenceRetard_Base::InitialiserArticle(AContenu);
  AContenu.NumeroLettreType = 0;
  AContenu.NumeroSMSType = 0;
}

std::vector<Cardinal> TXiSuiviAbsenceRetard::ListeParGenreAbsenceRetardElement(Cardinal AElement,
                                                                               TypeGenreAbsenceRetard AGenre) {
  return ListePar(IndexElement, &TSAR::GenreAbsenceRetard, AGenre, &TSAR::NumeroElement, AElement);
}

std::vector<Cardinal> TXiSuiviAbsenceRetard::ListeParEnvoiNumeroPersonnel(Cardinal APersonnel) {
  return ListeParChampImbrique(IndexEnvoiPersonnel, &TSAR::Envoi, &TypeEchange::NumeroPersonnel, APersonnel);
}

std::vector<Cardinal> TXiSuiviAbsenceRetard::ListeParReponseNumeroPersonnel(Cardinal APersonnel) {
  return ListeParChampImbrique(IndexReponsePersonnel, &TSAR::Reponse, &TypeEchange::NumeroPersonnel, APersonnel);
}

std::vector<Cardinal> TXiSuiviAbsenceRetard::ListeParMedia(Cardinal AMedia, TypeEchange TSAR::*AEchange) const {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListeNumerosArticles())
    if (const TSAR* suivi = ContenuSiExiste(*this, n); suivi && (suivi->*AEchange).NumeroMedia == AMedia)
      numeros.push_back(n);
  return numeros;
}

std::vector<Cardinal> TXiSuiviAbsenceRetard::ListeParEnvoiMedia(Cardinal AMedia) const {
  return ListeParMedia(AMedia, &TSAR::Envoi);
}

std::vector<Cardinal> TXiSuiviAbsenceRetard::ListeParReponseMedia(Cardinal AMedia) const {
  return ListeParMedia(AMedia, &TSAR::Reponse);
}

}  // namespace ql
