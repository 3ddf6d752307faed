#include "engine/versions/NetFichierParametresVER.h"

#include <cstring>

#include "engine/base/NetBase.h"
#include "engine/base/NetParametresBaseKelvra.h"
#include "engine/versions/NetParametresKel_InfosEtablissementVERAvantKelvra.h"
#include "engine/versions/NetParametresKel_TymAvantKelvra.h"
#include "foundation/stores/ChaineCourte.h"
#include "platform/rtl/OctetsLE.h"

namespace ql {

namespace {

using namespace NetParametresBase;
namespace Places = PlacesAnciennes;
using Jeu = TypeJeuParametres;

constexpr Integer TailleBloc = 64;
constexpr Integer TailleEnteteNombres = 616;

TypeVersion Version(std::initializer_list<Byte> numeros) {
  return Type_Version::FabriqueVersion(std::vector<Byte>(numeros), u"");
}

// Hands the values of one reading to the receiver (none: they are dropped).
class TDonneur {
 public:
  explicit TDonneur(IRecepteurParametresAnciens* recepteur) : FRecepteur(recepteur) {}
  void operator()(Jeu jeu, Integer place, const TValeurAncienne& valeur) const {
    if (FRecepteur) FRecepteur->RecevoirValeur(jeu, place, valeur);
  }
  void Mot(Jeu jeu, const Byte* bloc, Integer base, Integer offset) const {
    (*this)(jeu, base + offset, TValeurAncienne::DeMot(PrendreLE<Word>(bloc + offset)));
  }
  void Cardinal_(Jeu jeu, const Byte* bloc, Integer base, Integer offset) const {
    (*this)(jeu, base + offset, TValeurAncienne::DeCardinal(PrendreLE<Cardinal>(bloc + offset)));
  }
  void SousBloc(Jeu jeu, Integer numero, IFormatter* lecteur) const {
    if (FRecepteur) FRecepteur->LireSousBlocAncien(jeu, numero, lecteur);
  }
  IRecepteurParametresAnciens* Recepteur() const { return FRecepteur; }

