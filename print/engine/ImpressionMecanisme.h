// The print engine: a report owns printables (one per kind of content) and optional data
// sources, and generates every page once by handing each printable block after block of the
// page (the page loop); each page is recorded as a vector picture, then gets its header, footer
// and page numbers; the output target then prints or shows the recorded pages.
#pragma once

#include <vector>

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"
#include "print/engine/OptionsImpression.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TBlocImpression;
class TCanvas;
class TCibleRapport;
class TImprimable;
class TListeDocuments;
class TMetafile;
class TMetafileCanvas;
class TRapport;
class TRepartiteurBloc;
class TReservationRectsNumeroPage;
struct IProgression;

// Placement options of the next block, bit by bit.
enum class TypeActionBloc : Byte {
  impActionSautPageForcer, impActionForcerAGauche, impActionForcerUtilisationTotalBloc, impActionSautPageSiBlocCoupe,
  impActionSautHorizontalAvantSautVertical, impActionSautVerticalAvantSautHorizontal, impIgnorerBloc
};
using TypePositionnementBloc = SetOf<TypeActionBloc, 0, 7>;

class TSourceImprimable : public TObject {
  QL_CLASS(TSourceImprimable, TObject)

 public:
  bool FSautPageForcer = true;
};

class TImprimable : public TObject {
  QL_CLASS(TImprimable, TObject)

 public:
  // Registers itself in the report, which frees it.
  explicit TImprimable(TRapport* ARapport);
  ~TImprimable() override;
  void AfterConstruction() override;

  // The page loop's contract with every document.
  virtual bool ImprimerBloc(TBlocImpression& ABloc, bool APageVierge) = 0;
  virtual Integer HauteurBlocNecessaire(TBlocImpression& ABloc) { return 0; }
  virtual void ImprimerRenvois(TBlocImpression& ABloc, bool APurgerTousLesRenvoisEnAttente) {}
  virtual void CalculerTailleBloc(bool APageVierge, bool ARenvois, TypePositionnementBloc& AOptions, TSize& ATailleBloc);
  virtual void DebuterParcours();
  virtual void ViderContenu() {}
  virtual void TerminerParcours() { FSourceImprimable = nullptr; }
  virtual void AvancerBloc() = 0;
  virtual bool EstEpuise() { return true; }
  virtual bool ADesRenvois() { return false; }
  virtual bool RenvoisAImprimer();
  virtual void ImprimerEnteteDePage(TBlocImpression& ABloc, TPoint& AOrigine, TSize& ATaille) {}
  virtual bool NouveauDocument(Cardinal ANumeroPage, String& ANomDocument);
  virtual TPrinterOrientation GetOrientationCourante();

  TRapport* Rapport() const { return FRapport; }
  TOptionsImprimable& Options() const { return *FOptions; }
  void SetOptions(TOptionsImprimable* AOptions);
  void SetSourceImprimable(TSourceImprimable* ASource) { FSourceImprimable = ASource; }
  TSourceImprimable* SourceImprimable() const { return FSourceImprimable; }
  bool ResteAImprimer();

  // Text and cell helpers of the documents.
  void AffecterPoliceParDefaut(TBlocImpression& ABloc);
  void AffecterHauteurCelluleSelonPolice(TBlocImpression& ABloc, Extended AFacteur);
  TRect RectReduitDesMarges(const TRect& ARect, bool AReductionHorizontal, bool AReductionVertical) const;
  void EcrireTexteAvecMarges(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, TAlignment AAlignHoriz,
                             TAlignment AAlignVert, bool ACouperSiDepasse, StringView ATexteCoupure);

 protected:
  // The options object a printable starts with (a list's own kind in the lists).
  virtual TOptionsImprimable* CreerOptions();

  TRapport* FRapport;
  Possede<TOptionsImprimable> FOptions;
  TSourceImprimable* FSourceImprimable = nullptr;
};

