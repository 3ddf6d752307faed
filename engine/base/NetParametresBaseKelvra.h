// The family's parameter blocks: the base of every persistent block of a school base, what the
// family's base object gives its parameter files, and the receiver of the values that the old
// parameter layouts hold.
//
// The old layouts fix the order, the places and the widths of their values; which named value
// of a parameter set receives each of them belongs to the set. The readers hand every value, in
// file order, to the receiver with the set it goes to and its place.
#pragma once

#include <vector>

#include "engine/base/NetParametresBase.h"
#include "foundation/values/Domaine.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TBaseXi;
class TDictionnaireConvertisseurs;
struct TypeInfosEtablissement;

// The parameter set a value of an old layout goes to. `ReglagesBase` is the program's settings
// of this base, kept per base number.
enum class TypeJeuParametres : Byte {
  Propriete, Grille, Annee, Libelle, Configuration, Monoposte, TachesAuto, Identite, Contact,
  Impression, Site, Calculateur, GEP, Previsionnel, Ressources, Statistiques, AbsenceEleve,
  Notation, Brevet, ExportNotanet, Quillary, ReglagesBase
};

enum class TypeValeurAncienne : Byte { Octet, Mot, DoubleMot, Booleen, DateHeure, Texte, Octets, Domaine };

// One value of an old layout, with its stored width.
struct TValeurAncienne {
  TypeValeurAncienne Genre = TypeValeurAncienne::Octet;
  Cardinal Entier = 0;  // Octet, Mot, DoubleMot; 0 or 1 for Booleen
  TDateTime DateHeure;
  String Texte;
  std::vector<Byte> Octets;
  TypeDomaine Domaine;

  static TValeurAncienne DeOctet(Byte valeur);
  static TValeurAncienne DeMot(Word valeur);
  static TValeurAncienne DeCardinal(Cardinal valeur);
  static TValeurAncienne DeBooleen(bool valeur);
  static TValeurAncienne DeDateHeure(TDateTime valeur);
  static TValeurAncienne DeTexte(String valeur);
  static TValeurAncienne DeOctets(const Byte* octets, Integer nombre);
  static TValeurAncienne DeDomaine(const TypeDomaine& valeur);
};

// Places of the values of the old layouts. Values of a fixed-size block or record are placed at
// the block's base plus their byte offset in it.
namespace PlacesAnciennes {
inline constexpr Integer BlocA = 0;             // + offset in the 64-byte block A
inline constexpr Integer BlocB = 100;           // + offset in the 64-byte block B
inline constexpr Integer GrilleTym = 200;       // + offset in the 88-byte grid part: 4, 8, 28, 32
inline constexpr Integer ReglageGrilleOctet = 300;     // the byte of the grid settings
inline constexpr Integer ReglageGrilleCardinal = 301;  // the 32-bit grid setting
inline constexpr Integer DureeGrilleMinutes = 302;     // a duration in minutes
inline constexpr Integer Domaine1 = 310;        // the weeks of the first week set
inline constexpr Integer Domaine2 = 311;        // the weeks of the second week set
inline constexpr Integer LectureAutoTym = 400;  // + offset in the 360-byte import record
// The import fields are complete: the record is to be stored.
inline constexpr Integer LectureAutoTymFin = LectureAutoTym + 360;
inline constexpr Integer SecondeValeurExportNotanet = 800;
inline constexpr Integer TexteCourt = 810;      // the 40-character text
inline constexpr Integer Octets16 = 820;        // + 0 and 8: the two dates of the 16 bytes
inline constexpr Integer DatesAnnee = 830;      // + 0, 8, 16, 24
inline constexpr Integer Octets20 = 840;        // the 20 bytes of the program's settings
inline constexpr Integer DemiJournees = 850;    // 14 bytes: mornings days 0-6, afternoons 0-6
inline constexpr Integer Octets16Reglages = 860;
inline constexpr Integer Valeurs8 = 870;        // + 0 and 8
inline constexpr Integer Octets16Absence = 880;
inline constexpr Integer CardinalAbsence = 890;
}  // namespace PlacesAnciennes

