/*
 * Builds the texts that present an order and fills the header of a new one. The functions work
 * from their arguments and keep no state between calls; three of them also read the database.
 * Those reads suppress the error notice and turn a failure into a fallback text, an empty list or
 * a false result, so the caller decides what to tell the user.
 */
#include "ordenes/PresentacionServicioLite.h"

#include <QDateTime>

#include "aplicacion/AplicacionActual.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "companias/FormatoNumeroDocumento.h"
#include "formato/FormatoValores.h"
#include "ordenes/typeDatosServicio.h"
#include "renglones/typeLineaServicio.h"

namespace {

constexpr qint32 kTipoFactura = 0;
// Applied before the parentheses are added in Referencia, so a reference made from the actor word
// can reach 27 characters.
constexpr int kLargoReferencia = 25;

QString dinero(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

}  // namespace

PresentacionServicioLite::ElementoServicio PresentacionServicioLite::Elemento(const typeLineaServicio& l) {
  ElementoServicio e;
  e.Codigo = l.idItem + QStringLiteral("\r\n") + dinero(l.CAL_Importe);
  e.Descripcion = l.Descripcion + TextoCantidad(l.Cant);
  e.Detalle = DetallePersonal(l);
  return e;
}

QString PresentacionServicioLite::TextoCantidad(const Monto& cant) {
  // A quantity of 1 adds nothing to the description; 3 adds " (3)".
  if (cant == Monto(1)) return QString();
  return QStringLiteral(" (") + FormatoValores::formatear(cant, QStringLiteral("General Number")) + u')';
}

QString PresentacionServicioLite::DetallePersonal(const typeLineaServicio& l) {
  QStringList partes;
  // Roles match servers by position, so a blank server is skipped without shifting the others, and
  // a missing role leaves the name alone: servers "A", "", "B" with the single role "X" give "A
  // (X), B".
  for (qsizetype i = 0; i < l.Servidores.size(); ++i) {
    const QString servidor = l.Servidores.at(i).trimmed();
    if (servidor.isEmpty()) continue;
    const QString rol = i < l.Roles.size() ? l.Roles.at(i).trimmed() : QString();
    partes << (rol.isEmpty() ? servidor : servidor + QStringLiteral(" (") + rol + u')');
  }
  return partes.join(QStringLiteral(", "));
}

QString PresentacionServicioLite::TituloServicios(qint32 renglonesServicios, qint32 renglones) {
  // The first count picks the wording and the second is the one printed: 2 and 5 give the plural
  // with "(5)". Zero also takes the plural.
  if (renglonesServicios == 1) return QStringLiteral("Descripción del servicio incluido en esta orden:");
  return QStringLiteral("Descripción de los servicios incluídos en esta orden (") + QString::number(renglones) +
         QStringLiteral("):");
}

QString PresentacionServicioLite::TextoFacturado(clsDB& db, const typeDatosServicio& d) {
  // Without the invoiced flag and a positive sale key there is nothing to say, and no query is
  // run.
  if (!d.EstaFacturado || d.idVenta <= 0) return QString();
  clsRecordset rs;
  // The recordset is examined only once the query has opened. A failed query or a sale with no
  // matching document falls through to the text with the sale key, such as "la venta 120".
  if (db.AbrirRsParam(rs,
                      QStringLiteral("SELECT Numero, PrefijoNumero, Fecha FROM Documentos WHERE idVenta = ? AND "
                                     "Tipo = ?"),
                      {d.idVenta, kTipoFactura}, {.avisarError = false}) &&
      !rs.Eof())
    return QStringLiteral("Servicio finiquitado con la factura ") +
           FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumero")), rs.Texto(QStringLiteral("Numero"))) +
           QStringLiteral(" de fecha ") +
           FormatoValores::formatear(rs.Valor(QStringLiteral("Fecha")).toDateTime(),
                                     AplicacionActual::mascaraFechaCorta());
  return QStringLiteral("Servicio finiquitado con la venta ") + QString::number(d.idVenta);
}

bool PresentacionServicioLite::NombreCliente(clsDB& db, const QString& idCliente, QString& nombre, bool* error) {
  nombre.clear();
  // Tells apart the two kinds of false: error becomes true for a failed query, and stays false for
  // an empty code or an unknown customer. It may be null when the caller does not care.
  if (error) *error = false;
  if (idCliente.isEmpty()) return false;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"), {idCliente},
                       {.avisarError = false})) {
    if (error) *error = true;
    return false;
  }
  if (rs.Eof()) return false;
  nombre = rs.Texto(QStringLiteral("Descripcion"));
  return true;
}

QStringList PresentacionServicioLite::PacientesCliente(clsDB& db, const QString& idCliente) {
  // An empty code, a failed query and a customer without patients all return the same empty list.
  QStringList r;
  if (idCliente.isEmpty()) return r;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idPaciente FROM ClientesPacientes WHERE idCliente = ? ORDER BY "
                                          "idPaciente"),
                       {idCliente}, {.avisarError = false}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idPaciente"));
  return r;
}

QString PresentacionServicioLite::Referencia(const QString& actor, const QString& paciente) {
  // The patient wins over the actor word. Without one, "Paciente:" loses its colon, is put in
  // capitals and becomes "(PACIENTE)".
  if (!paciente.isEmpty()) return paciente.left(kLargoReferencia);
  QString palabra = actor;
  palabra.remove(u':');
  return u'(' + palabra.toUpper().left(kLargoReferencia) + u')';
}

void PresentacionServicioLite::EncabezadoNuevo(typeDatosServicio& d, const QString& idCliente,
                                               const QString& paciente, const QString& descripcion,
                                               const QString& actor, const QDateTime& ahora, qint32 codigoDia) {
  // Resets every field first, so nothing of an earlier order remains. The texts arrive by
  // reference, so none may be a field of d itself: it would be overwritten here before being
  // copied below.
  d = typeDatosServicio();
  d.idCliente = idCliente;
  d.FechaCreacion = ahora;
  d.Abierto = d.FacturarSimple = d.Agenda = d.AgendaFin = false;
  d.Referencia = Referencia(actor, paciente);
  d.idPaciente = paciente;
  d.Descripcion = descripcion;
  d.CodigoDia = codigoDia;
}
