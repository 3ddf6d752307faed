// Classes: the divisions of pupils taught and assessed together. The reserved empty class, found
// or created at each opening, can be neither modified nor deleted and is left out of the counts
// and lists that say so.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreNotation.h"
#include "tables/types/Type_OrigineCreationNiveau.h"

namespace ql {

class TParametresAnnee;
class TParametresGrille;
class TParametresNotation;
class TXiCalendrier;
class TXiContraintesClasse;
class TXiDivisionGEP;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiFiliere;
class TXiMaquetteReleve;
class TXiNiveau;
class TXiProfesseur;

enum class TypeOrigineCreationClasse : Byte { OCCL_Utilisateur, OCCL_Vide };
QL_ENUM(TypeOrigineCreationClasse, OCCL_Utilisateur, OCCL_Vide)
enum class TypeDateSaisieOrientation : Byte {
  DSO_Debut1iereDemandeFamille,
  DSO_Fin1iereDemandeFamille,
  DSO_Debut2iemeDemandeFamille,
  DSO_Fin2iemeDemandeFamille,
  DSO_Avis,
  DSO_Decision
};
QL_ENUM(TypeDateSaisieOrientation, DSO_Debut1iereDemandeFamille, DSO_Fin1iereDemandeFamille,
        DSO_Debut2iemeDemandeFamille, DSO_Fin2iemeDemandeFamille, DSO_Avis, DSO_Decision)
enum class TypePublierSaisieOrientation : Byte { PSO_DemandeFamille, PSO_Avis, PSO_Decision };
QL_ENUM(TypePublierSaisieOrientation, PSO_DemandeFamille, PSO_Avis, PSO_Decision)

struct TypeClasse {
  Cardinal Ident = 0;
  TypeOrigineCreationClasse OrigineCreation{};
  String Nom;
  Cardinal NumeroCalendrier = 0;
  TypeGenreNotation GenreNotation{};
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroProfPrincipal = 0;
  Cardinal NumeroProfPrincipal2 = 0;
  ByteBool BulletinPersonnalise;
  ByteBool RelevePersonnalise;
  Cardinal NumeroExamenScolaire = 0;
  Cardinal NumeroFiliere = 0;
  String Infos;
  Cardinal Effectif = 0;
  Cardinal NumeroDivisionGEP = 0;
  String NomDivisionGEP;
  Cardinal NumeroEtablissementBase = 0;
  Cardinal NumeroContraintes = 0;
  Integer Couleur = 0;
  TableauEnum<TypeDateSaisieOrientation, TDateTime> DatesSaisieOrientations;
  TableauEnum<TypePublierSaisieOrientation, ByteBool> PublierSaisieOrientations;
  ByteBool PublierBrevet;
  TDateTime DatePublierBrevet;
  ByteBool PublierCompetence;
  TDateTime DatePublierCompetence;
  Cardinal NumeroMaquetteReleve = 0;
  String SuffixePourGroupe;
  ByteBool EstExtrait;
  ByteBool EstExtraitPostBac;
  ByteBool Visible;
};
QL_RECORD(TypeClasse, Ident, OrigineCreation, Nom, NumeroCalendrier, GenreNotation, NumeroNiveau, NumeroProfPrincipal,
          NumeroProfPrincipal2, BulletinPersonnalise, RelevePersonnalise, NumeroExamenScolaire, NumeroFiliere, Infos,
          Effectif, NumeroDivisionGEP, NomDivisionGEP, NumeroEtablissementBase, NumeroContraintes, Couleur,
          DatesSaisieOrientations, PublierSaisieOrientations, PublierBrevet, DatePublierBrevet, PublierCompetence,
          DatePublierCompetence, NumeroMaquetteReleve, SuffixePourGroupe, EstExtrait, EstExtraitPostBac, Visible)

class TXiClasse_Base : public TXiClientServeur<TypeClasse> {
  QL_CLASS(TXiClasse_Base, TXiClientServeur<TypeClasse>)

