#include "tables/tables/TableKel_RelationProfesseurPrevisionnel.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_ProfesseurPrevisionnel.h"

namespace ql {
using namespace OutilsTables;
using TRPPrev = TypeRelationProfesseurPrevisionnel;

TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base(
    TXiProfesseurPrevisionnel* AProfesseursPrev)
    : FProfesseursPrev(AProfesseursPrev) {
  IndexPereFils = DeclarerIndex(true, {u"NumeroPere", u"NumeroFils"});
  IndexFils = DeclarerIndex(true, {u"NumeroFils"});
}

void TXiRelationProfesseurPrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TRPPrev>::DeclarerReferences();
  DeclarerReference(u"NumeroFils", FProfesseursPrev, false);
  DeclarerReference(u"NumeroPere", FProfesseursPrev, false);
}

Cardinal TXiRelationProfesseurPrevisionnel::ChercherParFils(Cardinal AFils) {
  return ChercherPar(IndexFils, &TRPPrev::NumeroFils, AFils);
}

std::vector<Cardinal> TXiRelationProfesseurPrevisionnel::SelectionParPere(Cardinal APere) {
  // Depth first without recursion, however long the chain; a forecast already gathered is not
  // descended again.
  TypeEnsembleCardinal fils;
  OutilsTables::TParcoursDescendants parcours(APere);
  for (Cardinal pere = 0; parcours.Suivant(pere);) {
    for (Cardinal r : ListePar(IndexPereFils, &TRPPrev::NumeroPere, pere)) {
      const Cardinal f = Champ(*this, r, &TRPPrev::NumeroFils);
      if (FProfesseursPrev->ArticleExiste(f) && fils.Ajouter(f)) parcours.Ajouter(f);
    }
  }
  return NumerosDeEnsemble(fils);
}

std::vector<Cardinal> TXiRelationProfesseurPrevisionnel::SelectionParPereBis(Cardinal APere) {
  TypeEnsembleCardinal relations;
  OutilsTables::TParcoursDescendants parcours(APere);
  for (Cardinal pere = 0; parcours.Suivant(pere);) {
    for (Cardinal r : ListePar(IndexPereFils, &TRPPrev::NumeroPere, pere)) {
      relations.Ajouter(r);
      parcours.Ajouter(Champ(*this, r, &TRPPrev::NumeroFils));
    }
  }
  return NumerosDeEnsemble(relations);
}

Cardinal TXiRelationProfesseurPrevisionnel::SelectionParFils(Cardinal AFils) {
  const Cardinal r = ChercherParFils(AFils);
  return r != 0 ? Champ(*this, r, &TRPPrev::NumeroPere) : AFils;
}

std::vector<Cardinal> TXiRelationProfesseurPrevisionnel::SansFils(std::vector<Cardinal> ANumeros, bool ATous) {
  if (ATous) return ANumeros;
  std::erase_if(ANumeros, [this](Cardinal n) { return EstFils(n); });
  return ANumeros;
}

std::vector<Cardinal> TXiRelationProfesseurPrevisionnel::ListeParProfSouhaite(Cardinal AProfesseur, bool ATous) {
  return SansFils(ListePar(FProfesseursPrev->IndexSouhaiteProposeAlignement,
                           &TypeProfesseurPrevisionnel::NumeroProfSouhaite, AProfesseur),
                  ATous);
}

std::vector<Cardinal> TXiRelationProfesseurPrevisionnel::ListeParProfPropose(Cardinal AProfesseur, bool ATous) {
  return SansFils(ListePar(FProfesseursPrev->IndexProposeSouhaiteAlignement,
                           &TypeProfesseurPrevisionnel::NumeroProfPropose, AProfesseur),
                  ATous);
}

std::vector<Cardinal> TXiRelationProfesseurPrevisionnel::ListeParProfProposeDeLaDiscipline(Cardinal AProfesseur,
                                                                                           bool ATous) {
  std::vector<Cardinal> liste = ListeParProfPropose(AProfesseur, ATous);
  std::erase_if(liste, [this](Cardinal n) {
    return !Champ(*FProfesseursPrev, n, &TypeProfesseurPrevisionnel::ProfDeLaDiscipline);
  });
  return liste;
}

bool TXiRelationProfesseurPrevisionnel::FormeraitUnCycle(Cardinal APere, Cardinal AFils, Cardinal AIgnorer) {
  return OutilsTables::FormeraitUnCyclePereUnique(APere, AFils, [&](Cardinal ANoeud) {
    const Cardinal r = ChercherParFils(ANoeud);
    return r == 0 || r == AIgnorer ? 0 : Champ(*this, r, &TRPPrev::NumeroPere);
  });
}

Cardinal TXiRelationProfesseurPrevisionnel::CreerXi(const void* AContenu) {
  const TRPPrev& contenu = *static_cast<const TRPPrev*>(AContenu);
  if (FormeraitUnCycle(contenu.NumeroPere, contenu.NumeroFils)) return 0;
  return TXiRelationProfesseurPrevisionnel_Base::CreerXi(AContenu);
}

bool TXiRelationProfesseurPrevisionnel::ModifierXi(Cardinal ANumero, const void* AContenu) {
  const TRPPrev& contenu = *static_cast<const TRPPrev*>(AContenu);
  if (FormeraitUnCycle(contenu.NumeroPere, contenu.NumeroFils, ANumero)) return false;
  return TXiRelationProfesseurPrevisionnel_Base::ModifierXi(ANumero, AContenu);
}

bool TXiRelationProfesseurPrevisionnel::CreerEnBloc(const std::vector<const void*>& AContenus, Cardinal& APremier) {
  if (OutilsTables::LiensFormentUnCycle(OutilsTables::LiensPereFils(AContenus, &TRPPrev::NumeroPere,
                                                                    &TRPPrev::NumeroFils)))
    return false;
  return TXiRelationProfesseurPrevisionnel_Base::CreerEnBloc(AContenus, APremier);
}

}  // namespace ql
