#include "tables/tables/TableKel_Media.h"

namespace ql {
using namespace OutilsTables;
using OCM = TypeOrigineCreationMedia;

namespace TableKel_Media {
// Indexed by origin: the label recognised in older bases and the picture name.
const StringView LibellesMedia[] = {u"", u"Téléphone", u"Courrier", u"Fax", u"E-Mail", u"Entretien", u"SMS"};
const StringView ImagesMedia[] = {u"",          u"NatureTelephone", u"NatureCourrier", u"NatureFax", u"NatureEmail",
                                  u"NatureRDV", u"NatureSMS"};
}  // namespace TableKel_Media

TXiMedia_Base::TXiMedia_Base() {
  IndexLibelleEnvoi = DeclarerIndex(true, {u"Libelle", u"Envoi"});
  IndexOrdre = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  IndexEnvoiOrdre = DeclarerIndex(false, {u"Envoi", u"Ordre", u"Libelle"});
  IndexOrigineEnvoi = DeclarerIndexFiltreMethode(
      {u"OrigineCreation", u"Envoi"},
      Delegate<TypeModeIndexation(const TypeMedia&)>(this, &TXiMedia_Base::FiltreOrigineCreation));
}

void TXiMedia::InitialiserArticle(TypeMedia& AContenu) {
  TXiMedia_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OCM::OCM_Utilisateur;
}

TypeModeIndexation TXiMedia::FiltreOrigineCreation(const TypeMedia& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 6);
}

bool TXiMedia::EstMediaUtilisateur(Cardinal ANumero) const {
  const TypeMedia* media = ContenuSiExiste(*this, ANumero);
  return media && media->OrigineCreation == OCM::OCM_Utilisateur;
}

Cardinal TXiMedia::ChercherParLibelleEnvoi(const String& ALibelle, bool AEnvoi) {
  return ChercherPar(IndexLibelleEnvoi, &TypeMedia::Libelle, ALibelle, &TypeMedia::Envoi, ByteBool(AEnvoi));
}

Cardinal TXiMedia::ChercherParOrigineCreation(TypeOrigineCreationMedia AOrigine, bool AEnvoi) {
  if (AOrigine == OCM::OCM_Utilisateur) return 0;
  return ChercherPar(IndexOrigineEnvoi, &TypeMedia::OrigineCreation, AOrigine, &TypeMedia::Envoi, ByteBool(AEnvoi));
}

TypeOrigineCreationMedia TXiMedia::OrigineCreationDepuisLibelle(StringView ALibelle) {
  for (std::size_t i = 1; i < std::size(TableKel_Media::LibellesMedia); ++i)
    if (AnsiSameText(ALibelle, TableKel_Media::LibellesMedia[i])) return OCM(i);
  return OCM::OCM_Utilisateur;
}

String TXiMedia::NomImageMedia(Cardinal ANumero) const {
  const TypeMedia* media = ContenuSiExiste(*this, ANumero);
  if (!media || media->OrigineCreation == OCM::OCM_Utilisateur) return String();
  String nom(LibelleEnum(TableKel_Media::ImagesMedia, Integer(media->OrigineCreation)));
  if (!media->Envoi) nom += u"Reception";
  return nom;
}

}  // namespace ql
