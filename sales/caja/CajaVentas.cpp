/*
 * Answers the cash questions of the sale module from the database: which register a station uses,
 * whether it is open, how much cash it holds and which movements and bank accounts exist. A
 * register's state is derived by comparing the keys of its newest opening and newest closing, and
 * the cash is summed from the movements after that closing. CajaEstacion supplies the register
 * wherever an empty code is accepted, and the cache shared with other objects is refreshed by each
 * successful reading of a state. The methods named Motivo return an empty text when there is no
 * objection.
 */
#include "caja/CajaVentas.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "IListaSeleccion.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

namespace {

constexpr int kTextoCajaCerrada = 35298;
constexpr int kTituloCajaCerrada = 35297;

}  // namespace

CajaVentas::CajaVentas(clsDB& db, SesionCaja sesion, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), cache_(cache) {}

// With limpiar the operation is only reset and the code is ignored. Otherwise the fields are
// filled after the row has been found, so an unknown code or a failed reading returns false and
// leaves op as it was.
bool CajaVentas::CargarOperacionCaja(typeOperacionCaja& op, const QString& codigo, bool limpiar) {
  if (limpiar) {
    op = typeOperacionCaja{};
    return true;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idOperacionCaja, Descripcion, Entrada, Sistema, RequiereProveedor, "
                                       "RequiereBeneficiario, RequiereInfo, RequiereDocumento FROM OperacionCaja "
                                       "WHERE idOperacionCaja = ?"),
                        {codigo}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  op.idOperacionCaja = codigo;
  op.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  op.Entrada = rs.Logico(QStringLiteral("Entrada"));
  op.Sistema = rs.Logico(QStringLiteral("Sistema"));
  op.RequiereProveedor = rs.Logico(QStringLiteral("RequiereProveedor"));
  op.RequiereBeneficiario = rs.Logico(QStringLiteral("RequiereBeneficiario"));
  op.RequiereInfo = rs.Logico(QStringLiteral("RequiereInfo"));
  op.RequiereDocumento = rs.Logico(QStringLiteral("RequiereDocumento"));
  return true;
}

// Looks in the cache first, then in the station's row, and falls back on the default code when the
// station has no row or no register assigned. The result is remembered whichever way it was found,
// so a register reassigned in the table is noticed only with refrescar or after the cache forgets
// the station.
QString CajaVentas::CajaEstacion(bool refrescar) {
  QString caja = refrescar ? QString() : cache_.CajaEstacion(sesion_.idEstacion);
  if (!caja.isEmpty()) return caja;
  clsRecordset rs;
  if (db_.AbrirRsParam(rs, QStringLiteral("SELECT idCaja FROM EstacionesDeTrabajo WHERE idEstacion = ?"),
                       {sesion_.idEstacion}, {.avisarError = false}) &&
      !rs.Eof())
    caja = rs.Texto(QStringLiteral("idCaja")).trimmed();
  if (caja.isEmpty()) caja = CodigoPredeterminado();
  cache_.RecordarCajaEstacion(sesion_.idEstacion, caja);
  return caja;
}

// A register without a row, or one that cannot be read, answers false just like one that takes no
// cash.
bool CajaVentas::CajaRecibeEfectivo() {
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idCaja FROM Cajas WHERE idCaja = ? AND RecibeEfectivo = ") +
                              db_.Sintaxis().sTrue(),
                          {CajaEstacion(false)}, {.avisarError = false}) &&
         !rs.Eof();
}

// An empty result covers a missing register, a failed reading and an account left blank; the
// caller cannot tell them apart.
QString CajaVentas::CuentaBancariaEfectivoCaja(const QString& idCaja) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCaja, CuentaBancariaEfectivo FROM Cajas WHERE idCaja = ?"),
                        {idCaja}, {.avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("CuentaBancariaEfectivo"));
}

