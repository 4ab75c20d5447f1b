/*
 * Runs the checks on a purchase in a fixed order and stops at the first that fails, with the
 * confirmation last so the user is asked only about data that passed. Supplier and earlier
 * documents are read from the database, and messages go out through IPreguntasCompra. The record
 * is normalised in place along the way, so the caller holds the changed texts even when a later
 * check or the confirmation ends the run.
 */
#include "compras/ValidacionCompra.h"

#include <QDateTime>
#include <QVariant>

#include "FormatoRIF.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

const QString kProveedorDef = QStringLiteral("DEF");

}  // namespace

ValidacionCompra::ValidacionCompra(clsDB& db, IPreguntasCompra& preguntas, Opciones opciones)
    : db_(db), p_(preguntas), o_(std::move(opciones)) {}

QString ValidacionCompra::TextoConfirmarEncabezado() {
  return QStringLiteral("¿Seguro desea guardar los datos del encabezado?");
}
QString ValidacionCompra::TextoConfirmarValidacion() {
  return QStringLiteral("¿Seguro desea validar esta transacción?");
}

bool ValidacionCompra::ValidarAntesDeGuardar(DatosValidacionCompra& d, bool preguntar) {
  if (!VerificarProveedorFiscal(d.proveedor, d.conImpuesto)) return false;
  if (!VerificarDocumentoRepetido(d)) return false;
  // Normalised before the test, so a description of blanks counts as empty.
  d.descripcion = d.descripcion.trimmed().toUpper();
  if (d.descripcion.isEmpty()) {
    p_.Globo(IPreguntasCompra::Campo::Descripcion,
             QStringLiteral("Favor especifique la descripción o el motivo de la compra"),
             QStringLiteral("Se necesita un valor en este campo"));
    return false;
  }
  // Any type other than 0 and 1 is treated as a note and must name its invoice. For 0 and 1 the
  // number is emptied, so one typed before the type was switched does not stay on the purchase.
  if (d.tipoDocumento != 0 && d.tipoDocumento != 1) {
    if (d.facturaAfectada.trimmed().isEmpty()) {
      p_.Globo(IPreguntasCompra::Campo::FacturaAfectada,
               QStringLiteral("Debe especificar un número de factura afectada cuando se registra una nota de "
                              "crédito o débito"),
               QString());
      return false;
    }
  } else {
    d.facturaAfectada.clear();
  }
  if (d.modoImportacion && d.agregar && !VerificarDatosImportacion()) return false;
  return p_.Confirmar(preguntar ? TextoConfirmarEncabezado() : TextoConfirmarValidacion());
}

bool ValidacionCompra::VerificarProveedorFiscal(const QString& proveedor, bool conImpuesto) {
  if (!o_.esVenezuela) return true;
  std::unique_ptr<IInfoFiscalCliente> identidad;
  // A factory given in the options takes precedence over the country's own identity. If either
  // yields null there is no tax id format to check against, and the supplier passes.
  if (o_.identidadFiscal) {
    identidad = o_.identidadFiscal();
  } else {
    QString pais;
    identidad = FormatoRIF::InfoFiscalCliente(pais);
  }
  if (!identidad) return true;
  const QString nombre = identidad->NombreIdentificacionFiscal();
  if (proveedor.compare(kProveedorDef, Qt::CaseInsensitive) != 0) {
    clsRecordset rs;
    // Stays false when the query fails, the supplier is missing or its RIF is null, so each of
    // these refuses the supplier with the same message as a malformed id.
    bool valido = false;
    if (db_.AbrirRsParam(rs, QStringLiteral("SELECT RIF FROM Proveedores WHERE RIF IS NOT NULL AND idProveedor = ?"),
                         {proveedor}, {.avisarError = false}) &&
        !rs.Eof()) {
      identidad->ReconocerRif(rs.Valor(0).toString());
      valido = identidad->EsRIF();
    }
    if (!valido) {
      p_.Avisar(QStringLiteral("Se requiere un proveedor con ") + nombre +
                    QStringLiteral(" válido\n\nSi se trata de un gasto corriente sin un proveedor específico favor "
                                   "seleccione al proveedor DEF"),
                QStringLiteral("Proveedor ") + proveedor + QStringLiteral(" inválido para esta operación"));
      return false;
    }
    return true;
  }
  // Just "DEF" gets this far, and it has no id of its own to check: with tax it is refused,
  // without tax it passes.
  if (conImpuesto) {
    p_.Avisar(QStringLiteral("Para una compra fiscal debe introducir un proveedor diferente a DEF, con un ") + nombre +
                  QStringLiteral(" válido registrado ante ") + identidad->NombreEnteTributario(true),
              QStringLiteral("Se requiere proveedor con ") + nombre + QStringLiteral(" válido"));
    return false;
  }
  return true;
}

bool ValidacionCompra::VerificarDocumentoRepetido(const DatosValidacionCompra& d) {
  // An expense may repeat a document number.
  if (!d.conImpuesto) return true;
  // Only the purchases in the book: one taken out of it no longer holds
  // its number, as the posting itself sees it.
  QString sql = QStringLiteral(
                    "SELECT FechaCreacion, Descripcion FROM Compras WHERE idCompania = ? AND idProveedor = ? AND "
                    "TipoDocumento = ? AND Documento = ? AND Fiscal = ") +
                db_.Sintaxis().sTrue();
  // The values follow the order of the question marks in the SQL; the one for idCompra is appended
  // in step with its condition.
  QVariantList valores{o_.idCompania, d.proveedor, d.tipoDocumento, d.documento};
  if (!d.agregar) {
    // Without this condition a header correction would find its own row and report itself as a
    // duplicate.
    sql += QStringLiteral(" AND idCompra <> ?");
    valores.push_back(d.idCompra);
  }
  clsRecordset rs;
  // One row is enough to prove a duplicate. The limit is applied once the WHERE clause is
  // complete, since conditions can't be appended to limited SQL in every dialect.
  if (!db_.AbrirRsParam(rs, db_.Sintaxis().LimitarRegistrosSQL(1, sql), valores, {.avisarError = false}))
    return false;
  if (rs.Eof()) return true;
  // The date serves the message alone; a missing one leaves a gap in the text and the document is
  // still refused.
  const QDateTime fecha = rs.Valor(0).toDateTime();
  p_.Globo(IPreguntasCompra::Campo::Documento,
           QStringLiteral("Ya existe otra compra introducida en fecha ") +
               (fecha.isValid() ? fecha.date().toString(QStringLiteral("dd/MM/yyyy")) : QString()) +
               QStringLiteral(" bajo este número de documento: ") + d.documento,
           QStringLiteral("Documento repetido"));
  return false;
}

bool ValidacionCompra::VerificarDatosImportacion() { return p_.VerificarDatosImportacion(); }
