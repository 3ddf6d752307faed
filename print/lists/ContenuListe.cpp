#include "print/lists/ContenuListe.h"

#include <algorithm>

#include "ui/lists/DessinImp.h"

namespace ql {

Integer TColonnesImprimableListe::PositionColonne(Integer ANumCol) const {
  Integer position = 0;
  const Integer n = std::min(ANumCol, GetNbColonnes());
  for (Integer i = 0; i < n; ++i) position += FColonnes[static_cast<std::size_t>(i)]->FLargeurEnPixels;
  return position;
}

Integer TColonnesImprimableListe::LargeurColonne(Integer ANumCol) const {
  return ANumCol >= 0 && ANumCol < GetNbColonnes() ? FColonnes[static_cast<std::size_t>(ANumCol)]->FLargeurEnPixels : 0;
}

Integer TColonnesImprimableListe::LargeurMMEnPixels(Extended ALargeurMM) const {
  const TConvertisseurUnitesImp* c = DessinImp::ConvertisseurUnitesCourant();
  if (c) return c->CentimetresEnPixelsX(ALargeurMM / 100.0L);
  const Integer ecran = TConvertisseurUnitesImp::PixelsPerInchScreen();
  return TConvertisseurUnitesImp({ecran, ecran}, {ecran, ecran}).CentimetresEnPixelsX(ALargeurMM / 100.0L);
}

TColonne* TColonnesImprimableListe::AjouterColonne(Integer AIdentifiant, Integer ALargeurPixel,
                                                   TypeOptionsColonne AOptionsColonne) {
  Integer largeur = ALargeurPixel;
  if (!AOptionsColonne.Contains(TypeOptionColonne::impHorsCadreAutorise)) {
    const Integer reste = FLargeurVisible - LargeurDesColonnes();
    largeur = std::max(0, std::min(largeur, reste));
  }
  FColonnes.emplace_back(CreerColonne());
  TColonne* c = FColonnes.back().get();
  c->FIdentifiant = AIdentifiant;
  c->FLargeurEnPixels = largeur;
  c->FOptionsColonne = AOptionsColonne;
  return c;
}

Integer TColonnesImprimableListe::GetNumColonneParIdent(Integer AIdent) const {
  for (Integer i = 0; i < GetNbColonnes(); ++i)
    if (FColonnes[static_cast<std::size_t>(i)]->FIdentifiant == AIdent) return i;
  return -1;
}

TColonne* TColonnesImprimableListe::GetColonneParNum(Integer ANum) const {
  return ANum >= 0 && ANum < GetNbColonnes() ? FColonnes[static_cast<std::size_t>(ANum)].get() : nullptr;
}

TListe::TListe() : FColonnes(Construire<TColonnesImprimableListe>()) {}

TListe::TListe(Integer ANombreElementsVertical) : TListe() { FNombreElementsVertical = ANombreElementsVertical; }

void TListe::Vider() {
  FIndiceParcoursVertical = 0;
  FPages.clear();
}

bool TListe::EstEpuiseVertical() const {
  return FIndiceParcoursVertical >= FNombreElementsVertical + (FAvecPiedDeListe ? 1 : 0);
}

bool TListe::EstDernierVertical(bool AAvecPiedDeListe) const {
  return FIndiceParcoursVertical + 1 >= FNombreElementsVertical + (AAvecPiedDeListe && FAvecPiedDeListe ? 1 : 0);
}

Integer TSourcesListes::AjouterListe(TListe* AListe, bool ASupprimerListeEpuise) {
  Possede<TListe> liste(AListe);
  if (ASupprimerListeEpuise && liste->EstEpuise()) return -1;
  FListes.push_back(std::move(liste));
  return Count() - 1;
}

void TSourcesListes::Avancer() {
  if (const TListe* l = GetListeCourante(); l && l->EstEpuise()) AvancerListe();
}

void TSourcesListes::AjouterNumeroPageDansListeCourante(Integer ANumeroPage) {
  if (TListe* l = GetListeCourante()) l->FPages.insert(ANumeroPage);
}

TListe* TSourcesListes::PremiereListePageNumero(Integer ANumeroPage) const {
  for (const auto& l : FListes)
    if (l->FPages.count(ANumeroPage)) return l.get();
  return nullptr;
}

bool TSourcesListes::ListeCouranteEstNouveauDocument() const {
  if (FIndiceParcours <= 0) return true;
  const TListe* courante = GetListeCourante();
  return !courante || !courante->ListeDeDocumentIdentique(*FListes[static_cast<std::size_t>(FIndiceParcours - 1)]);
}

}  // namespace ql