class TCibleRapport : public TObject {
  QL_CLASS(TCibleRapport, TObject)

 public:
  explicit TCibleRapport(TRapport* ARapport);
  ~TCibleRapport() override;
  void AfterConstruction() override;

  virtual TOptionsCible* CreerOptions() = 0;
  virtual void TaillePapierPhysique(TSize& ATaille) {}
  virtual void RestaurerConfiguration() {}
  virtual void TaillePageImprimable(TSize& ATaille) { ATaille = {}; }
  virtual void AjouterPageAuDocument(Integer ANumeroPage);
  virtual TConvertisseurUnitesImp* CreerConvertisseur();
  // A new recorded page and its canvas.
  virtual void CreerMetafileEtCanvas(Possede<TMetafile>& AMetafile, Possede<TMetafileCanvas>& ACanvas) {}
  virtual void ConfigurerCible() {}
  virtual void OrienterCible(TPrinterOrientation AOrientation) {}
  virtual void LancerApercu();
  virtual void LibererApercu();
  virtual bool Lancer() = 0;

  TRapport* Rapport() const { return FRapport; }
  TOptionsCible& Options() const { return *FOptions; }
  TListeDocuments& ListeDocuments() const { return *FListeDocuments; }

 protected:
  TRapport* FRapport;
  Possede<TOptionsCible> FOptions;
  Possede<TListeDocuments> FListeDocuments;
};

class TRapport : public TObject {
  QL_CLASS(TRapport, TObject)

 public:
  TRapport();
  ~TRapport() override;

