#include "business/display/InfosColonnes.h"

#include <algorithm>

#include "business/rules/VerUtilisateurConnecte.h"
#include "engine/tables/Stockage.h"
#include "foundation/core/Type_Version.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/Streams.h"

namespace ql {

namespace InfosColonnes {
namespace {

using A = TypeAttributColonne;
const TypeAttributsColonne TousAttributs{A::ColAutorise, A::ColVisible, A::ColEditable, A::ColSupprimable};

Integer ComparerParNom(const void* AA, const void* AB, Integer ANbChamps) {
  const auto& a = *static_cast<const TypeInfosColonne*>(AA);
  const auto& b = *static_cast<const TypeInfosColonne*>(AB);
  if (a.Liste != b.Liste) return Byte(a.Liste) < Byte(b.Liste) ? -1 : 1;
  if (ANbChamps == 1) return 0;
  return AnsiCompareText(a.NomColonne, b.NomColonne);
}

constexpr TypeTableauTailleColonne Bidon{0, 0, 0, 0, 0, 0, 0, 0, 0, 60};

std::vector<TFamilleColonnes> ConstruireFamilles() {
  using L = TypeEnumereListe;
  using F = TypeGenreFichierTym;
  std::vector<TFamilleColonnes> f;
  // Subjects.
  f.push_back({{{L::ListeAffichageMatiere, F::FichierCFG}, {L::ListeImpressionMatiere, F::FichierIMP}},
               {u"ColMatiereBidon", u"ColMatiereCode", u"ColMatiereLibelle", u"ColMatiereLibelleLong",
                u"ColMatiereEquivalence", u"ColMatiereEquivalenceLong", u"ColMatiereLVE", u"ColMatiereSpecialite"},
               {Bidon,
                {50, 50, 52, 52, 60, 84, 84, 84, 84, 150},
                {100, 100, 160, 180, 200, 240, 240, 240, 240, 300},
                {100, 100, 160, 180, 200, 240, 240, 240, 240, 500},
                {40, 40, 45, 50, 55, 60, 60, 60, 60, 100},
                {100, 100, 140, 160, 180, 220, 220, 220, 220, 300},
                {30, 30, 35, 40, 45, 50, 50, 50, 50, 80},
                {30, 30, 35, 40, 45, 50, 50, 50, 50, 80}},
               {{u"", u""},
                {u"Code", u"Code"},
                {u"Libellé", u"Libellé"},
                {u"Libellé long", u"Libellé long"},
                {u"Équi.", u"Équivalence"},
                {u"Discipline brevet", u"Discipline brevet"},
                {u"LVE", u"Langue Vivante étrangère"},
                {u"Spé", u"Matière de spécialité"}}});
  // Groups.
  f.push_back({{{L::ListeAffichageGroupe, F::FichierCFG}, {L::ListeImpressionGroupe, F::FichierIMP}},
               {u"ColGroupeBidon", u"ColGroupeNom", u"ColGroupeClasse", u"ColGroupeEffectif", u"ColGroupeNotation"},
               {Bidon,
                {120, 160, 90, 120, 150, 215, 220, 220, 220, 500},
                {60, 60, 70, 80, 90, 110, 110, 110, 110, 200},
                {23, 23, 23, 30, 60, 70, 30, 30, 30, 150},
                {50, 50, 60, 70, 80, 90, 90, 90, 90, 150}},
               {{u"", u""},
                {u"Nom", u"Nom"},
                {u"Cla.", u"Classe"},
                {u"Eff.", u"Effectif"},
                {u"Note", u"Notation"}}});
  // Classes.
  f.push_back({{{L::ListeAffichageClasse, F::FichierCFG}, {L::ListeImpressionClasse, F::FichierIMP}},
               {u"ColClasseBidon", u"ColClasseNom", u"ColClasseTauxAbs", u"ColClasseNbrRet", u"ColClasseEffectif",
                u"ColClasseNiveau", u"ColClasseFiliere", u"ColClasseNotation", u"ColClasseProfPrincipal",
                u"ColClasseProfPrincipal2", u"ColClasseMaquetteReleve", u"ColClasseBulletin", u"ColClasseDateConseil",
                u"ColClasseOrientation", u"ColClasseExamenScolaire", u"ColClasseFamille", u"ColClasseCompetence"},
               {Bidon,
                {60, 70, 80, 90, 100, 120, 120, 120, 120, 200},
                {35, 35, 40, 40, 45, 50, 50, 50, 50, 80},
                {30, 30, 35, 35, 40, 45, 45, 45, 45, 80},
                {30, 30, 35, 35, 40, 45, 45, 45, 45, 80},
                {60, 60, 70, 80, 90, 100, 100, 100, 100, 150},
                {70, 70, 80, 90, 100, 120, 120, 120, 120, 200},
                {45, 45, 50, 55, 60, 70, 70, 70, 70, 100},
                {100, 100, 120, 140, 160, 200, 200, 200, 200, 300},
                {60, 60, 70, 80, 90, 100, 100, 100, 100, 200},
                {70, 70, 90, 100, 110, 130, 130, 130, 130, 200},
                {70, 70, 90, 100, 110, 130, 130, 130, 130, 200},
                {60, 60, 70, 80, 90, 100, 100, 100, 100, 150},
                {35, 35, 40, 45, 50, 60, 60, 60, 60, 100},
                {45, 45, 50, 55, 60, 70, 70, 70, 70, 100},
                {70, 70, 80, 90, 100, 120, 120, 120, 120, 200},
                {70, 70, 80, 90, 100, 120, 120, 120, 120, 200}},
               {{u"", u""},
                {u"Nom", u"Nom"},
                {u"Taux", u"Taux"},
                {u"Nb.", u"Nb."},
                {u"Eff.", u"Eff."},
                {u"Niveau", u"Niveau"},
                {u"Filière", u"Filière"},
                {u"Notat.", u"Notat."},
                {u"Prof. principal", u"Prof. principal"},
                {u"Prof.", u"Prof. Principal"},
                {u"Relevé", u"Maquette du relevé"},
                {u"Bulletin", u"Bulletin"},
                {u"Conseil", u"Date du conseil"},
                {u"Or.", u"Orientation"},
                {u"Brevet", u"Brevet"},
                {u"Famille", u"Famille"},
                {u"Compétences", u"Compétences"}}});
  return f;
}

struct TEtat {
  Possede<TXiInfosColonne> Table;
  Possede<TPile> Pile;
};
TEtat& Etat() {
  static TEtat e;
  return e;
}

Byte OctetAttributs(const TypeAttributsColonne& AAttributs) {
  Byte b = 0;
  for (Byte i = 0; i < 8; ++i)
    if (AAttributs.Contains(TypeAttributColonne(i))) b = Byte(b | (1u << i));
  return b;
}

TypeAttributsColonne AttributsDeOctet(Byte AOctet) {
  TypeAttributsColonne r;
  for (Byte i = 0; i < 8; ++i)
    if (AOctet & (1u << i)) r.Include(TypeAttributColonne(i));
  return r;
}

// The rules of the families built here: placeholders and the columns not offered.
void AppliquerAutorisations() {
  using L = TypeEnumereListe;
  const TypeAttributsColonne masque{A::ColAutorise, A::ColVisible};
  for (L l : {L::ListeAffichageMatiere, L::ListeImpressionMatiere})
    ModifierAttributColonne(l, u"ColMatiereBidon", false, masque);
  ModifierAttributColonne(L::ListeAffichageMatiere, u"ColMatiereSpecialite", false, masque);
  for (L l : {L::ListeAffichageGroupe, L::ListeImpressionGroupe})
    ModifierAttributColonne(l, u"ColGroupeBidon", false, masque);
  for (const Char* nom : {u"ColClasseBidon", u"ColClasseOrientation", u"ColClasseProfPrincipal2", u"ColClasseCompetence"})
    ModifierAttributColonne(L::ListeAffichageClasse, nom, false, masque);
  AutoriserColonneFamilleClasse();
  for (const Char* nom : {u"ColClasseBidon", u"ColClasseTauxAbs", u"ColClasseNbrRet", u"ColClasseOrientation",
                          u"ColClasseExamenScolaire", u"ColClasseProfPrincipal2", u"ColClasseCompetence"})
    ModifierAttributColonne(L::ListeImpressionClasse, nom, false, masque);
}

// One stored record: what a base keeps of a column (visibility, rank, widths).
void AppliquerEnregistrement(const TypeInfosColonne& AStocke, bool AAncien) {
  if (!AccederInfosColonne(AStocke.Liste, AStocke.NomColonne)) return;
  TypeInfosColonne& c = Courant();
  if (AStocke.Attributs.Contains(A::ColVisible))
    c.Attributs.Include(A::ColVisible);
  else
    c.Attributs.Exclude(A::ColVisible);
  c.Rang = AStocke.Rang;
  c.Taille = AStocke.Taille;
  using T = TypeGenreTailleColonne;
  if (c.Taille[std::size_t(T::TailleCol1280X1024)] == 0)
    c.Taille[std::size_t(T::TailleCol1280X1024)] = c.Taille[std::size_t(T::TailleCol1600X1200)] =
        c.Taille[std::size_t(T::TailleCol1152X864)];
  if (AAncien) {
    // Old blocks kept no print width worth reading: the family's default for print kinds.
    if (const TFamilleColonnes* f = FamilleDuGenre(c.Liste)) {
      const bool impression = std::any_of(f->Genres.begin(), f->Genres.end(), [&](const auto& g) {
        return g.first == c.Liste && g.second == TypeGenreFichierTym::FichierIMP;
      });
      if (const Byte i = IndiceColonne(*f, c.NomColonne); impression && (i > 0 || c.NomColonne == f->Noms[0]))
        c.Taille[std::size_t(T::TailleColImp)] = f->Largeurs[i][std::size_t(T::TailleColImp)];
    }
  }
  EnregistrerInfosColonne(NumeroCourant(), c);
}

String ChaineCourte(const Byte* AOctets, Integer AMax) {
  const Integer n = std::min<Integer>(AOctets[0], AMax);
  return CodePageToString(std::string_view(reinterpret_cast<const char*>(AOctets + 1), std::size_t(n)),
                          CodePage::Windows1252);
}

}  // namespace

TXiInfosColonne* GInfosColonnes() { return Etat().Table.get(); }

TColonnesTri& ColonnesTri() {
  static TColonnesTri c;
  return c;
}

void AutoriserColonneFamilleClasse() {
  ModifierAttributColonne(TypeEnumereListe::ListeAffichageClasse, u"ColClasseFamille",
                          VerUtilisateurConnecte::AucunUtilisateurConnecte(),
                          TypeAttributsColonne{A::ColAutorise, A::ColVisible});
}
TypeInfosColonne& Courant() { return GInfosColonnes()->Courant()->Contenu; }
Cardinal NumeroCourant() { return GInfosColonnes()->Courant()->Numero(); }

const std::vector<TFamilleColonnes>& Familles() {
  static const std::vector<TFamilleColonnes> f = ConstruireFamilles();
  return f;
}

const TFamilleColonnes* FamilleDuGenre(TypeEnumereListe AGenre) {
  for (const TFamilleColonnes& f : Familles())
    for (const auto& g : f.Genres)
      if (g.first == AGenre) return &f;
  return nullptr;
}

bool AccederInfosColonne(TypeEnumereListe AListe, const String& ANomColonne) {
  TXiInfosColonne* t = GInfosColonnes();
  if (!t) return false;
  TypeInfosColonne& fenetre = Courant();
  fenetre.Liste = AListe;
  fenetre.NomColonne = ANomColonne;
  t->Courant()->Chercher(t->TriParNom);
  const TypeInfosColonne& c = Courant();
  return NumeroCourant() != 0 && c.Liste == AListe && AnsiCompareText(c.NomColonne, ANomColonne) == 0;
}

bool ModifierAttributColonne(TypeEnumereListe AListe, const String& ANomColonne, bool AValeur,
                             TypeAttributsColonne AMasque) {
  if (!AccederInfosColonne(AListe, ANomColonne)) return false;
  TypeInfosColonne& c = Courant();
  c.Attributs = AValeur ? c.Attributs + AMasque : c.Attributs - AMasque;
  EnregistrerInfosColonne(NumeroCourant(), c);
  return true;
}

void EnregistrerInfosColonne(Cardinal ANumero, const TypeInfosColonne& AInfos) {
  if (TXiInfosColonne* t = GInfosColonnes()) t->Modifier(ANumero, AInfos);
}

void SauverPositionInfosColonnes() {
  if (GInfosColonnes() && Etat().Pile) Etat().Pile->Add(Integer(NumeroCourant()));
}

void RestaurerPositionInfosColonnes() {
  TXiInfosColonne* t = GInfosColonnes();
  if (!t || !Etat().Pile || !Etat().Pile->Encore()) return;
  t->Courant()->Acceder(Cardinal(Etat().Pile->Extraire()));
}

Byte IndiceColonne(const TFamilleColonnes& AFamille, const String& ANomColonne) {
  for (std::size_t i = 0; i < AFamille.Noms.size() && i < 256; ++i)
    if (ANomColonne == AFamille.Noms[i]) return Byte(i);
  return 0;
}

void CreerTableInfosColonnes() {
  Etat().Table.reset(Construire<TXiInfosColonne>());
  TXiInfosColonne& t = *Etat().Table;
  for (const TFamilleColonnes& f : Familles())
    for (std::size_t i = 0; i < f.Noms.size(); ++i)
      for (const auto& [genre, fichier] : f.Genres) {
        TypeInfosColonne c;
        c.GenreFichier = fichier;
        c.Liste = genre;
        c.NomColonne = f.Noms[i];
        c.Attributs = TousAttributs;
        c.Rang = Cardinal(i);
        c.Taille = f.Largeurs[i];
        t.Courant()->Contenu = c;
        t.Courant()->CreerEtAcceder();
      }
}

void DefinirLibellesColonnes() {
  TXiInfosColonne* t = GInfosColonnes();
  if (!t) return;
  TypeInfosColonne c;
  for (Integer rang = 1, n = t->TriParNom->NombreElements(); rang <= n; ++rang) {
    const Cardinal numero = t->TriParNom->NumeroDeRang(rang);
    if (!t->Lire(numero, c)) continue;
    if (const TFamilleColonnes* f = FamilleDuGenre(c.Liste)) {
      const Byte i = IndiceColonne(*f, c.NomColonne);
      if (i > 0 && i < f->Libelles.size()) {
        c.LibelleCourt = f->Libelles[i].first;
        c.LibelleLong = f->Libelles[i].second;
      }
    }
    t->Modifier(numero, c);
  }
}

void ReinitialiserListes(TypeGenreFichierTym AGenreFichier) {
  TXiInfosColonne* t = GInfosColonnes();
  if (!t) return;
  for (const TFamilleColonnes& f : Familles())
    for (const auto& [genre, fichier] : f.Genres) {
      if (fichier != AGenreFichier) continue;
      for (std::size_t i = 0; i < f.Noms.size(); ++i) {
        if (!AccederInfosColonne(genre, f.Noms[i])) continue;
        TypeInfosColonne& c = Courant();
        c.Rang = Cardinal(i);
        c.Taille = f.Largeurs[i];
        // An allowed column is shown; a forbidden one never is.
        if (c.Attributs.Contains(A::ColAutorise))
          c.Attributs.Include(A::ColVisible);
        else
          c.Attributs.Exclude(A::ColVisible);
        EnregistrerInfosColonne(NumeroCourant(), c);
      }
    }
}

void ReinitialiserListesAffichage() { ReinitialiserListes(TypeGenreFichierTym::FichierCFG); }
void ReinitialiserListesImpression() { ReinitialiserListes(TypeGenreFichierTym::FichierIMP); }

void InitialiserPreferences() {
  CreerTableInfosColonnes();
  DefinirLibellesColonnes();
  AppliquerAutorisations();
  ReinitialiserListesAffichage();
  ReinitialiserListesImpression();
}

bool SauverInfosColonnes(TStream& AFlux) {
  TXiInfosColonne* t = GInfosColonnes();
  const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &AFlux, false));
  const Integer n = t ? t->TriParGenreFichier->NombreElements() : 0;
  f->EcrireLongWord(Cardinal(n));
  TypeInfosColonne c;
  for (Integer rang = 1; rang <= n; ++rang) {
    t->Lire(t->TriParGenreFichier->NumeroDeRang(rang), c);
    f->EcrireByte(Byte(c.GenreFichier));
    f->EcrireByte(Byte(c.Liste));
    f->EcrireString(c.NomColonne);
    f->EcrireByte(OctetAttributs(c.Attributs));
    f->EcrireString(c.LibelleCourt);
    f->EcrireString(c.LibelleLong);
    f->EcrireLongWord(c.Rang);
    for (Integer largeur : c.Taille) f->EcrireLongInt(largeur);
  }
  return true;
}

