#include "engine/tables/XiCourant.h"

#include "engine/tables/Xi.h"
#include "foundation/core/OptionsLibrairies.h"

namespace ql {

namespace XiCourant {
namespace {
thread_local Integer resultatDernierAcces = 0;
}
Integer ResultatDernierAcces() { return resultatDernierAcces; }
void FixerResultatDernierAcces(Integer AValeur) { resultatDernierAcces = AValeur; }
void Initialiser() { resultatDernierAcces = 0; }
}  // namespace XiCourant

// --- TXiCourant ----------------------------------------------------------------------------

TXiCourant::~TXiCourant() { TObject::Free(std::exchange(FGestionCourant, nullptr)); }

void TXiCourant::AfterConstruction() {
  TXi::AfterConstruction();
  if (!FGestionCourant) FGestionCourant = CreerGestionCourant();
}

Cardinal TXiCourant::CreerXi(const void* AContenu) {
  const Cardinal r = TXi::CreerXi(AContenu);
  if (FGestionCourant) {
    FGestionCourant->FIndexCourant = nullptr;
    XiCourant::FixerResultatDernierAcces(FDernierStatut);
  }
  return r;
}

bool TXiCourant::CreerEnBloc(const std::vector<const void*>& AContenus, Cardinal& APremier) {
  const bool r = TXi::CreerEnBloc(AContenus, APremier);
  // What the last of the creations one by one would have left.
  if (r && !AContenus.empty() && FGestionCourant) {
    FGestionCourant->FIndexCourant = nullptr;
    XiCourant::FixerResultatDernierAcces(FDernierStatut);
  }
  return r;
}

bool TXiCourant::ModifierXi(Cardinal ANumero, const void* AContenu) {
  const bool r = TXi::ModifierXi(ANumero, AContenu);
  if (FGestionCourant) {
    TGestionCourant_& g = *FGestionCourant;
    if (r && ANumero == g.FNumeroArticleCourant && AContenu != g.FPointeurFenetre)
      FDescripteur.Copier(AContenu, g.FPointeurFenetre);
    g.FIndexCourant = nullptr;
    XiCourant::FixerResultatDernierAcces(FDernierStatut);
  }
  return r;
}

bool TXiCourant::SupprimerXi(Cardinal ANumero) {
  const bool r = TXi::SupprimerXi(ANumero);
  if (FGestionCourant) {
    if (r && ANumero == FGestionCourant->FNumeroArticleCourant) {
      FGestionCourant->ViderFenetre();
      FGestionCourant->FNumeroArticleCourant = 0;
    }
    XiCourant::FixerResultatDernierAcces(FDernierStatut);
  }
  return r;
}

void TXiCourant::AnnulerTransaction() {
  TXi::AnnulerTransaction();
  if (FGestionCourant) {
    FGestionCourant->FIndexCourant = nullptr;
    FGestionCourant->Positionner(FGestionCourant->FNumeroArticleCourant);
  }
}

void TXiCourant::Vider() {
  TXi::Vider();
  if (FGestionCourant) {
    FGestionCourant->FIndexCourant = nullptr;
    FGestionCourant->Positionner(0);
  }
}

// --- TGestionCourant_ ----------------------------------------------------------------------

void TGestionCourant_::ViderFenetre() { FXi->Descripteur().Finaliser(FPointeurFenetre, true); }

bool TGestionCourant_::Positionner(Cardinal ANumero) {
  FNumeroArticleCourant = ANumero;
  Integer statut;
  if (FXi->ArticleExiste(ANumero)) {
    const void* contenu = FXi->ContenuDe(ANumero);
    statut = 1;
    if (FIndexCourant && FIndexCourant->Comparaison() &&
        FIndexCourant->Comparaison()(FPointeurFenetre, contenu, 0) != 0)
      statut = 2;
    FXi->Descripteur().Copier(contenu, FPointeurFenetre);
  } else {
    FNumeroArticleCourant = 0;
    statut = 0;
    ViderFenetre();
  }
  FXi->FDernierStatut = statut;
  XiCourant::FixerResultatDernierAcces(statut);
  return statut != 0;
}

bool TGestionCourant_::Acceder(Cardinal ANumeroArticle) {
  FIndexCourant = nullptr;
  return Positionner(ANumeroArticle);
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, Integer ARang) {
  FIndexCourant = AIndex;
  return Positionner(AIndex->NumeroDeRang(ARang));
}

bool TGestionCourant_::AccederAuDernier(TIndexXi* AIndex) {
  return AccederParRang(AIndex, AIndex->NombreElements());
}

bool TGestionCourant_::Avancer(TIndexXi* AIndex) {
  const Integer rang = AIndex->RangDeNumero(FNumeroArticleCourant);
  return AccederParRang(AIndex, rang + 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex) {
  const Integer rang = AIndex->RangDeNumero(FNumeroArticleCourant);
  return AccederParRang(AIndex, rang == 0 ? AIndex->NombreElements() : rang - 1);
}

Cardinal TGestionCourant_::Chercher(TIndexComparaison_* AIndex) {
  bool trouve = false;
  const Integer rang = AIndex->ChercherRang(FPointeurFenetre, 0, trouve);
  AccederParRang(AIndex, rang);
  return Cardinal(rang);
}

Cardinal TGestionCourant_::CreerEtAcceder() {
  const Cardinal numero = FXi->Creer(FPointeurFenetre);
  if (numero != 0) {
    FNumeroArticleCourant = numero;
    FIndexCourant = nullptr;
  }
  return numero;
}

bool TGestionCourant_::AnnulerModifications() {
  FIndexCourant = nullptr;
  return Positionner(FNumeroArticleCourant);
}

void TGestionCourant_::Sauver() { FPileSauvegarde.push_back(FNumeroArticleCourant); }

bool TGestionCourant_::Restaurer() {
  if (FPileSauvegarde.empty()) return false;
  FIndexCourant = nullptr;
  const Cardinal numero = FPileSauvegarde.back();
  FPileSauvegarde.pop_back();
  return Positionner(numero);
}

bool TGestionCourant_::NonModifie() const {
  if (!OptionsLibrairies::Options.xi.verifximodifie || FNumeroArticleCourant == 0) return true;
  if (!FXi->ArticleExiste(FNumeroArticleCourant)) return false;
  // Field by field: strings and arrays are compared by value, never by their storage.
  return ValeursEgales(FPointeurFenetre, FXi->ContenuDe(FNumeroArticleCourant), FXi->Descripteur().TypeInfo);
}

}  // namespace ql
