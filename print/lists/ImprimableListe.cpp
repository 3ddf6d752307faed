#include "print/lists/ImprimableListe.h"

#include <algorithm>

#include "print/engine/ImpressionUtil.h"
#include "ui/lists/DessinImp.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

namespace ImprimableListe {
inline constexpr const char16_t* SReduisezPolice = u"Reduisez la police ou les marges";
}  // namespace ImprimableListe

TImprimableListe::TImprimableListe(TRapport* ARapport)
    : TImprimable(ARapport), FSourcesListes(Construire<TSourcesListes>()) {}

TImprimableListe::~TImprimableListe() = default;

bool TImprimableListe::LigneTientDansBloc(const TBlocImpression& ABloc, Integer AHauteur) {
  return ABloc.Rect().Bottom - ABloc.FReserve >= ABloc.Rect().Top + ABloc.FPosLigneRef + AHauteur;
}

Integer TImprimableListe::HauteurLigne(TBlocImpression& ABloc) {
  const TListe* l = GetListeCourante();
  return l && !l->EstEpuise() ? FOptions->HauteurLigneStd(0) : 0;
}

void TImprimableListe::DefinirColonnesBloc(TBlocImpression& ABloc) {
  if (TListe* l = GetListeCourante()) l->Colonnes().SupprimerColonnes();
}

bool TImprimableListe::ImprimerBloc(TBlocImpression& ABloc, bool APageVierge) {
  const TFontSauvegarde garde(ABloc.Canvas()->Font);
  TListe* liste = GetListeCourante();
  if (!liste || liste->EstEpuise()) return false;
  ABloc.InitPositions();
  TDessinImp::PeindreRect(*ABloc.Canvas(), ABloc.Rect(), 10, clWhite);
  AffecterPoliceParDefaut(ABloc);
  AffecterHauteurCelluleSelonPolice(ABloc, 1.0);
  ABloc.SetColonnes(&liste->Colonnes());
  DefinirColonnesBloc(ABloc);
  bool resultat = false;
  try {
    ABloc.FReserve = HauteurReserve(ABloc, APageVierge);
    const Integer titres = HauteurTitresColonnes(ABloc, APageVierge);
    const Integer ligne = HauteurLigne(ABloc);
    const Integer apres = HauteurApresLignes(ABloc, APageVierge);
    // Margins wider than the sheet leave a block without width: nothing of the list would show.
    if (ABloc.Rect().Width() <= 0 || !LigneTientDansBloc(ABloc, titres + ligne + apres)) {
      if (APageVierge) throw EExceptionImpressionImpossibleEspace(String(ImprimableListe::SReduisezPolice));
      // The page loop closes this page; the list goes on on the next one. The block counts as
      // used up, or an adaptive block would be offered the same space again and again.
      ABloc.FPosLigneRef = ABloc.Rect().Height();
      return true;
    }
    ImprimerTitresColonnes(ABloc, APageVierge);
    const Integer indice = liste->FIndiceParcoursVertical;
    const Integer ligneRef = ABloc.FPosLigneRef;
    resultat = ImprimerLignes(ABloc, APageVierge);
    ImprimerApresLignes(ABloc, APageVierge);
    const bool immobile = ABloc.FPosLigneRef == ligneRef;
    if (ABloc.FReserve > 0) {
      ABloc.AvancerALaReserve();
      ImprimerReserve(ABloc);
    }
    // Nothing went on from an empty page: the next row fits on no page, every new one would
    // be the same.
    if (APageVierge && immobile && !liste->EstEpuise() && liste->FIndiceParcoursVertical == indice)
      throw EExceptionImpressionImpossibleEspace(String(ImprimableListe::SReduisezPolice));
    if (resultat) FSourcesListes->AjouterNumeroPageDansListeCourante(FRapport->NumeroDernierePage());
    FRapport->Progresser(1);
  } catch (const EExceptionImpressionErreur&) {
    if (TListe* l = GetListeCourante()) {
      if (l->EstEpuise()) l->FIgnorerListe = true;
      else l->Avancer();
    }
  }
  return resultat;
}

Integer TImprimableListe::HauteurBlocNecessaire(TBlocImpression& ABloc) {
  ABloc.InitPositions();
  if (TListe* l = GetListeCourante()) ABloc.SetColonnes(&l->Colonnes());
  DefinirColonnesBloc(ABloc);
  return 0;
}

