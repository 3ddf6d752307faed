// The pupils' grades: walks over an assignment's or a pupil's grades, counts, the current pupil's
// grade and codes in the current assignment, and the dates of the assignments he was graded in.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "business/objects/VerDevoir.h"
#include "business/objects/VerNoteDEleve.h"
#include "business/objects/VerRelationDevoirService.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/InstantaneCurseurs.h"

namespace NotesDElevesTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerNoteDEleve;
using GS = TypeGenreService;
constexpr double Jour = 45000.0;

class NotesDEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    const Cardinal maths = Creer<TypeMatiere>(B.Base->XiMatiere, [](TypeMatiere& m) { m.Code = u"MATHS"; });
    C1 = Creer<TypeClasse>(B.Base->XiClasse, {});
    C2 = Creer<TypeClasse>(B.Base->XiClasse, {});
    Groupe = Creer<TypeGroupe>(B.Base->XiGroupe, {});
    P1 = Creer<TypeProfesseur>(B.Base->XiProfesseur, {});
    Periode = Creer<TypePeriodeNotation>(B.Base->XiPeriodeNotation, [](TypePeriodeNotation& p) { p.Libelle = u"P"; });
    S = Service(maths, C1, 0, 0);
    SGroupe = Service(maths, 0, Groupe, 0);
    Partie = Service(maths, C1, Groupe, Ident(SGroupe));
    E1 = Creer<TypeEleve>(B.Base->XiEleve, {});
    E2 = Creer<TypeEleve>(B.Base->XiEleve, {});
    SansNote = Creer<TypeEleve>(B.Base->XiEleve, {});
    for (const Cardinal e : {E1, E2, SansNote}) Membre(TypeGenreRessource::Classe, C1, e);
    Membre(TypeGenreRessource::Groupe, Groupe, E1);
    D1 = Devoir(S, 10);
    D2 = Devoir(S, 20);
    D3 = Devoir(Partie, 30);
    N11 = Note(E1, D1, ComposerNote(12, 0));
    N12 = Note(E1, D2, NoteAbsent);
    Note(E1, D3, ComposerNote(15, 0));
    N21 = Note(E2, D1, ComposerNote(8, 0));
  }
  template <typename T, typename X>
  static Cardinal Creer(X* ATable, const std::function<void(T&)>& ARemplir) {
    return BaseCouranteEssai::Creer<T>(ATable, ARemplir);
  }
  Cardinal Ident(Cardinal AService) { return OutilsTables::Champ(*B.Base->XiService, AService, &TypeService::Ident); }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal APere) {
    const Cardinal n = Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.GenreService = GS::GS_Matiere;
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = P1;
    });
    TypeService s;
    B.Base->XiService->Lire(n, s);
    s.IdentServicePere = APere != 0 ? APere : s.Ident;
    B.Base->XiService->Modifier(n, s);
    return n;
  }
  void Membre(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve) {
    Creer<TypeRelationRessourceEleve>(B.Base->XiRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
      r.DateDebut = TDateTime(Jour);
      r.DateFin = TDateTime(Jour + 100);
    });
  }
  Cardinal Devoir(Cardinal AService, Integer ADate) {
    const Cardinal d = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& r) {
      r.NumeroService = AService;
      r.DateDevoir = TDateTime(Jour + ADate);
    });
    Creer<TypeRelationDevoirService>(B.Base->XiRelationDevoirService, [&](TypeRelationDevoirService& r) {
      r.NumeroDevoir = d;
      r.NumeroService = AService;
      r.NumeroPeriodeNotationPrincipale = Periode;
      r.NumeroPeriodeNotationSecondaire = 0;
    });
    return d;
  }
  Cardinal Note(Cardinal AEleve, Cardinal ADevoir, TypeNote ANote) {
    return Creer<TypeNoteDEleve>(B.Base->XiNoteDEleve, [&](TypeNoteDEleve& n) {
      n.NumeroEleve = AEleve;
      n.NumeroDevoir = ADevoir;
      n.Note = ANote;
    });
  }
  void Placer(Cardinal AEleve, Cardinal ADevoir) {
    Parcours::Acceder(B.Base->XiEleve, AEleve);
    Parcours::Acceder(B.Base->XiDevoir, ADevoir);
  }
  static bool NoterNote(void* AListe) {
    static_cast<std::vector<Cardinal>*>(AListe)->push_back(Parcours::NumeroCourant(GetBaseCourante()->XiNoteDEleve));
    return false;
  }
  static bool NoterEleve(void* AListe) {
    static_cast<std::vector<Cardinal>*>(AListe)->push_back(Parcours::NumeroCourant(GetBaseCourante()->XiEleve));
    return false;
  }

  BaseCouranteEssai B;
  Cardinal C1 = 0, C2 = 0, Groupe = 0, P1 = 0, Periode = 0, S = 0, SGroupe = 0, Partie = 0;
  Cardinal E1 = 0, E2 = 0, SansNote = 0, D1 = 0, D2 = 0, D3 = 0, N11 = 0, N12 = 0, N21 = 0;
};

