#include "screens/files/UtilitaireParametresBaseKel.h"

#include "engine/base/InstanciateurBase.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/core/I_Resultat.h"

namespace ql {

TUtilitaireParametresBase::TUtilitaireParametresBase(const String& ANomFichier, IInstanciateurBase* AInstanciateurBase)
    : FNomFichier(ANomFichier) {
  ListeNetBases::SauverBaseCourante();
  try {
    TListeNetBases& liste = ListeNetBases::ObtenirListeNetBases();
    FRangBase = liste.RangLibre();
    if (FRangBase <= 0) FRangBase = 1;
    ListeNetBases::ChangerBaseCourante(FRangBase);
    FNetBase = AInstanciateurBase ? liste.GetNetBase(FRangBase, AInstanciateurBase) : liste.GetNetBase(FRangBase);
  } catch (...) {
    // Half made: the number goes back to the list and the previous base is current again.
    if (ListeNetBases::EstNetBaseAssignee(FRangBase)) ListeNetBases::LibererNetBase(FRangBase);
    ListeNetBases::RestaurerBaseCourante();
    throw;
  }
}

TUtilitaireParametresBase::~TUtilitaireParametresBase() {
  try {
    if (FNetBase) FNetBase->FermerBaseXi();
    if (ListeNetBases::EstNetBaseAssignee(FRangBase)) ListeNetBases::LibererNetBase(FRangBase);
  } catch (...) {
    // A destructor never raises; the previous base must come back whatever happened.
  }
  ListeNetBases::RestaurerBaseCourante();
}

bool TUtilitaireParametresBase::LireParametres() {
  if (!FNetBase) return false;
  try {
    IPtr<IResultat> resultat;
    FNetBase->LireBase(FNomFichier, {TypeModeOuvertureFichier::GOF_LectureSeule}, resultat, nullptr, 0, 0, nullptr);
    return !resultat && FNetBase->EstChargee();
  } catch (std::exception&) {
    return false;
  }
}

TBaseXiKel* TUtilitaireParametresBase::GetBaseXiKel() const {
  return FNetBase ? dynamic_cast<TBaseXiKel*>(FNetBase->GetBaseXi()) : nullptr;
}

}  // namespace ql
