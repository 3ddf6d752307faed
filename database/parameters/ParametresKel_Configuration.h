// The base's general configuration ("PCF"): pupils' display, the base's comment, week locking,
// grade-file options, import suspension, the running letter number, feature switches, the
// default layout of new teaching services and automatic disconnection.
#pragma once

#include "foundation/values/Domaine.h"
#include "foundation/values/ParametresBase.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/parameters/ParametresServiceParDefaut.h"
#include "tables/types/Type_GenreAffichageRessourceEleve.h"
#include "tables/types/Type_GenreRepasEleve.h"

namespace ql {

struct TypeCreneauSuspensionImport {
  bool Active = false;
  TDateTime HeureDebut;
  TDateTime HeureFin;
  bool operator==(const TypeCreneauSuspensionImport&) const = default;
};

struct TypeSuspensionImport {
  TDateTime DateFin;
  TypeCreneauSuspensionImport Creneaux[2];
  bool operator==(const TypeSuspensionImport&) const = default;
};

// The layout of new teaching services, in the order of their order names.
struct TypeParametresServiceParDefaut {
  bool AvecSousServices = true;
  bool AvecMoyennesSousServices = true;
  bool AvecMoyenneMatiere = true;
  bool AppreciationParSousService = false;
  bool ProfResponsable = true;
  bool AfficherProfServiceSansSousServices = true;
  bool AfficherProfServiceMonoEnseignant = true;
  bool ToutProfSurLigneResponsable = false;
  bool ProfSousMatiere = true;
  bool MatiereSousService = true;
  bool MatiereProfSurMemeLigne = false;
  bool operator==(const TypeParametresServiceParDefaut&) const = default;
  // The eleven flags in order, with their order names.
  static constexpr Integer Nombre = 11;
  bool& Drapeau(Integer i);
  bool Drapeau(Integer i) const { return const_cast<TypeParametresServiceParDefaut*>(this)->Drapeau(i); }
  static const Char* Nom(Integer i);
};

namespace ParametresKel_Configuration {
inline constexpr StringView CommentaireParDefaut =
    u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.";
}  // namespace ParametresKel_Configuration

class TParametresAnnee;

class TParametresConfiguration : public TParametresBase, public IParametresServiceParDefaut {
  QL_CLASS(TParametresConfiguration, TParametresBase)

 public:
  // The eight flags of the default service parameters that a new service copies.
  TypeAffichageServiceParDefaut AffichageServiceParDefaut() const override;
  // `annee`: the year set whose elapsed weeks automatic closing locks (not owned, may be nil).
  explicit TParametresConfiguration(TParametresAnnee* annee = nullptr) : FAnnee(annee) {}

  void InitialiserParDefaut() override;
  // Single values through Get; 1, 8, 12, 17, 18 and 19 start from the stored values and take
  // those present; a kind out of range is refused (ERangeError "Valeur hors limites").
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  bool GetGestionParEleves() const { return FGestionParEleves; }
  TypeGenreAffichageRessourceEleve GetGenreAffichageRessourceEleve() const { return FGenreAffichage; }
  Integer GetRangRessourceEleve() const { return FRang; }
  bool GetAfficherSequences() const { return FAfficherSequences; }
  bool GetDisciplineProfesseurAffichee() const { return FDisciplineAffichee; }
  const String& GetCommentaireBase() const { return FCommentaire; }
  const String& GetFichierRacineHTML() const { return FFichierRacineHTML; }
  const TypeDomaine& GetDomaineVerrouillage() const { return FDomaineVerrouillage; }
  bool GetClotureAutomatique() const { return FClotureAutomatique; }
  bool GetNomFichierDOS() const { return FNomFichierDOS; }
  bool GetCompresserFichierDeNotes() const { return FCompresser; }
  bool GetGestionFilieres() const { return FGestionFilieres; }
  const TypeSuspensionImport& GetSuspensionImport() const { return FSuspension; }
  Cardinal GetNumeroCourrier() const { return FNumeroCourrier; }
  bool GetGestionEntrepriseActive() const { return FEntreprise; }
  bool GetGestionENTActive() const { return FENT; }
  bool GetGestionAppelsNonFaits() const { return FAppelsNonFaits; }
  bool GetActivationRepas(TypeGenreRepasEleve genre) const { return FRepas[genre]; }
  const TypeParametresServiceParDefaut& GetParametresServiceParDefaut() const { return FService; }
  bool GetActivationDeconnexionAutomatique() const { return FDeconnexion; }
  Cardinal GetDelaiDeconnexionAutomatique() const { return FDelai; }
  Integer GetTailleMaxDocJointEtablissement() const { return FTailleMaxDocJoint; }
  bool GetVerrouillerCDTVises() const { return FVerrouillerCDT; }
  bool GetSemainesCalendaires() const { return FSemainesCalendaires; }
  bool GetGestionB2I() const { return FB2I; }
  bool GetGestionECTS() const { return FECTS; }
  bool GetMiseAJourBrevet() const { return FMiseAJourBrevet; }

