#pragma once
#include "VelmoraDatosExport.h"

// Major version of the SQL Server that a database object last read when it
// connected; 0 while none has been read. Shared by every connection of the
// process, because the SQL text builder picks some forms by it.
VELMORA_DATOS_EXPORT int VersionMayorSQL();
VELMORA_DATOS_EXPORT void EstablecerVersionMayorSQL(int version);
