#include "tables/tables/TableKel_RelationClassePilierDeCompetence.h"

#include <algorithm>

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Palier.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"

namespace ql {
using namespace OutilsTables;
using TRelClPil = TypeRelationClassePilierDeCompetence;

TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base(TXiClasse* AClasses,
                                                                                   TXiPalier* APaliers,
                                                                                   TXiPilierDeCompetence* APiliers)
    : FClasses(AClasses), FPaliers(APaliers), FPiliers(APiliers) {
  IndexClassePilierPalier = DeclarerIndex(true, {u"NumeroClasse", u"NumeroPilierDeCompetence", u"NumeroPalier"});
  IndexPilierPalierClasse = DeclarerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroClasse"});
  IndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
}

void TXiRelationClassePilierDeCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TRelClPil>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, false);
}

Cardinal TXiRelationClassePilierDeCompetence_Base::ChercherRelation(Cardinal AClasse, Cardinal APilier,
                                                                    Cardinal APalier) {
  return ChercherPar(IndexClassePilierPalier, &TRelClPil::NumeroClasse, AClasse, &TRelClPil::NumeroPilierDeCompetence,
                     APilier, &TRelClPil::NumeroPalier, APalier);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence_Base::ListeParPilierDeCompetence(Cardinal APilier) {
  return ListePar(IndexPilierPalierClasse, &TRelClPil::NumeroPilierDeCompetence, APilier);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence_Base::ListeParPilierDeCompetencePalier(Cardinal APilier,
                                                                                                 Cardinal APalier) {
  return ListePar(IndexPilierPalierClasse, &TRelClPil::NumeroPilierDeCompetence, APilier, &TRelClPil::NumeroPalier,
                  APalier);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence_Base::ListeClassesDePilier(Cardinal APilier) {
  TypeEnsembleCardinal classes;
  for (Cardinal n : ListeParPilierDeCompetence(APilier)) classes.Ajouter(Champ(*this, n, &TRelClPil::NumeroClasse));
  return NumerosDeEnsemble(classes);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ChampsDistincts(const std::vector<Cardinal>& ARelations,
                                                                           Cardinal TRelClPil::*AChamp) const {
  TypeEnsembleCardinal valeurs;
  for (Cardinal n : ARelations) valeurs.Ajouter(Champ(*this, n, AChamp));
  return NumerosDeEnsemble(valeurs);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClassePilierPalier, &TRelClPil::NumeroClasse, AClasse);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListeParClassePilierDeCompetence(Cardinal AClasse,
                                                                                            Cardinal APilier) {
  return ListePar(IndexClassePilierPalier, &TRelClPil::NumeroClasse, AClasse, &TRelClPil::NumeroPilierDeCompetence,
                  APilier);
}

bool TXiRelationClassePilierDeCompetence::ExisteRelationClassePilier(Cardinal AClasse, Cardinal APilier) {
  return !ListeParClassePilierDeCompetence(AClasse, APilier).empty();
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListeParClassePalier(Cardinal AClasse, Cardinal APalier) {
  return SelectionPar(
      IndexClassePilierPalier, [APalier](Cardinal, const TRelClPil& ARelation) { return ARelation.NumeroPalier == APalier; },
      &TRelClPil::NumeroClasse, AClasse);
}

bool TXiRelationClassePilierDeCompetence::ExisteRelationClassePalier(Cardinal AClasse, Cardinal APalier) {
  return !ListeParClassePalier(AClasse, APalier).empty();
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListeParPalier(Cardinal APalier) {
  return ListePar(IndexPalier, &TRelClPil::NumeroPalier, APalier);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListePiliersDeClasse(Cardinal AClasse) {
  return ChampsDistincts(ListeParClasse(AClasse), &TRelClPil::NumeroPilierDeCompetence);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListePiliersDeClassePalier(Cardinal AClasse,
                                                                                      Cardinal APalier) {
  return ChampsDistincts(ListeParClassePalier(AClasse, APalier), &TRelClPil::NumeroPilierDeCompetence);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListePaliersDeClassePilier(Cardinal AClasse,
                                                                                      Cardinal APilier) {
  return ChampsDistincts(ListeParClassePilierDeCompetence(AClasse, APilier), &TRelClPil::NumeroPalier);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListeClassesDePilierPalier(Cardinal APilier,
                                                                                      Cardinal APalier) {
  return ChampsDistincts(ListeParPilierDeCompetencePalier(APilier, APalier), &TRelClPil::NumeroClasse);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListePiliersOrdonnesDeClasse(Cardinal AClasse,
                                                                                        bool AAvecPiliersUtilisateur) {
  const std::vector<Cardinal> deClasse = ListePiliersDeClasse(AClasse);  // ascending
  std::vector<Cardinal> piliers;
  for (Cardinal pilier : FPiliers->ListeOrdonnee())
    if (std::binary_search(deClasse.begin(), deClasse.end(), pilier) && (AAvecPiliersUtilisateur || !FPiliers->EstPilierUtilisateur(pilier)))
      piliers.push_back(pilier);
  return piliers;
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListePiliersUtilisateurDeClasse(Cardinal AClasse) {
  std::vector<Cardinal> piliers = ListePiliersOrdonnesDeClasse(AClasse, true);
  std::erase_if(piliers, [this](Cardinal p) { return !FPiliers->EstPilierUtilisateur(p); });
  return piliers;
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListeLVEA2DeClasse(Cardinal AClasse) {
  const Cardinal lve = FPiliers->NumeroPilierLVEA2();
  return lve == 0 ? std::vector<Cardinal>{} : ListeParClassePilierDeCompetence(AClasse, lve);
}

std::vector<Cardinal> TXiRelationClassePilierDeCompetence::ListeClassesDeNiveauAvecPalier(Cardinal APalier,
                                                                                          Cardinal ANiveau,
                                                                                          Integer AMode) {
  std::vector<Cardinal> classes;
  for (Cardinal classe : FClasses->ListeClassesDeNiveau(ANiveau)) {
    const std::vector<Cardinal> piliers = ListePiliersDeClassePalier(classe, APalier);
    const bool retenue = std::any_of(piliers.begin(), piliers.end(), [&](Cardinal p) {
      switch (AMode) {
        case 0: return true;
        case 1: return FPiliers->EstPilierPredefini(p);
        case 2: return FPiliers->EstPilierUtilisateur(p);
        default: return false;
      }
    });
    if (retenue) classes.push_back(classe);
  }
  return classes;
}

}  // namespace ql
