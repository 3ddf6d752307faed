// A pupil's answer to the question of a news item; one answer per pupil and news item.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Domaine.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TXiEleve;
class TXiInternetInfosDiverses;

struct TypeInternetReponseQuest {
  Cardinal Ident = 0;
  Cardinal NumeroInternetInfosDiverses = 0;
  Cardinal NumeroEleve = 0;
  TDateTime DateReponse;
  TypeDomaineHebdomadaire ReponseEnumere;  // the answers chosen in a list question, 1 to 52
  String TexteReponse;
  ByteBool ReponseSurInternet;
};
QL_RECORD(TypeInternetReponseQuest, Ident, NumeroInternetInfosDiverses, NumeroEleve, DateReponse, ReponseEnumere,
          TexteReponse, ReponseSurInternet)

class TXiInternetReponseQuest_Base : public TXiClientServeur<TypeInternetReponseQuest> {
  QL_CLASS(TXiInternetReponseQuest_Base, TXiClientServeur<TypeInternetReponseQuest>)

 public:
  TXiInternetReponseQuest_Base(TXiEleve* AEleves, TXiInternetInfosDiverses* AActualites);
  void DeclarerReferences() override;

 protected:
  TXiEleve* FEleves;
  TXiInternetInfosDiverses* FActualites;
  using TIndex = TIndexComparaison<TypeInternetReponseQuest>;
  TIndex* IndexActualiteEleve;  // U (NumeroInternetInfosDiverses, NumeroEleve)
  TIndex* IndexEleveActualite;  // N (NumeroEleve, NumeroInternetInfosDiverses)
};

class TXiInternetReponseQuest : public TXiInternetReponseQuest_Base {
  QL_CLASS(TXiInternetReponseQuest, TXiInternetReponseQuest_Base)

 public:
  using TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base;

  // By pupil number.
  std::vector<Cardinal> ListeParInternetInfosDiverses(Cardinal AActualite);
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
};

}  // namespace ql
