#include "business/rules/VerRegimeEleve.h"

#include "business/toolkit/Parcours.h"
#include "database/base/BaseXiVer.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_RegimeEleve.h"

namespace ql {

namespace {
TXiRegimeEleve* Regimes() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? base->XiRegimeEleve : nullptr;
}
bool LireRegime(Cardinal ANumero, TypeRegimeEleve& ARegime) {
  TXiRegimeEleve* r = Regimes();
  return r && ANumero != 0 && r->Lire(ANumero, ARegime);
}
template <typename F>
std::vector<Cardinal> Selon(F&& ATest) {
  std::vector<Cardinal> numeros;
  TXiRegimeEleve* r = Regimes();
  if (!r) return numeros;
  for (const Cardinal n : r->ListeParLibelleLong())
    if (ATest(n)) numeros.push_back(n);
  return numeros;
}
bool UnReference(const std::vector<Cardinal>& ARegimes) {
  for (const Cardinal n : ARegimes)
    if (TRegimeEleve::ArticleReference(n)) return true;
  return false;
}

struct TEtatRegimes {
  TypeEnsembleCardinal Utilises;
  const void* Base = nullptr;
};
TEtatRegimes& EtatRegimes() {
  static TEtatRegimes etat;
  return etat;
}

bool OuEtrangere(TypeOrigineCreationExamenScolaire AOrigine) {
  const Integer o = Integer(AOrigine);
  return o == 3 || o == 5;
}
bool ExamenCourant(TypeExamenScolaire& AExamen) {
  TBaseXiVer* base = GetBaseCourante();
  return base && base->XiExamenScolaire &&
         base->XiExamenScolaire->Lire(Parcours::NumeroCourant(base->XiExamenScolaire), AExamen);
}
}  // namespace

bool TRegimeEleve::ArticleReference(Cardinal ANumero) {
  TBaseXiVer* base = GetBaseCourante();
  TypeRegimeEleve r;
  return LireRegime(ANumero, r) && !base->XiEleve->ListeParScolariteActiveNumeroRegimeEleve(ANumero).empty();
}
bool TRegimeEleve::EstUnRegimeInternat(Cardinal ANumero) {
  TypeRegimeEleve r;
  return LireRegime(ANumero, r) && bool(r.Internat);
}
bool TRegimeEleve::EstUnRegimeDPMidi(Cardinal ANumero) {
  TypeRegimeEleve r;
  return LireRegime(ANumero, r) && r.GenreRegime.Contains(TypeGenreRepasEleve::RepasMidi);
}
bool TRegimeEleve::EstUnRegimeDPSoir(Cardinal ANumero) {
  TypeRegimeEleve r;
  return LireRegime(ANumero, r) && r.GenreRegime.Contains(TypeGenreRepasEleve::RepasSoir);
}
std::vector<Cardinal> TRegimeEleve::GetTableauArticleInternat() { return Selon(&EstUnRegimeInternat); }
std::vector<Cardinal> TRegimeEleve::GetTableauArticleDPMidi() { return Selon(&EstUnRegimeDPMidi); }
std::vector<Cardinal> TRegimeEleve::GetTableauArticleDPSoir() { return Selon(&EstUnRegimeDPSoir); }
bool TRegimeEleve::UnEleveReferenceUnRegimeInternat() { return UnReference(GetTableauArticleInternat()); }
bool TRegimeEleve::UnEleveReferenceUnRegimeDPMidi() { return UnReference(GetTableauArticleDPMidi()); }
bool TRegimeEleve::UnEleveReferenceUnRegimeDPSoir() { return UnReference(GetTableauArticleDPSoir()); }

namespace VerRegimeEleve {

bool RegimeCourantEstReference() { return TRegimeEleve::ArticleReference(Parcours::NumeroCourant(Regimes())); }
Integer NombreDeRegimes() {
  TXiRegimeEleve* r = Regimes();
  return r ? Integer(r->ListeNumerosArticles().size()) : 0;
}
bool RegimeEstUtilise(Cardinal ANumero) { return TRegimeEleve::ArticleReference(ANumero); }

String StrRegimeCourant(bool AInternatSeul) {
  TypeRegimeEleve r;
  if (!LireRegime(Parcours::NumeroCourant(Regimes()), r)) return {};
  if (AInternatSeul && UpperCase(r.LibelleLong.substr(0, 7)) != u"INTERNE") return {};
  return r.LibelleLong;
}
String StrCodeInternatRegime(Cardinal ANumero) { return TRegimeEleve::EstUnRegimeInternat(ANumero) ? u"INT" : u""; }
String StrLibelleLongRegime(Cardinal ANumero) {
  TypeRegimeEleve r;
  return LireRegime(ANumero, r) ? r.LibelleLong : String();
}
Cardinal IdentRegimeParLibelleLong(const String& ALibelle) {
  TypeRegimeEleve r;
  TXiRegimeEleve* t = Regimes();
  // The index compares without case: the label found must be the very text.
  return t && LireRegime(t->ChercherParLibelleLong(ALibelle), r) && r.LibelleLong == ALibelle ? r.Ident : 0;
}

void CalculerRegimesUtilises(bool AForcer) {
  TEtatRegimes& e = EtatRegimes();
  TBaseXiVer* base = GetBaseCourante();
  if (!AForcer && e.Utilises.Count() != 0 && e.Base == base) return;
  e.Utilises = TypeEnsembleCardinal();
  e.Base = base;
  if (!base || !base->XiEleve) return;
  TypeEleve eleve;
  for (const Cardinal n : base->XiEleve->ListeNumerosArticles())
    if (base->XiEleve->Lire(n, eleve)) e.Utilises.Ajouter(eleve.ScolariteActive.NumeroRegimeEleve);
}

const TypeEnsembleCardinal& RegimesUtilises() { return EtatRegimes().Utilises; }
void Reinitialiser() { EtatRegimes() = TEtatRegimes{}; }

}  // namespace VerRegimeEleve

namespace VerExamenScolaire {
String StrAbreviationExamenCourant() {
  TypeExamenScolaire e;
  return ExamenCourant(e) ? e.Abreviation : String();
}
String StrSerieExamenCourant(bool ACourt) {
  TypeExamenScolaire e;
  if (!ExamenCourant(e)) return {};
  if (ACourt) return u"Série " + e.LibelleCourt;
  return u"Série " + e.LibelleLong + (OuEtrangere(e.OrigineCreation) ? u" ou étrangère" : u"");
}
String StrOptionExamenCourant() {
  TypeExamenScolaire e;
  if (!ExamenCourant(e)) return {};
  return e.LibelleOption + (OuEtrangere(e.OrigineCreation) ? u" ou étrangère" : u"");
}
}  // namespace VerExamenScolaire

}  // namespace ql
