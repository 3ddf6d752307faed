// The documents of a print run: each closed page filed under the name of the document it belongs
// to (one report card per pupil...), with the page range the user chose.
#pragma once

#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "print/engine/OptionsImpression.h"

namespace ql {

struct TPage {
  Integer FNumeroPage = 0;
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
};

// Pages in ascending number, each once.
class TypeEnsemblePages {
 public:
  bool Ajouter(const TPage& APage);
  bool Contient(Integer ANumeroPage) const;
  // A negative index counts from the end; outside the set raises the range error.
  const TPage& Page(Integer AIndice) const;
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  const std::vector<TPage>& Items() const { return FItems; }
  void Vider() { FItems.clear(); }

 private:
  std::vector<TPage> FItems;
};

class TDocument : public TObject {
  QL_CLASS(TDocument, TObject)

 public:
  bool AjouterPage(Integer ANumeroPage, TPrinterOrientation AOrientation) {
    return FPages.Ajouter({ANumeroPage, AOrientation});
  }
  // The name fit for a file name or a job title.
  String NomEnAscii() const;

  String FNom;
  TypeEnsemblePages FPages;
};

class TListeDocuments : public TObject {
  QL_CLASS(TListeDocuments, TObject)

 public:
  TListeDocuments();
  ~TListeDocuments() override;

  void Clear();
  // False when a document already holds that page (it stays in the first one).
  bool AjouterPage(const String& ANom, Integer ANumeroPage, TPrinterOrientation AOrientation);
  Integer NombrePagesTotal() const;
  Integer Count() const { return static_cast<Integer>(FListeDocuments.size()); }
  TDocument* Items(Integer AIndice) const;
  TDocument& DocumentUnique() const { return *FDocumentUnique; }
  Integer NombrePagesDocumentCourant() const;
  void SetPremierePage(Integer AValue);
  void SetDernierePage(Integer AValue);
  Integer NumeroPremierePage() const { return FNumeroPremierePage; }
  Integer NumeroDernierePage() const { return FNumeroDernierePage; }

 private:
  std::vector<Possede<TDocument>> FListeDocuments;
  Possede<TDocument> FDocumentUnique;
  Integer FNumeroPremierePage = 0;
  Integer FNumeroDernierePage = 0;
};

}  // namespace ql
