// What the application frame needs of its main window and of the menus form, which the screens
// build above it: the application makes its main forms through constructor functions the screens
// install at start-up (without them it makes no main window), and reaches the window through
// IEcranPrincipal.
#pragma once

#include <functional>

#include "platform/rtl/Types.h"

namespace ql {

class TComposant;
class TFiche;

class IEcranPrincipal {
 public:
  virtual ~IEcranPrincipal() = default;
  virtual TFiche* Fiche() = 0;
  // The size of the window's display font, handed to the display properties.
  virtual Integer TaillePoliceAffichage() = 0;
  // The command states (the edition's idle handler).
  virtual void MettreAJourBoutons() = 0;
  virtual void MettreAJourTitre() = 0;
  // Subscribes the window to (true), or takes it off (false), the publications of the list of
  // open bases and the access-right changes.
  virtual void AbonnerNotifications(bool AAbonner) = 0;
  // Restored if minimised, raised and activated (a second launch asked).
  virtual void AmenerAuPremierPlan() = 0;
  // At the application's end, before its services go: the window leaves the display engine and
  // the open bases (it is freed with the application's forms afterwards).
  virtual void Detacher() = 0;
};

namespace FichesPrincipales {
struct TConstructeurs {
  // The main window, owned by AOwner.
  std::function<IEcranPrincipal*(TComposant* AOwner)> EcranPrincipal;
  // The menus form, made after the window.
  std::function<TFiche*(TComposant* AOwner)> FicheMenus;
  // The menus form's refresh, run by the edition's idle handler.
  std::function<void()> ActualiserMenus;
};
// Installs them and answers the previous ones.
TConstructeurs Definir(TConstructeurs AConstructeurs);
const TConstructeurs& Constructeurs();
}  // namespace FichesPrincipales

}  // namespace ql
