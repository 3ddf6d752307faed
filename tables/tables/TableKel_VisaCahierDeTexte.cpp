#include "tables/tables/TableKel_VisaCahierDeTexte.h"

#include "tables/tables/TableKel_CahierDeTexte.h"

namespace ql {
using namespace OutilsTables;
using TVisa = TypeVisaCahierDeTexte;

TXiVisaCahierDeTexte_Base::TXiVisaCahierDeTexte_Base(TXiCahierDeTexte* ACahiers, TXiInspecteurPedagogique* AInspecteurs,
                                                     TXiPersonnel* APersonnels)
    : FCahiers(ACahiers), FInspecteurs(AInspecteurs), FPersonnels(APersonnels) {
  IndexCahierIndividu = DeclarerIndex(true, {u"NumeroCahierDeTexte", u"GenreIndividu", u"NumeroIndividu"});
  IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiVisaCahierDeTexte_Base::DeclarerReferences() {
  TXiClientServeur<TVisa>::DeclarerReferences();
  DeclarerReference(u"NumeroCahierDeTexte", FCahiers, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividu>(), false, false, u"GenreIndividu", u"NumeroIndividu");
}

void TXiVisaCahierDeTexte::InitialiserArticle(TVisa& AContenu) {
  TXiVisaCahierDeTexte_Base::InitialiserArticle(AContenu);
  AContenu.NumeroCahierDeTexte = 0;
  AContenu.GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  AContenu.NumeroIndividu = 0;
}

std::vector<Cardinal> TXiVisaCahierDeTexte::ListeParCahierDeTexte(Cardinal ACahier) {
  return ListePar(IndexCahierIndividu, &TVisa::NumeroCahierDeTexte, ACahier);
}

std::vector<Cardinal> TXiVisaCahierDeTexte::ListeParGenreIndividuIndividu(Cardinal AIndividu,
                                                                         TypeGenreIndividu AGenre) {
  return ListePar(IndexIndividu, &TVisa::GenreIndividu, AGenre, &TVisa::NumeroIndividu, AIndividu);
}

bool TXiVisaCahierDeTexte::EstVise(Cardinal ACahier) {
  return ChercherPar(IndexCahierIndividu, &TVisa::NumeroCahierDeTexte, ACahier) != 0;
}

Cardinal TXiVisaCahierDeTexte::PremierVisaHorsInspecteur(Cardinal ACahier) {
  for (Cardinal n : ListeParCahierDeTexte(ACahier))
    if (Champ(*this, n, &TVisa::GenreIndividu) != TypeGenreIndividu::tGI_Inspecteur) return n;
  return 0;
}

}  // namespace ql
