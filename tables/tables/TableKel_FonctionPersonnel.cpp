#include "tables/tables/TableKel_FonctionPersonnel.h"

namespace ql {
using namespace OutilsTables;
using TFP = TypeFonctionPersonnel;
using OFP = TypeOrigineCreationFonctionPersonnel;

TXiFonctionPersonnel_Base::TXiFonctionPersonnel_Base() {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TFP&)>(this, &TXiFonctionPersonnel_Base::FiltreOrigineCreation));
}

void TXiFonctionPersonnel::InitialiserArticle(TFP& AContenu) {
  TXiFonctionPersonnel_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OFP::OCFP_Utilisateur;
  AContenu.Nom.clear();
  AContenu.GenreFonction = TypeGenreFonctionPersonnel::FP_Autre;
}

TypeModeIndexation TXiFonctionPersonnel::FiltreOrigineCreation(const TFP& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(OFP::OCFP_CPE));
}

Cardinal TXiFonctionPersonnel::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TFP::Nom, ANom); }

Cardinal TXiFonctionPersonnel::ChercherParOrigineCreation(OFP AOrigine) {
  if (AOrigine == OFP::OCFP_Utilisateur) return 0;
  return ChercherPar(IndexOrigine, &TFP::OrigineCreation, AOrigine);
}

void TXiFonctionPersonnel::ProtegerFonction(Cardinal ANumero) {
  const TFP* fonction = ContenuSiExiste(*this, ANumero);
  if (!fonction) return;
  TypeEnsembleCardinal proteges = EtatPropre().Proteges;
  proteges.Ajouter(ANumero);
  ModifierEtat(&TypeEtatFonctionPersonnel::Proteges, proteges);
  if (fonction->OrigineCreation == OFP::OCFP_Professeur)
    ModifierEtat(&TypeEtatFonctionPersonnel::NumeroFonctionProfesseur, ANumero);
}

Cardinal TXiFonctionPersonnel::NumeroFonctionProfesseur() {
  if (EtatPropre().NumeroFonctionProfesseur == 0) {
    const Cardinal trouvee = ChercherParOrigineCreation(OFP::OCFP_Professeur);
    if (trouvee != 0) ModifierEtat(&TypeEtatFonctionPersonnel::NumeroFonctionProfesseur, trouvee);
  }
  return EtatPropre().NumeroFonctionProfesseur;
}

bool TXiFonctionPersonnel::PeutRecevoirEmailsParents(Cardinal ANumero) const {
  return ArticleExiste(ANumero) && GenresFonctionDestinatairesParents.Contains(GenreFonction(ANumero));
}

std::vector<Cardinal> TXiFonctionPersonnel::ListeParGenreFonction(TypeGenreFonctionPersonnel AGenre) const {
  std::vector<Cardinal> fonctions;
  for (Cardinal n : ListeNumerosArticles())
    if (GenreFonction(n) == AGenre) fonctions.push_back(n);
  return fonctions;
}

}  // namespace ql
