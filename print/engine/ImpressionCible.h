// The printer target: configures the printer before the pages are generated (saving its
// settings, put back afterwards), records the pages for its resolution and prints them, one job
// for the whole run or one per document.
#pragma once

#include "print/engine/Imprimante.h"
#include "print/engine/ImpressionMecanisme.h"

namespace ql {

class TDocument;

class TCibleRapportImprimante : public TCibleRapport {
  QL_CLASS(TCibleRapportImprimante, TCibleRapport)

 public:
  explicit TCibleRapportImprimante(TRapport* ARapport);
  // Puts back the printer settings still saved (a preview freed without being closed).
  ~TCibleRapportImprimante() override;
  void AfterConstruction() override;

  TOptionsCible* CreerOptions() override;
  TOptionsCibleImprimante& OptionsImprimante() const { return static_cast<TOptionsCibleImprimante&>(*FOptions); }
  void TaillePapierPhysique(TSize& ATaille) override;
  void RestaurerConfiguration() override;
  void TaillePageImprimable(TSize& ATaille) override;
  TConvertisseurUnitesImp* CreerConvertisseur() override;
  void CreerMetafileEtCanvas(Possede<TMetafile>& AMetafile, Possede<TMetafileCanvas>& ACanvas) override;
  void ConfigurerCible() override;
  void OrienterCible(TPrinterOrientation AOrientation) override;
  bool Lancer() override;
  // True (refused) when the user answers No to the large-print question.
  bool DemanderConfirmationGrandeImpression(Integer ANombrePages);
  // A chosen paper the printer does not offer becomes A4, or its first paper.
  void ControlerConfigurationCible();

 private:
  bool ImprimerDocument(const TDocument& ADocument, Integer APremierePage, Integer ADernierePage);
  void OrienterTaillePapier();

  TModeImprimante FSauvegardeDeviceMode;
};

}  // namespace ql
