// Fuzz target of the table file formats: the input's first byte chooses a table among those whose
// format is built, its second the kind and data version of the base (and so the layout, raw or
// field by field, with or without markers), the rest is that table's data in the single file
// (header, markers, records), read through the table file the instantiator declared.
#include <vector>

#include "formats/Demarrage.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/Exception.h"
#include "tests/formats/FormatsEssai.h"

namespace fuzz_formats {

using namespace ql;

namespace {
// The tables whose formats are built, and the bases whose layouts differ.
const char16_t* const Tags[] = {u"CIVILITE", u"CALENDRIER", u"COMPAGNIEASSURANCE", u"COEFFICIENTGENERAL",
                                u"AUTHENTIFIANT", u"RAPPORTDIMPORT", u"ANNEEPRECEDENTE", u"AHE",
                                u"ALIGNEMENTPREVISIONNEL", u"ALIGNEMENTMATIEREPREVISIONNEL", u"SALLE",
                                u"SALLEGEP", u"RELATIONSALLES", u"PAYS", u"PROFESSION", u"PROVENANCE",
                                u"REGIMESORTIE",
                                // Levels to MEF.
                                u"NIVEAU", u"OPTION", u"GROUPE", u"GROUPEGEP", u"BULLETIN", u"APPRECIATION",
                                u"APPRECIATIONANNUELLE", u"APPRECIATIONGENERIQUE", u"MENTION", u"NATURE",
                                u"MODELEORIENTATION", u"AVISORIENTATION", u"AVISCHEFDETABLISSEMENT",
                                u"COMMENTAIREORIENTATION", u"METAMATIERE", u"MEFSTAT4GEP", u"MEFGEP", u"MEF",
                                u"CLASSE", u"CLASSEHISTORIQUE", u"CLASSEPREV"};
// The guardian pairs of older bases and the pupils' tables.
const char16_t* const TagsEleves[] = {u"RESPONSABLES", u"ELEVE", u"MATIERE", u"MATIEREGEP"};
StringView Tag(std::uint8_t choix) {
  const std::size_t i = choix % (std::size(Tags) + std::size(TagsEleves));
  return i < std::size(Tags) ? Tags[i] : TagsEleves[i - std::size(Tags)];
}
struct Cas {
  Integer Genre;
  std::vector<Byte> Version;
};
const Cas Bases[] = {{3, {21, 0, 0, 13}}, {3, {10, 5, 0, 0}}, {3, {11, 0, 0, 0}}, {3, {15, 0, 0, 0}},
                     {2, {14, 0, 0, 0}},  {2, {15, 2, 0, 0}}, {1, {20, 0, 0, 0}},
                     {2, {16, 0, 0, 0}}};
std::vector<essai_formats::BaseFormats*> gBases;  // kept for the process
}  // namespace

int Initialiser(int*, char***) {
  fuzz::Demarrer(&formats::DeclarerUnites);
  for (const Cas& c : Bases) gBases.push_back(new essai_formats::BaseFormats(c.Genre, c.Version));
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  if (taille < 2) return 0;
  const StringView tag = Tag(donnees[0]);
  essai_formats::BaseFormats& base = *gBases[donnees[1] % gBases.size()];
  if (!base.Fichier(tag)) return 0;
  base.Tables->ViderTables();
  try {
    base.Lire(tag, essai_formats::Octets(donnees + 2, donnees + taille));
  } catch (Exception&) {
  }
  return 0;
}

}  // namespace fuzz_formats

QL_FUZZ_CIBLE(fuzz_formats)