 public:
  TXiClasse_Base(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                 TParametresNotation* AParametresNotation, TXiCalendrier* ACalendriers,
                 TXiContraintesClasse* AContraintes, TXiDivisionGEP* ADivisionsGEP,
                 TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamens, TXiFiliere* AFilieres,
                 TXiMaquetteReleve* AMaquettes, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  // From then on no class may name the reserved empty teacher as a main teacher.
  void ApresChargement() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeClasse& AContenu) = 0;

  std::vector<Cardinal> ListeClassesDeNiveau(Cardinal ANiveau);

  // Read directly by other tables.
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TParametresNotation* FParametresNotation;
  TXiCalendrier* FCalendriers;
  TXiContraintesClasse* FContraintes;
  TXiDivisionGEP* FDivisionsGEP;
  TXiEtablissementBase* FEtablissementsBase;
  TXiExamenScolaire* FExamens;
  TXiFiliere* FFilieres;
  TXiMaquetteReleve* FMaquettes;
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
  using TIndex = TIndexComparaison<TypeClasse>;
  TIndex* IndexNom;                  // U (Nom)
  TIndex* IndexVisibleExtraitNom;    // N (!Visible, !EstExtrait, Nom)
  TIndex* IndexProfPrincipal;        // N (NumeroProfPrincipal)
  TIndex* IndexProfPrincipal2;       // N (NumeroProfPrincipal2)
  TIndex* IndexDivisionGEP;          // N (NumeroDivisionGEP)
  TIndex* IndexOrigine;              // by filter (OrigineCreation)
  TIndex* IndexCalendrier;           // N (NumeroCalendrier)
  TIndex* IndexContraintes;          // N (NumeroContraintes)
  TIndex* IndexEtablissementBase;    // N (NumeroEtablissementBase)
  TIndex* IndexExamenScolaire;       // N (NumeroExamenScolaire)
  TIndex* IndexFiliere;              // N (NumeroFiliere)
  TIndex* IndexMaquetteReleve;       // N (NumeroMaquetteReleve)
  TIndex* IndexNiveau;               // N (NumeroNiveau)
};

struct TypeEtatClasse {
  Cardinal NumeroClasseVide = 0;
};

class TXiClasse : public TXiAvecEtat<TXiClasse_Base, TypeEtatClasse> {
  QL_CLASS(TXiClasse, TXiClasse_Base)

 public:
  static constexpr Integer CouleurParDefaut = 0x0099FFFF;

  using TXiAvecEtat<TXiClasse_Base, TypeEtatClasse>::TXiAvecEtat;
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroClasseVide(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroClasseVide(); }
  // The grading rhythm, transcript template and principal establishment are read at the time of
  // the call.
  void InitialiserArticle(TypeClasse& AContenu) override;
  // Only the reserved empty class enters, as a unique entry.
  TypeModeIndexation FiltreOrigineCreation(const TypeClasse& AContenu) override;

  // Set by the initial-records manager; not stored with the records.
  Cardinal NumeroClasseVide() const { return EtatPropre().NumeroClasseVide; }
  void SetNumeroClasseVide(Cardinal ANumero) { ModifierEtat(&TypeEtatClasse::NumeroClasseVide, ANumero); }
  // The reserved empty class (the initial-records manager's search); 0 when none.
  Cardinal ChercherClasseVide();

