// Class-council sessions: a range of days in which the councils of an assessment period take
// place, on a small time grid of their own.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TParametresAnnee;
class TParametresGrille;
class TXiPeriodeNotation;

struct TypeSessionConseil {
  Cardinal Ident = 0;
  String Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  Cardinal PlaceRelativeADaZ = 0;
  Cardinal PlacesParSequence = 0;
  Cardinal DureeParJour = 0;
  Cardinal JoursDansSession = 0;
  Cardinal PlacesDansSession = 0;
  Cardinal DureeParDefaut = 0;
  Cardinal NumeroPeriodeNotation = 0;
  Cardinal NbMaxConseils = 0;
  ByteBool ProfsObligatoiresSurAjoutConseil;
};
QL_RECORD(TypeSessionConseil, Ident, Libelle, DateDebut, DateFin, PlaceRelativeADaZ, PlacesParSequence, DureeParJour,
          JoursDansSession, PlacesDansSession, DureeParDefaut, NumeroPeriodeNotation, NbMaxConseils,
          ProfsObligatoiresSurAjoutConseil)

class TXiSessionConseil_Base : public TXiClientServeur<TypeSessionConseil> {
  QL_CLASS(TXiSessionConseil_Base, TXiClientServeur<TypeSessionConseil>)

 public:
  TXiSessionConseil_Base(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                         TXiPeriodeNotation* APeriodesNotation);
  void DeclarerReferences() override;

 protected:
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TXiPeriodeNotation* FPeriodesNotation;
  using TIndex = TIndexComparaison<TypeSessionConseil>;
  TIndex* IndexLibelle;         // U (Libelle)
  TIndex* IndexDateFin;         // N (!DateFin)
  TIndex* IndexPeriodeNotation; // N (NumeroPeriodeNotation)
};

class TXiSessionConseil : public TXiSessionConseil_Base {
  QL_CLASS(TXiSessionConseil, TXiSessionConseil_Base)

 public:
  using TXiSessionConseil_Base::TXiSessionConseil_Base;

  // A week from today (the year's first day outside the year), sized on the timetable grid,
  // for the year period, teachers convened as compulsory. Read at the time of the call.
  void InitialiserArticle(TypeSessionConseil& AContenu) override;

  std::vector<Cardinal> ListeParPeriodeNotation(Cardinal APeriode);
};

}  // namespace ql
