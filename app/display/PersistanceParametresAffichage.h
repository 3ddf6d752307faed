// What the user set on the display engine, kept from one run to the next in the user's
// preferences: the grey display, the window's and each workspace's colour sets, the display
// that was current, each display's separator position and the persistent selections, as one
// property tree written by the tag-length-value saver.
#pragma once

#include "platform/rtl/Object.h"

namespace ql {

class TStream;
class TProprietes;
class TObjetAffichage;
class TGroupesDeTravail;
class TGroupeDeTravail;
class TOnglet;
class TAffichage;

class TPersistanceParametresAffichage : public TObject {
  QL_CLASS(TPersistanceParametresAffichage, TObject)

 public:
  TPersistanceParametresAffichage();
  ~TPersistanceParametresAffichage() override;

  // The engine's settings as one block at the stream's position.
  static void Ecrire(TStream& AFlux);
  // One block from the stream's position, applied to the engine. A format error raises before
  // anything is applied; a colour set that cannot be read raises with what came before applied.
  static void Lire(TStream& AFlux);
  // No saved settings: the engine keeps no stored address.
  static void Initialiser();

  // Calls the bound visitors on the workspace group, each workspace, tab, display and
  // sub-display in order; nothing without a display engine.
  void ParcourirAffichages();

  virtual void LireProprietesCommunes(TGroupesDeTravail* AGroupes);
  virtual void EcrireProprietesCommunes(TGroupesDeTravail* AGroupes);
  virtual void LireProprietesGDT(TGroupeDeTravail* AGroupe);
  virtual void EcrireProprietesGDT(TGroupeDeTravail* AGroupe);
  virtual void LireProprietesOnglet(TOnglet* AOnglet) {}
  virtual void EcrireProprietesOnglet(TOnglet* AOnglet) {}
  virtual void LireProprietesAffichage(TAffichage* AAffichage);
  virtual void EcrireProprietesAffichage(TAffichage* AAffichage);

  TProprietes& InfosAffichages() { return *FInfosAffichages; }

 private:
  void LierLecture();
  void LierEcriture();
  void ParcourirAffichage(TAffichage* AAffichage);

  Possede<TProprietes> FInfosAffichages;
  void (TPersistanceParametresAffichage::*FLireOuEcrireProprietesCommunes)(TGroupesDeTravail*) = nullptr;
  void (TPersistanceParametresAffichage::*FLireOuEcrireProprietesGDT)(TGroupeDeTravail*) = nullptr;
  void (TPersistanceParametresAffichage::*FLireOuEcrireProprietesOnglet)(TOnglet*) = nullptr;
  void (TPersistanceParametresAffichage::*FLireOuEcrireProprietesAffichage)(TAffichage*) = nullptr;
};

namespace PersistanceParametresAffichage {
inline constexpr StringView CleAffichageEnGris = u"AFFICHAGEENGRIS";
inline constexpr StringView CleJeuCouleursFenetre = u"JEUCOULEURSFENETRE";
inline constexpr StringView CleAffichageCourant = u"AFFICHAGECOURANT";
inline constexpr StringView CleSelections = u"SelectionAffichagePersistant";
}  // namespace PersistanceParametresAffichage

}  // namespace ql
