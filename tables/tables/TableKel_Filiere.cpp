#include "tables/tables/TableKel_Filiere.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

namespace TableKel_Filiere {
constexpr Integer DernierePredefinie = 40;
// By origin 1 to 40.
constexpr StringView LibellesPredefinis[DernierePredefinie] = {
    u"6ème",
    u"5ème",
    u"4ème (y.c. technologiques)",
    u"3ème (y.c. technologiques et projet professionnel)",
    u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)",
    u"Total des SEGPA",
    u"Seconde de détermination",
    u"Autres secondes (techno spécifique, BT et spéciale)",
    u"1ère S",
    u"1ère L",
    u"1ère ES",
    u"1ère STI",
    u"1ère STL",
    u"1ère SMS",
    u"1ère STT",
    u"Autres 1ère technologiques",
    u"1ère d'adaptation",
    u"Terminale S",
    u"Terminale L",
    u"Terminale ES",
    u"Terminale STI",
    u"Terminale STL",
    u"Terminale SMS",
    u"Terminale STT",
    u"Autres terminales technologiques",
    u"1ère année de CAP (en 2 ans) production",
    u"1ère année de CAP (en 2 ans) services",
    u"2ème année de CAP (en 2 ans) production",
    u"2ème année de CAP (en 2 ans) services",
    u"2nde professionnelle (BEP en 2 ans) production",
    u"2nde professionnelle (BEP en 2 ans) services",
    u"Terminale professionnelle (BEP en 2 ans) production",
    u"Terminale professionnelle (BEP en 2 ans) services",
    u"1ère professionnelle (BAC PRO en 2 ans) production",
    u"1ère professionnelle (BAC PRO en 2 ans) services",
    u"Terminale professionnelle (BAC PRO en 2 ans) production",
    u"Terminale professionnelle (BAC PRO en 2 ans) services",
    u"4ème technologique",
    u"3ème technologique et à voie professionnelle",
    u"Autres niveaux de second cycle professionnel",
};
}  // namespace TableKel_Filiere

TXiFiliere_Base::TXiFiliere_Base() {
  IndexGenre = DeclarerIndex(true, {u"Genre", u"LibelleCourt"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeFiliere&)>(this, &TXiFiliere_Base::FiltreOrigineCreation));
}

void TXiFiliere::InitialiserArticle(TypeFiliere& AContenu) {
  TXiFiliere_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationFiliere::OCF_Utilisateur;
}

TypeModeIndexation TXiFiliere::FiltreOrigineCreation(const TypeFiliere& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, TableKel_Filiere::DernierePredefinie);
}

bool TXiFiliere::EstFiliereUtilisateur(Cardinal ANumero) const {
  const TypeFiliere* filiere = ContenuSiExiste(*this, ANumero);
  return filiere && filiere->OrigineCreation == TypeOrigineCreationFiliere::OCF_Utilisateur;
}

std::vector<Cardinal> TXiFiliere::ListeParGenre(TypeGenreFiliere AGenre) { return ListePar(IndexGenre, &TypeFiliere::Genre, AGenre); }

Cardinal TXiFiliere::ChercherParOrigineCreation(TypeOrigineCreationFiliere AOrigine) {
  return ChercherPar(IndexOrigine, &TypeFiliere::OrigineCreation, AOrigine);
}

String TXiFiliere::LibelleCourtFiliere(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeFiliere::LibelleCourt); }

TypeOrigineCreationFiliere TXiFiliere::OrigineCreationDepuisLibelle(StringView ALibelle) {
  const String libelle = Trim(ALibelle);
  for (Integer i = 0; i < TableKel_Filiere::DernierePredefinie; ++i)
    if (AnsiSameText(libelle, TableKel_Filiere::LibellesPredefinis[i])) return TypeOrigineCreationFiliere(i + 1);
  return TypeOrigineCreationFiliere::OCF_Utilisateur;
}

}  // namespace ql
