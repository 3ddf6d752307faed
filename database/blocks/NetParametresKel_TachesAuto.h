// The block "PTA" of the parameter file: the exports, the timetable product's backups and
// archivings (both kinds), the base's backup and archiving, the platform exports, the timetable
// import and the identity-service export. Bases before data version 16 hold the exports as raw
// records and read the other records field by field.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresTachesAuto;
struct TypeParametresArchivageVerdane;
struct TypeParametresSauvegarde;

class TNetParametresTachesAuto : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresTachesAuto, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"PTA";
  TNetParametresTachesAuto(TNetBase* base, TParametresTachesAuto* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

  // The base's own archiving and backup as blocks hold them (also in the properties block of
  // older bases): the folders without surrounding spaces; an archiving without folder is off.
  static TypeParametresArchivageVerdane LireArchivageVerdane(IFormatter* lecteur);
  static TypeParametresSauvegarde LireSauvegardeVerdane(IFormatter* lecteur);

 private:
  TParametresTachesAuto* FJeu;
};

}  // namespace ql
