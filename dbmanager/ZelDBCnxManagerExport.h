/*
 * Exports the marked classes when building the library, imports them otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>

#if defined(ZEL_DBCNXMANAGER_BUILD)
#define ZEL_DBCNXMANAGER_EXPORT Q_DECL_EXPORT
#else
#define ZEL_DBCNXMANAGER_EXPORT Q_DECL_IMPORT
#endif
