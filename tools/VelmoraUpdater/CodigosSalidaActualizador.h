#pragma once

#include "CodigosInstalador.h"

// How a run of VelmoraUpdater ended: its exit status, one for each outcome
// (the README lists them). The installation helper's own codes are read
// from its exit status: 0 installed, 1 bad arguments, 2 unreadable package,
// 3 bad signature, 4 not newer than the installed program, 5 unsafe
// archive, 6 installation failed.
namespace CodigosSalidaActualizador {
inline constexpr int kAlDia = 0;                     // nothing published, or the published version is installed
inline constexpr int kInstalado = 1;                 // the published package was installed
inline constexpr int kProgramaEnEjecucion = 2;       // one of the system's programs runs (any account)
inline constexpr int kOtroActualizador = 3;          // another updater runs
inline constexpr int kSinBaseDeDatos = 4;            // the database could not be opened
inline constexpr int kActualizacionSQLPendiente = 5; // a database update is still pending
inline constexpr int kSinVersionInstalada = 6;       // the installed program's version could not be read
inline constexpr int kProgramaMasReciente = 7;       // the installed program is newer than the published one
inline constexpr int kSinVersionPublicada = 8;       // the published version could not be read
inline constexpr int kSinPaquete = 9;                // no package to extract, or it could not be written
inline constexpr int kPaqueteRechazado = 10;         // the package failed its signature or digest check
inline constexpr int kAyudanteNoDisponible = 11;     // the installation helper or pkexec is missing
inline constexpr int kAutorizacionDenegada = 12;     // pkexec did not authorise the helper
inline constexpr int kInstalacionRechazada = 13;     // the helper refused the package (codes 1 to 5)
inline constexpr int kInstalacionFallida = 14;       // the helper's installation failed (code 6, or it died)
inline constexpr int kArgumentosInvalidos = 15;      // "--instalar" without its package and signature file
inline constexpr int kErrorInesperado = 16;          // an unexpected error ended the run

// The helper's exit status: CodigosInstalador (tools/velmora-instalar-paquete).
inline constexpr int kAyudanteInstalado = CodigosInstalador::kInstalado;
inline constexpr int kAyudanteFallo = CodigosInstalador::kFallida;
// pkexec's own: the user dismissed the password request, or no
// authorisation could be obtained.
inline constexpr int kPkexecCancelado = 126;
inline constexpr int kPkexecNoAutorizado = 127;
}  // namespace CodigosSalidaActualizador