void TImprimableListe::CalculerTailleBloc(bool APageVierge, bool ARenvois, TypePositionnementBloc& AOptions,
                                          TSize& ATailleBloc) {
  using A = TypeActionBloc;
  const TListe* l = GetListeCourante();
  if (!l || l->EstEpuise()) {
    AOptions = TypePositionnementBloc{A::impIgnorerBloc};
    return;
  }
  AOptions = l->FPositionnementBloc;
  if (APageVierge) AOptions.Exclude(A::impActionSautPageForcer);
  ATailleBloc = FRapport->DecoupageRegulierDeLaPage(1, 1, FOptions->FGouttieresBlocs);
  if (APageVierge || AOptions.Contains(A::impActionForcerUtilisationTotalBloc)) return;
  const Integer utilise = FOptions->FGouttieresBlocs.GetByIndex(1) + FRapport->PosLigneLibreY() - FRapport->OriginePage().Y;
  if (utilise > 0 && utilise < ATailleBloc.cy) ATailleBloc.cy -= utilise;
  else AOptions = TypePositionnementBloc{A::impActionForcerUtilisationTotalBloc};
}

void TImprimableListe::ImprimerEnteteDePage(TBlocImpression& ABloc, TPoint& AOrigine, TSize& ATaille) {
  ABloc.FPosLigneRef = 0;
  TCanvas& canevas = *ABloc.Canvas();
  const TFontSauvegarde garde(canevas.Font);
  bool imprime = false;
  if (!FEntetes.empty()) {
    ABloc.SetHauteurCellule(FOptions->HauteurLigneStd(0));
    canevas.Font.Name = FOptions->FPolice.FNom;
    canevas.Font.SetHeight(-FOptions->FPolice.TailleSouhaiteeEnPixels());
    canevas.Font.Color = 0;
    canevas.Font.Style = TFontStyles();
    for (std::size_t i = 0; i < FEntetes.size(); ++i)
      EcrireTexteAvecMarges(canevas, ABloc.GetLignes(ABloc.FNumLigneRef + static_cast<Integer>(i), 1), FEntetes[i],
                            TAlignment::taLeftJustify, TAlignment::taCenter, true, u".");
    ABloc.AvancerLigneRef(static_cast<Integer>(FEntetes.size()));
    ABloc.SetHauteurCellule(std::max(1, FOptions->FMargeCommentaire.GetByIndex(1)));
    ABloc.AvancerLigneRef(1);
    imprime = true;
  }
  if (ImprimerTitrePage(ABloc)) imprime = true;
  if (imprime) {
    ABloc.SetHauteurCellule(FOptions->FRenduTitre.FMargeTitre.GetByIndex(1));
    ABloc.AvancerLigneRef(1);
  }
  AOrigine.Y += ABloc.FPosLigneRef;
  ATaille.cy -= ABloc.FPosLigneRef;
}

bool TImprimableListe::ImprimerTitrePage(TBlocImpression& ABloc) {
  const TOptionsImprimableListe& o = OptionsListe();
  if (!o.FAvecTitre) return false;
  TCanvas& canevas = *ABloc.Canvas();
  {
    const TFontSauvegarde garde(canevas.Font);
    const TPoliceImpression& police = o.FRenduTitre.FPolice;
    ABloc.SetHauteurCellule(police.TailleSouhaiteeEnPixels() + o.FMargesTexte.GetByIndex(1) + o.FMargesTexte.GetByIndex(3));
    canevas.Font.Name = police.FNom;
    canevas.Font.SetHeight(-police.TailleSouhaiteeEnPixels());
    canevas.Font.Color = 0;
    canevas.Font.Style = o.FRenduTitre.FStylePolice;
    const TRect r = RectReduitDesMarges(ABloc.GetLignes(ABloc.FNumLigneRef, 1), true, true);
    if (!r.EstVide())
      TDessinImp::EcrireTexteAjuste(canevas, r, StrTitrePage(o.FTitre), police.TailleMinEnPixels(),
                                    o.FRenduTitre.FAlignement, TAlignment::taCenter, true, u".");
  }
  ABloc.AvancerLigneRef(1);
  ApresTitrePage(ABloc);
  return true;
}

bool TImprimableListe::NouveauDocument(Cardinal ANumeroPage, String& ANomDocument) {
  ANomDocument.clear();
  const TListe* l = FSourcesListes->PremiereListePageNumero(static_cast<Integer>(ANumeroPage));
  if (!l) return false;
  ANomDocument = l->GetNomDocument();
  const TListe* p = FSourcesListes->PremiereListePageNumero(static_cast<Integer>(ANumeroPage) - 1);
  return !p || !l->ListeDeDocumentIdentique(*p);
}

}  // namespace ql
