// A school base's whole parameter part written to its base file and read back into another base
// object: every block equal.
#include <gtest/gtest.h>

#include "database/base/BaseXiVer.h"
#include "database/parameters/ParametresKel_AbsenceEleve.h"
#include "database/parameters/ParametresKel_Brevet.h"
#include "database/parameters/ParametresKel_Calculateur.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_ExportNotanet.h"
#include "database/parameters/ParametresKel_GEP.h"
#include "database/parameters/ParametresKel_Identite.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "database/parameters/ParametresKel_Libelle.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/parameters/ParametresKel_Quillary.h"
#include "database/parameters/ParametresKel_Site.h"
#include "database/parameters/ParametresKel_Statistiques.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "engine/base/NetParametresKel_Quillary.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/NetFichierParametresVER.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "foundation/values/Resultat.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Contact.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/parameters/ParametresKel_Ressources.h"
#include "tests/database/BaseParametresEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresBaseFichierTests {
using namespace ql::essai_jeux;
using ql::essai_base_parametres::DossierBase;

// A school base (the whole tables object) over the product's parameter file, with the product's
// formatters; a base of the teachers' edition carries the edition's hook.
struct BaseEcole {
  Possede<TBaseXiVer> Tables{Construire<TBaseXiVer>(0)};
  Possede<TNetBaseClientServeurVER> Base{Construire<TNetBaseClientServeurVER>(
      0, nullptr, ClasseNetFichier<TNetFichierParametresVER>(), nullptr, nullptr, 0, Tables.get())};
  explicit BaseEcole(bool edition = false) {
    Base->SetGestionnaireFichier(
        static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
    if (edition)
      Base->SetCrochetQuillary(Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(Base.get())));
  }
  ~BaseEcole() {
    Base.reset();
    Tables.reset();
  }
  // Every block of the parameter file, in its order, as written now; the edition's last.
  std::vector<Octets> Blocs() {
    std::vector<Octets> blocs;
    for (const String& tag : TNetFichierParametresKelvra::OrdreCourant()) {
      TNetParametresBase* bloc = Base->GetNetParametres(tag);
      EXPECT_NE(bloc, nullptr) << StringToUtf8(tag);
      blocs.push_back(bloc ? BlocDe(*bloc) : Octets());
    }
    if (INetBaseQuillary* crochet = Base->GetCrochetQuillary())
      blocs.push_back(crochet->GetNetParametresQuillary() ? BlocDe(*crochet->GetNetParametresQuillary()) : Octets());
    return blocs;
  }
};

String NomBloc(std::size_t i) {
  const auto& ordre = TNetFichierParametresKelvra::OrdreCourant();
  return i < ordre.size() ? ordre[i] : String(TNetParametresQuillary::Tag);
}

// A value away from its default in every set of the file.
void Changer(TBaseXiKel& t) {
  // A grid of 8 sequences, the labels rebuilt over it: the labels' block is read by the grid's.
  t.ParametresGrille->SetSequencesParJour(8);
  t.ParametresGrille->SetJourneeContinue(true);
  t.ParametresLibelle->InitialiserParDefaut();
  t.ParametresAnnee->SetNombreSemaines(40);
  t.ParametresAnnee->SetDateNotationDebut(TDateTime(46270));
  t.ParametresLibelle->SetLibelleSemaineA(u"Semaine 1");
  t.ParametresLibelle->SetStrSequence(3, u"S4");
  t.ParametresConfiguration->SetGestionParEleves(true);
  t.ParametresConfiguration->SetRangRessourceEleve(7);
  t.ParametresMonoposte->SetDrapeau(1);
  TypeParametresSauvegarde sauvegarde = t.ParametresTachesAuto->GetSauvegardeTym(false);
  sauvegarde.SauvegardeActive = true;
  sauvegarde.FrequenceSauvegarde = 3;
  t.ParametresTachesAuto->SetSauvegardeTym(false, sauvegarde);
  t.ParametresContact->SetIndicatifTelephonique(u"+262");
  t.ParametresImpression->SetImpressionSeuilAlarmeSurNombrePages(33);
  t.ParametresSite->SetMaxChangementsProfs(4);
  t.ParametresCalculateur->SetRegrouperAutourDemiPension(true);
  t.ParametresGEP->SetNumeroServiceGEPAGenerer(12);
  t.ParametresPrevisionnel->SetTotalDGH(120.5);
  t.ParametresRessources->SetQuotiteProfesseurParDefaut(18);
  t.ParametresStatistiques->SetCompterTrousAutourDPProf(false);
  t.ParametresAbsenceEleve->SetDureeRetardDefaut(12);
  t.ParametresNotation->SetEcartSurmarkHaut(3);
  t.ParametresBrevet->SetMasquerMatiereHistoireDesArts(true);
  t.ParametresExportNotanet->SetOptionExportMMFacultative(true);
  TMemoryStream cachet;
  cachet.Write("BM\x01\x02", 4);
  t.ParametresIdentite->SetBitmapCachet(&cachet);
  t.ParametresPropriete->SetNomBaseVerdane(u"Lycée Nord");
  t.ParametresPropriete->SetIdentProfesseurProprietaire(5);
  t.ParametresQuillary->GetCompteurIdentBaseDOrigine()->AffecterCompteur(u"TXiDevoir", 40);
  t.ParametresQuillary->SetBaseProfModifiee(true);
  t.ParametresQuillary->SetDateExport(TDateTime(46100.5));
}

