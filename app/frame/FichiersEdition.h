// What the frame asks of the edition's base files, which live above it (the base-file managers
// are built on the base-file life cycle): the screens install both at start-up. Without them
// (the frame's own tests) no file-manager instantiator is registered and a base named on the
// command line is only remembered.
#pragma once

#include <functional>

#include "app/frame/ApplicationVerdoBase.h"
#include "engine/base/InstanciateurBase.h"

namespace ql::FichiersEdition {

// Makes the edition's file-manager instantiator, registered by the application's Initialiser.
using TFabriqueInstanciateur = std::function<IPtr<IInstanciateurGestionnaireFichier>()>;
void DefinirFabriqueInstanciateur(TFabriqueInstanciateur AFabrique);
// Nil when none is installed.
IPtr<IInstanciateurGestionnaireFichier> CreerInstanciateur();

// Makes the edition's base instantiator, which the application gives the list of open bases in
// its Initialiser (the base objects of the edition's files live above the frame).
using TFabriqueInstanciateurBase = std::function<IPtr<IInstanciateurBase>()>;
void DefinirFabriqueInstanciateurBase(TFabriqueInstanciateurBase AFabrique);
// Nil when none is installed.
IPtr<IInstanciateurBase> CreerInstanciateurBase();

// Opens a base file as the current base, once the program has started.
using TOuvertureBase = std::function<void(const String& ANomFichier)>;
void DefinirOuvertureBase(TOuvertureBase AOuverture);
// False when no opening is installed.
bool OuvrirBase(const String& ANomFichier);

}  // namespace ql::FichiersEdition