  void SetOptions(TOptionsRapport* AOptions);
  void SetRepartiteurBloc(TRepartiteurBloc* ARepartiteurBloc);
  void SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport);
  TCibleRapport* CibleRapport() const { return FCibleCourante; }
  TypeCibleRapport GetTypeCibleRapport() const { return FTypeCibleCourante; }
  Integer AjouterSourceImprimable(TSourceImprimable* ASourceImprimable);
  void ViderSourcesImprimable();

  void GenererPages();
  void ValiderGenerationPage();
  void LibererPages();
  void LancerApercu();
  void LibererApercu();
  bool Lancer();
  void SetRangePage(Integer APremierePage, Integer ADernierePage);
  void ConfigurerCible();
  void NouvellePage(bool APremierePage);
  TBlocImpression* GetBloc(const TGouttieres& AGouttieres, const TSize& ATailleBloc, bool AForceAGauche);
  void ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge);
  void AppliquerBlocAdaptatif(const TBlocImpression& ABloc);
  TSize TailleLibrePage() const;
  TSize DecoupageRegulierDeLaPage(Integer ANbBlocsX, Integer ANbBlocsY, const TGouttieres& AGouttieres) const {
    return DecoupageRegulier(ANbBlocsX, ANbBlocsY, AGouttieres, FTaillePage);
  }
  static TSize DecoupageRegulier(Integer ANbBlocsX, Integer ANbBlocsY, const TGouttieres& AGouttieres, TSize ATaille);
  bool EstFormatA4() const;

  // Progress, each a no-op without a progress window.
  void InitProgression(Cardinal AMax);
  // Raises the interruption when the user asked to stop.
  void Progresser(Cardinal AVariation);
  void TitreInfoProgression(StringView ATitre);
  void TextInfoProgression(StringView ATexte);
  void MasquerProgression();
  void AfficherProgression();
  IProgression* Progression() const { return FProgression.get(); }
  void SetProgression(IProgression* AProgression);

  void AjouterImprimable(TImprimable* AImprimable);
  void RetirerImprimable(TImprimable* AImprimable);
  TImprimable* GetImprimable(Integer N) const;
  Integer NombreImprimables() const { return static_cast<Integer>(FImprimables.size()); }
  TImprimable* ImprimableCourant() const { return FImprimableCourant; }
  TMetafile* GetPage(Integer N) const;
  TCanvas* GetCanevasPage(Integer N) const;
  TCanvas* CanevasCourant() const;
  Integer NumeroDernierePage() const { return static_cast<Integer>(FListePages.size()); }
  TOptionsRapport& Options() const { return *FOptions; }
  TReservationRectsNumeroPage& ReservationRectsNumeroPage() const { return *FReservationRectsNumeroPage; }
  TRepartiteurBloc& RepartiteurBloc() const { return *FRepartiteurBloc; }
  const std::vector<Possede<TSourceImprimable>>& SourcesImprimable() const { return FSourcesImprimable; }
  TPoint OriginePage() const { return FOriginePage; }
  TSize TaillePage() const { return FTaillePage; }
  void SetTaillePage(TSize ATaille) { FTaillePage = ATaille; }
  TSize TaillePapier() const { return FTaillePapier; }
  void SetTaillePapier(TSize ATaille) { FTaillePapier = ATaille; }
  Integer PosLigneLibreY() const { return FPosLigneLibreY; }
  bool GenerationEnCours() const { return FGenerationEnCours; }
  TPrinterOrientation SauvegardeOrientation() const { return FSauvegardeOrientation; }

  void LibererCanevasEtPages(bool AGarderPages);
  void SupprimerDernierePage();
  void ReinitialiserPositionsBlocs();
  void CalculerGeometriePage();
  // ARepeter false: the page may go on, its copies per sheet are laid out when it really ends.
  void ImprimerEnteteEtPiedDePage(bool ARepeter = true);
  void ImprimerNumerosDePage();
  void RepeterPagePourMassicotage();

 protected:
  virtual void ExecuterGeneration(bool APageDEssai);
  bool GenererPagesSource(TSourceImprimable* ASource, TBlocImpression*& ABloc, bool& APageTerminee, bool& ARenvois,
                          bool& APageVierge, bool& ABlocImprime);
  void DebuterContenuPage();

 private:
  void LibererConvertisseur();
  void DessinerEnteteEtPied(TCanvas& ACanvas);

  Possede<TBlocImpression> FBloc;
  bool FBlocEstReserve = false;
  Possede<TMetafile> FMetafileTampon;
  Possede<TMetafileCanvas> FCanvasTampon;
  Possede<TReservationRectsNumeroPage> FReservationRectsNumeroPage;
  bool FGenerationEnCours = false;
  IPtr<IProgression> FProgression;
  std::vector<TImprimable*> FImprimables;
  std::vector<Possede<TSourceImprimable>> FSourcesImprimable;
  Possede<TRepartiteurBloc> FRepartiteurBloc;
  TCibleRapport* FCibleCourante = nullptr;
  TypeCibleRapport FTypeCibleCourante = TypeCibleRapport::impCibleAucune;
  Possede<TOptionsRapport> FOptions;
  TImprimable* FImprimableCourant = nullptr;
  std::vector<Possede<TMetafile>> FListePages;
  std::vector<Possede<TMetafileCanvas>> FListeCanevasPages;
  Possede<TConvertisseurUnitesImp> FConvertisseur;
  TPoint FOriginePage;
  TSize FTaillePage;
  TPoint FOriginePourNouvellePage;
  TSize FTaillePourNouvellePage;
  TSize FTaillePapier;
  Integer FHauteurReelPiedPage = 0;
  TPoint FPosBlocLibre;
  Integer FPosLigneLibreY = 0;
  TPoint FAnciennePosBlocLibre;
  Integer FAnciennePosLigneLibreY = -1;
  TPrinterOrientation FSauvegardeOrientation = TPrinterOrientation::poPortrait;
};

namespace ImpressionMecanisme {
// Runs the report: false when it stopped on a print exception the print exception handler dealt
// with (and showed); any other exception goes on.
bool LancerRapport(TRapport& ARapport);
}  // namespace ImpressionMecanisme

}  // namespace ql
