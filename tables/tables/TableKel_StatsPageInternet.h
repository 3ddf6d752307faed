// Visits of one tab of one web space on one day.
#pragma once

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreEspace.h"
#include "tables/types/Type_GenreOngletInternet.h"

namespace ql {

struct TypeStatsPageInternet {
  Cardinal Ident = 0;
  TypeGenreOngletInternet Onglet{};
  TypeGenreEspace Espace{};
  TDateTime Date;
  Cardinal NombreDAcces = 0;
  Cardinal NombreDeVisualisation = 0;
  TDateTime TempsSurPage;
};
QL_RECORD(TypeStatsPageInternet, Ident, Onglet, Espace, Date, NombreDAcces, NombreDeVisualisation, TempsSurPage)

class TXiStatsPageInternet_Base : public TXiClientServeur<TypeStatsPageInternet> {
  QL_CLASS(TXiStatsPageInternet_Base, TXiClientServeur<TypeStatsPageInternet>)

 public:
  TXiStatsPageInternet_Base();

 protected:
  using TIndex = TIndexComparaison<TypeStatsPageInternet>;
  TIndex* IndexOngletEspaceDate;  // U (Onglet, Espace, Date)
  TIndex* IndexEspaceDate;        // N (Espace, Date)
};

class TXiStatsPageInternet : public TXiStatsPageInternet_Base {
  QL_CLASS(TXiStatsPageInternet, TXiStatsPageInternet_Base)
};

}  // namespace ql
