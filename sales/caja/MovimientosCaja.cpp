#include "caja/MovimientosCaja.h"

#include <QSqlQuery>
#include <QVariant>

#include <vector>

#include "RegistroServicios.h"
#include "caja/BloqueoCaja.h"
#include "caja/CajaVentas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// A code that names nothing is stored as NULL: the movement's keys accept
// no empty code, nor 0 for no sale.
QVariant TextoONulo(const QString& t) {
  return t.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}
QVariant EnteroONulo(qint32 n) { return n > 0 ? QVariant(n) : QVariant(QMetaType(QMetaType::Int)); }

}  // namespace

MovimientosCaja::MovimientosCaja(clsDB& db, SesionCaja sesion, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), cache_(cache) {}

bool MovimientosCaja::AgregarMovimientoCaja(const QString& idFormaDePago, const QString& infoAdic, bool entrada,
                                            const QString& idOperacionCaja, const Monto& monto,
                                            const QString& idPuntoVenta, qint32 idMovimientoBanco,
                                            const QString& idCaja) {
  const QString caja = idCaja.isEmpty() ? CajaVentas(db_, sesion_, cache_).CajaEstacion(false) : idCaja;
  if (!BloqueoCaja(db_, sesion_, cache_).Tomar(caja).isEmpty()) return false;
  return db_.EjecutarSQLParam(
      QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idCompania, idFormaDePago, InfoAdic, Entrada, RealizadoPor, "
                     "idOperacionCaja, Monto, idPuntoVenta, Fecha, idSedeCompania, idMovimientoBanco, "
                     "idLoteTransporte) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      nullptr,
      {caja, TextoONulo(sesion_.idCompania), TextoONulo(idFormaDePago), TextoONulo(infoAdic), entrada ? 1 : 0,
       TextoONulo(sesion_.usuario), TextoONulo(idOperacionCaja), monto.toStringFijo(), TextoONulo(idPuntoVenta),
       sesion_.Ahora(), TextoONulo(sesion_.idSedeCompania), EnteroONulo(idMovimientoBanco),
       EnteroONulo(sesion_.LoteAbierto(db_))});
}

bool MovimientosCaja::AgregarFila(FilaMovimientoCaja& f) {
  if (f.idCaja.isEmpty()) f.idCaja = CajaVentas(db_, sesion_, cache_).CajaEstacion(false);
  constexpr qsizetype kTamanoDocumento = 50;
  const auto montoONulo = [](const std::optional<Monto>& m) {
    return m ? QVariant(m->toStringFijo()) : QVariant(QMetaType(QMetaType::QString));
  };
  return db_
      .SentenciaReutilizableSilenciosa(QStringLiteral(
          "INSERT INTO MovimientoCaja (idLoteTransporte, Entrada, idVenta, idCuenta, idMovimientoCuenta, idCompra, "
          "Estacion, idCompania, idSedeCompania, idCaja, idFormaDePago, idBanco, idTarjeta, InfoAdic, Documento, "
          "Beneficiario, idProveedor, idOperacionCaja, idPuntoVenta, CBDestino, MonedaExtranjera, "
          "MontoMonedaExtranjera, Fecha, RealizadoPor, Monto, MontoPagadoVenta) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
      .Ejecutar({EnteroONulo(sesion_.LoteAbierto(db_)), f.Entrada ? 1 : 0, EnteroONulo(f.idVenta),
                 EnteroONulo(f.idCuenta), EnteroONulo(f.idMovimientoCuenta), EnteroONulo(f.idCompra),
                 sesion_.EstacionONula(), TextoONulo(sesion_.idCompania), TextoONulo(sesion_.idSedeCompania),
                 f.idCaja, TextoONulo(f.idFormaDePago), TextoONulo(f.idBanco), TextoONulo(f.idTarjeta),
                 f.InfoAdicComoEsta ? QVariant(f.InfoAdic.isNull() ? QString(QLatin1String("")) : f.InfoAdic)
                                     : TextoONulo(f.InfoAdic),
                 TextoONulo(f.Documento.left(kTamanoDocumento)), TextoONulo(f.Beneficiario),
                 TextoONulo(f.idProveedor), TextoONulo(f.idOperacionCaja),
                 TextoONulo(f.idPuntoVenta), TextoONulo(f.CBDestino), TextoONulo(f.MonedaExtranjera),
                 montoONulo(f.MontoMonedaExtranjera), f.Fecha.isValid() ? f.Fecha : sesion_.Ahora(),
                 TextoONulo(sesion_.usuario), f.Monto.toStringFijo(), montoONulo(f.MontoPagadoVenta)});
}

std::optional<bool> MovimientosCaja::VentaTieneMovimientos(qint32 idVenta) {
  bool hay = false;
  if (!db_.SentenciaReutilizableSilenciosa(
              db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idMovimiento FROM MovimientoCaja WHERE "
                                                                   "idVenta = ?")))
           .Recorrer({idVenta}, [&hay](const QSqlQuery&) { hay = true; }))
    return std::nullopt;
  return hay;
}