 private:
  IRecepteurParametresAnciens* FRecepteur;
};

}  // namespace

const std::vector<String>& TNetFichierParametresVER::OrdreVersion11() {
  static const std::vector<String> ordre{u"PCF", u"TYM", u"ANNEE", u"LIBL", u"ABS",
                                         u"BRE", u"EXP", u"NOT",   u"IMP",  u"PROP",
                                         u"PID", u"IET", u"MON"};
  return ordre;
}

const std::vector<String>& TNetFichierParametresVER::OrdreVersion12() {
  static const std::vector<String> ordre{u"GRL", u"PCF", u"CTCT", u"TYM", u"ANNEE",
                                         u"LIBL", u"ABS", u"BRE", u"EXP", u"NOT",
                                         u"IMP", u"PROP", u"PID", u"MON"};
  return ordre;
}

void TNetFichierParametresVER::LireTousLesParametres(IFormatter* lecteur) {
  TNetBase* base = GetNetBase();
  const bool dejaEnLecture = base && (base->GetOptions() & EtatsNetBase::Lecture) != 0;
  if (base) base->AjouterEtat(0);
  try {
    const TypeVersion version = base ? base->GetVersionFichier() : TypeVersion();
    const Integer majeure = version.Numeros.empty() ? 0 : version.Numeros[0];
    if (const IPtr<IFormatterQuillaryAncien> ancien = QueryAs<IFormatterQuillaryAncien>(lecteur)) {
      std::vector<TypeEnteteNombres> entetes;
      ancien->LireParametresAnciens(base, entetes);
      // The header of this base's number, when the reader gave one for it.
      const Integer numero = base ? static_cast<IInfosNetBase*>(base)->GetNumeroBase() : 0;
      if (numero >= 0 && static_cast<std::size_t>(numero) < entetes.size())
        ancien->SetEnteteNombres(entetes[static_cast<std::size_t>(numero)]);
    } else if (majeure < 20) {
      if (majeure < 11) LireOrdreAncien(lecteur);
      else if (majeure == 11) LireOrdre(lecteur, OrdreVersion11());
      else LireOrdre(lecteur, OrdreVersion12());
    } else {
      TNetFichierParametresKelvra::LireTousLesParametres(lecteur);
    }
  } catch (...) {
    if (base && !dejaEnLecture) base->RetirerEtat(0);
    throw;
  }
  if (base && !dejaEnLecture) base->RetirerEtat(0);
}

void TNetFichierParametresVER::LireOrdre(IFormatter* lecteur, const std::vector<String>& tags) {
  TNetBase* base = GetNetBase();
  for (const String& tag : tags) {
    if (tag == u"TYM") {
      CreerPossede<TNetParametresTymAvantKelvra>(base)->Lire(lecteur);
    } else if (tag == u"IET") {
      CreerPossede<TNetParametresInfosEtablissementVERAvantKelvra>(base)->Lire(lecteur);
    } else if (TNetParametresBase* bloc = Bloc(tag)) {
      bloc->Lire(lecteur);
    }
  }
  if (TNetParametresBase* bloc = BlocQuillary()) bloc->Lire(lecteur);
}

void TNetFichierParametresVER::AppliquerBlocA(IRecepteurParametresAnciens* recepteur,
                                              const Byte* a) {
  const TDonneur donner(recepteur);
  const Integer A = Places::BlocA;
  donner.Mot(Jeu::Propriete, a, A, 8);
  donner.Mot(Jeu::Propriete, a, A, 10);
  donner.Mot(Jeu::Notation, a, A, 12);
  donner.Mot(Jeu::Notation, a, A, 14);
  donner.Mot(Jeu::Notation, a, A, 16);
  donner.Cardinal_(Jeu::Configuration, a, A, 20);
  donner.Cardinal_(Jeu::Configuration, a, A, 28);
  donner.Mot(Jeu::Notation, a, A, 30);
  donner.Mot(Jeu::Impression, a, A, 32);
  donner.Mot(Jeu::AbsenceEleve, a, A, 34);
  donner.Mot(Jeu::Grille, a, A, 38);
  donner.Mot(Jeu::Grille, a, A, 40);
  donner.Mot(Jeu::Notation, a, A, 46);
  donner.Mot(Jeu::Brevet, a, A, 48);
  donner(Jeu::Notation, A + 50, TValeurAncienne::DeOctet(a[50]));
  donner.Cardinal_(Jeu::Configuration, a, A, 54);
  const Word reglage = PrendreLE<Word>(a + 22);
  donner(Jeu::ReglagesBase, A + 22, TValeurAncienne::DeMot(reglage == 0 ? 2 : reglage));
  donner.Mot(Jeu::AbsenceEleve, a, A, 44);
  donner.Mot(Jeu::Monoposte, a, A, 36);
  donner.Mot(Jeu::ExportNotanet, a, A, 24);
  donner(Jeu::ExportNotanet, Places::SecondeValeurExportNotanet, TValeurAncienne::DeMot(0));
  donner(Jeu::Monoposte, A + 60, TValeurAncienne::DeBooleen(PrendreLE<Word>(a + 60) != 0));
}

void TNetFichierParametresVER::AppliquerBlocB(IRecepteurParametresAnciens* recepteur,
                                              const Byte* b, const TypeVersion& version) {
  const TDonneur donner(recepteur);
  const Integer B = Places::BlocB;
  for (Integer offset : {12, 14, 16, 18}) donner.Mot(Jeu::Configuration, b, B, offset);
  donner.Mot(Jeu::Impression, b, B, 20);
  donner.Mot(Jeu::Impression, b, B, 22);
  if (Type_Version::VersionInferieure(version, Version({11, 0})))
    donner.Mot(Jeu::Grille, b, B, 24);  // a duration in minutes
  donner.Mot(Jeu::AbsenceEleve, b, B, 26);
  donner.Mot(Jeu::AbsenceEleve, b, B, 28);
  donner.Mot(Jeu::Configuration, b, B, 30);  // single-user mode 0
  donner.Mot(Jeu::Configuration, b, B, 32);  // single-user mode 1
  donner.Mot(Jeu::AbsenceEleve, b, B, 34);
  donner.Mot(Jeu::Brevet, b, B, 36);
}

void TNetFichierParametresVER::LireOrdreAncien(IFormatter* lecteur) {
  TNetBase* base = GetNetBase();
  const TDonneur donner(NetParametresBaseKelvra::RecepteurDe(base));
  const TypeVersion version = base ? base->GetVersionFichier() : TypeVersion();
  const auto tym = CreerPossede<TNetParametresTymAvantKelvra>(base);
  const auto identite = CreerPossede<TNetParametresInfosEtablissementVERAvantKelvra>(base);
  const auto octets = [&](Jeu jeu, Integer place, Integer nombre) {
    std::vector<Byte> tampon(static_cast<std::size_t>(nombre));
    LireOctets(lecteur, tampon.data(), nombre);
    donner(jeu, place, TValeurAncienne::DeOctets(tampon.data(), nombre));
  };

  // 1-4: block A; a short block A leaves its settings and the bytes after it alone.
  Byte blocA[TailleBloc];
  if (LireOctetsDisponibles(lecteur, blocA, TailleBloc) < TailleBloc) {
    const TDateTime aujourdhui = Date();
    donner(Jeu::Propriete, Places::Octets16, TValeurAncienne::DeDateHeure(aujourdhui));
    donner(Jeu::Propriete, Places::Octets16 + 8, TValeurAncienne::DeDateHeure(aujourdhui));
  } else {
    AppliquerBlocA(donner.Recepteur(), blocA);
    if (!Type_Version::VersionInferieure(version, Version({9, 0, 0, 0}))) Sauter(lecteur, 4);
    Byte texte[41];
    LireOctets(lecteur, texte, 41);
    donner(Jeu::Propriete, Places::TexteCourt,
           TValeurAncienne::DeTexte(ChaineCourte::TexteChaineCourteAnsi(texte, 40)));
    Byte dates[16];
    LireOctets(lecteur, dates, 16);
    donner(Jeu::Propriete, Places::Octets16,
           TValeurAncienne::DeDateHeure(TDateTime(PrendreLE<Double>(dates))));
    donner(Jeu::Propriete, Places::Octets16 + 8,
           TValeurAncienne::DeDateHeure(TDateTime(PrendreLE<Double>(dates + 8))));
  }
  // 5: the year's dates.
  for (Integer i = 0; i < 4; ++i)
    donner(Jeu::Annee, Places::DatesAnnee + 8 * i, TValeurAncienne::DeDateHeure(LireDateHeure(lecteur)));
  // 6
  donner.SousBloc(Jeu::Annee, 1, lecteur);
  donner.SousBloc(Jeu::Annee, 2, lecteur);
  Sauter(lecteur, 256);
  identite->LireBinaire(lecteur);
  octets(Jeu::ReglagesBase, Places::Octets20, 20);
  donner.SousBloc(Jeu::Annee, 3, lecteur);
  donner.SousBloc(Jeu::Annee, 4, lecteur);
  // 7: working half-days, mornings then afternoons, days 0 to 6.
  octets(Jeu::Grille, Places::DemiJournees, 14);
  // 8
  tym->LireGrille(lecteur);
  // 9
  if (TNetParametresBase* libelle = Bloc(u"LIBL")) libelle->Lire(lecteur);
  donner.SousBloc(Jeu::Identite, 1, lecteur);
  identite->AppliquerConversion();
  // 10
  donner.SousBloc(Jeu::Monoposte, 1, lecteur);
  donner.SousBloc(Jeu::Annee, 5, lecteur);
  donner.SousBloc(Jeu::Propriete, 1, lecteur);
  Sauter(lecteur, 2);
  octets(Jeu::ReglagesBase, Places::Octets16Reglages, 16);
  // 11
  donner.SousBloc(Jeu::Configuration, 1, lecteur);
  donner.SousBloc(Jeu::Impression, 1, lecteur);
  donner.SousBloc(Jeu::Impression, 2, lecteur);
  donner.SousBloc(Jeu::Configuration, 2, lecteur);
  // 12
  octets(Jeu::Propriete, Places::Valeurs8, 8);
  octets(Jeu::Propriete, Places::Valeurs8 + 8, 8);
  Sauter(lecteur, 8);
  // 13
  octets(Jeu::AbsenceEleve, Places::Octets16Absence, 16);
  Sauter(lecteur, 7);
  donner(Jeu::AbsenceEleve, Places::CardinalAbsence, TValeurAncienne::DeCardinal(LireCardinal(lecteur)));
  // 14
  tym->LireLectureAuto(lecteur);
  donner.SousBloc(Jeu::Brevet, 1, lecteur);
  donner.SousBloc(Jeu::Propriete, 2, lecteur);
  donner.SousBloc(Jeu::Propriete, 3, lecteur);
  // 15: two count headers, not used here.
  Sauter(lecteur, 2 * TailleEnteteNombres);
  // 16
  donner.SousBloc(Jeu::Identite, 2, lecteur);
  // 17: block B, skipped when short.
  Byte blocB[TailleBloc];
  if (LireOctetsDisponibles(lecteur, blocB, TailleBloc) == TailleBloc)
    AppliquerBlocB(donner.Recepteur(), blocB, version);
}

}  // namespace ql
