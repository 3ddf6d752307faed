#include "print/engine/ImpressionDocuments.h"

#include <algorithm>

#include "foundation/core/Trace.h"
#include "platform/rtl/Exception.h"

namespace ql {

namespace ImpressionDocuments {
inline constexpr const char16_t* SDocumentSansNom = u"DocumentSansNom";
String Rogner(const String& s) {
  const auto debut = s.find_first_not_of(u" \t\r\n");
  if (debut == String::npos) return String();
  return s.substr(debut, s.find_last_not_of(u" \t\r\n") - debut + 1);
}
}  // namespace ImpressionDocuments

bool TypeEnsemblePages::Ajouter(const TPage& APage) {
  if (FItems.empty() || APage.FNumeroPage > FItems.back().FNumeroPage) {
    FItems.push_back(APage);
    return true;
  }
  const auto it = std::lower_bound(FItems.begin(), FItems.end(), APage.FNumeroPage,
                                   [](const TPage& p, Integer n) { return p.FNumeroPage < n; });
  if (it != FItems.end() && it->FNumeroPage == APage.FNumeroPage) return false;
  FItems.insert(it, APage);
  return true;
}

bool TypeEnsemblePages::Contient(Integer ANumeroPage) const {
  return std::binary_search(FItems.begin(), FItems.end(), TPage{ANumeroPage, {}},
                            [](const TPage& a, const TPage& b) { return a.FNumeroPage < b.FNumeroPage; });
}

const TPage& TypeEnsemblePages::Page(Integer AIndice) const {
  const Integer i = AIndice < 0 ? Count() + AIndice : AIndice;
  if (i < 0 || i >= Count()) throw ERangeError(u"Range check error");
  return FItems[static_cast<std::size_t>(i)];
}

String TDocument::NomEnAscii() const { return Trace::NettoyerNomDeFichier(FNom); }

TListeDocuments::TListeDocuments() : FDocumentUnique(Construire<TDocument>()) {}

TListeDocuments::~TListeDocuments() { Clear(); }

void TListeDocuments::Clear() {
  FListeDocuments.clear();
  FDocumentUnique->FPages.Vider();
  FNumeroPremierePage = 0;
  FNumeroDernierePage = 0;
}

bool TListeDocuments::AjouterPage(const String& ANom, Integer ANumeroPage, TPrinterOrientation AOrientation) {
  if (FNumeroPremierePage == 0) FNumeroPremierePage = 1;
  String nom = ImpressionDocuments::Rogner(ANom);
  if (nom.empty()) nom = ImpressionDocuments::SDocumentSansNom;
  for (const auto& d : FListeDocuments)
    if (d->FPages.Contient(ANumeroPage)) return false;
  TDocument* document = nullptr;
  for (const auto& d : FListeDocuments)
    if (d->FNom == nom) {
      document = d.get();
      break;
    }
  if (!document) {
    FListeDocuments.emplace_back(Construire<TDocument>());
    document = FListeDocuments.back().get();
    document->FNom = nom;
  }
  const bool r = document->AjouterPage(ANumeroPage, AOrientation);
  FDocumentUnique->AjouterPage(ANumeroPage, AOrientation);
  if (ANumeroPage > FNumeroDernierePage) FNumeroDernierePage = ANumeroPage;
  return r;
}

Integer TListeDocuments::NombrePagesTotal() const {
  Integer n = 0;
  for (const auto& d : FListeDocuments) n += d->FPages.Count();
  return n;
}

TDocument* TListeDocuments::Items(Integer AIndice) const {
  if (AIndice < 0 || AIndice >= Count()) return nullptr;
  return FListeDocuments[static_cast<std::size_t>(AIndice)].get();
}

Integer TListeDocuments::NombrePagesDocumentCourant() const {
  return FListeDocuments.empty() ? 0 : FListeDocuments.back()->FPages.Count();
}

void TListeDocuments::SetPremierePage(Integer AValue) {
  const Integer v = std::min(std::max(AValue, 1), NombrePagesTotal());
  FNumeroPremierePage = v;
  if (FNumeroDernierePage < v) FNumeroDernierePage = v;
}

void TListeDocuments::SetDernierePage(Integer AValue) {
  const Integer v = std::min(std::max(AValue, 1), NombrePagesTotal());
  FNumeroDernierePage = v;
  if (FNumeroPremierePage > v) FNumeroPremierePage = v;
}

}  // namespace ql
