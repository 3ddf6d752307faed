// A school base's whole parameter part written to its base file and read back into another base
// object: every block equal.
#include <gtest/gtest.h>

#include "database/ParametresKel_AbsenceEleve.h"
#include "database/ParametresKel_Brevet.h"
#include "database/ParametresKel_Calculateur.h"
#include "database/ParametresKel_Configuration.h"
#include "database/ParametresKel_ExportNotanet.h"
#include "database/ParametresKel_GEP.h"
#include "database/ParametresKel_Identite.h"
#include "database/ParametresKel_Impression.h"
#include "database/ParametresKel_Libelle.h"
#include "database/ParametresKel_Monoposte.h"
#include "database/ParametresKel_Propriete.h"
#include "database/ParametresKel_Site.h"
#include "database/ParametresKel_Statistiques.h"
#include "database/ParametresKel_TachesAuto.h"
#include "engine/base/NetBaseKel.h"
#include "engine/formats/NetFichierParametresKelvra.h"
#include "engine/formats/VerFormattersVerdane.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/Resultat.h"
#include "tables/ParametresKel_Annee.h"
#include "tables/ParametresKel_Contact.h"
#include "tables/ParametresKel_Grille.h"
#include "tables/ParametresKel_Notation.h"
#include "tables/ParametresKel_Previsionnel.h"
#include "tables/ParametresKel_Ressources.h"
#include "tests/database/BaseParametresEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ParametresBaseFichierTests {
using namespace ql::essai_jeux;
using ql::essai_base_parametres::DossierBase;

class TTablesEcoleEssai : public TBaseXiKel {
  QL_CLASS(TTablesEcoleEssai, TBaseXiKel)

 public:
  TTablesEcoleEssai() : TBaseXiKel(0) {}
  void CreerTables() override {}
};

// A school base over its parameter file class, with the product's formatters.
struct BaseEcole {
  Possede<TTablesEcoleEssai> Tables{Construire<TTablesEcoleEssai>()};
  Possede<TNetBaseKel> Base{Construire<TNetBaseKel>(0, nullptr, ClasseNetFichier<TNetFichierParametresKelvra>(),
                                                    nullptr, nullptr, 0, Tables.get())};
  BaseEcole() {
    Base->SetGestionnaireFichier(
        static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
  }
  ~BaseEcole() {
    Base.reset();
    Tables.reset();
  }
  // Every block of the parameter file, in its order, as written now.
  std::vector<Octets> Blocs() {
    std::vector<Octets> blocs;
    for (const String& tag : TNetFichierParametresKelvra::OrdreCourant()) {
      TNetParametresBase* bloc = Base->GetNetParametres(tag);
      EXPECT_NE(bloc, nullptr) << StringToUtf8(tag);
      blocs.push_back(bloc ? BlocDe(*bloc) : Octets());
    }
    return blocs;
  }
};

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
}

TEST(ParametresBaseFichier, TheWholeParameterPartReadsBackEqual) {
  NetBase::DefinirVersionProgramme({{21, 0, 0, 13}, u"ESSAI"});
  DossierBase d("parametres-base");
  std::vector<Octets> ecrits, defaut;
  {
    BaseEcole b;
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
  // Every set changed, so every block differs from the defaults.
  for (std::size_t i = 0; i < ecrits.size(); ++i)
    EXPECT_NE(ecrits[i], defaut[i]) << StringToUtf8(TNetFichierParametresKelvra::OrdreCourant()[i]);

  BaseEcole relue;
  IPtr<IResultat> resultat;
  relue.Base->LireBase(d.Nom, {}, resultat, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(resultat);
  const std::vector<Octets> lus = relue.Blocs();
  ASSERT_EQ(lus.size(), ecrits.size());
  for (std::size_t i = 0; i < lus.size(); ++i)
    EXPECT_EQ(lus[i], ecrits[i]) << StringToUtf8(TNetFichierParametresKelvra::OrdreCourant()[i]);
  EXPECT_EQ(relue.Tables->ParametresGrille->SequencesParJour(), 8u);
  EXPECT_EQ(relue.Tables->ParametresLibelle->GetSequences().size(), 8u);
  NetBase::DefinirVersionProgramme({});
}

}  // namespace ParametresBaseFichierTests
