#include "print/engine/ImpressionCible.h"

#include <QPainter>

#include <cmath>

#include "foundation/core/I_Progression.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "print/engine/ImpressionDocuments.h"
#include "print/engine/ImpressionUtil.h"
#include "print/engine/Metafile.h"
#include "ui/dialogs/OvMessages.h"

namespace ql {

namespace ImpressionCible {
inline constexpr const char16_t* SGenerationEnCours = u"Génération en cours...";
inline constexpr const char16_t* SImpressionEnCours = u"Impression en cours...";
inline constexpr const char16_t* SConfirmationGrandeImpression =
    u"Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?";
inline constexpr const char16_t* SAttention = u"Attention !";
inline constexpr Integer CodePapierA4 = 9;
}  // namespace ImpressionCible

TCibleRapportImprimante::TCibleRapportImprimante(TRapport* ARapport) : TCibleRapport(ARapport) {}

TCibleRapportImprimante::~TCibleRapportImprimante() {
  try {
    RestaurerConfiguration();
  } catch (...) {
    // Nothing more can be done for the printer while the target goes.
  }
}

void TCibleRapportImprimante::AfterConstruction() {
  TCibleRapport::AfterConstruction();
  OptionsImprimante().CalculerMargesNonImprimable();
}

TOptionsCible* TCibleRapportImprimante::CreerOptions() { return Construire<TOptionsCibleImprimante>(); }

void TCibleRapportImprimante::TaillePapierPhysique(TSize& ATaille) {
  TSize imprimable;
  TaillePageImprimable(imprimable);
  FRapport->SetTaillePage(imprimable);
  ATaille = Imprimante::Printer().TaillePhysique();
}

void TCibleRapportImprimante::TaillePageImprimable(TSize& ATaille) { ATaille = Imprimante::Printer().TaillePageImprimable(); }

void TCibleRapportImprimante::RestaurerConfiguration() {
  if (FSauvegardeDeviceMode.NomPeripherique.empty()) return;
  TImprimante& imprimante = Imprimante::Printer();
  // A printer changed in between keeps its own settings.
  if (imprimante.NomPeripherique() == FSauvegardeDeviceMode.NomPeripherique) imprimante.EcrireMode(FSauvegardeDeviceMode);
  FSauvegardeDeviceMode = TModeImprimante();
}

TConvertisseurUnitesImp* TCibleRapportImprimante::CreerConvertisseur() {
  TImprimante& imprimante = Imprimante::Printer();
  if (imprimante.NombreImprimantes() == 0) return TCibleRapport::CreerConvertisseur();
  return Construire<TConvertisseurUnitesImp>(imprimante.Resolution(),
                                             TSize{TConvertisseurUnitesImp::PixelsPerInchScreen(),
                                                   TConvertisseurUnitesImp::PixelsPerInchScreen()});
}

void TCibleRapportImprimante::CreerMetafileEtCanvas(Possede<TMetafile>& AMetafile, Possede<TMetafileCanvas>& ACanvas) {
  TSize taille;
  TaillePageImprimable(taille);
  AMetafile.reset(Construire<TMetafile>(taille));
  ACanvas.reset(Construire<TMetafileCanvas>(*AMetafile, Imprimante::Printer().Resolution().cy));
}

void TCibleRapportImprimante::ControlerConfigurationCible() {
  TOptionsCibleImprimante& o = OptionsImprimante();
  const std::vector<TFormatPapier>& papiers = o.FFormatPapierDisponible;
  if (papiers.empty()) return;
  for (const TFormatPapier& p : papiers)
    if (p.Code == o.FFormatPapier) return;
  for (const TFormatPapier& p : papiers)
    if (p.Code == ImpressionCible::CodePapierA4) {
      o.FFormatPapier = ImpressionCible::CodePapierA4;
      return;
    }
  o.FFormatPapier = static_cast<SmallInt>(papiers.front().Code);
}

void TCibleRapportImprimante::OrienterTaillePapier() {
  TImprimante& imprimante = Imprimante::Printer();
  const TSize physique = imprimante.TaillePhysique();
  const TSize ppi = imprimante.Resolution();
  if (ppi.cx > 0 && ppi.cy > 0)
    FRapport->SetTaillePapier({static_cast<Integer>(std::floor(physique.cx * 254.0L / ppi.cx)),
                               static_cast<Integer>(std::floor(physique.cy * 254.0L / ppi.cy))});
}

void TCibleRapportImprimante::ConfigurerCible() {
  TImprimante& imprimante = Imprimante::Printer();
  if (imprimante.NombreImprimantes() == 0) return;
  const TOptionsCibleImprimante& o = OptionsImprimante();
  TModeImprimante mode = imprimante.LireMode();
  // Configured again before the settings went back (a print after the target was set up, a
  // preview redone): the settings saved first are the user's own.
  if (FSauvegardeDeviceMode.NomPeripherique.empty()) FSauvegardeDeviceMode = mode;
  if (o.FNbCopies > 0) mode.NbCopies = o.FNbCopies;
  if (o.FQualite != 0) mode.Qualite = o.FQualite;
  mode.CopiesTriees = o.FCopiesTriees;
  if (o.FFormatPapier != 0) mode.FormatPapier = o.FFormatPapier;
  mode.Orientation = FRapport->Options().FOrientation;
  imprimante.EcrireMode(mode);
  OrienterCible(FRapport->Options().FOrientation);
}

void TCibleRapportImprimante::OrienterCible(TPrinterOrientation AOrientation) {
  TImprimante& imprimante = Imprimante::Printer();
  if (imprimante.NombreImprimantes() == 0) return;
  if (imprimante.Orientation() != AOrientation) imprimante.SetOrientation(AOrientation);
  OrienterTaillePapier();
  OptionsImprimante().CalculerMargesNonImprimable();
}

bool TCibleRapportImprimante::DemanderConfirmationGrandeImpression(Integer ANombrePages) {
  const TOptionsCible& o = *FOptions;
  if (!o.FDeclencherAlerteCible || o.FLimiteAlerteCible <= 0 || ANombrePages <= o.FLimiteAlerteCible) return false;
  const Integer r = AfficherBoiteMessage(true, Format(ImpressionCible::SConfirmationGrandeImpression, {ANombrePages}),
                                         ImpressionCible::SAttention, gbmConfirmation,
                                         Bouton(bmOui) | Bouton(bmNon));
  return r == IDNO;
}

bool TCibleRapportImprimante::Lancer() {
  TImprimante& imprimante = Imprimante::Printer();
  if (imprimante.Printing()) imprimante.Abort();
  struct TLiberation {
    TRapport* Rapport;
    ~TLiberation() { Rapport->LibererPages(); }
  } liberation{FRapport};
  if (FRapport->NumeroDernierePage() == 0) {
    FRapport->TitreInfoProgression(ImpressionCible::SGenerationEnCours);
    FRapport->GenererPages();
  }
  FRapport->ValiderGenerationPage();
  TListeDocuments& documents = *FListeDocuments;
  const bool parRessource = FOptions->FUnDocumentParRessource;
  const Integer premiere = parRessource ? 1 : documents.NumeroPremierePage();
  const Integer derniere = parRessource ? documents.NombrePagesTotal() : documents.NumeroDernierePage();
  const Integer nombre = derniere >= premiere ? derniere - premiere + 1 : 0;
  if (DemanderConfirmationGrandeImpression(nombre))
    throw EExceptionImpressionInterruption(String(ImpressionUtil::SInterruptionImpressionUtilisateur));
  if (IProgression* p = FRapport->Progression()) {
    p->SetValeurMin(0);
    p->SetValeurMax(static_cast<Cardinal>(nombre));
  }
  const String job = FRapport->Options().FNomDuJob;
  imprimante.SetTitre(job);
  if (!parRessource) return ImprimerDocument(documents.DocumentUnique(), premiere, derniere);
  bool imprime = false;
  for (Integer i = 0; i < documents.Count(); ++i) {
    const TDocument& d = *documents.Items(i);
    const bool sansJob = job.find_first_not_of(u' ') == String::npos;
    imprimante.SetTitre(sansJob ? d.NomEnAscii() : job + u"_" + d.NomEnAscii());
    if (ImprimerDocument(d, 1, documents.NombrePagesTotal())) imprime = true;
  }
  return imprime;
}

bool TCibleRapportImprimante::ImprimerDocument(const TDocument& ADocument, Integer APremierePage, Integer ADernierePage) {
  if (ADocument.FPages.Count() == 0) return false;
  TImprimante& imprimante = Imprimante::Printer();
  try {
    imprimante.BeginDoc();
    bool premiere = true;
    for (const TPage& page : ADocument.FPages.Items()) {
      if (page.FNumeroPage < APremierePage || page.FNumeroPage > ADernierePage) continue;
      const TMetafile* metafile = FRapport->GetPage(page.FNumeroPage);
      if (!metafile) continue;
      if (!premiere) imprimante.NewPage();
      premiere = false;
      QPainter* painter = imprimante.Painter();
      FRapport->TitreInfoProgression(ImpressionCible::SImpressionEnCours);
      painter->save();
      if (page.FOrientation != imprimante.Orientation()) {
        // A page recorded in the other orientation is turned onto the sheet.
        painter->translate(0, metafile->Taille().cx);
        painter->rotate(-90);
      }
      metafile->Jouer(*painter);
      painter->restore();
      FRapport->Progresser(1);
    }
    imprimante.EndDoc();
  } catch (...) {
    if (imprimante.Printing()) imprimante.Abort();
    throw;
  }
  return true;
}

}  // namespace ql
