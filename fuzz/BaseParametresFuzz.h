// The base of the parameter-file fuzz targets: the base of the parameter tests, giving a block
// for every tag of the product and recording what the old layouts hand over, and its tables of
// the old teacher file. Its first byte chooses the version of the file being read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/journal/FichierReseau.h"
#include "engine/tables/CustomNetDonnee.h"
#include "engine/versions/NetFichierParametresVER.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "tests/engine/versions/NetFichierParametresKelvraEssai.h"

namespace ql::fuzz {

inline const std::vector<std::string>& TousLesTags() {
  static const std::vector<std::string> tags{"PROP", "GRL",  "ANNEE", "LIBL", "PCF", "MON", "PTA",
                                             "PID",  "CTCT", "IMP",   "SIT",  "CALC", "PGEP", "PRV",
                                             "RESS", "STAT", "ABS",   "NOT",  "BRE",  "EXP", "QUILLARY"};
  return tags;
}

// A table of the old teacher file: as many 32-bit records as the formatter counts for its name.
class TTableAncienneFuzz : public TCustomNetDonnee {
  QL_OBJET_SERIALISABLE(TTableAncienneFuzz, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void LireContenu(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    const IPtr<IFormatterQuillaryAncien> ancien = QueryAs<IFormatterQuillaryAncien>(f);
    const Cardinal nombre = ancien ? ancien->GetNombre(GetNom()) : 0;
    for (Cardinal i = 0; i < nombre; ++i) {
      Cardinal v = 0;
      if (f->LireCardinal(v) != 4) break;
    }
  }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireContenu(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
};

// A base of the version chosen by the input's first byte (8.0 to 21.x), every block declared.
inline Possede<essai_parametres::TBaseEssaiQuillary> BaseParametres(Byte choix) {
  Possede<essai_parametres::TBaseEssaiQuillary> base(Construire<essai_parametres::TBaseEssaiQuillary>());
  base->J.VerifierSousBlocs = false;
  for (const std::string& tag : TousLesTags())
    if (tag != "QUILLARY") base->AjouterBloc(Utf8ToString(tag));
  base->SetVersions({static_cast<Byte>(8 + choix % 14), static_cast<Byte>((choix >> 4) % 4), 0, 0},
                    {21, 0, 5, 0});
  for (const char16_t* nom : {u"CIVILITE", u"NIVEAU", u"ELEVE", u"EVENEMENT"})
    base->EnregistrerDonnee(Construire<TTableAncienneFuzz>(static_cast<TObject*>(base.get()), String(nom)));
  return base;
}

// The base's parameter file, open over the bytes in memory.
class TFichierParametresFuzz : public TNetFichierParametresVER {
  QL_CLASS(TFichierParametresFuzz, TNetFichierParametresVER)

 public:
  TFichierParametresFuzz(TNetBase* base, const std::uint8_t* donnees, std::size_t taille)
      : TNetFichierParametresVER(base, u".vqx", ClasseFormatter<TBinaryFormatter>()) {
    SetFichierReseau(CreerPossede<TFichierReseau>(nullptr, ClasseFormatter<TBinaryFormatter>(), true));
    TStream* flux = GetFichierReseau()->GetFlux();
    flux->Write(donnees, static_cast<Int64>(taille));
    flux->SetPosition(0);
  }
};

}  // namespace ql::fuzz
