// The block "PROP" of the parameter file: the properties of the base itself, with what the block
// carries unchanged (two dates and a record), the identity card text, the origin of the base and
// the volume that holds its file. Bases before 20 hold the older layouts of the product (which
// also carry the base's own archiving and backup) and of the timetabling product (which also
// carry single-user, configuration and statistics-export values).
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresPropriete;

class TNetParametresPropriete : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresPropriete, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"PROP";
  // The base option under which the time of a write is written as 0.
  static constexpr Cardinal OptionSansDateEcriture = 0x2000;

  TNetParametresPropriete(TNetBase* base, TParametresPropriete* parametres);
  void Lire(IFormatter* lecteur) override;
  // Written into the base's file, the block carries the time of the write as the date of the
  // last change, and the set keeps it; any other writing (a rollback copy) changes nothing.
  void Ecrire(IFormatter* ecrivain) override;

  // Sections of the product's older layout (before 20), also read by the older files' readers:
  // the carried record in its older forms, the base's archiving and its backup (given to the
  // automatic-tasks set, folders without surrounding spaces, a task without folder off).
  void LireEnregistrementPorteAncien(IFormatter* lecteur);
  void LireArchivageAncien(IFormatter* lecteur);
  void LireSauvegardeAncienne(IFormatter* lecteur);

 private:
  void LireDisposition(IFormatter* lecteur, bool produit);
  void LireEnregistrementPorte(IFormatter* lecteur);
  void LireOrigine(IFormatter* lecteur);
  void LireVolume(IFormatter* lecteur);

  TParametresPropriete* FJeu;
};

}  // namespace ql
