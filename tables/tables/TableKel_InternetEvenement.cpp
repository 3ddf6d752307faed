#include "tables/tables/TableKel_InternetEvenement.h"

#include "tables/tables/TableKel_InspecteurPedagogique.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TIEv = TypeInternetEvenement;

TXiInternetEvenement_Base::TXiInternetEvenement_Base(TXiInspecteurPedagogique* AInspecteurs, TXiPersonnel* APersonnels,
                                                     TXiProfesseur* AProfesseurs)
    : FInspecteurs(AInspecteurs), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
  IndexDebut = DeclarerIndex(false, {u"DateDeDebut"});
  IndexGenreDebut = DeclarerIndex(false, {u"Genre", u"DateDeDebut"});
  IndexSession = DeclarerIndex(false, {u"IdentTYMSession"});
  IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiInternetEvenement_Base::DeclarerReferences() {
  TXiClientServeur<TIEv>::DeclarerReferences();
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividu>(), false, true, u"GenreIndividu", u"NumeroIndividu");
}

void TXiInternetEvenement::InitialiserArticle(TIEv& AContenu) {
  TXiInternetEvenement_Base::InitialiserArticle(AContenu);
  AContenu.Genre = TypeGenreInternetEvenement::GIE_Autres;
  AContenu.IdentTYMSession = 0;
}

std::vector<Cardinal> TXiInternetEvenement::ListeParGenreIndividuIndividu(Cardinal AIndividu,
                                                                         TypeGenreIndividu AGenre) {
  return ListePar(IndexIndividu, &TIEv::GenreIndividu, AGenre, &TIEv::NumeroIndividu, AIndividu);
}

std::vector<Cardinal> TXiInternetEvenement::ListeParTYMSession(Cardinal AIdentSession) {
  return ListePar(IndexSession, &TIEv::IdentTYMSession, AIdentSession);
}

std::vector<Cardinal> TXiInternetEvenement::ListeParGenre(TypeGenreInternetEvenement AGenre) {
  return ListePar(IndexGenreDebut, &TIEv::Genre, AGenre);
}

std::vector<Cardinal> TXiInternetEvenement::ListeConseilsDeClasse() {
  return ListeParGenre(TypeGenreInternetEvenement::GIE_ConseilDeClasse);
}

}  // namespace ql