bool CajaVentas::CargarMovimientoCaja(typeMovimientoCaja& m, qint32 idMovimiento, bool limpiar) {
  if (limpiar) {
    // The date and the destination account stay: the window keeps them
    // from one movement to the next.
    typeMovimientoCaja vacio;
    vacio.Fecha = m.Fecha;
    vacio.CBDestino = m.CBDestino;
    vacio.TextoVentana = m.TextoVentana;
    vacio.DatoVentana = m.DatoVentana;
    m = vacio;
    return true;
  }
  // A movement whose payment form is gone still loads, with no
  // requirements.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT MovimientoCaja.*, FormasDePago.RequiereBanco, "
                                       "FormasDePago.RequiereNumero, FormasDePago.RequiereInfo, "
                                       "FormasDePago.RequiereTarjeta FROM MovimientoCaja LEFT JOIN FormasDePago ON "
                                       "FormasDePago.idFormaDePago = MovimientoCaja.idFormaDePago "
                                       "WHERE MovimientoCaja.idMovimiento = ?"),
                        {idMovimiento}, {.avisarError = false}) ||
      rs.Eof())
    return false;
  // The query takes whatever columns MovimientoCaja has, so a key column the table lacks gets a
  // default here instead of being read.
  auto entero = [&rs](const char* campo, qint32 siFalta) {
    const QString c = QLatin1String(campo);
    return rs.ExisteCampo(c) ? rs.Entero(c) : siFalta;
  };
  m.Entrada = rs.Entero(QStringLiteral("Entrada"));
  m.idBanco = rs.Texto(QStringLiteral("idBanco"));
  m.idCaja = rs.Texto(QStringLiteral("idCaja"));
  m.idVenta = entero("idVenta", 0);
  m.idCuenta = entero("idCuenta", 0);
  m.idEntrada = entero("idEntrada", 0);
  // Unlike the keys above, a missing column leaves the value the caller's structure already held,
  // not 0.
  m.idMovimientoCuenta = entero("idMovimientoCuenta", m.idMovimientoCuenta);
  m.idFormaDePago = rs.Texto(QStringLiteral("idFormaDePago"));
  m.idMovimiento = rs.Entero(QStringLiteral("idMovimiento"));
  m.idOperacionCaja = rs.Texto(QStringLiteral("idOperacionCaja"));
  m.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  m.Beneficiario = rs.Texto(QStringLiteral("Beneficiario"));
  m.RealizadoPor = rs.Texto(QStringLiteral("RealizadoPor"));
  m.RequiereBanco = rs.Logico(QStringLiteral("RequiereBanco"));
  m.RequiereInfo = rs.Logico(QStringLiteral("RequiereInfo"));
  m.RequiereNumero = rs.Logico(QStringLiteral("RequiereNumero"));
  m.RequiereTarjeta = rs.Logico(QStringLiteral("RequiereTarjeta"));
  m.idTarjeta = rs.Texto(QStringLiteral("idTarjeta"));
  m.Documento = rs.Texto(QStringLiteral("Documento"));
  m.Monto = rs.MontoCampo(QStringLiteral("Monto"));
  m.InfoAdic = rs.Texto(QStringLiteral("InfoAdic"));
  m.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
  m.idPuntoVenta = rs.Texto(QStringLiteral("idPuntoVenta"));
  m.CBDestino = rs.Texto(QStringLiteral("CBDestino"));
  return true;
}

// Several parameters work both ways. An empty idCaja comes back as the station's register, and
// limite goes in as the most rows to read and comes back as the number read. False means the
// reading failed, not that there was no movement.
bool CajaVentas::UltimoMovimientoOperacionCaja(qint32& idMovimiento, QString& idCaja, QDateTime& fecha,
                                               qint32& limite, const QString& operacion, bool mostrarErrores,
                                               Monto& monto) {
  if (idCaja.isEmpty()) idCaja = CajaEstacion(false);
  // A limit of zero or less is raised to one row.
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      qMax(limite, 1), QStringLiteral("SELECT idMovimiento, Fecha, Monto FROM MovimientoCaja WHERE "
                                      "idOperacionCaja = ? AND idCaja = ? AND idCompania = ? AND idSedeCompania = ? "
                                      "ORDER BY idMovimiento DESC"));
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {operacion, idCaja, sesion_.idCompania, sesion_.idSedeCompania},
                        {.soloAvance = true, .avisarError = mostrarErrores}))
    return false;
  // No movement at all is a valid answer: the key becomes -1, which sorts below any real one when
  // openings and closings are compared. The date and limite keep what the caller passed.
  if (rs.Eof()) {
    idMovimiento = -1;
    monto = Monto();
    return true;
  }
  qint32 leidos = 0;
  // Rows come newest first and each overwrites the one before, so the outputs end on the oldest
  // row read. With limite 3 and movements 40, 38 and 35, the result is 35; only with limite 1 is
  // it the newest.
  for (; !rs.Eof(); rs.MoveNext()) {
    ++leidos;
    idMovimiento = rs.Entero(QStringLiteral("idMovimiento"));
    fecha = rs.FechaHora(QStringLiteral("Fecha"));
    monto = rs.MontoCampo(QStringLiteral("Monto"));
  }
  limite = leidos;
  return true;
}

