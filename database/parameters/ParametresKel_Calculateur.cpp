#include "database/parameters/ParametresKel_Calculateur.h"

#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"
#include "tables/parameters/ParametresKel_Grille.h"

namespace ql {

using namespace OutilsParametres;

namespace ParametresKel_Calculateur {
namespace {

enum OrdreCalculateur : Integer {
  OrdreOptionCalcul = 0,
  OrdreOptionMultiCalcul = 1,
  OrdreRegrouperAutourDemiPension = 2,
  OrdreOptionsCalculQuinzaines = 3,
  OrdreInfosPoids = 5,
  OrdreJourneesAIgnorer = 6,
  OrdreRepartitionServicesDP = 7,
  OrdreRegroupementRencontres = 8,
  OrdreMaxContraintesParRessource = 9,
  OrdreIndispANePasAppliquer = 10,
  OrdreAssouplissement = 11,
  OrdreViolationsActives = 12,
  OrdreEtalerCoursSurSemaine = 13,
  OrdreAutoriserDepassementSeuils = 14,
  OrdrePrioritesOptimisation = 15,
};

// Bit i of the stored form for each diagnostic that may be left unapplied.
constexpr TypeDiagnostic DiagnosticsStockes[] = {
    TypeDiagnostic::DiagIndisponibiliteSoupleClasse, TypeDiagnostic::DiagIndisponibiliteSoupleProf,
    TypeDiagnostic::DiagIndisponibiliteSoupleSalle, TypeDiagnostic::DiagIndisponibiliteSoupleCours,
    TypeDiagnostic::DiagRecreation};
constexpr Int64 MasqueDiagnostics = 0x1F;

template <typename E>
E EnumVerifiee(Int64 valeur) {
  if (valeur < 0 || valeur > TypeInfoOf<E>()->MaxValue) LeverHorsLimites(Cardinal(valeur));
  return static_cast<E>(valeur);
}

}  // namespace
}  // namespace ParametresKel_Calculateur

using namespace ParametresKel_Calculateur;

// ---- TypeAssouplissement ----

Cardinal TypeAssouplissement::EnCardinal() const {
  return Cardinal(Actif ? 1 : 0) | Cardinal(NbViolations) << 8 | Cardinal(Byte(Seuil1)) << 16 |
         Cardinal(Byte(Seuil2)) << 24;
}

TypeAssouplissement TypeAssouplissement::DepuisCardinal(Cardinal valeur) {
  TypeAssouplissement a;
  a.Actif = (valeur & 0xFF) != 0;
  a.NbViolations = Byte(valeur >> 8);
  a.Seuil1 = ShortInt(Byte(valeur >> 16));
  a.Seuil2 = ShortInt(Byte(valeur >> 24));
  return a;
}

// ---- TMethodesDiagnosticsANePasAppliquer ----

Int64 TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics& ensemble) {
  Int64 valeur = 0;
  for (std::size_t i = 0; i < std::size(DiagnosticsStockes); ++i)
    if (ensemble.Contains(DiagnosticsStockes[i])) valeur |= Int64(1) << i;
  return valeur;
}

TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(Int64 valeur) {
  TypeDiagnostics ensemble;
  for (std::size_t i = 0; i < std::size(DiagnosticsStockes); ++i)
    if (valeur & (Int64(1) << i)) ensemble.Include(DiagnosticsStockes[i]);
  return ensemble;
}

bool TMethodesDiagnosticsANePasAppliquer::CheckValue(Int64 valeur) { return (valeur & ~MasqueDiagnostics) == 0; }

// ---- TParametresCalculateur ----

TParametresCalculateur::TParametresCalculateur(TParametresGrille* grille) : FGrille(grille) {}

