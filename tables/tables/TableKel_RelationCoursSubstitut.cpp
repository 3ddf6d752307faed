#include "tables/tables/TableKel_RelationCoursSubstitut.h"

#include "tables/tables/TableKel_Cours.h"

namespace ql {
using namespace OutilsTables;
using TRCS = TypeRelationCoursSubstitut;

TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base(TXiCours* ACours) : FCours(ACours) {
  IndexNormalSubstitut = DeclarerIndex(true, {u"NumeroCoursNormal", u"NumeroCoursSubstitut"});
  IndexSubstitutNormal = DeclarerIndex(false, {u"NumeroCoursSubstitut", u"NumeroCoursNormal"});
}

void TXiRelationCoursSubstitut_Base::DeclarerReferences() {
  TXiClientServeur<TRCS>::DeclarerReferences();
  DeclarerReference(u"NumeroCoursNormal", FCours, false);
  DeclarerReference(u"NumeroCoursSubstitut", FCours, false);
}

Cardinal TXiRelationCoursSubstitut_Base::LireParCoursSubstitut(Cardinal ASubstitut) {
  return Champ(*this, ChercherPar(IndexSubstitutNormal, &TRCS::NumeroCoursSubstitut, ASubstitut),
               &TRCS::NumeroCoursNormal);
}

void TXiRelationCoursSubstitut_Base::SelectionParCoursNormal(Cardinal ANormal, const TypeDomaine& ADomaine,
                                                             std::vector<Cardinal>& ASubstituts) {
  ASubstituts.clear();
  for (Cardinal n : ListePar(IndexNormalSubstitut, &TRCS::NumeroCoursNormal, ANormal))
    if (const TRCS* r = ContenuSiExiste(*this, n); r && DomainesSeRencontrent(r->Domaine, ADomaine))
      ASubstituts.push_back(r->NumeroCoursSubstitut);
}

std::vector<Cardinal> TXiRelationCoursSubstitut::ListeParCoursNormal(Cardinal ANormal) {
  return ListePar(IndexNormalSubstitut, &TRCS::NumeroCoursNormal, ANormal);
}

std::vector<Cardinal> TXiRelationCoursSubstitut::ListeParCoursSubstitut(Cardinal ASubstitut) {
  return ListePar(IndexSubstitutNormal, &TRCS::NumeroCoursSubstitut, ASubstitut);
}

Cardinal TXiRelationCoursSubstitut::ChercherParCoursNormalCoursSubstitut(Cardinal ANormal, Cardinal ASubstitut) {
  return ChercherPar(IndexNormalSubstitut, &TRCS::NumeroCoursNormal, ANormal, &TRCS::NumeroCoursSubstitut, ASubstitut);
}

std::vector<Cardinal> TXiRelationCoursSubstitut::ArticlesParCoursSubstitut(Cardinal ASubstitut) {
  std::vector<Cardinal> normaux;
  for (Cardinal n : ListeParCoursSubstitut(ASubstitut)) normaux.push_back(Champ(*this, n, &TRCS::NumeroCoursNormal));
  return normaux;
}

void TXiRelationCoursSubstitut::DomaineSubstitue(Cardinal ANormal, TypeDomaine& ASemaines) {
  ASemaines = TypeDomaine::Vide();
  for (Cardinal n : ListeParCoursNormal(ANormal)) ASemaines += Champ(*this, n, &TRCS::Domaine);
}

void TXiRelationCoursSubstitut::SelectionParCoursSubstitut(Cardinal ASubstitut, TypeDomaine& ASemaines) {
  ASemaines = TypeDomaine::Vide();
  if (const TRCS* r =
          ContenuSiExiste(*this, ChercherPar(IndexSubstitutNormal, &TRCS::NumeroCoursSubstitut, ASubstitut)))
    ASemaines += r->Domaine;  // weeks 1 to 52 only
}

}  // namespace ql
