/*
 * Writes one row of Eventos per event. RegistrarEvento chooses the connection and SQL builder,
 * gathers the stamp and passes both to SentenciaEvento, which only builds text and touches no
 * database.
 */
#include "seguridad/BitacoraEventos.h"

#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "seguridad/RelojServidor.h"
#include "ServiciosCompania.h"
#include "ServiciosNube.h"

QString BitacoraEventos::SentenciaEvento(const Evento& e, const Sello& sello, const clsSQLSyntaxEngine& s) {
  const QString sep = s.Sep();
  // Values below are matched to these columns by position, so a change here needs the same change
  // there. Sistema is false and DetallesUsuario Null for every event; a description over 255
  // characters loses its tail.
  return QStringLiteral("INSERT INTO Eventos ( Fecha, RealizadoPor, Tipo, PeligrosidadEvento, NombreCorto, "
                        "Descripcion, Sistema, DetallesUsuario, CodigoRegistroNumerico, CodigoRegistroCadena, "
                        "idCompania, AutorizadoPor, idLoteTransporte  ) ") +
         QStringLiteral(" VALUES (") + s.Fecha(sello.fecha, true) + sep + s.Strg(sello.usuario.toUpper(), true) + sep +
         QString::number(e.Tipo) + sep + QString::number(e.PeligrosidadEvento) + sep + s.Strg(e.NombreCorto, true) +
         sep + s.Strg(e.Descripcion.left(kLargoDescripcion), true) + sep + s.sFalse() + sep + QStringLiteral("Null") +
         sep + QString::number(e.CodigoRegistroNumerico) + sep + s.Strg(e.CodigoRegistroCadena, true) + sep +
         s.Strg(sello.compania, true) + sep + s.Strg(e.AutorizadoPor, true) + sep + QString::number(sello.lote) +
         QStringLiteral(" )");
}

bool BitacoraEventos::RegistrarEvento(const Evento& evento, clsDB* DB, const clsSQLSyntaxEngine* Sintaxis) {
  clsDB& db = DB ? *DB : primaria_;
  const clsSQLSyntaxEngine& sintaxis = Sintaxis ? *Sintaxis : db.Sintaxis();
  const typeDatosCompania compania = Servicio<ServiciosCompania>()->DatosCompania();
  Sello sello;
  // The time comes through the primary connection even when the row goes through another one,
  // whereas the batch below is looked up on the connection that inserts.
  sello.fecha = RelojServidor::Leer(primaria_);
  sello.usuario = UsuarioActual::nombre();
  sello.compania = compania.idCompania;
  sello.lote = Servicio<ServiciosNube>()->ObtenerLoteAbierto(db, compania.idCompania, compania.idCompaniaSede);
  return db.EjecutarSQL(SentenciaEvento(evento, sello, sintaxis));
}