// Fills the keys and dates of the newest opening and closing and derives the state from the keys
// alone; the dates take no part in it. Nothing is returned when either reading fails, which keeps
// a failure apart from a closed register. After a failure the outputs may be half filled.
std::optional<bool> CajaVentas::leerEstado(const QString& idCaja, qint32& idApertura, qint32& idCierre,
                                           QDateTime& fechaApertura, QDateTime& fechaCierre, bool mostrarErrores) {
  QString caja = idCaja;
  qint32 uno = 1;
  Monto monto;
  if (!UltimoMovimientoOperacionCaja(idApertura, caja, fechaApertura, uno, OperacionApertura(), mostrarErrores, monto))
    return std::nullopt;
  // The call above may have written to it, so the limit is set again before the second question.
  uno = 1;
  if (!UltimoMovimientoOperacionCaja(idCierre, caja, fechaCierre, uno, OperacionCierre(), mostrarErrores, monto))
    return std::nullopt;
  // A box never opened has -1 and is closed; one opened and never closed
  // is open.
  return idApertura > 0 && idApertura > idCierre;
}

// The keys and dates are filled only when the movements are really read. On a cache hit, or with
// omitir, they keep what the caller passed, so a caller that needs them must pass usarCache as
// false. An empty idCaja comes back filled, except with omitir, which answers open before anything
// is looked up.
bool CajaVentas::EstadoCaja(QString& idCaja, qint32& idApertura, qint32& idCierre, bool avisar,
                            QDateTime& fechaApertura, QDateTime& fechaCierre, bool usarCache, bool omitir) {
  if (omitir) return true;
  if (idCaja.isEmpty()) idCaja = CajaEstacion(false);
  std::optional<bool> abierta = usarCache ? cache_.Estado(idCaja) : std::nullopt;
  if (!abierta) {
    // A failed reading is a closed box, and is not remembered.
    abierta = leerEstado(idCaja, idApertura, idCierre, fechaApertura, fechaCierre, true);
    if (abierta) cache_.RecordarEstado(idCaja, *abierta);
  }
  const bool resultado = abierta.value_or(false);
  if (!resultado && avisar)
    ServicioMensajes::MsgBox(Core::CargarTextoRecurso(kTextoCajaCerrada), vb::Exclamation,
                             Core::CargarTextoRecurso(kTituloCajaCerrada));
  return resultado;
}

bool CajaVentas::EstadoCaja(const QString& idCaja, bool avisar, bool usarCache) {
  QString caja = idCaja;
  qint32 a = -1, c = -1;
  QDateTime fa, fc;
  return EstadoCaja(caja, a, c, avisar, fa, fc, usarCache, false);
}

// Reads the database even when the cache knows the answer, and then refreshes the cache with it. A
// failed reading returns nothing and leaves the remembered state alone.
std::optional<bool> CajaVentas::EstadoCajaActual(const QString& idCaja) {
  const QString caja = idCaja.isEmpty() ? CajaEstacion(false) : idCaja;
  // Both newest movements in one reading: the posting asks it of every
  // cash sale.
  qint64 apertura = -1, cierre = -1;
  // An aggregate without grouping gives one row even when no movement matches, so finding no row
  // here means the reading did not work, not that the register is unused.
  bool leido = false;
  if (!db_.SentenciaReutilizableSilenciosa(
              QStringLiteral("SELECT MAX(CASE WHEN idOperacionCaja = ? THEN idMovimiento END), MAX(CASE WHEN "
                             "idOperacionCaja = ? THEN idMovimiento END) FROM MovimientoCaja WHERE idCaja = ? AND "
                             "idCompania = ? AND idSedeCompania = ? AND idOperacionCaja IN (?, ?)"))
           .Recorrer({OperacionApertura(), OperacionCierre(), caja, sesion_.idCompania, sesion_.idSedeCompania,
                      OperacionApertura(), OperacionCierre()},
                     [&](const QSqlQuery& q) {
                       leido = true;
                       // MAX is NULL when the register has no such operation, and the -1 then
                       // stays. Opening 120 without a closing compares 120 with -1 and is open;
                       // 120 against 131 is closed; no opening leaves -1 and is closed.
                       if (!q.value(0).isNull()) apertura = clsRecordset::LargoDe(q.value(0));
                       if (!q.value(1).isNull()) cierre = clsRecordset::LargoDe(q.value(1));
                     }) ||
      !leido)
    return std::nullopt;
  // A box never opened is closed; one opened and never closed is open.
  const bool abierta = apertura > 0 && apertura > cierre;
  cache_.RecordarEstado(caja, abierta);
  return abierta;
}