bool ChargerInfosColonnes(TStream& AFlux, const TypeVersion& AVersion) {
  // A base applies its block over the defaults, never over the previous base's settings.
  InitialiserPreferences();
  const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &AFlux, false));
  Cardinal nombre = 0;
  f->LireLongWord(nombre);
  const Int64 reste = [&] { return AFlux.GetSize() - AFlux.GetPosition(); }();
  TypeVersion onze;
  onze.Numeros = {11};
  const bool ancien = Type_Version::VersionInferieure(AVersion, onze);
  if (ancien) {
    constexpr Integer TailleAncienne = 108;
    Cardinal marque = 0;
    f->LireLongWord(marque);
    if (marque != TailleAncienne || Int64(nombre) * TailleAncienne > reste - 4) throw EReadError(SErreurLectureFlux);
    Byte octets[TailleAncienne];
    for (Cardinal i = 0; i < nombre; ++i) {
      AFlux.ReadBuffer(octets, TailleAncienne);
      TypeInfosColonne c;
      c.GenreFichier = TypeGenreFichierTym(octets[0]);
      c.Liste = TypeEnumereListe(octets[1]);
      c.NomColonne = ChaineCourte(octets + 2, 30);
      c.Attributs = AttributsDeOctet(octets[33]);
      c.LibelleCourt = ChaineCourte(octets + 34, 5);
      c.LibelleLong = ChaineCourte(octets + 40, 23);
      c.Rang = PrendreLE<Cardinal>(octets + 64);
      for (std::size_t k = 0; k < 10; ++k) c.Taille[k] = PrendreLE<Integer>(octets + 68 + 4 * k);
      AppliquerEnregistrement(c, true);
    }
  } else {
    // The smallest record: two bytes, three empty strings, the attributes, the rank, the widths.
    constexpr Int64 TailleMinimale = 1 + 1 + 4 + 1 + 4 + 4 + 4 + 40;
    if (Int64(nombre) * TailleMinimale > reste) throw EReadError(SErreurLectureFlux);
    for (Cardinal i = 0; i < nombre; ++i) {
      TypeInfosColonne c;
      Byte b = 0;
      f->LireByte(b);
      c.GenreFichier = TypeGenreFichierTym(b);
      f->LireByte(b);
      c.Liste = TypeEnumereListe(b);
      f->LireString(c.NomColonne);
      f->LireByte(b);
      c.Attributs = AttributsDeOctet(b);
      f->LireString(c.LibelleCourt);
      f->LireString(c.LibelleLong);
      f->LireLongWord(c.Rang);
      for (Integer& largeur : c.Taille) f->LireLongInt(largeur);
      AppliquerEnregistrement(c, false);
    }
  }
  CorrigerLibellesStagiaire(AVersion);
  return true;
}

