#include "tables/tables/TableKel_InternetReponseQuest.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_InternetInfosDiverses.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TIRQ = TypeInternetReponseQuest;

TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base(TXiEleve* AEleves, TXiInternetInfosDiverses* AActualites)
    : FEleves(AEleves), FActualites(AActualites) {
  IndexActualiteEleve = DeclarerIndex(true, {u"NumeroInternetInfosDiverses", u"NumeroEleve"});
  IndexEleveActualite = DeclarerIndex(false, {u"NumeroEleve", u"NumeroInternetInfosDiverses"});
}

void TXiInternetReponseQuest_Base::DeclarerReferences() {
  TXiClientServeur<TIRQ>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroInternetInfosDiverses", FActualites, false);
}

std::vector<Cardinal> TXiInternetReponseQuest::ListeParInternetInfosDiverses(Cardinal AActualite) {
  return ListePar(IndexActualiteEleve, &TIRQ::NumeroInternetInfosDiverses, AActualite);
}

std::vector<Cardinal> TXiInternetReponseQuest::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveActualite, &TIRQ::NumeroEleve, AEleve);
}

}  // namespace ql