TEST_F(NotesDEleves, RechercheEtComptes) {
  EXPECT_TRUE(V::ChercherNoteDEleve(D1, E2));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiNoteDEleve), N21);
  EXPECT_FALSE(V::ChercherNoteDEleve(D2, E2));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiNoteDEleve), N21);
  EXPECT_EQ(V::NombreNotesDuDevoir(D1), 2);
  EXPECT_EQ(V::NombreNotesDuDevoir(D2), 1);  // a code counts
  EXPECT_EQ(V::NombreNotesDuDevoir(999), 0);
  Parcours::Acceder(B.Base->XiDevoir, D1);
  EXPECT_EQ(V::NombreNotesDuDevoirCourant(), 2);
  EXPECT_TRUE(V::DevoirCourantANotes(nullptr));
  Parcours::Acceder(B.Base->XiProfesseur, P1);
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_EQ(V::NombreNotesDuProfesseurCourant(), 4);
  EXPECT_TRUE(avant.Inchanges());
}

TEST_F(NotesDEleves, ParcoursDesNotesDuDevoirEtDeLEleve) {
  Parcours::Acceder(B.Base->XiDevoir, D1);
  const InstantaneCurseurs avant(*B.Base);
  std::vector<Cardinal> notes, eleves;
  EXPECT_FALSE(V::ParcourirNotesDuDevoirCourant(&NotesDEleves::NoterNote, &notes));
  EXPECT_EQ(notes, (std::vector<Cardinal>{N11, N21}));  // pupil order
  EXPECT_FALSE(V::ParcourirNotesEtElevesDuDevoirCourant(&NotesDEleves::NoterEleve, &eleves));
  EXPECT_EQ(eleves, (std::vector<Cardinal>{E1, E2}));
  EXPECT_TRUE(avant.Inchanges());
  notes.clear();
  Parcours::Acceder(B.Base->XiEleve, E1);
  const InstantaneCurseurs avantEleve(*B.Base);
  EXPECT_FALSE(V::ParcourirNotesDeLEleveCourant(&NotesDEleves::NoterNote, &notes));
  EXPECT_TRUE(avantEleve.Inchanges());
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0], N11);  // assignment order
  EXPECT_EQ(notes[1], N12);
  Integer appels = 0;
  EXPECT_TRUE(V::ParcourirNotesDeLEleve(E1, [](void* A) { return ++*static_cast<Integer*>(A) == 2; }, &appels));
  EXPECT_EQ(appels, 2);
}

TEST_F(NotesDEleves, NoteEtCodesDeLEleveCourant) {
  using Predicat = bool (*)();
  const Predicat codes[] = {&V::EleveCourantAbsentAuDevoirCourant, &V::EleveCourantDispenseDuDevoirCourant,
                        &V::EleveCourantNonNoteAuDevoirCourant, &V::EleveCourantInapteAuDevoirCourant,
                        &V::EleveCourantNonRenduAuDevoirCourant};
  const TypeNote valeurs[] = {NoteAbsent, NoteDispense, NoteNonNotee, NoteInapte, NoteNonRendue};
  Placer(E1, D2);
  for (std::size_t i = 0; i < 5; ++i) {
    TypeNoteDEleve n;
    B.Base->XiNoteDEleve->Lire(N12, n);
    n.Note = valeurs[i];
    B.Base->XiNoteDEleve->Modifier(N12, n);
    const InstantaneCurseurs avant(*B.Base);
    for (std::size_t j = 0; j < 5; ++j) EXPECT_EQ(codes[j](), i == j) << i << " " << j;
    EXPECT_TRUE(V::EleveCourantANoteDansDevoirCourant());
    EXPECT_FALSE(V::EleveCourantANoteChiffreeDansDevoirCourant());
    EXPECT_TRUE(avant.Inchanges());
  }
  Placer(E1, D1);
  EXPECT_TRUE(V::EleveCourantANoteChiffreeDansDevoirCourant());
  EXPECT_FALSE(V::EleveCourantAbsentAuDevoirCourant());
  Placer(E2, D2);  // no grade
  EXPECT_FALSE(V::EleveCourantANoteDansDevoirCourant());
  EXPECT_FALSE(V::EleveCourantANoteChiffreeDansDevoirCourant());
  // An assignment counted in no period: nothing is true.
  const Cardinal horsPeriode = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& r) { r.NumeroService = S; });
  Note(E1, horsPeriode, ComposerNote(10, 0));
  Placer(E1, horsPeriode);
  EXPECT_FALSE(V::EleveCourantANoteDansDevoirCourant());
}

TEST_F(NotesDEleves, NoteDansLaClasse) {
  Placer(E1, D1);
  const Cardinal aucune = 0;
  EXPECT_TRUE(V::EleveCourantANoteDansDevoirCourantPourClasse(aucune));
  EXPECT_TRUE(V::EleveCourantANoteDansDevoirCourantPourClasse(C1));
  EXPECT_FALSE(V::EleveCourantANoteDansDevoirCourantPourClasse(C2));
  Parcours::Acceder(B.Base->XiClasse, C1);
  Parcours::Acceder(B.Base->XiNoteDEleve, N21);
  EXPECT_TRUE(V::NoteDEleveDeLaClasseCourante(nullptr));
  Parcours::Acceder(B.Base->XiClasse, C2);
  EXPECT_FALSE(V::NoteDEleveDeLaClasseCourante(nullptr));
}

