#include "sincronizacion/ui/LecturaAsincronaVentana.h"

#include "LecturaAsincrona.h"
#include "aplicacion/EstadoAplicacion.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "sincronizacion/ui/basRSAsync.h"

bool LecturaAsincronaVentana::Leer(clsDB& db, const QString& sql, Resultado& resultado) {
  if (EstadoAplicacion::modoLote() != ModoLote::Ninguno) return LecturaAsincrona::LeerSincrono(db, sql, resultado);
  Resultado r;
  qint64 numero = -1;
  QString error;
  if (!basRSAsync::AbrirRsAsincrono(r.filas, sql, numero, &r.columnas, &db, &error)) {
    // A failed query is told as the database object tells its own; a wait
    // the person closed says nothing.
    if (!error.isEmpty())
      ServicioMensajes::MsgBox(error, vb::OKOnly | vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
  resultado = std::move(r);
  return true;
}
