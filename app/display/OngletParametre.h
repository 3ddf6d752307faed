// A settings tab: it shows exactly one page, which it owns; the page's address resolves through
// the tab although the tab's list of displays stays empty.
#pragma once

#include "app/display/OvOnglet.h"

namespace ql {

class TAffichageParametre;
class TAffichages;

class TOngletParametre : public TOvOnglet {
  QL_CLASS(TOngletParametre, TOvOnglet)

 public:
  TOngletParametre(TObject* ACollection, String AIdentifiant);
  ~TOngletParametre() override;

  // Frees the page held so far and takes this one (nil leaves the tab without a page).
  void SetAffichage(TAffichageParametre* AAffichage);
  TAffichageParametre* Affichage() const { return FAffichage; }

 private:
  void LibererAffichage();

  TAffichages* FAffichagesPropres;
  TAffichageParametre* FAffichage = nullptr;
};

}  // namespace ql
