#include "tables/tables/TableKel_InternetRelationEvenementPublic.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_InternetEvenement.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TIREP = TypeInternetRelationEvenementPublic;

TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base(
    TXiClasse* AClasses, TXiGroupe* AGroupes, TXiInspecteurPedagogique* AInspecteurs,
    TXiInternetEvenement* AEvenements, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FInspecteurs(AInspecteurs),
      FEvenements(AEvenements),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs) {
  IndexEvenementPublic = DeclarerIndex(true, {u"NumeroInternetEvenement", u"GenrePublic", u"NumeroPublic"});
  IndexPublicEvenement = DeclarerIndex(false, {u"GenrePublic", u"NumeroPublic", u"NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementPublic_Base::DeclarerReferences() {
  TXiClientServeur<TIREP>::DeclarerReferences();
  DeclarerReference(u"NumeroInternetEvenement", FEvenements, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreInternetPublic>(), false, false, u"GenrePublic", u"NumeroPublic");
}

std::vector<Cardinal> TXiInternetRelationEvenementPublic::ListeParGenrePublicPublic(Cardinal APublic,
                                                                                   TypeGenreInternetPublic AGenre) {
  return ListePar(IndexPublicEvenement, &TIREP::GenrePublic, AGenre, &TIREP::NumeroPublic, APublic);
}

std::vector<Cardinal> TXiInternetRelationEvenementPublic::ListeParInternetEvenement(Cardinal AEvenement) {
  return ListePar(IndexEvenementPublic, &TIREP::NumeroInternetEvenement, AEvenement);
}

std::vector<Cardinal> TXiInternetRelationEvenementPublic::ListeParInternetEvenementGenrePublic(
    Cardinal AEvenement, TypeGenreInternetPublic AGenre) {
  return ListePar(IndexEvenementPublic, &TIREP::NumeroInternetEvenement, AEvenement, &TIREP::GenrePublic, AGenre);
}

Cardinal TXiInternetRelationEvenementPublic::NumeroPublic(Cardinal ALien) const {
  return Champ(*this, ALien, &TIREP::NumeroPublic);
}

std::vector<Cardinal> TXiInternetRelationEvenementPublic::EnsembleClassesDEvenement(Cardinal AEvenement) {
  TypeEnsembleCardinal classes;
  for (Cardinal n : ListeParInternetEvenementGenrePublic(AEvenement, TypeGenreInternetPublic::InternetPublic_Classe))
    classes.Ajouter(NumeroPublic(n));
  return NumerosDeEnsemble(classes);
}

}  // namespace ql