void TParametresCalculateur::InitialiserParDefaut() {
  const TypeParametresSelonPays& pays = Type_ParametresCalculateur::ParametresSelonPays();
  FOptionsCalcul = pays.OptionsCalculDef;
  FOptionsCalcul[Type_ParametresCalculateur::TypeGenreOption::DemiHeureStupide] = 0;
  FRegrouperAutourDemiPension = bool(pays.RegrouperAutourDemiPensionDef);
  FOptionsCalculQuinzaines = {};
  FInfosPoids = {10 * (FGrille ? FGrille->SequencesParJour() : 0), 0, 0, 0};
  FJourneesAIgnorer = {};
  FRepartitionServicesDP = true;
  FRegroupementRencontres = TypeRegroupementRencontre{TypeElementRegroupementRencontre::rrResponsables};
  FMaxContraintesParRessource = 0;
  FAssouplissements = {};
  FViolationsActives = false;
  FEtalerCoursSurSemaineOptim = bool(pays.EtalerCoursSurSemaineDef);
  const TypeListePrioOptimisation liste = {TypeChoixOptim::tcoDJLibres, TypeChoixOptim::tcoTrous,
                                           TypeChoixOptim::tcoIsoles};
  FPriorites[TypeTypeOptim::ttoProfs] = liste;
  FPriorites[TypeTypeOptim::ttoClasses] = liste;
}

const TypeOptionMultiCalcul& TParametresCalculateur::GetOptionMultiCalcul(Integer critere) const {
  IndiceVerifie(Cardinal(critere), 1, NombreCriteresMultiCalcul);
  return FOptionsMultiCalcul[std::size_t(critere - 1)];
}

void TParametresCalculateur::SetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption genre, Integer valeur) {
  TValeursOrdre v;
  v.Cle(Cardinal(genre), u"GR");
  v.SiDifferent(FOptionsCalcul[genre], valeur, u"VL");
  Modifier(*this, OrdreOptionCalcul, v, [&] { FOptionsCalcul[genre] = valeur; });
}

void TParametresCalculateur::SetOptionsCalcul(const TypeOptions& options) {
  for (std::size_t i = 0; i < TypeOptions::Nombre; ++i)
    SetOptionCalcul(static_cast<Type_ParametresCalculateur::TypeGenreOption>(i), options.Valeurs[i]);
}

void TParametresCalculateur::SetOptionMultiCalcul(Integer critere, Integer debut, Integer fin, Integer pas) {
  IndiceVerifie(Cardinal(critere), 1, NombreCriteresMultiCalcul);
  TypeOptionMultiCalcul& o = FOptionsMultiCalcul[std::size_t(critere - 1)];
  TValeursOrdre v;
  v.Cle(critere, u"CR");
  v.SiDifferent(o.Debut, debut, u"DB");
  v.SiDifferent(o.Fin, fin, u"FN");
  v.SiDifferent(o.Pas, pas, u"PS");
  Modifier(*this, OrdreOptionMultiCalcul, v, [&] { o = {debut, fin, pas}; });
}

void TParametresCalculateur::SetRegrouperAutourDemiPension(bool valeur) {
  ModifierUn(*this, FRegrouperAutourDemiPension, valeur, OrdreRegrouperAutourDemiPension);
}

void TParametresCalculateur::SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& v) {
  ModifierUn(*this, FOptionsCalculQuinzaines, v, OrdreOptionsCalculQuinzaines,
             TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(v));
}

void TParametresCalculateur::SetInfosPoids(Cardinal max, Cardinal matin, Cardinal journee, Cardinal apresMidi) {
  TValeursOrdre v;
  v.SiDifferent(FInfosPoids.LimiteMax, max, u"MAX");
  v.SiDifferent(FInfosPoids.LimiteMatin, matin, u"MAT");
  v.SiDifferent(FInfosPoids.LimiteJournee, journee, u"JR");
  v.SiDifferent(FInfosPoids.LimiteApMidi, apresMidi, u"AM");
  Modifier(*this, OrdreInfosPoids, v, [&] { FInfosPoids = {max, matin, journee, apresMidi}; });
}

void TParametresCalculateur::SetJourneesAIgnorer(const TypeJoursSemaine& valeur) {
  ModifierUn(*this, FJourneesAIgnorer, valeur, OrdreJourneesAIgnorer,
             TMethodesJoursSemaine::EnsembleEnCardinal(valeur));
}

void TParametresCalculateur::SetRepartitionServicesDP(bool valeur) {
  ModifierUn(*this, FRepartitionServicesDP, valeur, OrdreRepartitionServicesDP);
}

