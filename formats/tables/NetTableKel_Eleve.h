// File formats of the pupils: the current layout (read and written) and the family bases' layout
// before 21. The three groups of the record (birth, current and previous schooling) are nested
// records of their own in the file record; the previous schooling's class name, a string, follows
// the group (a group holding a string has no fixed width).
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "tables/types/Type_EtatAttestation.h"
#include "tables/types/Type_RegimeHebdomadaire.h"

namespace ql {

#pragma pack(push, 1)
struct TypeNetInfoNaissance {
  TDateTime Date;
  Cardinal IdentVilleNaissance = 0;
  Cardinal IdentPaysNat = 0;
  Cardinal IdentPaysNaissance = 0;
  ByteBool Sexe;
};
struct TypeNetScolariteActive {
  Cardinal IdentMEF = 0;
  ByteBool Redoublant;
  Cardinal IdentRegimeEleve = 0;
  Cardinal IdentRegimeSortie = 0;
  Cardinal IdentStatutEleve = 0;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
};
struct TypeNetScolaritePrecedente {
  Cardinal IdentMEF = 0;
  Cardinal IdentStatutEleve = 0;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  Cardinal IdentEtablissement = 0;
};
struct TypeNetInfoParents {
  ByteBool Orphelin;
  ByteBool Pupille;
};
#pragma pack(pop)
QL_RECORD(TypeNetInfoNaissance, Date, IdentVilleNaissance, IdentPaysNat, IdentPaysNaissance, Sexe)
QL_RECORD(TypeNetScolariteActive, IdentMEF, Redoublant, IdentRegimeEleve, IdentRegimeSortie, IdentStatutEleve,
          DateDebutScolarite, DateFinScolarite)
QL_RECORD(TypeNetScolaritePrecedente, IdentMEF, IdentStatutEleve, DateDebutScolarite, DateFinScolarite,
          IdentEtablissement)
QL_RECORD(TypeNetInfoParents, Orphelin, Pupille)
static_assert(sizeof(TypeNetInfoNaissance) == 21 && sizeof(TypeNetScolariteActive) == 33 &&
              sizeof(TypeNetScolaritePrecedente) == 28 && sizeof(TypeNetInfoParents) == 2);

// The fields both layouts share, in order (0 to 262).
#define QL_CHAMPS_NET_ELEVE                                                                                      \
  Cardinal Ident = 0;                                                                                            \
  Cardinal IdentCivilite = 0;                                                                                    \
  String Nom;                                                                                                    \
  String Prenom;                                                                                                 \
  String Prenom2;                                                                                                \
  String Prenom3;                                                                                                \
  String NumeroNational;                                                                                         \
  TypeNetInfoNaissance InfoNaissance;                                                                            \
  Cardinal IdentCoordonnees = 0;                                                                                 \
  TypeNetScolariteActive ScolariteActive;                                                                        \
  TypeNetScolaritePrecedente ScolaritePrecedente;                                                                \
  String NomClasseScolaritePrecedente;                                                                           \
  Cardinal IdentDefautEtablissementBase = 0;                                                                     \
  TDateTime DateEntreeEtablissement;                                                                             \
  TDateTime DateSortieEtablissement;                                                                             \
  Cardinal IdentDernierEtablissement = 0;                                                                        \
  Cardinal IdentProvenance = 0;                                                                                  \
  Cardinal IdentMotifDeSortie = 0;                                                                               \
  TypeNetInfoParents InfoParents;                                                                                \
  ByteBool EstDelegue;                                                                                           \
  ByteBool AdhesionTransport;                                                                                    \
  Cardinal IdentExamenScolaire = 0;                                                                              \
  ByteBool OptionHistoireDesArts;                                                                                \
  ByteBool OptionLangueRegionaleA2;                                                                              \
  TypeRegimeHebdomadaire RegimeHebdomadaire{};                                                                   \
  Cardinal IdentDossierMedical = 0;                                                                              \
  ByteBool Appel;                                                                                                \
  Cardinal IdentAuthentifiant = 0;                                                                               \
  Cardinal IdentAuthentifiantENT = 0;                                                                            \
  Cardinal IdentAuthentifiantCAS = 0;                                                                            \
  ByteBool RencontresSepareesDesResponsables;                                                                    \
  TypeEtatAttestation APER{};                                                                                    \
  TDateTime DateAPER;                                                                                            \
  TypeEtatAttestation ASSR1{};                                                                                   \
  TDateTime DateASSR1;                                                                                           \
  TypeEtatAttestation ASSR2{};                                                                                   \
  TDateTime DateASSR2;                                                                                           \
  TypeEtatAttestation APS{};                                                                                     \
  TDateTime DateAPS;                                                                                             \
  TypeEtatAttestation PSC1{};                                                                                    \
  TDateTime DatePSC1;                                                                                            \
  Cardinal IdentCompagnieAssurance = 0;                                                                          \
  String PoliceAssurance;                                                                                        \
  String NomDivisionGEP;                                                                                         \
  Cardinal IdentEleveGEP = 0;                                                                                    \
  Cardinal IdentSconet = 0;                                                                                      \
  String NumeroDansEtablissement;                                                                                \
  Cardinal IdPrv = 0;                                                                                            \
  TDateTime DateModifSconet;

#define QL_NOMS_NET_ELEVE                                                                                        \
  Ident, IdentCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance, IdentCoordonnees,           \
      ScolariteActive, ScolaritePrecedente, NomClasseScolaritePrecedente, IdentDefautEtablissementBase,           \
      DateEntreeEtablissement, DateSortieEtablissement, IdentDernierEtablissement, IdentProvenance,               \
      IdentMotifDeSortie, InfoParents, EstDelegue, AdhesionTransport, IdentExamenScolaire, OptionHistoireDesArts, \
      OptionLangueRegionaleA2, RegimeHebdomadaire, IdentDossierMedical, Appel, IdentAuthentifiant,                \
      IdentAuthentifiantENT, IdentAuthentifiantCAS, RencontresSepareesDesResponsables, APER, DateAPER, ASSR1,     \
      DateASSR1, ASSR2, DateASSR2, APS, DateAPS, PSC1, DatePSC1, IdentCompagnieAssurance, PoliceAssurance,        \
      NomDivisionGEP, IdentEleveGEP, IdentSconet, NumeroDansEtablissement, IdPrv, DateModifSconet

// The positions of the shared fields, as the layout table gives them.
#define QL_POSITIONS_NET_ELEVE(T)                                                                                \
  QL_CHAMP_FORMAT(T, Ident, 0, 4), QL_CHAMP_FORMAT(T, IdentCivilite, 4, 4), QL_CHAMP_FORMAT(T, Nom, 8, 4),          \
      QL_CHAMP_FORMAT(T, Prenom, 12, 4), QL_CHAMP_FORMAT(T, Prenom2, 16, 4), QL_CHAMP_FORMAT(T, Prenom3, 20, 4),    \
      QL_CHAMP_FORMAT(T, NumeroNational, 24, 4), QL_CHAMP_FORMAT(T, InfoNaissance, 28, 21),                        \
      QL_CHAMP_FORMAT(T, IdentCoordonnees, 49, 4), QL_CHAMP_FORMAT(T, ScolariteActive, 53, 33),                    \
      QL_CHAMP_FORMAT(T, ScolaritePrecedente, 86, 28), QL_CHAMP_FORMAT(T, NomClasseScolaritePrecedente, 114, 4),   \
      QL_CHAMP_FORMAT(T, IdentDefautEtablissementBase, 118, 4), QL_CHAMP_FORMAT(T, DateEntreeEtablissement, 122, 8), \
      QL_CHAMP_FORMAT(T, DateSortieEtablissement, 130, 8), QL_CHAMP_FORMAT(T, IdentDernierEtablissement, 138, 4),  \
      QL_CHAMP_FORMAT(T, IdentProvenance, 142, 4), QL_CHAMP_FORMAT(T, IdentMotifDeSortie, 146, 4),                 \
      QL_CHAMP_FORMAT(T, InfoParents, 150, 2), QL_CHAMP_FORMAT(T, EstDelegue, 152, 1),                             \
      QL_CHAMP_FORMAT(T, AdhesionTransport, 153, 1), QL_CHAMP_FORMAT(T, IdentExamenScolaire, 154, 4),              \
      QL_CHAMP_FORMAT(T, OptionHistoireDesArts, 158, 1), QL_CHAMP_FORMAT(T, OptionLangueRegionaleA2, 159, 1),      \
      QL_CHAMP_FORMAT(T, RegimeHebdomadaire, 160, 7), QL_CHAMP_FORMAT(T, IdentDossierMedical, 167, 4),             \
      QL_CHAMP_FORMAT(T, Appel, 171, 1), QL_CHAMP_FORMAT(T, IdentAuthentifiant, 172, 4),                           \
      QL_CHAMP_FORMAT(T, IdentAuthentifiantENT, 176, 4), QL_CHAMP_FORMAT(T, IdentAuthentifiantCAS, 180, 4),        \
      QL_CHAMP_FORMAT(T, RencontresSepareesDesResponsables, 184, 1), QL_CHAMP_FORMAT(T, APER, 185, 1),             \
      QL_CHAMP_FORMAT(T, DateAPER, 186, 8), QL_CHAMP_FORMAT(T, ASSR1, 194, 1), QL_CHAMP_FORMAT(T, DateASSR1, 195, 8), \
      QL_CHAMP_FORMAT(T, ASSR2, 203, 1), QL_CHAMP_FORMAT(T, DateASSR2, 204, 8), QL_CHAMP_FORMAT(T, APS, 212, 1),    \
      QL_CHAMP_FORMAT(T, DateAPS, 213, 8), QL_CHAMP_FORMAT(T, PSC1, 221, 1), QL_CHAMP_FORMAT(T, DatePSC1, 222, 8),  \
      QL_CHAMP_FORMAT(T, IdentCompagnieAssurance, 230, 4), QL_CHAMP_FORMAT(T, PoliceAssurance, 234, 4),            \
      QL_CHAMP_FORMAT(T, NomDivisionGEP, 238, 4), QL_CHAMP_FORMAT(T, IdentEleveGEP, 242, 4),                       \
      QL_CHAMP_FORMAT(T, IdentSconet, 246, 4), QL_CHAMP_FORMAT(T, NumeroDansEtablissement, 250, 4),                \
      QL_CHAMP_FORMAT(T, IdPrv, 254, 4), QL_CHAMP_FORMAT(T, DateModifSconet, 258, 8)

// Not packed: they hold texts, which keep their own alignment; the layouts' positions give the
// file's bytes field by field.
struct TypeNetEleve {
  QL_CHAMPS_NET_ELEVE
  Cardinal IdentVeraDud = 0;
};
struct TypeNetEleveAvant21 {
  QL_CHAMPS_NET_ELEVE
};
QL_RECORD(TypeNetEleve, QL_NOMS_NET_ELEVE, IdentVeraDud)
QL_RECORD(TypeNetEleveAvant21, QL_NOMS_NET_ELEVE)
QL_FORMAT_EMPAQUETE(TypeNetEleve, 270, QL_POSITIONS_NET_ELEVE(TypeNetEleve),
                    QL_CHAMP_FORMAT(TypeNetEleve, IdentVeraDud, 266, 4))
QL_FORMAT_EMPAQUETE(TypeNetEleveAvant21, 266, QL_POSITIONS_NET_ELEVE(TypeNetEleveAvant21))

namespace NetTableKel_Eleve {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Eleve

struct TInstanciateurEleve {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

#undef QL_CHAMPS_NET_ELEVE
#undef QL_NOMS_NET_ELEVE
#undef QL_POSITIONS_NET_ELEVE

}  // namespace ql
