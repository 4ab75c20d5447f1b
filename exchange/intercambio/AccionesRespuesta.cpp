/*
 * Turns the result and type code of a server answer into the action name by which its handler is
 * chosen. Result 0 and type "99" are decided by whether the offered version is newer, and other
 * codes are looked up in a fixed table.
 */
#include "intercambio/AccionesRespuesta.h"

#include <tuple>

namespace {

const QString kActualizacion = QStringLiteral("Descargar actualización del programa");
// Must keep the same text as the rows "97", "20000" and "20001", since the name selects the
// handler.
const QString kAfirmativa = QStringLiteral("Procesar respuesta afirmativa Servidor");

struct Accion {
  const char* tipo;
  const char* nombre;
};

// The action names by type code; "99" is decided by the offered version.
constexpr Accion kAcciones[] = {
    {"0", "Recibir Pedido del Proveedor VelmoraWeb"},
    {"1", "Recibir respuestas del Servidor VelmoraWeb"},
    {"2", "Recibir actualización del Menú Board"},
    {"3", "Recibir Perfiles de Seguridad"},
    {"4", "Recibir actualización de Fotos de Item"},
    {"5", "Recibir órdenes de renombrar códigos"},
    {"6", "Descargar Pedido realizado en el Servidor"},
    {"7", "Marcar Ingreso de Mercancía Local como Reportado al Servidor"},
    {"8", "Validación existencias subidas al Servidor"},
    {"10", "Validación de ventas subidas al Servidor"},
    {"11", "Validación de inventario subido al Servidor"},
    {"12", "ConfirmarElementosSolicitados"},
    {"13", "Recibir Items del Punto Líder"},
    {"20", "Recibir Cambios Recientes en Items"},
    {"97", "Procesar respuesta afirmativa Servidor"},
    {"98", "Iniciar Sesión en VelmoraWeb"},
    {"781", "Descargar Corte de Inventario de base de datos anterior"},
    {"1000", "Validación de datos subidos al Servidor"},
    {"1001", "Descargar Venta realizada en el Servidor"},
    {"1002", "Verificar lote previamente enviado al Servidor"},
    {"1003", "Procesar lista de solicitudes aprobadas de traslado"},
    {"20000", "Procesar respuesta afirmativa Servidor"},
    {"20001", "Procesar respuesta afirmativa Servidor"},
};

}  // namespace

// Tuples compare from left to right, and a later part counts only when the earlier ones are equal:
// 2.10.0 is newer than 2.9.7 because 10 > 9. Equal versions give false.
bool AccionesRespuesta::VersionMasNueva(qint64 major, qint64 minor, qint64 revision, qint64 majorActual,
                                        qint64 minorActual, qint64 revisionActual) {
  return std::tie(major, minor, revision) > std::tie(majorActual, minorActual, revisionActual);
}

// Result 0 is tested first and overrides the type: with type "5" it gives the update or nothing,
// not the table's name.
QString AccionesRespuesta::NombreAccion(qint64 respuesta, const QString& tipo, bool versionOfrecidaMasNueva) {
  if (respuesta == 0) return versionOfrecidaMasNueva ? kActualizacion : QString();
  if (tipo == QLatin1String("99")) return versionOfrecidaMasNueva ? kActualizacion : kAfirmativa;
  // Codes are compared as text, so "05" does not find "5". An unlisted code gives an empty name.
  for (const Accion& a : kAcciones)
    if (tipo == QLatin1String(a.tipo)) return QString::fromUtf8(a.nombre);
  return {};
}
