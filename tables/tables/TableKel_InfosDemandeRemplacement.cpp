#include "tables/tables/TableKel_InfosDemandeRemplacement.h"

#include "foundation/values/Domaine.h"
#include "tables/tables/TableKel_AnnulationCours.h"
#include "tables/tables/TableKel_LettreEnvoyee.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TIDR = TypeInfosDemandeRemplacement;

TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base(TXiAnnulationCours* AAnnulations,
                                                                   TXiLettreEnvoyee* ALettresEnvoyees,
                                                                   TXiProfesseur* AProfesseurs)
    : FAnnulations(AAnnulations), FLettresEnvoyees(ALettresEnvoyees), FProfesseurs(AProfesseurs) {
  IndexAnnulationSemaineProfesseur =
      DeclarerIndex(true, {u"NumeroAnnulation", u"SemaineRemplacement", u"NumeroProfesseur"});
  IndexLettreEnvoyee = DeclarerIndex(false, {u"NumeroLettreEnvoyee"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiInfosDemandeRemplacement_Base::DeclarerReferences() {
  TXiClientServeur<TIDR>::DeclarerReferences();
  DeclarerReference(u"NumeroAnnulation", FAnnulations, false);
  DeclarerReference(u"NumeroLettreEnvoyee", FLettresEnvoyees, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

std::vector<Cardinal> TXiInfosDemandeRemplacement_Base::ListeParLettreEnvoyee(Cardinal ALettre) {
  return ListePar(IndexLettreEnvoyee, &TIDR::NumeroLettreEnvoyee, ALettre);
}

std::vector<Cardinal> TXiInfosDemandeRemplacement::ListeParAnnulation(Cardinal AAnnulation) {
  return ListePar(IndexAnnulationSemaineProfesseur, &TIDR::NumeroAnnulation, AAnnulation);
}

std::vector<Cardinal> TXiInfosDemandeRemplacement::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TIDR::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiInfosDemandeRemplacement::ListeParAnnulationDansDomaine(Cardinal AAnnulation,
                                                                                 const TypeDomaine& ADomaine) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListeParAnnulation(AAnnulation)) {
    const TIDR* demande = ContenuSiExiste(*this, n);
    if (!demande || demande->SemaineRemplacement > 52) continue;  // weeks past 52 never meet a domain
    TypeDomaine semaine;
    semaine.Inclure(Integer(demande->SemaineRemplacement));
    if (DomainesSeRencontrent(semaine, ADomaine)) numeros.push_back(n);
  }
  return numeros;
}

}  // namespace ql
