#include "print/engine/ImpressionMecanisme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "foundation/core/I_Progression.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "print/engine/ImpressionBloc.h"
#include "print/engine/ImpressionDocuments.h"
#include "print/engine/ImpressionUtil.h"
#include "print/engine/Metafile.h"
#include "ui/lists/DessinImp.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/Canvas.h"

namespace ql {

namespace ImpressionMecanisme {
inline constexpr const char16_t* SPage = u"Page";
inline constexpr const char16_t* SVersionTemporaire = u"Version temporaire";
// The publisher's notice at the foot of pages, followed by the current year.
inline constexpr const char16_t* SCopyright = u"Quillary © ";
Integer ArrondiSuperieurDemi(Extended AValeur) { return static_cast<Integer>(std::floor(AValeur + 0.5L)); }
String Rogner(const String& s) {
  const auto debut = s.find_first_not_of(u' ');
  return debut == String::npos ? String() : s.substr(debut, s.find_last_not_of(u' ') - debut + 1);
}
}  // namespace ImpressionMecanisme

// --- TImprimable ------------------------------------------------------------------------------

TImprimable::TImprimable(TRapport* ARapport) : FRapport(ARapport) {
  if (FRapport) FRapport->AjouterImprimable(this);
}

TImprimable::~TImprimable() {
  if (FRapport) FRapport->RetirerImprimable(this);
}

void TImprimable::AfterConstruction() {
  TObject::AfterConstruction();
  FOptions.reset(CreerOptions());
}

TOptionsImprimable* TImprimable::CreerOptions() { return Construire<TOptionsImprimable>(); }

void TImprimable::SetOptions(TOptionsImprimable* AOptions) {
  if (AOptions != FOptions.get()) FOptions.reset(AOptions);
}

void TImprimable::CalculerTailleBloc(bool APageVierge, bool ARenvois, TypePositionnementBloc& AOptions,
                                     TSize& ATailleBloc) {
  ATailleBloc = FRapport->DecoupageRegulierDeLaPage(1, 1, FOptions->FGouttieresBlocs);
  AOptions = TypePositionnementBloc{TypeActionBloc::impActionForcerUtilisationTotalBloc};
}

void TImprimable::DebuterParcours() {
  FRapport->InitProgression(0);
  ViderContenu();
}

bool TImprimable::RenvoisAImprimer() {
  if (!ADesRenvois() || FOptions->FRenvoisSontDelegues) return false;
  switch (FOptions->FGestionRenvois) {
    case TypeGestionRenvoisImp::impRenvoisSousBloc:
    case TypeGestionRenvoisImp::impRenvoisApresPage: return true;
    case TypeGestionRenvoisImp::impRenvoisAucun: return false;
    case TypeGestionRenvoisImp::impRenvoisCumulesALaFin: break;
  }
  return EstEpuise();
}

bool TImprimable::NouveauDocument(Cardinal ANumeroPage, String& ANomDocument) {
  ANomDocument.clear();
  return false;
}

TPrinterOrientation TImprimable::GetOrientationCourante() { return FRapport->SauvegardeOrientation(); }

bool TImprimable::ResteAImprimer() {
  // Footnotes the printable never prints (none wanted) cannot keep the page loop going.
  return !EstEpuise() || (ADesRenvois() && !FOptions->FRenvoisSontDelegues &&
                          FOptions->FGestionRenvois != TypeGestionRenvoisImp::impRenvoisAucun);
}

void TImprimable::AffecterPoliceParDefaut(TBlocImpression& ABloc) {
  TFont& f = ABloc.Canvas()->Font;
  f.Name = FOptions->FPolice.FNom;
  f.SetHeight(-FOptions->FPolice.TailleSouhaiteeEnPixels());
  f.Style = TFontStyles();
  f.Color = 0;
}

void TImprimable::AffecterHauteurCelluleSelonPolice(TBlocImpression& ABloc, Extended AFacteur) {
  const Integer texte = FOptions->FMargesTexte.GetByIndex(1) + std::abs(ABloc.Canvas()->Font.Height()) +
                        FOptions->FMargesTexte.GetByIndex(3);
  ABloc.SetHauteurCellule(ImpressionMecanisme::ArrondiSuperieurDemi(std::max<Extended>(AFacteur, 1) * texte));
}

TRect TImprimable::RectReduitDesMarges(const TRect& ARect, bool AReductionHorizontal, bool AReductionVertical) const {
  TRect r = ARect;
  if (AReductionHorizontal) {
    r.Left += FOptions->FMargesTexte.GetByIndex(0);
    r.Right = std::max(r.Left, r.Right - FOptions->FMargesTexte.GetByIndex(2));
  }
  if (AReductionVertical) {
    r.Top += FOptions->FMargesTexte.GetByIndex(1);
    r.Bottom = std::max(r.Top, r.Bottom - FOptions->FMargesTexte.GetByIndex(3));
  }
  return r;
}

void TImprimable::EcrireTexteAvecMarges(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                                        TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                                        StringView ATexteCoupure) {
  const TRect r = RectReduitDesMarges(ARect, true, true);
  if (!r.EstVide()) TDessinImp::EcrireTexte(ACanvas, r, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

// --- TCibleRapport ----------------------------------------------------------------------------

TCibleRapport::TCibleRapport(TRapport* ARapport) : FRapport(ARapport), FListeDocuments(Construire<TListeDocuments>()) {}

TCibleRapport::~TCibleRapport() = default;

void TCibleRapport::AfterConstruction() {
  TObject::AfterConstruction();
  FOptions.reset(CreerOptions());
}

void TCibleRapport::AjouterPageAuDocument(Integer ANumeroPage) {
  String nom;
  if (TImprimable* i = FRapport->ImprimableCourant()) i->NouveauDocument(static_cast<Cardinal>(ANumeroPage), nom);
  FListeDocuments->AjouterPage(nom, ANumeroPage, FRapport->Options().FOrientation);
}

TConvertisseurUnitesImp* TCibleRapport::CreerConvertisseur() {
  const Integer ecran = TConvertisseurUnitesImp::PixelsPerInchScreen();
  return Construire<TConvertisseurUnitesImp>(TSize{ecran, ecran}, TSize{ecran, ecran});
}

void TCibleRapport::LancerApercu() { FRapport->GenererPages(); }
void TCibleRapport::LibererApercu() { FRapport->LibererPages(); }

// --- TRapport ---------------------------------------------------------------------------------

TRapport::TRapport()
    : FBloc(Construire<TBlocImpression>()),
      FReservationRectsNumeroPage(Construire<TReservationRectsNumeroPage>()),
      FRepartiteurBloc(Construire<TRepartiteurBloc>()),
      FOptions(Construire<TOptionsRapport>()) {
  FSauvegardeOrientation = FOptions->FOrientation;
}

TRapport::~TRapport() {
  FBloc.reset();
  // Each printable unregisters itself as it goes.
  const std::vector<TImprimable*> imprimables = FImprimables;
  for (TImprimable* i : imprimables) TObject::Free(i);
  FSourcesImprimable.clear();
  LibererCanevasEtPages(false);
  FCanvasTampon.reset();
  FMetafileTampon.reset();
  LibererConvertisseur();
}

void TRapport::SetOptions(TOptionsRapport* AOptions) {
  if (AOptions != FOptions.get()) FOptions.reset(AOptions);
}

void TRapport::SetRepartiteurBloc(TRepartiteurBloc* ARepartiteurBloc) {
  if (ARepartiteurBloc != FRepartiteurBloc.get()) FRepartiteurBloc.reset(ARepartiteurBloc);
}

void TRapport::SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport) {
  FCibleCourante = ACibleRapport;
  FTypeCibleCourante = ATypeCibleRapport;
}

Integer TRapport::AjouterSourceImprimable(TSourceImprimable* ASourceImprimable) {
  FSourcesImprimable.emplace_back(ASourceImprimable);
  return static_cast<Integer>(FSourcesImprimable.size()) - 1;
}

void TRapport::ViderSourcesImprimable() { FSourcesImprimable.clear(); }

void TRapport::AjouterImprimable(TImprimable* AImprimable) {
  if (std::find(FImprimables.begin(), FImprimables.end(), AImprimable) == FImprimables.end())
    FImprimables.push_back(AImprimable);
}

void TRapport::RetirerImprimable(TImprimable* AImprimable) {
  FImprimables.erase(std::remove(FImprimables.begin(), FImprimables.end(), AImprimable), FImprimables.end());
  if (FImprimableCourant == AImprimable) FImprimableCourant = nullptr;
}

TImprimable* TRapport::GetImprimable(Integer N) const {
  return N >= 0 && N < NombreImprimables() ? FImprimables[static_cast<std::size_t>(N)] : nullptr;
}

TMetafile* TRapport::GetPage(Integer N) const {
  return N >= 1 && N <= NumeroDernierePage() ? FListePages[static_cast<std::size_t>(N - 1)].get() : nullptr;
}

TCanvas* TRapport::GetCanevasPage(Integer N) const {
  if (N < 1 || N > static_cast<Integer>(FListeCanevasPages.size())) return nullptr;
  const auto& c = FListeCanevasPages[static_cast<std::size_t>(N - 1)];
  return c ? &c->Canvas() : nullptr;
}

TCanvas* TRapport::CanevasCourant() const {
  if (FCanvasTampon) return &FCanvasTampon->Canvas();
  return GetCanevasPage(static_cast<Integer>(FListeCanevasPages.size()));
}

void TRapport::LibererConvertisseur() {
  if (DessinImp::ConvertisseurUnitesCourant() == FConvertisseur.get()) DessinImp::DefinirConvertisseurUnitesCourant(nullptr);
  FConvertisseur.reset();
}

void TRapport::LibererCanevasEtPages(bool AGarderPages) {
  // A canvas ends its page's recording: canvases go first.
  FListeCanevasPages.clear();
  if (!AGarderPages) FListePages.clear();
}

void TRapport::SupprimerDernierePage() {
  if (!FListeCanevasPages.empty()) FListeCanevasPages.pop_back();
  if (!FListePages.empty()) FListePages.pop_back();
}

void TRapport::ValiderGenerationPage() { LibererCanevasEtPages(true); }

void TRapport::LibererPages() {
  FCanvasTampon.reset();
  FMetafileTampon.reset();
  LibererCanevasEtPages(false);
  LibererConvertisseur();
  if (FCibleCourante) FCibleCourante->RestaurerConfiguration();
  FImprimableCourant = nullptr;
  if (FCibleCourante) FCibleCourante->ListeDocuments().Clear();
}

void TRapport::LancerApercu() {
  FCibleCourante->LancerApercu();
  ValiderGenerationPage();
}

void TRapport::LibererApercu() { FCibleCourante->LibererApercu(); }

bool TRapport::Lancer() {
  if (!FCibleCourante) throw EExceptionImpression(u"Aucune cible d'impression");
  return FCibleCourante->Lancer();
}

void TRapport::SetRangePage(Integer APremierePage, Integer ADernierePage) {
  FCibleCourante->ListeDocuments().SetPremierePage(APremierePage);
  FCibleCourante->ListeDocuments().SetDernierePage(ADernierePage);
}

void TRapport::ConfigurerCible() {
  FCibleCourante->ConfigurerCible();
  const Integer petit = std::min(FTaillePapier.cx, FTaillePapier.cy), grand = std::max(FTaillePapier.cx, FTaillePapier.cy);
  FTaillePapier = FOptions->FOrientation == TPrinterOrientation::poPortrait ? TSize{petit, grand} : TSize{grand, petit};
}

void TRapport::ReinitialiserPositionsBlocs() {
  FPosBlocLibre = FOriginePage;
  FPosLigneLibreY = FOriginePage.Y;
  FAnciennePosLigneLibreY = -1;
}

TSize TRapport::DecoupageRegulier(Integer ANbBlocsX, Integer ANbBlocsY, const TGouttieres& AGouttieres, TSize ATaille) {
  const Integer nx = std::max(1, ANbBlocsX), ny = std::max(1, ANbBlocsY);
  return {(ATaille.cx - AGouttieres.GetByIndex(0) * (nx - 1)) / nx, (ATaille.cy - AGouttieres.GetByIndex(1) * (ny - 1)) / ny};
}

bool TRapport::EstFormatA4() const { return std::abs(FTaillePapier.cy - 2970) <= 100 && std::abs(FTaillePapier.cx - 2100) <= 100; }

TSize TRapport::TailleLibrePage() const { return {FTaillePage.cx, FOriginePage.Y + FTaillePage.cy - FPosLigneLibreY}; }

// --- Progress -----------------------------------------------------------------------------

void TRapport::SetProgression(IProgression* AProgression) { FProgression = IPtr<IProgression>(AProgression); }

void TRapport::InitProgression(Cardinal AMax) {
  if (!FProgression) return;
  FProgression->SetValeurMin(0);
  FProgression->SetValeur(0);
  FProgression->SetValeurMax(AMax);
}

void TRapport::Progresser(Cardinal AVariation) {
  if (!FProgression) return;
  if (FProgression->Interrompu())
    throw EExceptionImpressionInterruption(String(ImpressionUtil::SInterruptionImpressionUtilisateur));
  FProgression->Avancer(AVariation);
  // The progress window stays responsive and can take the user's request to stop.
  BoucleQt::TraiterMessagesEnAttente();
}

void TRapport::TitreInfoProgression(StringView ATitre) {
  if (FProgression) FProgression->SetTexte(ATitre);
}
void TRapport::TextInfoProgression(StringView ATexte) {
  if (FProgression) FProgression->SetTexteInfoProgression(ATexte);
}
void TRapport::MasquerProgression() {
  if (FProgression) FProgression->Masquer();
}
void TRapport::AfficherProgression() {
  if (FProgression) FProgression->Afficher();
}

// --- Generation -----------------------------------------------------------------------------

void TRapport::GenererPages() {
  if (!FCibleCourante) throw EExceptionImpression(u"Aucune cible d'impression");
  // The pages of an earlier run (a preview redone) go first, or the new pages would follow them.
  if (NumeroDernierePage() > 0) LibererPages();
  FCibleCourante->ConfigurerCible();
  LibererConvertisseur();
  FConvertisseur.reset(FCibleCourante->CreerConvertisseur());
  DessinImp::DefinirConvertisseurUnitesCourant(FConvertisseur.get());
  FGenerationEnCours = true;
  try {
    ExecuterGeneration(false);
  } catch (...) {
    FGenerationEnCours = false;
    LibererPages();
    LibererConvertisseur();
    throw;
  }
  FGenerationEnCours = false;
}

void TRapport::ExecuterGeneration(bool APageDEssai) {
  if (APageDEssai) {
    NouvellePage(true);
    CalculerGeometriePage();
    FImprimableCourant = GetImprimable(0);
    if (FImprimableCourant) DebuterContenuPage();
    FImprimableCourant = nullptr;
    return;
  }
  FReservationRectsNumeroPage->Vider();
  FSauvegardeOrientation = FOptions->FOrientation;
  bool pageTerminee = false, renvois = false, pageVierge = true, blocImprime = true, imprime = false;
  TBlocImpression* bloc = nullptr;
  try {
    if (FSourcesImprimable.empty()) {
      imprime = GenererPagesSource(nullptr, bloc, pageTerminee, renvois, pageVierge, blocImprime);
    } else {
      for (std::size_t i = 0; i < FSourcesImprimable.size(); ++i) {
        try {
          imprime = GenererPagesSource(FSourcesImprimable[i].get(), bloc, pageTerminee, renvois, pageVierge, blocImprime) ||
                    imprime;
        } catch (const EAbortImpressionSource&) {
          // The source is skipped; a block it left handed out would lock the next one.
          if (bloc) ReleaseBloc(bloc, false);
        }
      }
    }
    if (bloc) ReleaseBloc(bloc, false);
    if (!imprime) throw EExceptionImpressionAucuneDonnee();
    if (NumeroDernierePage() > 0 && !pageTerminee && (!pageVierge || blocImprime)) ImprimerEnteteEtPiedDePage();
    ImprimerNumerosDePage();
    FReservationRectsNumeroPage->Vider();
  } catch (...) {
    if (bloc) ReleaseBloc(bloc, false);
    FOptions->FOrientation = FSauvegardeOrientation;
    throw;
  }
  FOptions->FOrientation = FSauvegardeOrientation;
}

namespace ImpressionMecanisme {
// Ends a printable's pass whatever leaves it.
struct TFinParcours {
  TImprimable* Imprimable;
  ~TFinParcours() { Imprimable->TerminerParcours(); }
};
}  // namespace ImpressionMecanisme

bool TRapport::GenererPagesSource(TSourceImprimable* ASource, TBlocImpression*& ABloc, bool& APageTerminee,
                                  bool& ARenvois, bool& APageVierge, bool& ABlocImprime) {
  using A = TypeActionBloc;
  bool resultat = false;
  const std::vector<TImprimable*> imprimables = FImprimables;
  for (std::size_t i = 0; i < imprimables.size(); ++i) {
    TImprimable* imp = imprimables[i];
    // A page removed as blank leaves its copies buffer behind: only a page closed here repeats.
    const bool pageFermee = NumeroDernierePage() > 0 && !APageTerminee;
    if (pageFermee) ImprimerEnteteEtPiedDePage(false);
    FImprimableCourant = imp;
    imp->SetSourceImprimable(ASource);
    imp->DebuterParcours();
    const ImpressionMecanisme::TFinParcours fin{imp};
    const TGouttieres& gouttieres = imp->Options().FGouttieresBlocs;

    if (NumeroDernierePage() == 0) {
      NouvellePage(true);
      CalculerGeometriePage();
      DebuterContenuPage();
    } else if (!ASource || (ASource->FSautPageForcer && i == 0) || APageTerminee ||
               (!APageVierge && imp->GetOrientationCourante() != FOptions->FOrientation)) {
      // After a page removed as blank the last page is closed already: nothing goes on it.
      if (ABloc) ReleaseBloc(ABloc, false);
      ABlocImprime = false;
      APageVierge = true;
      ARenvois = false;
      if (pageFermee && FCanvasTampon) RepeterPagePourMassicotage();
      NouvellePage(true);
    }

    TypePositionnementBloc options;
    TSize taille;
    // A new page for the next block: the current one is full.
    auto pageSuivante = [&] {
      if (ABloc) ReleaseBloc(ABloc, false);
      NouvellePage(false);
      APageVierge = true;
      ARenvois = imp->RenvoisAImprimer();
      imp->CalculerTailleBloc(APageVierge, ARenvois, options, taille);
      ABloc = GetBloc(gouttieres, taille, options.Contains(A::impActionForcerAGauche));
    };
    auto blocPageEntiere = [&] {
      if (ABloc) return;
      taille = DecoupageRegulierDeLaPage(1, 1, gouttieres);
      ABloc = GetBloc(gouttieres, taille, options.Contains(A::impActionForcerAGauche));
      if (!ABloc) throw EExceptionImpressionImpossibleEspace(String());
    };

    while (imp->ResteAImprimer()) {
      imp->CalculerTailleBloc(APageVierge, ARenvois, options, taille);
      if (options.Contains(A::impIgnorerBloc) && !ARenvois && !imp->EstEpuise()) {
        ABlocImprime = false;
        imp->AvancerBloc();
        continue;
      }
      ABloc = GetBloc(gouttieres, taille, options.Contains(A::impActionForcerAGauche));
      if (imp->EstEpuise() && APageVierge && imp->RenvoisAImprimer()) {
        if (ABloc) ReleaseBloc(ABloc, true);
        ARenvois = true;
        imp->CalculerTailleBloc(APageVierge, true, options, taille);
        ABloc = GetBloc(gouttieres, taille, options.Contains(A::impActionForcerAGauche));
      } else if (!APageVierge && (!ABloc || options.Contains(A::impActionSautPageForcer) ||
                                  (imp->EstEpuise() && !ARenvois && imp->RenvoisAImprimer()))) {
        // Only footnotes remain: they go on a fresh page, as above; an adaptive block that draws
        // nothing would otherwise be offered the same place forever.
        pageSuivante();
      }
      blocPageEntiere();
      ABloc->Canvas()->Font.Name = imp->Options().FPolice.FNom;
      if (options == TypePositionnementBloc{A::impActionSautPageSiBlocCoupe} && !APageVierge &&
          imp->HauteurBlocNecessaire(*ABloc) > ABloc->Rect().Height()) {
        pageSuivante();
        blocPageEntiere();
      }
      if (ARenvois) {
        imp->ImprimerRenvois(*ABloc, !imp->Options().FEstRenvoisParBloc);
        ABlocImprime = true;
      } else {
        if (imp->EstEpuise()) {
          ABlocImprime = true;
        } else {
          try {
            ABlocImprime = imp->ImprimerBloc(*ABloc, APageVierge);
          } catch (const EExceptionImpressionErreur&) {
            ABlocImprime = false;
          }
        }
        imp->AvancerBloc();
      }
      if (ABloc) {
        if (ABlocImprime) {
          resultat = true;
          APageVierge = false;
          if (!options.Contains(A::impActionForcerUtilisationTotalBloc)) AppliquerBlocAdaptatif(*ABloc);
          ReleaseBloc(ABloc, false);
        } else {
          ReleaseBloc(ABloc, true);
        }
      }
    }
    APageTerminee = !ABlocImprime && APageVierge;
    if (APageTerminee) {
      SupprimerDernierePage();
      if (ABloc) ReleaseBloc(ABloc, false);
      ABlocImprime = true;
      APageVierge = false;
    }
  }
  return resultat;
}

void TRapport::NouvellePage(bool APremierePage) {
  if (NumeroDernierePage() > 0 && !APremierePage) ImprimerEnteteEtPiedDePage();
  bool changee = false;
  if (FImprimableCourant) {
    const TPrinterOrientation o = FImprimableCourant->GetOrientationCourante();
    changee = o != FOptions->FOrientation;
    FOptions->FOrientation = o;
    if (FCibleCourante) FCibleCourante->OrienterCible(o);
  }
  Possede<TMetafile> page;
  Possede<TMetafileCanvas> canevas;
  if (FCibleCourante) FCibleCourante->CreerMetafileEtCanvas(page, canevas);
  if (!page || !canevas) throw EExceptionImpression(u"La cible d'impression ne donne pas de page");
  FListePages.push_back(std::move(page));
  FListeCanevasPages.push_back(std::move(canevas));
  if (changee) CalculerGeometriePage();
  if (NumeroDernierePage() > 1) DebuterContenuPage();
}

void TRapport::DebuterContenuPage() {
  // Several copies per sheet: the page is drawn into a buffer page, repeated when it closes.
  if (FOptions->FNbRepetitionsPourMassicotage > 1 && FCibleCourante) {
    FCanvasTampon.reset();
    FMetafileTampon.reset();
    FCibleCourante->CreerMetafileEtCanvas(FMetafileTampon, FCanvasTampon);
  }
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  ReinitialiserPositionsBlocs();
  if (!FImprimableCourant) return;
  TBlocImpression* bloc = GetBloc(TGouttieres(), FTaillePage, false);
  if (!bloc) return;
  FImprimableCourant->ImprimerEnteteDePage(*bloc, FOriginePage, FTaillePage);
  ReinitialiserPositionsBlocs();
  ReleaseBloc(bloc, false);
}

TBlocImpression* TRapport::GetBloc(const TGouttieres& AGouttieres, const TSize& ATailleBloc, bool AForceAGauche) {
  if (FBlocEstReserve) throw EExceptionImpression(String(ImpressionUtil::SBlocVerrouille));
  FAnciennePosBlocLibre = FPosBlocLibre;
  FAnciennePosLigneLibreY = FPosLigneLibreY;
  const Integer gh = AGouttieres.GetByIndex(0), gv = AGouttieres.GetByIndex(1);
  const Integer droite = FOriginePage.X + FTaillePage.cx, bas = FOriginePage.Y + FTaillePage.cy;
  TRect c;
  c.Left = FPosBlocLibre.X + (FPosBlocLibre.X > FOriginePage.X ? gh : 0);
  c.Top = FPosBlocLibre.Y + (FPosBlocLibre.Y > FOriginePage.Y ? gv : 0);
  c.Right = c.Left + ATailleBloc.cx;
  c.Bottom = c.Top + ATailleBloc.cy;
  if (AForceAGauche || c.Right > droite || c.Bottom > bas) {
    c.Left = FOriginePage.X;
    c.Top = FPosLigneLibreY + (FPosLigneLibreY > FOriginePage.Y ? gv : 0);
    c.Right = c.Left + ATailleBloc.cx;
    c.Bottom = c.Top + ATailleBloc.cy;
    if (c.Right > droite || c.Bottom > bas) {
      FAnciennePosLigneLibreY = -1;
      return nullptr;
    }
    FPosBlocLibre = {c.Right, FPosLigneLibreY};
    FPosLigneLibreY = c.Bottom;
  } else {
    FPosBlocLibre.X = c.Right;
    FPosLigneLibreY = std::max(FPosLigneLibreY, c.Bottom);
  }
  TCanvas* canevas = CanevasCourant();
  if (canevas && canevas->Painter()) canevas->Painter()->setClipping(false);
  FBloc->Reset(canevas, c);
  FBlocEstReserve = true;
  return FBloc.get();
}

void TRapport::ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge) {
  FBlocEstReserve = false;
  ABloc = nullptr;
  if (AEstResteVierge && FAnciennePosLigneLibreY != -1) {
    FPosBlocLibre = FAnciennePosBlocLibre;
    FPosLigneLibreY = FAnciennePosLigneLibreY;
  }
  FAnciennePosLigneLibreY = -1;
}

void TRapport::AppliquerBlocAdaptatif(const TBlocImpression& ABloc) { FPosLigneLibreY = ABloc.PremierPixelYLibre(); }

// --- Page geometry, header, footer, numbers -------------------------------------------------

void TRapport::CalculerGeometriePage() {
  TOptionsRapport& o = *FOptions;
  const Integer hauteurEntete = o.EnTetePagePresente() ? o.FPoliceEntete.TailleSouhaiteeEnPixels() : 0;
  const Integer hauteurPiedMin = o.FPolicePied.TailleSouhaiteeEnPixels();
  o.FTaillesEnteteEtPied = TMargesHautEtBas(hauteurEntete, hauteurPiedMin, TypeUniteImp::impPixel);
  TSize physique;
  if (FCibleCourante) FCibleCourante->TaillePapierPhysique(physique);
  if (const TConvertisseurUnitesImp* c = DessinImp::ConvertisseurUnitesCourant())
    FTaillePapier = {static_cast<Integer>(std::floor(c->PixelsEnMillimetresX(physique.cx))),
                     static_cast<Integer>(std::floor(c->PixelsEnMillimetresY(physique.cy)))};
  const TSize n = FRepartiteurBloc->RepartirBlocs(o.FNbRepetitionsPourMassicotage, o.FOrientation);
  const TSize cellule{physique.cx / n.cx, physique.cy / n.cy};
  const Integer gauche = o.FMargesPage.GetByIndex(0) / n.cx, haut = o.FMargesPage.GetByIndex(1) / n.cy;
  const Integer droite = o.FMargesPage.GetByIndex(2) / n.cx, bas = o.FMargesPage.GetByIndex(3) / n.cy;
  const TMarges nonImprimable = FCibleCourante ? FCibleCourante->Options().FMargesNonImprimable : TMarges();
  Integer largeur = cellule.cx - std::max(droite, nonImprimable.GetByIndex(2));
  Integer hauteur = cellule.cy - std::max(bas, nonImprimable.GetByIndex(3));
  FOriginePage = {std::max(0, gauche - nonImprimable.GetByIndex(0)), std::max(0, haut - nonImprimable.GetByIndex(1))};
  largeur -= nonImprimable.GetByIndex(0) + FOriginePage.X;
  hauteur -= nonImprimable.GetByIndex(1) + FOriginePage.Y;
  FTaillePage = {std::min(FTaillePage.cx, largeur), std::min(FTaillePage.cy, hauteur)};
  Integer hauteurCopyright = 0;
  if (TCanvas* canevas = CanevasCourant()) {
    canevas->Font.SetHeight(-std::max(o.FPolicePied.TailleMinEnPixels(), TPoliceImpression(u"", 1, 1).TailleMinEnPixels()));
    hauteurCopyright = canevas->TextHeight(String(ImpressionMecanisme::SCopyright) + IntToStr(CurrentYear()));
  }
  const Integer pied = o.FMargePiedPage.GetByIndex(1) +
                       (o.FAvecPied ? hauteurPiedMin * static_cast<Integer>(o.FPied.size()) : 0) +
                       (o.FAvecCopyright ? hauteurCopyright : 0);
  FHauteurReelPiedPage = std::max(hauteurPiedMin, pied);
  FOriginePage.Y += hauteurEntete;
  FTaillePage.cy -= hauteurEntete + FHauteurReelPiedPage;
  FOriginePourNouvellePage = FOriginePage;
  FTaillePourNouvellePage = FTaillePage;
  ReinitialiserPositionsBlocs();
}

void TRapport::ImprimerEnteteEtPiedDePage(bool ARepeter) {
  if (FCibleCourante) FCibleCourante->AjouterPageAuDocument(NumeroDernierePage());
  if (TCanvas* canevas = CanevasCourant()) {
    const TFontSauvegarde garde(canevas->Font);
    DessinerEnteteEtPied(*canevas);
  }
  // After the font went back: the repetition frees the buffer page's canvas.
  if (ARepeter && FCanvasTampon) RepeterPagePourMassicotage();
}

void TRapport::DessinerEnteteEtPied(TCanvas& ACanvas) {
  using ImpressionMecanisme::Rogner;
  TCanvas* canevas = &ACanvas;
  const TOptionsRapport& o = *FOptions;
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  const Integer hauteurEntete = o.FTaillesEnteteEtPied.GetByIndex(1);
  const String versionTemporaire =
      Format(u"%s - %s", {o.FNomProduit, String(ImpressionMecanisme::SVersionTemporaire)});
  if (o.EnTetePagePresente()) {
    if (!o.FPoliceEntete.FNom.empty()) canevas->Font.Name = o.FPoliceEntete.FNom;
    if (o.FPoliceEntete.FTailleSouhaitee > 0) canevas->Font.SetHeight(-o.FPoliceEntete.TailleSouhaiteeEnPixels());
    std::vector<String> parties;
    if (o.FAvecDate) parties.push_back(FormatDateTime(u"dd/mm/yyyy hh:nn", Now()));
    if (o.FAvecPage) {
      const Integer numero = FCibleCourante && FCibleCourante->Options().FUnDocumentParRessource
                                 ? FCibleCourante->ListeDocuments().NombrePagesDocumentCourant()
                                 : NumeroDernierePage();
      parties.push_back(String(ImpressionMecanisme::SPage) + Format(u" %d", {numero}));
    }
    if (o.FAvecBase) parties.push_back(o.FNomBase);
    String droite;
    for (const String& p : parties) {
      if (Rogner(p).empty()) continue;
      if (!droite.empty()) droite += u" - ";
      droite += p;
    }
    const String gauche = o.FAvecEtablissement ? o.FEnteteGauche : String();
    const TRect bande{FOriginePage.X, FOriginePage.Y - hauteurEntete, FOriginePage.X + FTaillePage.cx, FOriginePage.Y};
    TDessinImp::EcrireTextesDroiteEtGaucheAjustes(*canevas, bande, droite, gauche, o.FPoliceEntete.TailleMinEnPixels(),
                                                  TAlignment::taLeftJustify);
    if (o.FVersionTemporaireOrigineClientServeur) {
      canevas->Font.Style = TFontStyles{TFontStyle::fsBold};
      TDessinImp::EcrireTexte(*canevas, bande, versionTemporaire, TAlignment::taCenter, TAlignment::taCenter, true, u".");
    }
  }
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  canevas->Font.Name = o.FPolicePied.FNom;
  canevas->Font.SetHeight(-std::max(1, o.FPolicePied.TailleMinEnPixels()));
  canevas->Font.Color = 0;
  canevas->Font.Style = TFontStyles();
  Integer basPied = FOriginePage.Y + FTaillePage.cy + FHauteurReelPiedPage;
  if (o.FAvecCopyright) {
    String texte = String(ImpressionMecanisme::SCopyright) + IntToStr(CurrentYear());
    if (o.FVersionTemporaireOrigineClientServeur) texte += u"  " + versionTemporaire;
    const Integer h = canevas->TextHeight(texte);
    const TRect r{FOriginePage.X, basPied - h, FOriginePage.X + FTaillePage.cx, basPied};
    TDessinImp::EcrireTexte(*canevas, r, texte, TAlignment::taRightJustify, TAlignment::taRightJustify, false, u"");
    basPied -= h;
  }
  if (o.FVersionTemporaireOrigineClientServeur || (o.FAvecPied && !o.FPied.empty())) {
    canevas->Font.SetHeight(-o.FPolicePied.TailleSouhaiteeEnPixels());
    const Integer h = o.FPolicePied.TailleSouhaiteeEnPixels();
    const Integer n = static_cast<Integer>(o.FPied.size());
    for (Integer i = 0; i < n; ++i) {
      const TRect r{FOriginePage.X, basPied - h * (n - i), FOriginePage.X + FTaillePage.cx, basPied - h * (n - i - 1)};
      TDessinImp::EcrireTexte(*canevas, r, o.FPied[static_cast<std::size_t>(i)], TAlignment::taLeftJustify,
                              TAlignment::taCenter, true, u".");
    }
  }
}

void TRapport::RepeterPagePourMassicotage() {
  TSize imprimable;
  FCibleCourante->TaillePageImprimable(imprimable);
  FTaillePage = imprimable;
  const TSize n = FRepartiteurBloc->RepartirBlocs(FOptions->FNbRepetitionsPourMassicotage, FOptions->FOrientation);
  const TSize copie{FTaillePage.cx / n.cx, FTaillePage.cy / n.cy};
  FOriginePage = {};
  ReinitialiserPositionsBlocs();
  FCanvasTampon.reset();
  const Possede<TMetafile> tampon(FMetafileTampon.release());
  TCanvas* page = CanevasCourant();
  if (!page || !page->Painter() || copie.cx <= 0 || copie.cy <= 0) return;
  while (TBlocImpression* bloc = GetBloc(TGouttieres(), copie, false)) {
    tampon->Jouer(*page->Painter(), {bloc->Rect().Left, bloc->Rect().Top});
    ReleaseBloc(bloc, false);
  }
}

void TRapport::ImprimerNumerosDePage() {
  const TReservationRectsNumeroPage& boites = *FReservationRectsNumeroPage;
  if (boites.Count() == 0 || !FCibleCourante) return;
  const TListeDocuments& documents = FCibleCourante->ListeDocuments();
  for (Integer d = 0; d < documents.Count(); ++d) {
    const TypeEnsemblePages& pages = documents.Items(d)->FPages;
    const Integer total = pages.Count();
    for (Integer j = 0; j < total; ++j) {
      const Integer numero = pages.Page(j).FNumeroPage;
      const TRect boite = boites.RectDePage(numero);
      TCanvas* canevas = GetCanevasPage(numero);
      if ((total == 1 && !boites.FAvecPageDeDocumentUnique) || !canevas || boite == TRect{}) continue;
      const TFontSauvegarde garde(canevas->Font);
      canevas->Font.Name = boites.FPolice.FNom;
      canevas->Font.SetHeight(-boites.FPolice.TailleSouhaiteeEnPixels());
      canevas->Font.Style = boites.FStyle;
      String texte = boites.FAvecPageTotale ? Format(u"%d/%d", {j + 1, total}) : Format(u"%d", {j + 1});
      if (boites.FLibellePage) texte = String(ImpressionMecanisme::SPage) + u" " + texte;
      TDessinImp::EcrireTexteAjuste(*canevas, boite, texte, 1, boites.FAlignement, TAlignment::taCenter, false, u"");
    }
  }
}

namespace ImpressionMecanisme {
bool LancerRapport(TRapport& ARapport) {
  try {
    return ARapport.Lancer();
  } catch (const std::exception& e) {
    if (TExceptionImpression::Traiter(e)) return false;
    throw;
  }
}
}  // namespace ImpressionMecanisme

}  // namespace ql
