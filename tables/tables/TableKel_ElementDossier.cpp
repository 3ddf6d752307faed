#include "tables/tables/TableKel_ElementDossier.h"

#include "tables/tables/TableKel_AbsenceEleve.h"
#include "tables/tables/TableKel_Communication.h"
#include "tables/tables/TableKel_Dispense.h"
#include "tables/tables/TableKel_Dossier.h"
#include "tables/tables/TableKel_Punition.h"
#include "tables/tables/TableKel_Retard.h"
#include "tables/tables/TableKel_Sanction.h"

namespace ql {
using namespace OutilsTables;
using TEDos = TypeElementDossier;
using GEDos = TypeGenreElementDossier;

TXiElementDossier_Base::TXiElementDossier_Base(TXiAbsenceEleve* AAbsences, TXiCommunication* ACommunications,
                                               TXiDispense* ADispenses, TXiDossier* ADossiers, TXiPunition* APunitions,
                                               TXiRetard* ARetards, TXiSanction* ASanctions)
    : FAbsences(AAbsences),
      FCommunications(ACommunications),
      FDispenses(ADispenses),
      FDossiers(ADossiers),
      FPunitions(APunitions),
      FRetards(ARetards),
      FSanctions(ASanctions) {
  IndexDossier = DeclarerIndex(false, {u"NumeroDossier"});
  IndexElement = DeclarerIndex(false, {u"GenreElement", u"NumeroElement"});
}

void TXiElementDossier_Base::DeclarerReferences() {
  TXiClientServeur<TEDos>::DeclarerReferences();
  DeclarerReference(u"NumeroDossier", FDossiers, false);
  DeclarerReferenceParGenre(TypeInfoOf<GEDos>(), false, false, u"GenreElement", u"NumeroElement");
}

std::vector<Cardinal> TXiElementDossier::ListeParDossier(Cardinal ADossier) {
  return ListePar(IndexDossier, &TEDos::NumeroDossier, ADossier);
}

std::vector<Cardinal> TXiElementDossier::ListeParGenreElementElement(Cardinal AElement, GEDos AGenre) {
  return ListePar(IndexElement, &TEDos::GenreElement, AGenre, &TEDos::NumeroElement, AElement);
}

std::vector<Cardinal> TXiElementDossier::ListeDossiersDeElementParObjet(Cardinal AElement, GEDos AGenre,
                                                                        Cardinal AObjet) {
  std::vector<Cardinal> dossiers;
  for (Cardinal n : ListeParGenreElementElement(AElement, AGenre)) {
    const Cardinal dossier = Champ(*this, n, &TEDos::NumeroDossier);
    const TypeDossier* d = ContenuSiExiste(*FDossiers, dossier);
    if (d && d->NumeroObjetDossier == AObjet) dossiers.push_back(dossier);
  }
  return dossiers;
}

Cardinal TXiElementDossier::NumeroPersonnelDeElement(Cardinal ANumero) const {
  const TEDos* e = ContenuSiExiste(*this, ANumero);
  if (!e) return 0;
  switch (e->GenreElement) {
    case GEDos::GE_Punition:
      return Champ(*FPunitions, e->NumeroElement, &TypePunition::NumeroPersonnelDemandeur);
    case GEDos::GE_Sanction:
      return Champ(*FSanctions, e->NumeroElement, &TypeSanction::NumeroPersonnel);
    case GEDos::GE_Communication:
      return Champ(*FCommunications, e->NumeroElement, &TypeCommunication::NumeroPersonnel);
    default:
      return 0;
  }
}

bool TXiElementDossier::ContientSanction(Cardinal ADossier) {
  for (Cardinal n : ListeParDossier(ADossier))
    if (Champ(*this, n, &TEDos::GenreElement) == GEDos::GE_Sanction) return true;
  return false;
}

Integer TXiElementDossier::NombrePunitionsNecessitantLeDossier(Cardinal ADossier) {
  Integer nombre = 0;
  for (Cardinal n : ListeParDossier(ADossier)) {
    const TEDos* e = ContenuSiExiste(*this, n);
    if (e && e->GenreElement == GEDos::GE_Punition && FPunitions->DossierObligatoire(e->NumeroElement) &&
        CompterPar(IndexElement, &TEDos::GenreElement, GEDos::GE_Punition, &TEDos::NumeroElement, e->NumeroElement) ==
            1)
      ++nombre;
  }
  return nombre;
}

bool TXiElementDossier::DossierCreePourElement(Cardinal ANumero) {
  const TEDos* e = ContenuSiExiste(*this, ANumero);
  if (!e) return false;
  const TypeDossier* d = ContenuSiExiste(*FDossiers, e->NumeroDossier);
  if (!d) return false;
  Cardinal objet = 0;
  if (e->GenreElement == GEDos::GE_Punition) {
    const TypePunition* p = ContenuSiExiste(*FPunitions, e->NumeroElement);
    if (!p) return false;
    objet = p->NumeroObjetDossier;
  } else if (e->GenreElement == GEDos::GE_Sanction) {
    const TypeSanction* s = ContenuSiExiste(*FSanctions, e->NumeroElement);
    if (!s) return false;
    objet = s->NumeroObjetDossier;
  } else {
    return false;
  }
  return objet == d->NumeroObjetDossier && CompterPar(IndexDossier, &TEDos::NumeroDossier, e->NumeroDossier) == 1;
}

}  // namespace ql