void TParametresCalculateur::SetRegroupementRencontres(const TypeRegroupementRencontre& valeur) {
  ModifierUn(*this, FRegroupementRencontres, valeur, OrdreRegroupementRencontres,
             TMethodesRegroupementRencontre::EnsembleEnCardinal(valeur));
}

void TParametresCalculateur::SetMaxContraintesParRessource(Cardinal valeur) {
  ModifierUn(*this, FMaxContraintesParRessource, valeur, OrdreMaxContraintesParRessource);
}

void TParametresCalculateur::SetIndispANePasAppliquer(const TypeDiagnostics& valeur) {
  ModifierUn(*this, FIndispANePasAppliquer, valeur, OrdreIndispANePasAppliquer,
             TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(valeur));
}

void TParametresCalculateur::SetAssouplissement(TypeGenreAssouplissement genre, Cardinal valeurs) {
  const TypeAssouplissement nouveau = TypeAssouplissement::DepuisCardinal(valeurs);
  TypeAssouplissement& a = FAssouplissements[genre];
  TValeursOrdre v;
  v.Cle(Cardinal(genre), u"GR");
  v.SiDifferent(a.Actif, nouveau.Actif, u"AC");
  v.SiDifferent(a.NbViolations, nouveau.NbViolations, Integer(nouveau.NbViolations), u"NB");
  v.SiDifferent(a.Seuil1, nouveau.Seuil1, Integer(nouveau.Seuil1), u"S1");
  v.SiDifferent(a.Seuil2, nouveau.Seuil2, Integer(nouveau.Seuil2), u"S2");
  Modifier(*this, OrdreAssouplissement, v, [&] { a = nouveau; });
}

void TParametresCalculateur::SetViolationsActives(bool valeur) {
  ModifierUn(*this, FViolationsActives, valeur, OrdreViolationsActives);
}

void TParametresCalculateur::SetEtalerCoursSurSemaineOptim(bool valeur) {
  ModifierUn(*this, FEtalerCoursSurSemaineOptim, valeur, OrdreEtalerCoursSurSemaine);
}

void TParametresCalculateur::SetAutoriserDepassementSeuils(bool valeur) {
  ModifierUn(*this, FAutoriserDepassementSeuils, valeur, OrdreAutoriserDepassementSeuils);
}

void TParametresCalculateur::SetPrioritesOptimisation(TypeTypeOptim genre, Cardinal liste) {
  TypeListePrioOptimisation nouvelle;
  for (std::size_t i = 0; i < 3; ++i) nouvelle[i] = EnumVerifiee<TypeChoixOptim>((liste >> (8 * i)) & 0xFF);
  TypeListePrioOptimisation& l = FPriorites[genre];
  TValeursOrdre v;
  v.Cle(Integer(genre), u"GO");
  v.SiDifferent(l[0], nouvelle[0], Integer(nouvelle[0]), u"P1");
  v.SiDifferent(l[1], nouvelle[1], Integer(nouvelle[1]), u"P2");
  v.SiDifferent(l[2], nouvelle[2], Integer(nouvelle[2]), u"P3");
  Modifier(*this, OrdrePrioritesOptimisation, v, [&] { l = nouvelle; });
}

void TParametresCalculateur::SetEtalerCoursSurSemaineAuto(bool professeurs) {
  const TypeParametresSelonPays& pays = Type_ParametresCalculateur::ParametresSelonPays();
  const TypeOptionsSecondairesEtalementCours& secondaires = pays.OptionsSecondairesEtalementCours;
  if (professeurs == bool(secondaires.EtatCoche)) {
    SetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::Regroupement, secondaires.Regroupement);
    SetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::JourneeLibre, secondaires.JourneeLibre);
  } else {
    SetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::Regroupement, pays.OptionsCalculDef[Type_ParametresCalculateur::TypeGenreOption::Regroupement]);
    SetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::JourneeLibre, pays.OptionsCalculDef[Type_ParametresCalculateur::TypeGenreOption::JourneeLibre]);
  }
}