TEST_F(NotesDEleves, NotesEntreDates) {
  // (A grade whose assignment is gone cannot be stored: the tables refuse the deletion.)
  EXPECT_EQ(V::NombreNotesDeLEleveEntreDates(E1, TDateTime(), TDateTime(VerDevoir::TresGrandeDate)), 3);
  EXPECT_EQ(V::NombreNotesDeLEleveEntreDates(E1, TDateTime(Jour + 15), TDateTime(Jour + 30)), 2);  // bounds included
  EXPECT_EQ(V::NombreNotesDeLEleveEntreDates(E1, TDateTime(Jour + 21), TDateTime(Jour + 29)), 0);
  Parcours::Acceder(B.Base->XiEleve, SansNote);
  EXPECT_EQ(V::NombreNotesDeLEleveCourantEntreDates(TDateTime(), TDateTime(VerDevoir::TresGrandeDate)), 0);
}

TEST_F(NotesDEleves, DatesDesDevoirsNotes) {
  Parcours::Acceder(B.Base->XiEleve, E1);
  const InstantaneCurseurs avant(*B.Base);
  const TDateTime tres(VerDevoir::TresGrandeDate);
  EXPECT_EQ(V::DerniereDateDevoirNoteeDeLEleveCourant(TDateTime(Jour + 25)), TDateTime(Jour + 20));
  EXPECT_EQ(V::PremiereDateDevoirNoteeDeLEleveCourant(TDateTime(Jour + 15)), TDateTime(Jour + 20));
  EXPECT_EQ(V::PremiereDateDevoirNoteeDeLEleveCourant(TDateTime(Jour + 31)), tres);
  // Only the assignment of the group's class part counts for the group.
  EXPECT_EQ(V::DerniereDateDevoirNoteeDeLEleveCourantDansGroupe(Groupe, TDateTime(Jour + 100)), TDateTime(Jour + 30));
  EXPECT_EQ(V::DerniereDateDevoirNoteeDeLEleveCourantDansGroupe(Groupe, TDateTime(Jour + 29)), TDateTime());
  EXPECT_EQ(V::PremiereDateDevoirNoteeDeLEleveCourantDansGroupe(Groupe, TDateTime()), TDateTime(Jour + 30));
  EXPECT_EQ(V::DerniereDateDevoirNoteeDeLEleveCourantDansGroupeHorsClasse(Groupe, C1, TDateTime(Jour + 100)),
            TDateTime());
  EXPECT_EQ(V::DerniereDateDevoirNoteeDeLEleveCourantDansGroupeHorsClasse(Groupe, C2, TDateTime(Jour + 100)),
            TDateTime(Jour + 30));
  EXPECT_TRUE(avant.Inchanges());
  // A pupil without grades.
  Parcours::Acceder(B.Base->XiEleve, SansNote);
  EXPECT_EQ(V::DerniereDateDevoirNoteeDeLEleveCourant(tres), TDateTime());
  EXPECT_EQ(V::PremiereDateDevoirNoteeDeLEleveCourant(TDateTime()), tres);
  EXPECT_EQ(V::DerniereDateDevoirNoteeDeLEleveCourantDansGroupe(Groupe, tres), TDateTime());
  EXPECT_EQ(V::PremiereDateDevoirNoteeDeLEleveCourantDansGroupe(Groupe, TDateTime()), tres);
}


TEST_F(NotesDEleves, DevoirsDuServiceSelonLaNoteDeLEleveCourant) {
  namespace R = ql::VerRelationDevoirService;
  using Compte = Integer (*)(bool, bool);
  struct Cas { Compte Fonction; Integer E1, E2; } cas[] = {
      {&R::NombreDeDevoirsNotesDuServiceCourant, 2, 1},  {&R::NombreDeDevoirsAvecNoteDuServiceCourant, 1, 1},
      {&R::NombreDeDevoirsAbsentDuServiceCourant, 1, 0}, {&R::NombreDeDevoirsDispenseDuServiceCourant, 0, 0},
      {&R::NombreDeDevoirsNonNoteDuServiceCourant, 0, 0}, {&R::NombreDeDevoirsInapteDuServiceCourant, 0, 0},
      {&R::NombreDeDevoirsNonRenduDuServiceCourant, 0, 0}};
  Parcours::Acceder(B.Base->XiService, S);
  for (const Cas& c : cas) {
    Parcours::Acceder(B.Base->XiEleve, E1);
    const InstantaneCurseurs avant(*B.Base);
    EXPECT_EQ(c.Fonction(true, true), c.E1);
    EXPECT_TRUE(avant.Inchanges());
    Parcours::Acceder(B.Base->XiEleve, E2);
    EXPECT_EQ(c.Fonction(true, true), c.E2);
  }
}

}  // namespace NotesDElevesTest