// Empty when the register is open; a failed reading and a closed register get different texts. It
// only reads and holds nothing, so the register may still close afterwards: a writer needs
// BloqueoCaja::Tomar to keep it open.
QString CajaVentas::MotivoCajaNoDisponible(const QString& idCaja) {
  const QString caja = idCaja.isEmpty() ? CajaEstacion(false) : idCaja;
  const std::optional<bool> abierta = EstadoCajaActual(caja);
  if (!abierta) return QStringLiteral("No se pudo leer el estado de la caja ") + caja + QLatin1Char('.');
  if (*abierta) return {};
  return Core::CargarTextoRecurso(kTituloCajaCerrada) + QStringLiteral(" (") + caja + QStringLiteral("): ") +
         Core::CargarTextoRecurso(kTextoCajaCerrada);
}

// Adds the cash and change movements of the running shift: not annulled, not yet given a
// idJornada, and newer than the last closing. Amounts are added as stored, without looking at
// Entrada, so only a negative amount lowers the total. After closing 131, movements 132 of 100 and
// 133 of -20 give 80.
std::optional<Monto> CajaVentas::EfectivoEnCaja(const QString& idCaja) {
  const QString caja = idCaja.isEmpty() ? CajaEstacion(false) : idCaja;
  // Inside a posting the rows are read as committed now, not as the
  // transaction's first reading saw them: another station's payment that
  // held the register's lock before this one is counted.
  const bool actual = db_.NivelTransaccion() > 0 && db_.Sintaxis().SintaxisSQL() == esSQL_MySQL;
  clsRecordset rs;
  // The register, company and branch are bound twice, once for the sum and once for the inner
  // search of the last closing. A register never closed falls back on -1, so all its movements
  // count.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT SUM(Monto) AS Efectivo FROM MovimientoCaja WHERE idCaja = ? AND idCompania = ? AND "
                         "idSedeCompania = ? AND idJornada IS NULL AND idFormaDePago IN (?, ?) AND Anulado = ") +
              db_.Sintaxis().sFalse() +
              QStringLiteral(" AND idMovimiento > COALESCE((SELECT MAX(C.idMovimiento) FROM MovimientoCaja C WHERE "
                             "C.idCaja = ? AND C.idCompania = ? AND C.idSedeCompania = ? AND C.idOperacionCaja = ?), "
                             "-1)") +
              (actual ? QStringLiteral(" FOR UPDATE") : QString()),
          {caja, sesion_.idCompania, sesion_.idSedeCompania, FormaDePagoEfectivo(), FormaDePagoVuelto(), caja,
           sesion_.idCompania, sesion_.idSedeCompania, OperacionCierre()},
          {.avisarError = false}))
    return std::nullopt;
  // SUM over no rows is NULL, which here means an empty register and gives zero; the absent value
  // is kept for a failed reading.
  if (rs.Eof() || rs.EsNulo(QStringLiteral("Efectivo"))) return Monto();
  return rs.MontoCampo(QStringLiteral("Efectivo"));
}

// Tells why a refund cannot be paid in cash, or nothing when it can. The other payment forms come
// as a function so that they are looked up only once a refusal is certain.
QString CajaVentas::MotivoEfectivoInsuficiente(const QString& idCaja, const Monto& devolver,
                                               const std::function<QStringList()>& otrasFormas,
                                               bool aCuentaDelCliente) {
  // A refund of zero or less takes no cash out, so the register is not even read.
  if (!(Monto() < devolver)) return {};
  const std::optional<Monto> efectivo = EfectivoEnCaja(idCaja);
  if (!efectivo) return QStringLiteral("No se pudo leer el efectivo de la caja.");
  // Exactly enough is enough: with 50 in the register a refund of 50 passes and one of 50.01 is
  // refused.
  if (!(*efectivo < devolver)) return {};
  return TextoEfectivoInsuficiente(*efectivo, devolver, otrasFormas ? otrasFormas() : QStringList(),
                                   aCuentaDelCliente);
}

