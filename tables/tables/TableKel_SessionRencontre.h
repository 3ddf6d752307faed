// Parent-teacher meeting sessions: one evening of a calendar period, with its start time and
// length in minutes and the default length of a meeting.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreChoixMatiereRencontre.h"

namespace ql {

class TParametresAnnee;
class TXiPeriodeCalendrier;

struct TypeSessionRencontre {
  Cardinal Ident = 0;
  String Libelle;
  TDateTime Jour;
  Cardinal DebutSession = 0;  // minutes from midnight
  Cardinal Duree = 0;         // minutes
  Cardinal NumeroPeriodeCalendrier = 0;
  Cardinal DureeRencontreParDefaut = 0;
  Cardinal DureeInterRencontresProfesseurs = 0;
  Cardinal DureeInterRencontresResponsables = 0;
  ByteBool DoublerDureeRencontreParDefaut;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre{};
};
QL_RECORD(TypeSessionRencontre, Ident, Libelle, Jour, DebutSession, Duree, NumeroPeriodeCalendrier,
          DureeRencontreParDefaut, DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
          DoublerDureeRencontreParDefaut, ChoixMatiereRencontre)

class TXiSessionRencontre_Base : public TXiClientServeur<TypeSessionRencontre> {
  QL_CLASS(TXiSessionRencontre_Base, TXiClientServeur<TypeSessionRencontre>)

 public:
  TXiSessionRencontre_Base(TParametresAnnee* AParametresAnnee, TXiPeriodeCalendrier* APeriodesCalendrier);
  void DeclarerReferences() override;

 protected:
  TParametresAnnee* FParametresAnnee;
  TXiPeriodeCalendrier* FPeriodesCalendrier;
  using TIndex = TIndexComparaison<TypeSessionRencontre>;
  TIndex* IndexLibelle;            // U (Libelle)
  TIndex* IndexPeriodeCalendrier;  // N (NumeroPeriodeCalendrier)
};

class TXiSessionRencontre : public TXiSessionRencontre_Base {
  QL_CLASS(TXiSessionRencontre, TXiSessionRencontre_Base)

 public:
  using TXiSessionRencontre_Base::TXiSessionRencontre_Base;

  static constexpr Cardinal DebutSessionParDefaut = 17 * 60;
  static constexpr Cardinal DureeSessionParDefaut = 120;
  static constexpr Cardinal DureeRencontreParDefautInitiale = 5;

  // Today brought into the school year, 17:00 for two hours, five-minute meetings, the default
  // calendar period. Read at the time of the call.
  void InitialiserArticle(TypeSessionRencontre& AContenu) override;

  std::vector<Cardinal> ListeParPeriodeCalendrier(Cardinal APeriode);
  // Raises EExceptionArticleInexistant when the session does not exist.
  TDateTime Jour(Cardinal ASession) const;
};

}  // namespace ql
