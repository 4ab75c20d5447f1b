#pragma once
#include <QtCore/qglobal.h>

#if defined(ZEL_VUZAZIR_BUILD)
#define ZEL_VUZAZIR_EXPORT Q_DECL_EXPORT
#else
#define ZEL_VUZAZIR_EXPORT Q_DECL_IMPORT
#endif