void TParametresCalculateur::AppliquerParametre(Integer identifiant, const TDictionnaireParametres& p) {
  switch (identifiant) {
    case OrdreOptionCalcul:
      SetOptionCalcul(EnumVerifiee<Type_ParametresCalculateur::TypeGenreOption>(p.GetCardinal(u"GR")), p.GetInteger(u"VL"));
      break;
    case OrdreOptionMultiCalcul: {
      const Integer critere = p.GetInteger(u"CR");
      TypeOptionMultiCalcul o = GetOptionMultiCalcul(critere);
      p.TryGetInteger(u"DB", o.Debut);
      p.TryGetInteger(u"FN", o.Fin);
      p.TryGetInteger(u"PS", o.Pas);
      SetOptionMultiCalcul(critere, o.Debut, o.Fin, o.Pas);
      break;
    }
    case OrdreRegrouperAutourDemiPension: SetRegrouperAutourDemiPension(p.GetBoolean(u"")); break;
    case OrdreOptionsCalculQuinzaines:
      SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(p.GetCardinal(u"")));
      break;
    case OrdreInfosPoids: {
      TypeInfosPoids i = FInfosPoids;
      p.TryGetCardinal(u"MAX", i.LimiteMax);
      p.TryGetCardinal(u"MAT", i.LimiteMatin);
      p.TryGetCardinal(u"JR", i.LimiteJournee);
      p.TryGetCardinal(u"AM", i.LimiteApMidi);
      SetInfosPoids(i.LimiteMax, i.LimiteMatin, i.LimiteJournee, i.LimiteApMidi);
      break;
    }
    case OrdreJourneesAIgnorer:
      SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(p.GetCardinal(u"")));
      break;
    case OrdreRepartitionServicesDP: SetRepartitionServicesDP(p.GetBoolean(u"")); break;
    case OrdreRegroupementRencontres:
      SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(p.GetCardinal(u"")));
      break;
    case OrdreMaxContraintesParRessource: SetMaxContraintesParRessource(p.GetCardinal(u"")); break;
    case OrdreIndispANePasAppliquer:
      SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(p.GetInt64(u"")));
      break;
    case OrdreAssouplissement: {
      const auto genre = EnumVerifiee<TypeGenreAssouplissement>(p.GetCardinal(u"GR"));
      const TypeAssouplissement& a = FAssouplissements[genre];
      bool actif = a.Actif;
      Integer nb = a.NbViolations, s1 = a.Seuil1, s2 = a.Seuil2;
      p.TryGetBoolean(u"AC", actif);
      p.TryGetInteger(u"NB", nb);
      p.TryGetInteger(u"S1", s1);
      p.TryGetInteger(u"S2", s2);
      // Each value has its byte: one that does not fit is not the order's.
      TypeAssouplissement nouveau;
      nouveau.Actif = actif;
      nouveau.NbViolations = Byte(IndiceVerifie(Cardinal(nb), 0, 255));
      if (s1 < -128 || s1 > 127) LeverHorsLimites(Cardinal(s1));
      if (s2 < -128 || s2 > 127) LeverHorsLimites(Cardinal(s2));
      nouveau.Seuil1 = ShortInt(s1);
      nouveau.Seuil2 = ShortInt(s2);
      SetAssouplissement(genre, nouveau.EnCardinal());
      break;
    }
    case OrdreViolationsActives: SetViolationsActives(p.GetBoolean(u"")); break;
    case OrdreEtalerCoursSurSemaine: SetEtalerCoursSurSemaineOptim(p.GetBoolean(u"")); break;
    case OrdreAutoriserDepassementSeuils: SetAutoriserDepassementSeuils(p.GetBoolean(u"")); break;
    case OrdrePrioritesOptimisation: {
      const auto genre = EnumVerifiee<TypeTypeOptim>(p.GetInteger(u"GO"));
      const TypeListePrioOptimisation& l = FPriorites[genre];
      Integer prio[3] = {Integer(l[0]), Integer(l[1]), Integer(l[2])};
      p.TryGetInteger(u"P1", prio[0]);
      p.TryGetInteger(u"P2", prio[1]);
      p.TryGetInteger(u"P3", prio[2]);
      Cardinal liste = 0;
      for (std::size_t i = 0; i < 3; ++i) liste |= Cardinal(EnumVerifiee<TypeChoixOptim>(prio[i])) << (8 * i);
      SetPrioritesOptimisation(genre, liste);
      break;
    }
    default: break;
  }
}

}  // namespace ql
