#include "screens/files/VerParametresUtilisateur.h"

#include <algorithm>
#include <cmath>

#include "app/display/I_MoteurAffichage.h"
#include "app/display/PersistanceParametresAffichage.h"
#include "app/display/SauvegardeurTLV.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/OctetsLE.h"
#include "platform/rtl/Streams.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "screens/files/VerSauvegardeAutomatique.h"

namespace ql::VerParametresUtilisateur {

namespace {

// ---- Reading: every length and count is checked against the bytes left first ----

Int64 Restants(TStream& f) { return f.GetSize() - f.GetPosition(); }

void LireOctets(TStream& f, void* tampon, Int64 n) {
  if (n < 0 || n > Restants(f)) throw EReadError(SErreurLectureFlux);
  if (n > 0) f.ReadBuffer(tampon, n);
}

Integer LireI32(TStream& f) {
  Byte o[4];
  LireOctets(f, o, 4);
  return PrendreLE<Integer>(o);
}

// sized(n): a stored length other than n is the read error.
void LireDimensionne(TStream& f, void* tampon, Integer n) {
  if (LireI32(f) != n) throw EReadError(SErreurLectureFlux);
  LireOctets(f, tampon, n);
}

Byte LireDimensionne1(TStream& f) {
  Byte b = 0;
  LireDimensionne(f, &b, 1);
  return b;
}

String LireChaine(TStream& f) {
  const Integer n = LireI32(f);
  if (n < 0 || n > Restants(f)) throw EReadError(SErreurLectureFlux);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  LireOctets(f, utf8.data(), n);
  return Utf8ToString(utf8);
}

// A table block: false when its head cannot be read or its element size is not the expected
// one (the stream stays where the head's reading stopped). Elements are read while whole; the
// stream then goes to the block's end.
bool LireBloc(TStream& f, Integer tailleAttendue, TBlocTable& bloc) {
  bloc.clear();
  if (Restants(f) < 4) return false;
  const Integer nombre = LireI32(f);
  if (Restants(f) < 4) return false;
  const Integer taille = LireI32(f);
  if (taille != tailleAttendue || nombre < 0) return false;
  const Int64 fin = f.GetPosition() + static_cast<Int64>(nombre) * taille;
  std::vector<Byte> element(static_cast<std::size_t>(taille));
  for (Integer i = 0; i < nombre && Restants(f) >= taille; ++i) {
    f.ReadBuffer(element.data(), taille);
    bloc[PrendreLE<Integer>(element.data())] = std::vector<Byte>(element.begin() + 4, element.end());
  }
  f.SetPosition(std::min(fin, f.GetSize()));
  return true;
}

// sized(4) count, then that many sized(1).
std::vector<Byte> LireTableauBooleens(TStream& f) {
  Integer nombre = 0;
  Byte o[4];
  LireDimensionne(f, o, 4);
  nombre = PrendreLE<Integer>(o);
  if (nombre < 0 || static_cast<Int64>(nombre) * 5 > Restants(f)) throw EReadError(SErreurLectureFlux);
  std::vector<Byte> valeurs;
  valeurs.reserve(static_cast<std::size_t>(nombre));
  for (Integer i = 0; i < nombre; ++i) valeurs.push_back(LireDimensionne1(f));
  return valeurs;
}

// ---- Writing ----

void EcrireI32(TStream& f, Integer v) {
  const auto o = ImageLE(v);
  f.WriteBuffer(o.data(), 4);
}

void EcrireDimensionne(TStream& f, const void* tampon, Integer n) {
  EcrireI32(f, n);
  f.WriteBuffer(tampon, n);
}

void EcrireDimensionne1(TStream& f, Byte b) { EcrireDimensionne(f, &b, 1); }

void EcrireChaine(TStream& f, const String& s) {
  const std::string utf8 = StringToUtf8(s);
  EcrireI32(f, static_cast<Integer>(utf8.size()));
  if (!utf8.empty()) f.WriteBuffer(utf8.data(), static_cast<Int64>(utf8.size()));
}

void EcrireBloc(TStream& f, Integer taille, const TBlocTable& bloc) {
  EcrireI32(f, static_cast<Integer>(bloc.size()));
  EcrireI32(f, taille);
  std::vector<Byte> element(static_cast<std::size_t>(taille));
  for (const auto& [ident, reste] : bloc) {
    std::fill(element.begin(), element.end(), Byte(0));
    PoserLE(element.data(), ident);
    std::copy_n(reste.begin(), std::min<std::size_t>(reste.size(), element.size() - 4), element.begin() + 4);
    f.WriteBuffer(element.data(), taille);
  }
}

void EcrireTableauBooleens(TStream& f, const std::vector<Byte>& valeurs) {
  const auto n = ImageLE(static_cast<Integer>(valeurs.size()));
  EcrireDimensionne(f, n.data(), 4);
  for (const Byte b : valeurs) EcrireDimensionne1(f, b);
}

// ---- State ----

struct TEtat {
  TParametresUtilisateur Parametres;
  TSeams Seams;
  // The display parameters read while no display engine takes them.
  TProprietes ParametresAffichage;
};

TEtat& Etat() {
  static TEtat e;
  return e;
}

TSeams SeamsParDefaut() {
  TSeams s;
  s.EcrireDefinitionsImpression = [](TStream&) {};
  s.LireDefinitionsImpression = [](TStream&, const Byte*) {};
  s.ReinitialiserDefinitionsImpression = [] {};
  // With a display engine its settings are written and applied; without one (a base opened
  // away from the window) the block read is kept and written back, so that nothing is lost.
  s.EcrireParametresAffichage = [](TStream& f) {
    if (GetMoteurAffichage())
      TPersistanceParametresAffichage::Ecrire(f);
    else
      TSauvegardeurTLV::EcrireTLV(&Etat().ParametresAffichage, f);
  };
  s.LireParametresAffichage = [](TStream& f) {
    TSauvegardeurTLV::LireTLV(Etat().ParametresAffichage, f);
    if (!GetMoteurAffichage()) return;
    TMemoryStream bloc;
    TSauvegardeurTLV::EcrireTLV(&Etat().ParametresAffichage, bloc);
    bloc.SetPosition(0);
    try {
      TPersistanceParametresAffichage::Lire(bloc);
    } catch (Exception&) {
      // A colour set the skin no longer knows: what came before it stays applied, and the
      // rest of the preferences is still read.
    }
  };
  s.InitialiserParametresAffichage = [] {
    Etat().ParametresAffichage.Vider();
    TPersistanceParametresAffichage::Initialiser();
  };
  s.NombreFamillesGenre2 = [] { return Integer(0); };
  s.GeometrieEcran = [] { return std::array<Integer, 5>{1000, 0, 0, 0, 0}; };
  s.RepertoireApplication = [] { return VerGestionnaireFichier::Seams().RepertoireApplication(); };
  return s;
}

bool VersionAuMoins(const Byte version[4], Byte a, Byte b, Byte c, Byte d) {
  const std::array<Byte, 4> reference{a, b, c, d};
  return !std::lexicographical_compare(version, version + 4, reference.begin(), reference.end());
}

// The header's slots, offset by offset.
void EcrireEntete(TStream& f, const TParametresUtilisateur& p) {
  Byte entete[TailleEntete] = {};
  auto poser = [&](Integer offset, Integer valeur) { PoserLE(entete + offset, valeur); };
  for (Integer i = 0; i < 4; ++i) poser(i * 4, VersionFlux[i]);
  poser(20, p.CalculSurmark);
  poser(32, p.OrdreChronologiqueDevoirs);
  poser(36, p.MasquerDonneesAutresProfesseurs);
  poser(48, p.LibellesCreneaux);
  poser(52, p.PositionEnteteEleve);
  poser(56, static_cast<Integer>(std::trunc(p.DebutIntervalleVieScolaire.Valeur)));
  poser(60, static_cast<Integer>(std::trunc(p.FinIntervalleVieScolaire.Valeur)));
  poser(68, p.GrapheMoyenneClasse);
  poser(72, p.GrapheRepartitionNotes);
  poser(76, p.GrapheMoyenneNiveau);
  poser(80, p.GrapheCouleurMatiere);
  poser(84, p.AfficherSalleGrilleSaisie);
  poser(112, p.GrapheMoyenneClasseAutres);
  poser(116, p.NePasUtiliserAssistantSaisie);
  poser(120, p.MessagesConfirmation);
  f.WriteBuffer(entete, TailleEntete);
}

void LireEntete(const Byte* entete, TParametresUtilisateur& p) {
  auto octet = [&](Integer offset) { return entete[offset]; };
  for (Integer i = 0; i < 4; ++i) p.Version[i] = octet(i * 4);
  p.CalculSurmark = octet(20) != 0;
  p.OrdreChronologiqueDevoirs = octet(32) != 0;
  p.MasquerDonneesAutresProfesseurs = octet(36) != 0;
  p.LibellesCreneaux = octet(48) != 0;
  p.PositionEnteteEleve = octet(52);
  const Integer debut = PrendreLE<Integer>(entete + 56);
  const Integer fin = PrendreLE<Integer>(entete + 60);
  if (static_cast<Int64>(debut) * fin != 0) {
    p.DebutIntervalleVieScolaire.Valeur = debut;
    p.FinIntervalleVieScolaire.Valeur = fin;
  }
  p.GrapheMoyenneClasse = octet(68) != 0;
  p.GrapheRepartitionNotes = octet(72) != 0;
  p.GrapheMoyenneNiveau = octet(76) != 0;
  p.GrapheCouleurMatiere = octet(80) != 0;
  p.AfficherSalleGrilleSaisie = octet(84) != 0;
  p.GrapheMoyenneClasseAutres = octet(112) != 0;
  p.NePasUtiliserAssistantSaisie = PrendreLE<Integer>(entete + 116) == 1;
  p.MessagesConfirmation = octet(120) != 0;
}

std::vector<Byte> TailleStatistiques(Integer i, Integer famillesGenre2) {
  const Integer n = i < 12 ? 1 : (i == 12 ? 13 : famillesGenre2 + 1);
  return std::vector<Byte>(static_cast<std::size_t>(n), Byte(0));
}

}  // namespace

TParametresUtilisateur& Courants() { return Etat().Parametres; }

TSeams& Seams() {
  static bool fait = false;
  if (!fait) {
    Etat().Seams = SeamsParDefaut();
    fait = true;
  }
  return Etat().Seams;
}

void ReinitialiserSeams() {
  Seams() = SeamsParDefaut();
  Etat().ParametresAffichage.Vider();
}

void InitialiserParametresUtilisateur() {
  TParametresUtilisateur& p = Courants();
  p = TParametresUtilisateur{};
  TGestionSauvegardeAuto::InitialiserSauvegardeAutomatique();
  Seams().ReinitialiserDefinitionsImpression();
  const auto g = Seams().GeometrieEcran();  // monitor width, monitor top, window left, top, width
  for (std::size_t i = 0; i < p.PositionsPhotos.size(); ++i)
    p.PositionsPhotos[i] = i == 4 ? std::array<Integer, 2>{g[0] - 108, g[1] + 40}
                                  : std::array<Integer, 2>{g[2] + g[4] - 88, g[3] + 90};
  p.DossierPhotos = IncludeTrailingPathDelimiter(Seams().RepertoireApplication());
  const Integer familles = Seams().NombreFamillesGenre2();
  for (Integer i = 0; i < 14; ++i) p.StatistiquesEtablissement[static_cast<std::size_t>(i)] = TailleStatistiques(i, familles);
  Seams().InitialiserParametresAffichage();
}

void EcrireParametresUtilisateur(TStream& f) {
  const TParametresUtilisateur& p = Courants();
  try {
    EcrireEntete(f, p);
    EcrireI32(f, static_cast<Integer>(p.Colonnes.size()));
    for (const TColonne& c : p.Colonnes) {
      f.WriteBuffer(&c.GenreFichier, 1);
      f.WriteBuffer(&c.Liste, 1);
      EcrireChaine(f, c.NomColonne);
      f.WriteBuffer(&c.Attributs, 1);
      EcrireChaine(f, c.LibelleCourt);
      EcrireChaine(f, c.LibelleLong);
      EcrireI32(f, c.Rang);
      f.WriteBuffer(c.Taille.data(), 40);
    }
    Byte autosave[4] = {TGestionSauvegardeAuto::SauvegardeAutomatiqueActive() ? Byte(1) : Byte(0), 0, 0, 0};
    PoserLE(autosave + 2, TGestionSauvegardeAuto::NumeroDelaiSauvegarde());
    EcrireDimensionne(f, autosave, 4);
    for (const String& t : p.TrisListes) EcrireChaine(f, t);
    const auto couleur = ImageLE(p.CouleurLignesAlternees);
    EcrireDimensionne(f, couleur.data(), 4);
    Seams().EcrireDefinitionsImpression(f);
    for (const Byte b : p.OptionsPublipostage) EcrireDimensionne1(f, b);
    const auto lettres = ImageLE(p.OptionLettres);
    EcrireDimensionne(f, lettres.data(), 4);
    for (Integer i = 0; i < NombreBlocsExtraction; ++i)
      EcrireBloc(f, TaillesElements[i], p.Extraction[static_cast<std::size_t>(i)]);
    EcrireDimensionne(f, p.ParametresTableauNotes.data(), 4);
    EcrireDimensionne1(f, p.EnvoiParEmail ? 1 : 0);
    EcrireChaine(f, p.MessageEmail.substr(0, 255));
    EcrireChaine(f, p.MessageEmail.size() > 255 ? p.MessageEmail.substr(255, 255) : String());
    EcrireChaine(f, p.DossierPhotos);
    EcrireDimensionne1(f, p.AffichageBilanAnnuel);
    Byte positions[168] = {};
    for (std::size_t i = 0; i < 14; ++i) {
      PoserLE(positions + i * 12 + 4, p.PositionsPhotos[i][0]);
      PoserLE(positions + i * 12 + 8, p.PositionsPhotos[i][1]);
    }
    EcrireDimensionne(f, positions, 168);
    for (const Byte b : p.OptionsListePunitions) EcrireDimensionne1(f, b);
    EcrireDimensionne1(f, p.ToutAfficherOrientation);
    EcrireDimensionne1(f, p.VerifierOrthographe);
    EcrireDimensionne(f, p.AffichageAutorisationsProfesseurs.data(), 14);
    for (const auto& tableau : p.StatistiquesEtablissement) EcrireTableauBooleens(f, tableau);
    for (const Byte b : p.Options16) EcrireDimensionne1(f, b);
    EcrireTableauBooleens(f, p.Tableau16);
    EcrireBloc(f, 8, p.ExtractionPostBac);
    for (const Byte b : p.OptionsResultats) EcrireDimensionne1(f, b);
    for (const Byte b : p.OptionsDossierScolaire) EcrireDimensionne1(f, b);
    Seams().EcrireParametresAffichage(f);
    EcrireDimensionne1(f, p.AfficherEvaluationHistorique ? 1 : 0);
  } catch (...) {
    // The file holds what was written so far.
  }
}

void LireParametresUtilisateur(TStream& f) {
  Byte entete[TailleEntete];
  if (Restants(f) < TailleEntete) {
    InitialiserParametresUtilisateur();
    return;
  }
  f.ReadBuffer(entete, TailleEntete);
  if (entete[0] < 21) {
    InitialiserParametresUtilisateur();
    return;
  }
  TParametresUtilisateur& p = Courants();
  LireEntete(entete, p);
  // 2. Columns: kept until a column model takes them.
  const Integer nombreColonnes = LireI32(f);
  // A column takes at least 55 bytes.
  if (nombreColonnes < 0 || static_cast<Int64>(nombreColonnes) * 55 > Restants(f)) throw EReadError(SErreurLectureFlux);
  std::vector<TColonne> colonnes;
  for (Integer i = 0; i < nombreColonnes; ++i) {
    TColonne c;
    LireOctets(f, &c.GenreFichier, 1);
    LireOctets(f, &c.Liste, 1);
    c.NomColonne = LireChaine(f);
    LireOctets(f, &c.Attributs, 1);
    c.LibelleCourt = LireChaine(f);
    c.LibelleLong = LireChaine(f);
    c.Rang = LireI32(f);
    LireOctets(f, c.Taille.data(), 40);
    if (!VersionAuMoins(p.Version, 21, 0, 0, 10) && c.NomColonne == u"ColStagiairePeriode" &&
        (c.Liste == 30 || c.Liste == 31)) {
      c.LibelleCourt = String(LibelleAnneeEnCours);
      c.LibelleLong = String(LibelleAnneeEnCours);
    }
    colonnes.push_back(std::move(c));
  }
  p.Colonnes = std::move(colonnes);
  // 3. Automatic save.
  Byte autosave[4];
  LireDimensionne(f, autosave, 4);
  TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(autosave[0] != 0);
  TGestionSauvegardeAuto::SetNumeroDelaiSauvegarde(PrendreLE<Word>(autosave + 2));
  TGestionSauvegardeAuto::AppliquerReglages();
  // 4, 5.
  for (String& t : p.TrisListes) t = LireChaine(f);
  Byte couleur[4];
  LireDimensionne(f, couleur, 4);
  p.CouleurLignesAlternees = PrendreLE<Cardinal>(couleur);
  // 6.
  Seams().ReinitialiserDefinitionsImpression();
  Seams().LireDefinitionsImpression(f, p.Version);
  // 7.
  try {
    std::array<Byte, 3> options{};
    for (Byte& b : options) b = LireDimensionne1(f);
    Byte lettres[4];
    LireDimensionne(f, lettres, 4);
    p.OptionsPublipostage = options;
    p.OptionLettres = PrendreLE<Integer>(lettres);
  } catch (const EReadError&) {
    p.OptionsPublipostage = {0, 0, 1};
    p.OptionLettres = 0;
    throw;
  }
  // 8. A block that cannot be read stops the blocks after it.
  bool lu = true;
  for (Integer i = 0; i < NombreBlocsExtraction; ++i) {
    auto& bloc = p.Extraction[static_cast<std::size_t>(i)];
    if (lu)
      lu = LireBloc(f, TaillesElements[i], bloc);
    else
      bloc.clear();
  }
  // 9.
  std::array<Byte, 4> tableau{};
  LireDimensionne(f, tableau.data(), 4);
  if (std::any_of(tableau.begin(), tableau.end(), [](Byte b) { return b > 1; })) tableau = {1, 0, 0, 0};
  p.ParametresTableauNotes = tableau;
  // 10 to 14.
  p.EnvoiParEmail = LireDimensionne1(f) != 0;
  const String debut = LireChaine(f);
  p.MessageEmail = debut + LireChaine(f);
  p.DossierPhotos = LireChaine(f);
  p.AffichageBilanAnnuel = LireDimensionne1(f);
  Byte positions[168];
  LireDimensionne(f, positions, 168);
  for (std::size_t i = 0; i < 14; ++i)
    p.PositionsPhotos[i] = {PrendreLE<Integer>(positions + i * 12 + 4), PrendreLE<Integer>(positions + i * 12 + 8)};
  for (Byte& b : p.OptionsListePunitions) b = LireDimensionne1(f);
  p.ToutAfficherOrientation = LireDimensionne1(f);
  p.VerifierOrthographe = LireDimensionne1(f);
  LireDimensionne(f, p.AffichageAutorisationsProfesseurs.data(), 14);
  // 15, 16.
  for (auto& t : p.StatistiquesEtablissement) t = LireTableauBooleens(f);
  for (Byte& b : p.Options16) b = LireDimensionne1(f);
  try {
    p.Tableau16 = LireTableauBooleens(f);
  } catch (const EReadError&) {
    p.Tableau16 = std::vector<Byte>(7, 1);
  }
  // 17 to 19.
  LireBloc(f, 8, p.ExtractionPostBac);
  for (Byte& b : p.OptionsResultats) b = LireDimensionne1(f);
  for (Byte& b : p.OptionsDossierScolaire) b = LireDimensionne1(f);
  // 20, 21.
  Seams().LireParametresAffichage(f);
  p.AfficherEvaluationHistorique = VersionAuMoins(p.Version, 21, 0, 0, 2) ? LireDimensionne1(f) != 0 : true;
}

}  // namespace ql::VerParametresUtilisateur