// Written by one base object, read by another, for a base of the product and one of the
// teachers' edition (its block last).
TEST(ParametresBaseFichier, TheWholeParameterPartReadsBackEqual) {
  NetBase::DefinirVersionProgramme({{21, 0, 0, 13}, u"ESSAI"});
  for (const bool edition : {false, true}) {
    SCOPED_TRACE(edition ? "edition" : "product");
    DossierBase d("parametres-base");
    std::vector<Octets> ecrits, defaut;
    {
      BaseEcole b(edition);
      IPtr<IErreur> erreur;
      b.Base->CreerNouvelleBase(d.Nom, {}, erreur, nullptr, 0, 0, nullptr);
      ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
      defaut = b.Blocs();
      Changer(*b.Tables);
      IPtr<IResultat> resultat;
      b.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
      ASSERT_FALSE(resultat);
      ecrits = b.Blocs();
      // The write stored its time and its identity card in the properties set.
      EXPECT_NE(b.Tables->ParametresPropriete->GetDateDerniereModification(), TDateTime());
      EXPECT_NE(b.Tables->ParametresPropriete->GetCarteIdentite().find(u"<NOMBASEORIGINAL>ecole</NOMBASEORIGINAL>"),
                String::npos);
    }
    ASSERT_EQ(ecrits.size(), TNetFichierParametresKelvra::OrdreCourant().size() + (edition ? 1 : 0));
    // Every set changed, so every block differs from the defaults.
    for (std::size_t i = 0; i < ecrits.size(); ++i) EXPECT_NE(ecrits[i], defaut[i]) << StringToUtf8(NomBloc(i));
    // The blocks follow one another in the file in their order (the properties block, first, was
    // written with the time of the write before that one).
    const std::string fichier = d.SurDisque();
    Octets suite;
    for (std::size_t i = 1; i < ecrits.size(); ++i) suite += ecrits[i];
    const std::size_t apresProprietes = fichier.find(ecrits[1]);
    ASSERT_NE(apresProprietes, std::string::npos);
    EXPECT_EQ(fichier.compare(apresProprietes, suite.size(), suite), 0);
    EXPECT_EQ(fichier.compare(apresProprietes - ecrits[0].size(), 8, ecrits[0].substr(0, 8)), 0);

    BaseEcole relue(edition);
    IPtr<IResultat> resultat;
    relue.Base->LireBase(d.Nom, {}, resultat, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(resultat);
    const std::vector<Octets> lus = relue.Blocs();
    ASSERT_EQ(lus.size(), ecrits.size());
    for (std::size_t i = 0; i < lus.size(); ++i) EXPECT_EQ(lus[i], ecrits[i]) << StringToUtf8(NomBloc(i));
    EXPECT_EQ(relue.Tables->ParametresGrille->SequencesParJour(), 8u);
    EXPECT_EQ(relue.Tables->ParametresLibelle->GetSequences().size(), 8u);
  }
  NetBase::DefinirVersionProgramme({});
}

}  // namespace ParametresBaseFichierTests
