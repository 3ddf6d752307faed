// The HTML viewer of explanatory texts: it blends into the form it sits on (no scroll bars, the
// parent's colour and font as the document's defaults). It shows only the text it is given:
// no network access, no script, no resource outside the text is ever loaded, and a click on a
// link opens nothing.
#pragma once

#include "ui/vcl/Controles.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TOvhtmlLite : public TControle {
  QL_CLASS(TOvhtmlLite, TControle)

 public:
  explicit TOvhtmlLite(TComposant* AOwner);
  ~TOvhtmlLite() override;

  // Loads the HTML text (no base reference).
  void AfficherTexte(StringView ATexte);
  // Ignores the value: the viewer never shows scroll bars.
  void SetScrollBars(Integer AValeur);
  bool AvecBarresDefilement() const;

  bool ParentColor = true;
  bool ParentFont = true;
  TColor Color() const { return FCouleur; }
  void SetColor(TColor ACouleur);
  // The standard notifications of a change of the parent's colour and font.
  void CouleurParentChangee(TColor ACouleur);
  void PoliceParentChangee(const TFont& APolice);
  void SetParent(TControle* AParent) override;

  // The document's defaults as the viewer holds them.
  TColor FondParDefaut() const;
  TFont PoliceParDefaut() const;
  // How many resources the document asked for (all refused).
  Integer RessourcesRefusees() const;
  // The text of the document as shown (without markup).
  String TextePlat() const;

 private:
  TColor FCouleur = clBtnFace;
};

}  // namespace ql
