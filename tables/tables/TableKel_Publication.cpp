#include "tables/tables/TableKel_Publication.h"

#include "tables/tables/TableKel_Calendrier.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TPub = TypePublication;

TXiPublication_Base::TXiPublication_Base(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves,
                                         TXiGroupe* AGroupes, TXiPartieDeClasse* AParties, TXiPersonnel* APersonnels,
                                         TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables, TXiSalle* ASalles)
    : FCalendriers(ACalendriers),
      FClasses(AClasses),
      FEleves(AEleves),
      FGroupes(AGroupes),
      FParties(AParties),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables),
      FSalles(ASalles) {
  IndexGenreRessource =
      DeclarerIndex(true, {u"GenrePublication", u"GenreRessourceEx", u"NumeroRessource", u"NumeroCalendrier"});
  IndexRessource = DeclarerIndex(false, {u"NumeroRessource", u"GenreRessourceEx"});
  IndexCalendrier = DeclarerIndex(false, {u"NumeroCalendrier"});
}

void TXiPublication_Base::DeclarerReferences() {
  TXiClientServeur<TPub>::DeclarerReferences();
  DeclarerReference(u"NumeroCalendrier", FCalendriers, true);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessourceEx>(), false, false, u"GenreRessourceEx",
                            u"NumeroRessource");
}

std::vector<Cardinal> TXiPublication::ListeParCalendrier(Cardinal ACalendrier) {
  return ListePar(IndexCalendrier, &TPub::NumeroCalendrier, ACalendrier);
}

std::vector<Cardinal> TXiPublication::ListeParRessourceGenreRessourceEx(Cardinal ARessource,
                                                                        TypeGenreRessourceEx AGenre) {
  return ListePar(IndexRessource, &TPub::NumeroRessource, ARessource, &TPub::GenreRessourceEx, AGenre);
}

}  // namespace ql
