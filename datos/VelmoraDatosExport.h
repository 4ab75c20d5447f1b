#pragma once
#include <QtCore/qglobal.h>

// The database layer is one shared library, so the main program and the
// libraries that share its database access see one copy of its state.
#if defined(VELMORA_DATOS_BUILD)
#define VELMORA_DATOS_EXPORT Q_DECL_EXPORT
#else
#define VELMORA_DATOS_EXPORT Q_DECL_IMPORT
#endif
