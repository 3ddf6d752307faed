// The zip compressor of the base's archives, backups and exports, over the zip component.
#pragma once

#include <vector>

#include "engine/base/Progression.h"
#include "foundation/stores/CompresseurZip.h"

namespace ql {

class TZipper;

class TCompresseurAbZipper : public TCompresseurZip {
  QL_CLASS(TCompresseurAbZipper, TCompresseurZip)

 public:
  // The archive is the file of that name (".zip" added unless it has that extension).
  TCompresseurAbZipper(const String& ANomFichierZip, TZipper* AZipper);
  // The archive goes to the component's stream.
  explicit TCompresseurAbZipper(TZipper* AZipper);

  void SetNomFichierZip(const String& ANomFichierZip) override;
  void AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory) override;
  // Adds the file ANomFichierDisque (ANomFichier when empty) under the name ANomFichier, cut of
  // the base directory when asked and when it begins with it. False when the file does not
  // exist. Raises EZipError when the archive refuses it.
  bool AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory,
                      const String& ANomFichierDisque);
  // Adds the files of the folder (made absolute against the base directory) whose names match
  // the filter, walking the matching sub-folders not named in ANomsExclus (links to folders are
  // not walked). Answers the number of files added.
  Integer AjouterFichiersAvecFiltre(const String& ARepertoire, const String& AFiltre,
                                    bool AAvecBaseDirectory,
                                    const std::vector<String>& ANomsExclus);
  // False when ANomFichier is not an existing file and the stream is a file stream. Otherwise
  // the whole stream is added under the name; a file stream's item takes the file's date.
  bool AjouterFichierDepuisStream(const String& ANomFichier, TStream* AStream,
                                  bool AAvecBaseDirectory) override;
  void SetProgression(IProgression* AProgression);

  const String& BaseDirectory() const { return FBaseDirectory; }
  void SetBaseDirectory(const String& ABaseDirectory) { FBaseDirectory = ABaseDirectory; }
  Integer NombreFichiersArchives() const { return FNombreFichiersArchives; }
  TZipper* Zipper() const { return FZipper; }

 private:
  String NomDansArchive(const String& ANomFichier, bool AAvecBaseDirectory) const;
  Integer AjouterDossier(const String& ADossier, const String& AFiltre, bool AAvecBaseDirectory,
                         const std::vector<String>& ANomsExclus);

  TZipper* FZipper;  // not owned
  String FBaseDirectory;
  Integer FNombreFichiersArchives = 0;
  IPtr<IProgression> FProgression;
};

}  // namespace ql