  void SetGestionParEleves(bool v);                                   // 0
  void SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve genre,
                                             Integer rang);           // 1 "GA", "RS"
  void SetAffichageRessourceEleve(TypeGenreAffichageRessourceEleve genre);  // 2
  void SetRangRessourceEleve(Integer v);                              // 3
  void SetAfficherSequences(bool v);                                  // 4
  void SetDisciplineProfesseurAffichee(bool v);                       // 5
  void SetCommentaireBase(const String& v);                           // 6
  void SetFichierRacineHTML(const String& v);                         // 7
  // 8: "ClotureAuto", "DomaineVerrou" (weeks 1 to 52 compared).
  void SetVerrouillageSemaines(const TypeDomaine& domaine, bool clotureAutomatique);
  void SetNomFichierDOS(bool v);                                      // 9
  void SetCompresserFichierDeNotes(bool v);                           // 10
  void SetGestionFilieres(bool v);                                    // 11, notifies "FILIERE"
  // 12: "DFSI"; per window i: "SA%d", "SD%d", "SF%d".
  void SetSuspensionImport(const TypeSuspensionImport& v);
  void SetNumeroCourrier(Cardinal v);                                 // 13
  void SetGestionEntrepriseActive(bool v);                            // 14
  void SetGestionENTActive(bool v);                                   // 15
  void SetGestionAppelsNonFaits(bool v);                              // 16
  void SetActivationParGenreRepas(bool midi, bool soir);              // 17 "ADPM", "ADPS"
  void SetActivationRepas(TypeGenreRepasEleve genre, bool v);
  void SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& v);  // 18
  // 19: "DECO", "DELAI"; notifies "DECONNEXION".
  void SetDeconnexionAutomatique(bool active, Cardinal delai);
  void SetTailleMaxDocJointEtablissement(Integer v);  // 20, notifies "TAILLEMAXDOCJOINTETABLISSEMENT"
  void SetVerrouillerCDTVises(bool v);                // 21
  void SetSemainesCalendaires(bool v);                // 22, notifies "SEMAINESCALENDAIRES"
  void SetGestionB2I(bool v);                         // 23
  void SetGestionECTS(bool v);                        // 24
  void SetMiseAJourBrevet(bool v);                    // 25

  // With automatic closing, the weeks of the school year before today's join the locked weeks
  // (an order only when the domain changed).
  void MAJSemainesClotureesSiClotureAutomatique();

 private:
  TParametresAnnee* FAnnee;  // not owned
  bool FGestionParEleves = false;
  TypeGenreAffichageRessourceEleve FGenreAffichage = TypeGenreAffichageRessourceEleve::grePersonnalise;
  Integer FRang = 0;
  bool FAfficherSequences = false;
  bool FDisciplineAffichee = false;
  String FCommentaire;
  String FFichierRacineHTML;
  TypeDomaine FDomaineVerrouillage;
  bool FClotureAutomatique = false;
  bool FNomFichierDOS = false;
  bool FCompresser = false;
  bool FGestionFilieres = false;
  TypeSuspensionImport FSuspension;
  Cardinal FNumeroCourrier = 0;
  bool FEntreprise = false;
  bool FENT = false;
  bool FAppelsNonFaits = false;
  TableauEnum<TypeGenreRepasEleve, bool> FRepas{};
  TypeParametresServiceParDefaut FService;
  bool FDeconnexion = false;
  Cardinal FDelai = 0;
  Integer FTailleMaxDocJoint = 0;
  bool FVerrouillerCDT = false;
  bool FSemainesCalendaires = false;
  bool FB2I = false;
  bool FECTS = false;
  bool FMiseAJourBrevet = false;
};

}  // namespace ql
