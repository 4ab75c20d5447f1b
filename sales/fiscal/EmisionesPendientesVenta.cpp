/*
 * Keeps track of sales that were saved but still owe their fiscal document, and issues them later.
 * An owed document is a DocumentosFiscalesPendientes row whose NumeroFiscal is kDebido: Anotar
 * writes it and Soltar removes it. Completar picks up what a station left behind: it searches the
 * rows, drops the sales Documentos already shows as registered, tells the user about the rest and
 * sends each one through ImpresionVentaFiscal. The database is the only state carried between
 * runs, so a sale that stays unfinished is found again by the next search.
 */
#include "fiscal/EmisionesPendientesVenta.h"

#include <QStringList>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "documentos/IRutasEmisionFactura.h"
#include "fiscal/ImpresionVentaFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "venta/EntornoVenta.h"

// With ventaNueva the lookup is skipped, so the caller must be sure the sale has no row of this
// tipo yet. Otherwise an existing row counts as success whatever its NumeroFiscal, which keeps a
// print already under way from being marked as merely owed. A failed lookup returns false and
// inserts nothing.
bool EmisionesPendientesVenta::Anotar(clsDB& db, qint32 idVenta, qint32 tipo, bool ventaNueva) {
  if (!ventaNueva) {
    clsRecordset rs;
    if (!db.AbrirRsParam(rs,
                         QStringLiteral("SELECT NumeroFiscal FROM DocumentosFiscalesPendientes WHERE idVenta = ? AND "
                                        "Tipo = ?"),
                         {idVenta, tipo}, {.avisarError = false}))
      return false;
    if (!rs.Eof()) return true;
  }
  return db.EjecutarSQLParam(
      QStringLiteral("INSERT INTO DocumentosFiscalesPendientes (idVenta, Tipo, NumeroFiscal, UltimoZ, UsarFecha, "
                     "RequiereTimbrado) VALUES (?, ?, ?, 0, 0, 0)"),
      nullptr, {idVenta, tipo, kDebido}, {.avisarError = false});
}

void EmisionesPendientesVenta::Soltar(clsDB& db, qint32 idVenta) {
  // The NumeroFiscal condition spares a row taken for printing or already numbered, which is still
  // needed to register that print. Owed rows of every Tipo of the sale go.
  db.EjecutarSQLParam(QStringLiteral("DELETE FROM DocumentosFiscalesPendientes WHERE idVenta = ? AND NumeroFiscal = ?"),
                      nullptr, {idVenta, kDebido}, {.avisarError = false});
}

EmisionesPendientesVenta::EmisionesPendientesVenta(clsDB& db, std::shared_ptr<IImpresoraFiscalVenta> impresora,
                                                   std::shared_ptr<IRegistroDocumentoFiscal> registro,
                                                   std::shared_ptr<EntornoVenta> entorno)
    : db_(db),
      impresora_(std::move(impresora)),
      registro_(std::move(registro)),
      entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoVenta>()) {}

// An empty vector means nothing is pending, while nullopt means the query failed.
std::optional<std::vector<qint32>> EmisionesPendientesVenta::Buscar(const QString& estacion) {
  // An annulled sale is left out: its document is the annulment's credit
  // note, issued from the annulment.
  clsRecordset rs;
  // DISTINCT matters because a sale can have one row per Tipo. NumeroFiscal is not filtered, so
  // interrupted prints are found as well as owed documents.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT DISTINCT P.idVenta FROM DocumentosFiscalesPendientes P INNER JOIN "
                                       "Ventas V ON V.idVenta = P.idVenta WHERE V.Estacion = ? AND "
                                       "V.VentaRealizada = ? AND V.Anulado = ? ORDER BY P.idVenta"),
                        {estacion.left(38), true, false}, {.avisarError = false}))
    return std::nullopt;
  std::vector<qint32> ventas;
  for (; !rs.Eof(); rs.MoveNext()) ventas.push_back(rs.Entero(QStringLiteral("idVenta")));
  return ventas;
}

// False also covers a failed read, so it means "not known to be registered".
bool EmisionesPendientesVenta::Registrado(qint32 idVenta) {
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = ? AND "
                                         "SerialImpresoraFiscal IS NOT NULL AND SerialImpresoraFiscal <> ''"),
                          {idVenta}, {.avisarError = false}) &&
         !rs.Eof();
}

// Returns how many of the sales ended up registered; 0 also stands for a failed search or a
// disabled printer.
qint32 EmisionesPendientesVenta::Completar(const QString& estacion) {
  const std::optional<std::vector<qint32>> halladas = Buscar(estacion);
  if (!halladas) return 0;
  std::vector<qint32> faltan;
  for (qint32 id : *halladas) {
    // Registered by another station meanwhile: nothing is owed any more.
    if (Registrado(id))
      Soltar(db_, id);
    else
      faltan.push_back(id);
  }
  if (faltan.empty()) return 0;
  QStringList numeros;
  for (qint32 id : faltan) numeros << QString::number(id);
  const bool una = faltan.size() == 1;
  const QString cuales = (una ? QStringLiteral("La venta ") : QStringLiteral("Las ventas ")) +
                         numeros.join(QStringLiteral(", ")) +
                         (una ? QStringLiteral(" quedó guardada") : QStringLiteral(" quedaron guardadas")) +
                         QStringLiteral(" sin su documento fiscal: el programa se cerró antes de registrarlo.\n");
  // The callback, when set, replaces the registered service, which is then not looked up at all.
  const bool habilitada = ImpresoraFiscalHabilitada
                              ? ImpresoraFiscalHabilitada()
                              : RegistroServicios::obtener<IRutasEmisionFactura>()->ImpresoraFiscalHabilitada();
  // The rows stay untouched here, so a later call finds the same sales.
  if (!habilitada) {
    ServicioMensajes::MsgBox(cuales + QStringLiteral("Se emitirá cuando la impresora fiscal esté habilitada en esta "
                                                     "estación."),
                             vb::Exclamation, entorno_->NombreProducto());
    return 0;
  }
  ServicioMensajes::MsgBox(cuales + (una ? QStringLiteral("Se emite ahora en la impresora fiscal.")
                                         : QStringLiteral("Se emiten ahora en la impresora fiscal.")),
                           vb::Information, entorno_->NombreProducto());
  qint32 hechas = 0;
  for (qint32 id : faltan) {
    ImpresionVentaFiscal impresion(db_, impresora_, registro_, entorno_);
    if (Esperar) impresion.Esperar = Esperar;
    // The issue tells its own failures and refusals; what it could not
    // finish stays for the next opening of the till.
    if (impresion.ImprimirVentaFiscal(id, false)) Soltar(db_, id);
    // Counted from Documentos and not from the print's result: if three sales are tried and two
    // have a document with a serial, the result is 2.
    if (Registrado(id)) ++hechas;
  }
  return hechas;
}