  // Readers: the value in brackets when N is no class.
  bool EstVisible(Cardinal ANumero) const { return bool(OutilsTables::Champ(*this, ANumero, &TypeClasse::Visible)); }
  bool EstExtrait(Cardinal ANumero) const { return bool(OutilsTables::Champ(*this, ANumero, &TypeClasse::EstExtrait)); }
  bool EstExtraitPostBac(Cardinal ANumero) const { return bool(OutilsTables::Champ(*this, ANumero, &TypeClasse::EstExtraitPostBac)); }
  TypeGenreNotation GenreNotation(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeClasse::GenreNotation); }
  Cardinal NumeroMaquetteReleve(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeClasse::NumeroMaquetteReleve); }
  Cardinal NumeroEtablissementBase(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeClasse::NumeroEtablissementBase);
  }
  Cardinal NumeroEtablissement(Cardinal ANumero) const;
  Cardinal NumeroNiveau(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeClasse::NumeroNiveau); }
  Cardinal NumeroProfPrincipal(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeClasse::NumeroProfPrincipal); }
  Cardinal NumeroProfPrincipal2(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeClasse::NumeroProfPrincipal2); }
  Integer CouleurClasse(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeClasse::Couleur, CouleurParDefaut); }
  std::vector<Cardinal> ListeProfsPrincipaux(Cardinal ANumero) const;
  Integer NombreProfsPrincipaux(Cardinal ANumero) const { return Integer(ListeProfsPrincipaux(ANumero).size()); }

  std::vector<Cardinal> ListeParCalendrier(Cardinal AValeur);
  std::vector<Cardinal> ListeParDivisionGEP(Cardinal AValeur);
  std::vector<Cardinal> ListeParExamenScolaire(Cardinal AValeur);
  std::vector<Cardinal> ListeParFiliere(Cardinal AValeur);
  std::vector<Cardinal> ListeParMaquetteReleve(Cardinal AValeur);
  std::vector<Cardinal> ListeParProfPrincipal(Cardinal AValeur);
  std::vector<Cardinal> ListeParProfPrincipal2(Cardinal AValeur);

  // The lists and counts below leave the reserved empty class out.
  std::vector<Cardinal> ListeClassesVisibles();
  std::vector<Cardinal> ListeClassesVisiblesExtraites();
  std::vector<Cardinal> ListeClassesParNom();
  std::vector<Cardinal> ListeClassesDeNiveauParNom(Cardinal ANiveau);
  std::vector<Cardinal> ListeClassesDeTroisieme();
  std::vector<Cardinal> ListeClassesDeProfPrincipal(Cardinal AProfesseur);
  Integer NombreClasses() const { return NombreArticles() - (NumeroClasseVide() != 0 ? 1 : 0); }
  Integer NombreClassesDeGenreNotation(TypeGenreNotation AGenre);
  Integer NombreClassesAvecFiliere();
  bool ExisteClasseDeTroisieme();

  Cardinal ChercherParNom(const String& ANom);
  // With ATolerant, the name found ignoring case and accents (first record at its ASCII form).
  Cardinal SelectionParNom(const String& ANom, bool ATolerant);
  // The first class (extracted, with AExtraitsSeulement) at or after the name in name order.
  Cardinal SelectionParNomBis(const String& ANom, bool AExtraitsSeulement);

  // AGenre 0: either main teacher; 1: the first; 2: the second; any other: false.
  bool EstProfPrincipal(Cardinal AClasse, Cardinal AProfesseur, Integer AGenre) const;
  bool EstClasseDeNiveauOrigine(Cardinal ANumero, TypeOrigineCreationNiveau AOrigine);
  bool EstClasseDeQuatrieme(Cardinal ANumero) { return EstClasseDeNiveauOrigine(ANumero, TypeOrigineCreationNiveau::OCN_Pre_4EME); }
  bool EstClasseDeTroisieme(Cardinal ANumero) { return EstClasseDeNiveauOrigine(ANumero, TypeOrigineCreationNiveau::OCN_Pre_3EME); }
  bool EstClasseDeCollege(Cardinal ANumero);
  bool ExisteMaquetteAvecAppreciations(const std::vector<Cardinal>& AClasses);
  // The level shared by the classes (those without level before the first with one passed over);
  // 0 when a later class differs.
  Cardinal NiveauCommun(const std::vector<Cardinal>& AClasses) const;
  Integer CouleurCommune(const std::vector<Cardinal>& AClasses) const;
  // The second day of the period from which the diploma results are shown, by grading rhythm.
  TDateTime DatePublierBrevetParDefaut(const TypeClasse& AClasse) const;

 private:
  std::vector<Cardinal> SansClasseVide(std::vector<Cardinal> ANumeros) const;
};

}  // namespace ql
