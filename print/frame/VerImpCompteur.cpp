#include "print/frame/VerImpCompteur.h"

#include <algorithm>

#include "engine/base/ListeNetBases.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/XiCS.h"
#include "platform/rtl/SysUtils.h"
#include "print/engine/ImpressionCible.h"
#include "ui/vcl/Canvas.h"

namespace ql {

namespace VerImpCompteur {

inline constexpr const char16_t* STitre = u"Valeur des compteurs";
inline constexpr const char16_t* SNonConnu = u"NC";
inline constexpr const char16_t* SNomDuJob = u"Compteurs";
inline constexpr const char16_t* SNomProduit = u"VERDANE";

TImprimable::TImprimable(TRapport* ARapport, TBaseXi* ABase) : TImprimableListe(ARapport), FBase(ABase) {}

TBaseXi* TImprimable::Base() const {
  if (FBase) return FBase;
  return ListeNetBases::ObtenirListeNetBases().GetBaseXi(ListeNetBases::BaseCourante());
}

Integer TImprimable::NombreLignes() const {
  const TBaseXi* base = Base();
  return base ? base->NombreTables() : 0;
}

void TImprimable::DebuterParcours() {
  SourcesListes().Vider();
  SourcesListes().AjouterListe(Construire<TListeSimple>(NombreLignes()), false);
  TImprimableListe::DebuterParcours();
}

void TImprimable::DefinirColonnesBloc(TBlocImpression& ABloc) {
  TColonnesImprimableListe& colonnes = GetListeCourante()->Colonnes();
  colonnes.SupprimerColonnes();
  const Integer largeur = colonnes.LargeurVisible();
  colonnes.AjouterColonneMM(0, 60);
  colonnes.AjouterColonne(1, 4 * largeur / 10);
  colonnes.AjouterColonne(2, largeur / 10);
  colonnes.AjouterColonne(3, largeur / 10);
  colonnes.AjouterColonne(4, largeur / 10);
}

Integer TImprimable::HauteurTitresColonnes(TBlocImpression& ABloc, bool APageVierge) {
  return 2 * Options().HauteurLigneStd();
}

bool TImprimable::ImprimerTitresColonnes(TBlocImpression& ABloc, bool APageVierge) {
  TCanvas& canevas = *ABloc.Canvas();
  AffecterPoliceParDefaut(ABloc);
  AffecterHauteurCelluleSelonPolice(ABloc, 1);
  canevas.Font.Style = TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline};
  EcrireTexteAvecMarges(canevas, ABloc.GetLignes(ABloc.FNumLigneRef, 1), STitre, TAlignment::taLeftJustify,
                        TAlignment::taCenter, true, u".");
  ABloc.AvancerLigneRef(2);
  return true;
}

bool TImprimable::ImprimerLignes(TBlocImpression& ABloc, bool APageVierge) {
  TListe* liste = GetListeCourante();
  if (!liste || liste->EstEpuise()) return false;
  TCanvas& canevas = *ABloc.Canvas();
  AffecterPoliceParDefaut(ABloc);
  AffecterHauteurCelluleSelonPolice(ABloc, 1);
  const TBaseXi* base = Base();
  while (!liste->EstEpuise() && !EstBlocPlein(ABloc)) {
    const Integer position = liste->FIndiceParcoursVertical;
    TXiClientServeur_* table = base ? base->GetTableParIndice(position) : nullptr;
    String textes[4];
    if (table) {
      textes[0] = table->ClassName();
      textes[1] = IntToStr(static_cast<Int64>(table->DernierIdent()));
      Cardinal plusGrand = 0;
      if (table->IndexIdent())
        for (Cardinal numero : *table) plusGrand = std::max(plusGrand, table->IdentDepuisNumero(numero));
      textes[2] = IntToStr(static_cast<Int64>(plusGrand));
      textes[3] = IntToStr(table->NombreArticles());
    } else {
      textes[2] = SNonConnu;
    }
    for (Integer c = 0; c < 4; ++c)
      EcrireTexteAvecMarges(canevas, ABloc.GetCellule(ABloc.FNumLigneRef, c + 1), textes[c], TAlignment::taLeftJustify,
                            TAlignment::taCenter, true, u".");
    ABloc.AvancerLigneRef(1);
    liste->Avancer();
  }
  return true;
}

}  // namespace VerImpCompteur

bool TImpressionCompteur::Lancer() {
  // The target goes before the report, both whatever happens.
  const Possede<TRapport> rapport(Construire<TRapport>());
  Construire<VerImpCompteur::TImprimable>(rapport.get());
  const Possede<TCibleRapportImprimante> cible(Construire<TCibleRapportImprimante>(rapport.get()));
  rapport->SetCibleRapport(cible.get(), TypeCibleRapport::impCibleImprimante);
  TOptionsRapport& o = rapport->Options();
  o.FOrientation = TPrinterOrientation::poPortrait;
  o.FNomDuJob = VerImpCompteur::SNomDuJob;
  o.FAvecBase = true;
  o.FNomBase = ListeNetBases::ObtenirListeNetBases().NomAffichageNetBase(ListeNetBases::BaseCourante());
  o.FNomProduit = VerImpCompteur::SNomProduit;
  static_cast<TOptionsImprimableListe&>(rapport->GetImprimable(0)->Options()).FAvecTitre = false;
  return ImpressionMecanisme::LancerRapport(*rapport);
}

}  // namespace ql
