#include "tables/tables/TableKel_ModeleTravailAFaire.h"

#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TMTAF = TypeModeleTravailAFaire;
using OCMTAF = TypeOrigineCreationModeleTravailAFaire;

namespace TableKel_ModeleTravailAFaire {
// Indexed by the origin.
constexpr StringView LibellesPredefinis[] = {u"", u"Leçon du jour", u"Révisions", u"Chapitre", u"Exercices n°",
                                             u"Rédaction"};
}  // namespace TableKel_ModeleTravailAFaire

TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  IndexProfesseurLibelle = DeclarerIndex(true, {u"NumeroProfesseur", u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TMTAF&)>(this, &TXiModeleTravailAFaire_Base::FiltreOrigineCreation));
}

void TXiModeleTravailAFaire_Base::DeclarerReferences() {
  TXiClientServeur<TMTAF>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

void TXiModeleTravailAFaire::InitialiserArticle(TMTAF& AContenu) {
  TXiModeleTravailAFaire_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OCMTAF::OCMTAF_Utilisateur;
}

TypeModeIndexation TXiModeleTravailAFaire::FiltreOrigineCreation(const TMTAF& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(OCMTAF::OCMTAF_Pre_Redaction));
}

bool TXiModeleTravailAFaire::EstModeleUtilisateur(Cardinal ANumero) const {
  const TMTAF* modele = ContenuSiExiste(*this, ANumero);
  return modele && modele->OrigineCreation == OCMTAF::OCMTAF_Utilisateur;
}

std::vector<Cardinal> TXiModeleTravailAFaire::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseurLibelle, &TMTAF::NumeroProfesseur, AProfesseur);
}

OCMTAF TXiModeleTravailAFaire::OrigineDeLibelle(StringView ATexte) {
  using TableKel_ModeleTravailAFaire::LibellesPredefinis;
  for (Integer o = 1; o <= Integer(OCMTAF::OCMTAF_Pre_Redaction); ++o)
    if (AnsiSameText(ATexte, LibellesPredefinis[o])) return OCMTAF(o);
  return OCMTAF::OCMTAF_Utilisateur;
}

}  // namespace ql
