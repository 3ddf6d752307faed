#include "tables/tables/TableKel_InternetRelationActualitePublic.h"

#include "tables/tables/TableKel_InternetInfosDiverses.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TIRAP = TypeInternetRelationActualitePublic;

TXiInternetRelationActualitePublic_Base::TXiInternetRelationActualitePublic_Base(
    TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes, TXiInspecteurPedagogique* AInspecteurs,
    TXiInternetInfosDiverses* AActualites, TXiMaitreDeStage* AMaitres, TXiPersonnel* APersonnels,
    TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables)
    : FClasses(AClasses),
      FEleves(AEleves),
      FGroupes(AGroupes),
      FInspecteurs(AInspecteurs),
      FActualites(AActualites),
      FMaitres(AMaitres),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables) {
  IndexActualitePublic = DeclarerIndex(true, {u"NumeroInternetActualite", u"GenrePublic", u"NumeroPublic"});
  IndexPublicActualite = DeclarerIndex(false, {u"GenrePublic", u"NumeroPublic", u"NumeroInternetActualite"});
  IndexGenrePublic = DeclarerIndex(false, {u"GenrePublic"});
  IndexActualite = DeclarerIndex(false, {u"NumeroInternetActualite"});
}

void TXiInternetRelationActualitePublic_Base::DeclarerReferences() {
  TXiClientServeur<TIRAP>::DeclarerReferences();
  DeclarerReference(u"NumeroInternetActualite", FActualites, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreInternetPublic>(), false, false, u"GenrePublic", u"NumeroPublic");
}

std::vector<Cardinal> TXiInternetRelationActualitePublic::ListeParGenrePublicPublic(Cardinal APublic,
                                                                                   TypeGenreInternetPublic AGenre) {
  return ListePar(IndexPublicActualite, &TIRAP::GenrePublic, AGenre, &TIRAP::NumeroPublic, APublic);
}

std::vector<Cardinal> TXiInternetRelationActualitePublic::ListeParInternetActualite(Cardinal AActualite) {
  return ListePar(IndexActualite, &TIRAP::NumeroInternetActualite, AActualite);
}

}  // namespace ql
