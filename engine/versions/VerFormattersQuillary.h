// The teacher grade file (".vqx"): the current single file under its own signature, and the old
// teacher file, read only: 0xFFFF, version words at offset 4, the parameter area ending with a
// table-count header, then each table's records in the order of that header.
#pragma once

#include <array>
#include <vector>

#include "engine/versions/NetFichierParametresVER.h"
#include "engine/versions/VerFormattersVerdane.h"

namespace ql {

class TNetBase;

namespace VerFormattersQuillary {
inline constexpr Word SignatureQuillaryMonoFichier = 0x0B46;
inline constexpr Word SignatureQuillaryAncien = 0xFFFF;
// The table-count header of the old file: 154 unsigned 32-bit record counts.
inline constexpr Integer TailleEnteteNombres = static_cast<Integer>(sizeof(TypeEnteteNombres));
}  // namespace VerFormattersQuillary

struct TypeAssociationNomQuantite {
  String FNom;
  Cardinal FQuantite = 0;
};

// The data blocks of the old file, in file order, with their record counts.
class TAssociationNomDonneeQuantiteDonnees {
 public:
  // A table of the base: the pair is kept only when the base has a data unit of that name.
  void AjouterNetDonnee(TNetBase* base, const String& nom, Cardinal quantite);
  // A table that no longer exists: kept whatever the base holds.
  void AjouterNomSupprime(const String& nom, Cardinal quantite);
  const String& GetNom(Integer index) const { return FPaires.at(static_cast<std::size_t>(index)).FNom; }
  Cardinal GetQuantiteA(Integer index) const {
    return FPaires.at(static_cast<std::size_t>(index)).FQuantite;
  }
  Integer GetNombre() const { return static_cast<Integer>(FPaires.size()); }
  // Names compare without regard to case; 0 when absent.
  Cardinal GetQuantite(const String& nom) const;

 private:
  std::vector<TypeAssociationNomQuantite> FPaires;
};

// Record sizes, in bytes, of the tables that no longer exist.
class TTailleNetDonneeSupprimee {
 public:
  TTailleNetDonneeSupprimee();
  // 0 when the name is not one of them.
  Integer GetTaille(const String& nom) const;
  bool Contient(const String& nom) const;

 private:
  std::vector<std::pair<String, Integer>> FTailles;
};

// The current teacher grade file (signature 0x0B46).
class TVerFormatterQuillaryMonoFichier : public TCustomNetDataBaseFormatterVer {
  QL_NET_DATABASE_FORMATTER(TVerFormatterQuillaryMonoFichier, TCustomNetDataBaseFormatterVer)

 public:
  using TCustomNetDataBaseFormatterVer::TCustomNetDataBaseFormatterVer;

  static Word Signature() { return VerFormattersQuillary::SignatureQuillaryMonoFichier; }
  static Byte GenreFichier() { return VerFormattersVerdane::GenreFichierVer; }
};

// The old teacher file. Never written.
class TVerFormatterQuillaryAncien : public TNetFormatter,
                                    public virtual IFormattersFichierVer,
                                    public virtual IFormatterQuillaryAncien {
  QL_NET_FORMATTER(TVerFormatterQuillaryAncien, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;

  // No block read yet; the first word (a short file raises EExceptionLectureStream
  // "LireEnteteFichier %s : Erreur chargement"), then the parameter file reads the rest of the
  // parameter area through LireParametresAnciens.
  void LireEnteteFichier(IPtr<IErreur>& erreur) override;
  // Nothing: the format is never written.
  void EcrireEnteteFichier(IPtr<IErreur>& erreur) override { erreur = nullptr; }
  bool EstNetDonneeSuivante() override;
  // The next block of the list: read into the base's data unit of that name; a table the base
  // no longer has is skipped by its count and record size and answered as a warning. A skip
  // beyond the end of the file raises EReadError.
  void LireNetDonnee(TCustomNetDonnee*& donnee, IPtr<IErreur>& erreur) override;
  // Four words at offset 4.
  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override;
  // The 64 bytes at offset 4.
  TypeBlocVersionFichier LireBlocVersion() override;

  // IFormatterQuillaryAncien. The first count header given also builds the list of data
  // blocks: a block whose table the base does not declare is left out, the tables that no
  // longer exist are kept to be skipped.
  void SetEnteteNombres(const TypeEnteteNombres& entete) override;
  void GetEnteteNombres(TypeEnteteNombres& entete) override { entete = FEnteteNombres; }
  // Names compare without regard to case; 0 when absent.
  Cardinal GetNombre(const String& nom) override { return FAssociations.GetQuantite(nom); }
  // The old parameter area, from this formatter's stream (base nil: the data file's base).
  void LireParametresAnciens(TNetBase* base, std::vector<TypeEnteteNombres>& entetes) override;

  const TAssociationNomDonneeQuantiteDonnees& GetAssociations() const { return FAssociations; }
  Integer GetNombreDonneesLues() const { return FNombreDonneesLues; }

  static const TEncoding* EncodageTexte() { return TEncoding::ANSI(); }
  // First word 0xFFFF and the ten bytes at offset 4 pass the old-version test with a fifth word
  // that is not 0.
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter* formatter);
  static Byte GenreFichier() { return VerFormattersVerdane::GenreFichierVer; }

 private:
  void ConstruireAssociations();

  TypeEnteteNombres FEnteteNombres{};
  TAssociationNomDonneeQuantiteDonnees FAssociations;
  TTailleNetDonneeSupprimee FTaillesSupprimees;
  bool FAssociationsConstruites = false;
  Integer FNombreDonneesLues = 0;
};

// The teachers' list: writes the current single file, reads both generations.
class TListeNetFormatterClassQuillary : public TListeNetFormatterClass {
  QL_CLASS(TListeNetFormatterClassQuillary, TListeNetFormatterClass)

 protected:
  void EnregistrerClasses() override;
};

}  // namespace ql