// Implemented by the parameter sets (through the family's base object); tests record.
struct IRecepteurParametresAnciens : virtual IInterface {
  QL_INTERFACE(IRecepteurParametresAnciens, "{0C2B6A8E-5D41-4F37-9A6B-E8D3C1F47B25}")
  virtual void RecevoirValeur(TypeJeuParametres jeu, Integer place, const TValeurAncienne& valeur) = 0;
  // An old sub-block of a set, read by the set itself (numbered from 1 per set in file order;
  // the teacher files' single-user rights of modes 1 and 2 are 11 and 12).
  virtual void LireSousBlocAncien(TypeJeuParametres jeu, Integer numero, IFormatter* lecteur) = 0;
  // Creates the establishment of an old identity with its coordinates; its record number.
  virtual Cardinal CreerEtablissementAncien(const TypeInfosEtablissement& infos) = 0;
  // Puts the town and department numbers on the establishment's coordinates.
  virtual void ModifierVilleDepartementEtablissement(Cardinal numero, Cardinal numeroVille,
                                                     Cardinal numeroDepartement) = 0;
  // The establishment becomes the base's own establishment record.
  virtual void DefinirEtablissementBase(Cardinal numero) = 0;
};

// What the family's base object gives its parameter files and blocks.
struct INetBaseParametres : virtual IInterface {
  QL_INTERFACE(INetBaseParametres, "{7E91D3A4-2B6C-4F08-B5D7-4A1C9E26F3B0}")
  // The base's persistent block of that tag ("PROP", "GRL"...); nil when it has none.
  virtual TNetParametresBase* GetNetParametres(const String& tag) = 0;
  // Where the values of the old layouts go; nil drops them.
  virtual IRecepteurParametresAnciens* GetRecepteurParametresAnciens() = 0;
  // 2 for a base of the timetabling product, 3 for the product's own bases.
  virtual Integer GetCodeProduit() = 0;
  // The base's version, as read from its file, given to the property parameters.
  virtual void DonnerVersionBase(const TypeVersion& version) = 0;
  // The base's step once its parameters are read.
  virtual void ApresLectureParametres() = 0;
};

namespace NetParametresBaseKelvra {
// The base's INetBaseParametres, or nil.
INetBaseParametres* ParametresDe(TNetBase* base);
// The base's receiver, or nil.
IRecepteurParametresAnciens* RecepteurDe(TNetBase* base);
}  // namespace NetParametresBaseKelvra

class TNetParametresBaseKelvra : public TNetParametresBase {
  QL_CLASS(TNetParametresBaseKelvra, TNetParametresBase)

 public:
  using TNetParametresBase::TNetParametresBase;

  // For a base of the product (code 3), names of older versions are read as today's
  // ("TPS" before 12 as "ANNEE"; "LIBH", "CFG", "IDN" before 20 as "LIBL", "PCF", "PID"),
  // exactly as stored; then the name is checked as by the inherited reading.
  void Lire(IFormatter* lecteur) override;

  // The school-base object of the base; nil without a base.
  TBaseXi* GetBaseXi() const;
  // The base's converters (present only while an older base is read); nil otherwise.
  TDictionnaireConvertisseurs* GetConvertisseurs() const;
  // The version the base's file had; empty without a base, and while a copy this program wrote
  // is read (today's layout).
  TypeVersion GetVersionBase() const;
  // The receiver of the old layouts' values; nil when none.
  IRecepteurParametresAnciens* GetRecepteur() const;
};

// The family's "PARAMBASE" unit: its version follows the base's product code (16.0.0.0 for a
// base of the timetabling product, 11.0.0.0 for the product's own; empty otherwise).
class TNetDonneeParametresBaseKel : public TNetDonneeParametresBase {
  QL_OBJET_SERIALISABLE(TNetDonneeParametresBaseKel, TNetDonneeParametresBase)

 public:
  explicit TNetDonneeParametresBaseKel(TNetBase* base);
};

}  // namespace ql
