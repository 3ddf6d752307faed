// The printable on which printed lists are built: it prints the lists of its queue block after
// block through a fixed sequence of steps the documents override (columns, column titles, rows,
// what follows the rows, a reserved bottom zone), and the page header of each page.
#pragma once

#include <vector>

#include "print/engine/ImpressionMecanisme.h"
#include "print/lists/ContenuListe.h"
#include "print/lists/OptionsImprimableListe.h"

namespace ql {

class TImprimableListe : public TImprimable {
  QL_CLASS(TImprimableListe, TImprimable)

 public:
  explicit TImprimableListe(TRapport* ARapport);
  ~TImprimableListe() override;

  bool ImprimerBloc(TBlocImpression& ABloc, bool APageVierge) override;
  Integer HauteurBlocNecessaire(TBlocImpression& ABloc) override;
  void CalculerTailleBloc(bool APageVierge, bool ARenvois, TypePositionnementBloc& AOptions, TSize& ATailleBloc) override;
  void DebuterParcours() override { FSourcesListes->InitialiserParcours(); }
  void ViderContenu() override { FSourcesListes->Vider(); }
  void TerminerParcours() override {}
  void AvancerBloc() override { FSourcesListes->Avancer(); }
  bool EstEpuise() override { return FSourcesListes->EstEpuise(); }
  void ImprimerEnteteDePage(TBlocImpression& ABloc, TPoint& AOrigine, TSize& ATaille) override;
  bool NouveauDocument(Cardinal ANumeroPage, String& ANomDocument) override;

  virtual void DefinirColonnesBloc(TBlocImpression& ABloc);
  virtual bool ImprimerLignes(TBlocImpression& ABloc, bool APageVierge) { return false; }
  virtual Integer HauteurLigne(TBlocImpression& ABloc);
  virtual bool ImprimerTitresColonnes(TBlocImpression& ABloc, bool APageVierge) { return false; }
  virtual Integer HauteurTitresColonnes(TBlocImpression& ABloc, bool APageVierge) { return 0; }
  virtual void ImprimerApresLignes(TBlocImpression& ABloc, bool APageVierge) {}
  virtual Integer HauteurApresLignes(TBlocImpression& ABloc, bool APageVierge) { return 0; }
  virtual Integer HauteurReserve(TBlocImpression& ABloc, bool APageVierge) { return 0; }
  virtual void ImprimerReserve(TBlocImpression& ABloc) {}
  virtual bool ImprimerTitrePage(TBlocImpression& ABloc);
  virtual String StrTitrePage(const String& ATitre) { return ATitre; }
  virtual void ApresTitrePage(TBlocImpression& ABloc) {}

  TOptionsImprimableListe& OptionsListe() const { return static_cast<TOptionsImprimableListe&>(*FOptions); }
  TListe* GetListeCourante() const { return FSourcesListes->GetListeCourante(); }
  TSourcesListes& SourcesListes() const { return *FSourcesListes; }
  void ViderEntetes() { FEntetes.clear(); }
  // One more row no longer fits in the block.
  bool EstBlocPlein(TBlocImpression& ABloc) { return !LigneTientDansBloc(ABloc, HauteurLigne(ABloc)); }
  static bool LigneTientDansBloc(const TBlocImpression& ABloc, Integer AHauteur);

  std::vector<String> FEntetes;

 protected:
  TOptionsImprimable* CreerOptions() override { return Construire<TOptionsImprimableListe>(); }

 private:
  Possede<TSourcesListes> FSourcesListes;
};

}  // namespace ql