QString CajaVentas::TextoEfectivoInsuficiente(const Monto& efectivo, const Monto& devolver,
                                              const QStringList& otrasFormas, bool aCuentaDelCliente) {
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  // A register whose movements add up to less than zero is shown as holding zero; the comparison
  // in the caller used the real figure.
  QString t = QStringLiteral("El efectivo en caja (%1) no alcanza para devolver %2 en efectivo.")
                  .arg(FormatoValores::formatear(efectivo.esNegativo() ? Monto() : efectivo, mascara),
                       FormatoValores::formatear(devolver, mascara));
  // Only what this refund can really go back by is offered.
  QString formas;
  // Joins the forms as a Spanish list, with commas and "o" before the last: A, B and C become "A,
  // B o C", two become "A o B", and one stands alone.
  for (qsizetype i = 0; i < otrasFormas.size(); ++i) {
    if (i > 0) formas += i + 1 == otrasFormas.size() ? QStringLiteral(" o ") : QStringLiteral(", ");
    formas += otrasFormas[i];
  }
  // The advice has four endings, by whether other forms exist and whether the customer's account
  // may take the credit. With neither, the only way left is to put cash into the register first.
  if (!formas.isEmpty() && aCuentaDelCliente)
    t += QStringLiteral(" Devuelva el monto con otra forma de pago (%1), o como crédito a la cuenta del cliente.")
             .arg(formas);
  else if (!formas.isEmpty())
    t += QStringLiteral(" Devuelva el monto con otra forma de pago: %1.").arg(formas);
  else if (aCuentaDelCliente)
    t += QStringLiteral(" Devuelva el monto como crédito a la cuenta del cliente.");
  else
    t += QStringLiteral(" Esta caja no ofrece otra forma de pago para devolverlo: ingrese efectivo en la caja antes de "
                        "la devolución.");
  return t;
}

// The same test as for a refund, for cash paid out: nothing is read for zero or less, and exactly
// enough passes. The advice is the caller's, since it depends on what is being paid.
QString CajaVentas::MotivoSalidaEfectivoInsuficiente(const QString& idCaja, const Monto& salida,
                                                     const QString& queHacer) {
  if (!(Monto() < salida)) return {};
  const std::optional<Monto> efectivo = EfectivoEnCaja(idCaja);
  if (!efectivo) return QStringLiteral("No se pudo leer el efectivo de la caja.");
  if (!(*efectivo < salida)) return {};
  return TextoSalidaEfectivoInsuficiente(*efectivo, salida, queHacer);
}

QString CajaVentas::TextoSalidaEfectivoInsuficiente(const Monto& efectivo, const Monto& salida,
                                                    const QString& queHacer) {
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  QString t = QStringLiteral("El efectivo en caja (%1) no alcanza para pagar %2 en efectivo.")
                  .arg(FormatoValores::formatear(efectivo.esNegativo() ? Monto() : efectivo, mascara),
                       FormatoValores::formatear(salida, mascara));
  // Without advice the text ends at the two amounts.
  if (!queHacer.isEmpty()) t += QLatin1Char(' ') + queHacer;
  return t;
}

// Fills the list with the company's accounts that meet the uses asked for. False means either that
// the reading failed or that no account qualifies; in both cases the list is left empty.
bool CajaVentas::LlenarCuentasBancarias(IListaSeleccion& lista, bool activo, bool recibeDesdeCaja, bool dvo, bool dpv,
                                        bool dcc, bool dcp) {
  QString sql = QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCompania = ?");
  const QString verdadero = db_.Sintaxis().Logico(true);
  const std::pair<bool, const char*> usos[] = {{activo, "Activo"}, {recibeDesdeCaja, "RecibeDesdeCaja"},
                                               {dvo, "DVO"},       {dpv, "DPV"},
                                               {dcc, "DCC"},       {dcp, "DCP"}};
  // A flag set to true adds a condition, while false leaves its column out instead of asking for
  // false. With only activo and dpv, accounts must have Activo and DPV true, and the other four
  // columns may hold anything.
  for (const auto& [pedido, columna] : usos)
    if (pedido) sql += QStringLiteral(" AND ") + QLatin1String(columna) + QStringLiteral(" = ") + verdadero;
  sql += QStringLiteral(" ORDER BY idCB");
  // Cleared before the reading, so accounts from an earlier filling never remain after a failure.
  lista.Limpiar();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {sesion_.idCompania}, {.soloAvance = true, .avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext()) lista.Agregar(rs.Texto(QStringLiteral("idCB")));
  if (lista.Cantidad() == 0) return false;
  lista.Seleccionar(0);
  return true;
}
