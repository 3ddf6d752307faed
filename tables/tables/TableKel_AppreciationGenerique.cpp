#include "tables/tables/TableKel_AppreciationGenerique.h"

#include <algorithm>

#include "tables/tables/TableKel_FamilleGenerique.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TAppGen = TypeAppreciationGenerique;
using GFam = TypeGenreFamilleGenerique;

TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base(TXiFamilleGenerique* AFamilles,
                                                             TXiProfesseur* AProfesseurs)
    : FFamilles(AFamilles), FProfesseurs(AProfesseurs) {
  IndexFamilleProfesseurLibelle = DeclarerIndex(true, {u"NumeroFamilleGenerique", u"NumeroProfesseur", u"Libelle"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiAppreciationGenerique_Base::DeclarerReferences() {
  TXiClientServeur<TAppGen>::DeclarerReferences();
  DeclarerReference(u"NumeroFamilleGenerique", FFamilles, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

Cardinal TXiAppreciationGenerique_Base::SelectionParFamilleGeneriqueProfesseurLibelle(Cardinal AFamille,
                                                                                      Cardinal AProfesseur,
                                                                                      const String& ALibelle,
                                                                                      bool ATolerant) {
  if (!ATolerant)
    return ChercherPar(IndexFamilleProfesseurLibelle, &TAppGen::NumeroFamilleGenerique, AFamille,
                       &TAppGen::NumeroProfesseur, AProfesseur, &TAppGen::Libelle, ALibelle);
  TypeParcoursIndexT<TAppGen> parcours;
  IndexFamilleProfesseurLibelle->DebuterParcoursCle(
      parcours,
      Cle<TAppGen>(&TAppGen::NumeroFamilleGenerique, AFamille, &TAppGen::NumeroProfesseur, AProfesseur,
                   &TAppGen::Libelle, CleTolerante(ALibelle)),
      3);
  if (!IndexFamilleProfesseurLibelle->ParcoursSuivant(parcours)) return 0;
  const TAppGen& trouve = parcours.FArticle->Contenu;
  const bool memes = trouve.NumeroFamilleGenerique == AFamille && trouve.NumeroProfesseur == AProfesseur &&
                     MemeTexteTolerant(trouve.Libelle, ALibelle);
  return memes ? parcours.FNumero : 0;
}

std::vector<Cardinal> TXiAppreciationGenerique::ListeParFamilleGenerique(Cardinal AFamille) {
  return ListePar(IndexFamilleProfesseurLibelle, &TAppGen::NumeroFamilleGenerique, AFamille);
}

std::vector<Cardinal> TXiAppreciationGenerique::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TAppGen::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiAppreciationGenerique::ListeParFamilleGeneriqueProfesseur(Cardinal AFamille,
                                                                                   Cardinal AProfesseur,
                                                                                   bool AAvecCommuns) {
  std::vector<Cardinal> numeros = ListePar(IndexFamilleProfesseurLibelle, &TAppGen::NumeroFamilleGenerique, AFamille,
                                           &TAppGen::NumeroProfesseur, AProfesseur);
  // For teacher 0 the common texts are already there: they are not listed twice.
  if (AAvecCommuns && AProfesseur != 0) {
    const std::vector<Cardinal> communs = ListePar(IndexFamilleProfesseurLibelle, &TAppGen::NumeroFamilleGenerique,
                                                   AFamille, &TAppGen::NumeroProfesseur, Cardinal(0));
    numeros.insert(numeros.end(), communs.begin(), communs.end());
  }
  return numeros;
}

Cardinal TXiAppreciationGenerique::ChercherParFamilleGeneriqueProfesseurLibelle(Cardinal AFamille, Cardinal AProfesseur,
                                                                                const String& ALibelle) {
  return SelectionParFamilleGeneriqueProfesseurLibelle(AFamille, AProfesseur, ALibelle, false);
}

Cardinal TXiAppreciationGenerique::LongueurMaxParGenres(TypeEnsembleGenreFamilleGenerique AGenres) {
  return LongueurMaxTexte(*this, &TAppGen::Libelle, [&](const TAppGen& texte) {
    const TypeFamilleGenerique* famille = ContenuSiExiste(*FFamilles, texte.NumeroFamilleGenerique);
    return famille && AGenres.Contains(famille->Genre);
  });
}

Cardinal TXiAppreciationGenerique::LongueurMaxBulletinProfesseur() {
  return LongueurMaxParGenres({GFam::Comportement, GFam::Progression, GFam::Conseil});
}
Cardinal TXiAppreciationGenerique::LongueurMaxBulletinGenerale() {
  return LongueurMaxParGenres({GFam::Assiduite, GFam::Autonomie, GFam::Globale, GFam::Demande, GFam::Avis, GFam::Decision});
}
Cardinal TXiAppreciationGenerique::LongueurMaxBulletinCPE() { return LongueurMaxParGenres({GFam::CPE}); }
Cardinal TXiAppreciationGenerique::LongueurMaxBilanAnnuelGenerale() { return LongueurMaxParGenres({GFam::FG_Annuelle}); }

}  // namespace ql
