// Free routines of the base files' life cycle: the question whether to save before closing and
// the folder where new bases go.
#pragma once

#include "platform/rtl/String.h"

namespace ql::VerFichier {

// True when nothing needs saving, or the user answered Yes and the base was saved, or No; false
// on Cancel and when the save asked for did not go through.
bool DemanderEnregistrementModifications();

// Where the user's bases folder lies (with its final separator): the folder the settings name;
// else the executable's folder when a bases folder is already there; else the user's data folder.
String RacineBases();
// "Base de données" in that folder when it exists, else "Bases de données", and under it the
// base's own folder (its name without extension) when ANomBase is given; created with its
// parents. Falls back to the executable's folder, with a message, when it cannot be created.
// Without a name the folder ends with the separator.
void RepertoireBases(const String& ANomBase, String& ARepertoire);

// A grade file's name without the copy counter the school appends (" - " and what follows the
// last one), when its extension is exactly ".vqx": "Classe 3A - 2.vqx" gives "Classe 3A.vqx".
// Only the file's own name is looked at, never its folders; a separator at the very start of
// the name leaves it whole.
void NomFichierNotesSansCompteur(const String& ANom, String& AResultat);

}  // namespace ql::VerFichier