void CorrigerLibellesStagiaire(const TypeVersion& AVersion) {
  TypeVersion seuil;
  seuil.Numeros = {21, 0, 0, 10};
  if (!Type_Version::VersionInferieure(AVersion, seuil)) return;
  SauverPositionInfosColonnes();
  for (TypeEnumereListe l : {TypeEnumereListe::ListeAffichageStagiaire, TypeEnumereListe::ListeImpressionStagiaire})
    if (AccederInfosColonne(l, u"ColStagiairePeriode")) {
      TypeInfosColonne& c = Courant();
      c.LibelleCourt = c.LibelleLong = u"Année en cours";
      EnregistrerInfosColonne(NumeroCourant(), c);
    }
  RestaurerPositionInfosColonnes();
}

void Initialiser() {
  Etat().Pile.reset(Construire<TPile>());
  // Captions from start-up, so that a base with stored preferences opened first shows them.
  InitialiserPreferences();
}

void Finaliser() {
  ColonnesTri() = TColonnesTri{};
  Etat().Table.reset();
  Etat().Pile.reset();
}

}  // namespace InfosColonnes

TXiInfosColonne::TXiInfosColonne() {
  TriParNom = DeclarerIndexFonction(true, TComparaisonContenus(&InfosColonnes::ComparerParNom));
  TriParRang = DeclarerIndex(false, {u"Liste", u"Rang"});
  TriParGenreFichier = DeclarerIndex(false, {u"GenreFichier"});
}

}  // namespace ql