bool MovimientosCaja::MontoPagadoVenta(qint32 idVenta, Monto& monto) {
  monto = Monto();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT SUM(Monto) AS SumaMonto FROM MovimientoCaja WHERE idVenta = ?"),
                        {idVenta}, {.avisarError = false}))
    return false;
  if (!rs.Eof() && !rs.EsNulo(QStringLiteral("SumaMonto"))) monto = rs.MontoCampo(QStringLiteral("SumaMonto"));
  return true;
}

bool MovimientosCaja::MovimientosBancoConReferencia(const QString& referencia,
                                                   std::vector<IVentanasCaja::MovimientoBanco>& encontrados) {
  encontrados.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // One text for every reference: the pattern is bound, so the statement
  // is prepared once. "!" is the escape character of EscaparLike. A new
  // reference, the usual case, matches nothing and every document is read:
  // ordering by "idMovimiento + 0" keeps the engines reading the table
  // forwards and sorting the few matches, rather than walking the key
  // backwards, which is much slower on MariaDB.
  // A document carries the reference when it is the reference, or ends
  // with it after a prefix that a separator closes ("CH-R57" carries R57):
  // the character just before it is no letter nor digit (none at all for
  // the document that is the reference). Card batch "001" is no other
  // number ending in 001, such as transfer "TR-88001".
  const QString sql = s.LimitarRegistrosSQL(
      kMaximoDuplicados,
      QStringLiteral("SELECT idMovimiento, idCB, idOperacionBanco, Beneficiario, Documento, Fecha, Monto, InfoAdic "
                     "FROM MovimientoBancos WHERE Documento LIKE ? ESCAPE '!' AND idCompania = ? "
                     "AND UPPER(SUBSTR(Documento, ?, 1)) NOT BETWEEN 'A' AND 'Z' "
                     "AND SUBSTR(Documento, ?, 1) NOT BETWEEN '0' AND '9' "
                     "ORDER BY idMovimiento + 0 DESC"));
  // The position of the character before the reference, counted from the
  // document's end.
  const qint32 antes = -(static_cast<qint32>(referencia.size()) + 1);
  clsRecordset rs;
  if (!db_.SentenciaReutilizable(sql).Abrir(
          rs, {QStringLiteral("%") + s.EscaparLike(referencia), sesion_.idCompania, antes, antes}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    IVentanasCaja::MovimientoBanco m;
    m.idMovimiento = rs.Entero(QStringLiteral("idMovimiento"));
    m.Documento = rs.Texto(QStringLiteral("Documento"));
    m.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
    m.idCB = rs.Texto(QStringLiteral("idCB"));
    m.idOperacionBanco = rs.Texto(QStringLiteral("idOperacionBanco"));
    m.Monto = rs.MontoCampo(QStringLiteral("Monto"));
    m.Beneficiario = rs.Texto(QStringLiteral("Beneficiario"));
    m.InfoAdic = rs.Texto(QStringLiteral("InfoAdic"));
    encontrados.push_back(std::move(m));
  }
  return true;
}

bool MovimientosCaja::VerificarReferenciaBancariaDuplicada(QWidget* dueno, const QString& referencia) {
  if (referencia.trimmed().isEmpty()) return true;
  std::vector<IVentanasCaja::MovimientoBanco> encontrados;
  if (!MovimientosBancoConReferencia(referencia, encontrados)) return false;
  if (encontrados.empty()) return true;
  return RegistroServicios::obtener<IVentanasCaja>()->ConfirmarReferenciaDuplicada(dueno, referencia, encontrados);
}

void MovimientosCaja::MostrarPlanillaDeposito(QWidget* dueno) {
  RegistroServicios::obtener<IVentanasCaja>()->MostrarPlanillaDeposito(dueno);
}

void MovimientosCaja::MostrarFormaDePagoVenta(qint32 idVenta, const Monto& granTotal) {
  Monto pagado;
  if (MontoPagadoVenta(idVenta, pagado) && !(pagado < granTotal)) return;
  RegistroServicios::obtener<IVentanasCaja>()->MostrarPagosVenta(idVenta, granTotal);
}
