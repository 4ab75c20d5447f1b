#include "cuentas/clsRenglonCuenta.h"

#include <QLocale>
#include <QVariant>

#include <cstdlib>

#include "IImpuesto.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "cuentas/IActualizacionSaldosCuenta.h"
#include "documentos/SQLDocumentosCuenta.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QString kAdelanto = QStringLiteral("ADELANTO");
const QString kMascaraMoneda = QStringLiteral("#,##0.00");

bool esColumnaActor(const QString& c) {
  return c == QLatin1String("idCliente") || c == QLatin1String("idProveedor") || c == QLatin1String("idPersonal");
}

// The kind of an account by its party column, as the balance refresh
// chooses it: customers, staff, and suppliers for anything else.
ClaseCuenta claseDeActor(const QString& actor) {
  if (actor == QLatin1String("idCliente")) return ClaseCuenta::Cobrar;
  if (actor == QLatin1String("idPersonal")) return ClaseCuenta::Personal;
  return ClaseCuenta::Pagar;
}

}  // namespace

clsRenglonCuenta::clsRenglonCuenta(clsDB& db, SesionCaja sesion, IImpuesto* impuestos,
                                   IActualizacionSaldosCuenta* saldos)
    : db_(db), sesion_(std::move(sesion)), impuestos_(impuestos), saldos_(saldos), mascara_(kMascaraMoneda) {
  QString general;
  ActualizarImpuesto(general, true);
  Limpiar();
}

void clsRenglonCuenta::EstablecerClase(ClaseCuenta clase) {
  const DatosClaseCuenta& d = DatosClaseCuenta::De(clase);
  actor_ = d.columna;
  cuenta_ = d.codigo;
}

void clsRenglonCuenta::Actor(const QString& columna) {
  if (esColumnaActor(columna)) actor_ = columna;
}

void clsRenglonCuenta::Limpiar() {
  lineas_.assign(1, typeRenglonCuenta{});
  n_ = 0;
  saldo_ = Monto();
  totalesCalculados_ = false;
}

bool clsRenglonCuenta::leerFila(clsRecordset& rs, typeRenglonCuenta& r) const {
  r.idMovimiento = rs.Entero(QStringLiteral("idMovimientoCuenta"));
  r.idCuenta = rs.Texto(QStringLiteral("idCuenta"));
  r.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
  r.Vencimiento = rs.FechaHora(QStringLiteral("Vencimiento"));
  r.Concepto = rs.Texto(QStringLiteral("Concepto"));
  r.idActor = rs.Texto(actor_);
  r.TipoOrigen = rs.Texto(QStringLiteral("idOrigenMovimientoCuenta"));
  r.Monto = rs.MontoCampo(QStringLiteral("Monto"));
  r.Cancelado = rs.MontoCampo(QStringLiteral("Cancelado"));
  r.Debe = rs.MontoCampo(QStringLiteral("Debe"));
  r.Haber = rs.MontoCampo(QStringLiteral("Haber"));
  r.RealizadoPor = rs.Texto(QStringLiteral("Cobrador"));
  r.idImpuesto = QStringLiteral("0");
  r.BaseImponible = Monto();
  r.Alicuota = TasaImpuesto();
  // The columns a ledger of an older installation may lack: a missing or
  // NULL one leaves the field as it was.
  auto hay = [&rs](const char* c) {
    const QString n = QString::fromLatin1(c);
    return rs.ExisteCampo(n) && !rs.EsNulo(n);
  };
  auto tasa = [&rs](const char* c) {
    return TasaImpuesto::desdeVariant(rs.Valor(QString::fromLatin1(c))).value_or(TasaImpuesto());
  };
  if (hay("AplicaPrP")) r.AplicaPrP = rs.Logico(QStringLiteral("AplicaPrP"));
  if (hay("AlicuotaPrP")) r.AlicuotaPrP = tasa("AlicuotaPrP");
  if (hay("DiasPrP")) r.DiasPrP = rs.Entero(QStringLiteral("DiasPrP"));
  if (hay("DescuentoPrP")) r.DescuentoPrP = rs.MontoCampo(QStringLiteral("DescuentoPrP"));
  if (hay("Impuesto")) r.Impuesto = rs.MontoCampo(QStringLiteral("Impuesto"));
  if (hay("Alicuota")) r.Alicuota = tasa("Alicuota");
  r.CodigoOrigen = 0;
  if (hay("CodigoOrigen")) r.CodigoOrigen = rs.Entero(QStringLiteral("CodigoOrigen"));
  if (hay("FechaValidacion")) r.FechaValidacion = rs.FechaHora(QStringLiteral("FechaValidacion"));
  if (hay("FechaAnulacion")) r.FechaAnulacion = rs.FechaHora(QStringLiteral("FechaAnulacion"));
  if (hay("MontoBruto")) r.MontoBruto = rs.MontoCampo(QStringLiteral("MontoBruto"));
  if (hay("TotalRetencionesIVA")) r.RetenidoIVA = rs.MontoCampo(QStringLiteral("TotalRetencionesIVA"));
  if (hay("TotalRetencionesOtros")) r.Retenido = rs.MontoCampo(QStringLiteral("TotalRetencionesOtros"));
  auto texto = [&rs](const char* c, QString& campo) {
    const QString n = QString::fromLatin1(c);
    if (rs.ExisteCampo(n)) campo = rs.Texto(n);
  };
  texto("Documentos", r.Documentos);
  texto("cpoD1", r.Doc1);
  texto("cpoD2", r.Doc2);
  texto("cpoD3", r.Doc3);
  return true;
}

bool clsRenglonCuenta::CargarRenglones(const QString& idActor, qint32 idRenglon) {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  QString sql = QStringLiteral("SELECT MC.* ");
  SQLDocumentosCuenta::SQLColumnasDocumentosCuenta(sx, sql, false, false);
  sql += QStringLiteral(" FROM MovimientoCuenta AS MC ");
  SQLDocumentosCuenta::SQLUnirDocumentosCuenta(sx, sql, false);
  QVariantList valores;
  const bool completa = idRenglon < 1;
  if (completa) {
    if (actor_.isEmpty()) return false;
    sql += QStringLiteral(" WHERE MC.idCompania = ? AND MC.idCuenta = ? AND MC.") + actor_ +
           QStringLiteral(" = ? AND MC.Valido = ") + sx.sTrue() +
           QStringLiteral(" AND (MC.Monto + MC.Cancelado) <> 0 ORDER BY MC.Vencimiento ASC, MC.idMovimientoCuenta");
    // An empty code is NULL: it matches no row.
    valores = {sx.ValorStrg(sesion_.idCompania), sx.ValorStrg(cuenta_), sx.ValorStrg(idActor)};
  } else {
    if (!dentro(idRenglon)) return false;
    sql += QStringLiteral(" WHERE MC.idMovimientoCuenta = ?");
    valores = {lineas_[static_cast<size_t>(idRenglon)].idMovimiento};
  }
  idActor_ = idActor;

  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores)) return false;
  if (completa) {
    std::vector<typeRenglonCuenta> nuevas(1);
    nuevas.reserve(static_cast<size_t>(qMax(0, rs.RecordCount())) + 1);
    for (; !rs.Eof(); rs.MoveNext()) {
      typeRenglonCuenta r;
      leerFila(rs, r);
      nuevas.push_back(std::move(r));
    }
    lineas_ = std::move(nuevas);
    n_ = static_cast<qint32>(lineas_.size()) - 1;
  } else if (!rs.Eof()) {
    typeRenglonCuenta r;
    leerFila(rs, r);
    lineas_[static_cast<size_t>(idRenglon)] = std::move(r);
  }
  return true;
}

clsRenglonCuenta::TotalesCuenta clsRenglonCuenta::Totales(bool todoElMundo) {
  TotalesCuenta t;
  if (todoElMundo) {
    // Summed here, not by the database: SQLite would add the amounts as
    // doubles.
    const clsSQLSyntaxEngine& sx = db_.Sintaxis();
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idOrigenMovimientoCuenta, Debe, Haber, TotalRetencionesIVA, "
                                         "TotalRetencionesOtros FROM MovimientoCuenta WHERE idCompania = ? AND "
                                         "idCuenta = ? AND Valido = ") +
                              sx.sTrue() + QStringLiteral(" AND (Monto + Cancelado) <> 0"),
                          {sx.ValorStrg(sesion_.idCompania), sx.ValorStrg(cuenta_)}, {.soloAvance = true}))
      return t;
    Monto debeAdelantos, haberAdelantos;
    for (; !rs.Eof(); rs.MoveNext()) {
      const Monto debe = rs.MontoCampo(QStringLiteral("Debe"));
      const Monto haber = rs.MontoCampo(QStringLiteral("Haber"));
      if (rs.Texto(QStringLiteral("idOrigenMovimientoCuenta")).compare(kAdelanto, Qt::CaseInsensitive) == 0) {
        debeAdelantos += debe;
        haberAdelantos += haber;
      } else {
        t.Debe += debe;
        t.Haber += haber;
        t.Retencion += rs.MontoCampo(QStringLiteral("TotalRetencionesIVA")) +
                       rs.MontoCampo(QStringLiteral("TotalRetencionesOtros"));
      }
    }
    t.Adelanto = haberAdelantos - debeAdelantos;
    t.Saldo = t.Debe - t.Haber;
    saldo_ = t.Saldo;
    totalesCalculados_ = true;
    return t;
  }

  QDateTime ahora;
  if (n_ >= 1) ahora = sesion_.Ahora();
  Monto vencido;
  for (qint32 i = 1; i <= n_; ++i) {
    const typeRenglonCuenta& r = lineas_[static_cast<size_t>(i)];
    if (r.TipoOrigen == kAdelanto) {
      t.Adelanto += r.Haber - r.Debe;
      continue;
    }
    t.Debe += r.Debe;
    t.Haber += r.Haber;
    t.Retencion += r.Retenido + r.RetenidoIVA;
    const Monto neto = r.Haber - r.Debe;
    if (TieneVencimiento(r) && neto < Monto() && r.Vencimiento.isValid() && r.Vencimiento < ahora) vencido += neto;
  }
  t.SaldoVencido = vencido < Monto() ? -vencido : vencido;
  t.Saldo = t.Debe - t.Haber;
  saldo_ = t.Saldo;
  totalesCalculados_ = true;
  ActualizarSaldoActor();
  return t;
}

bool clsRenglonCuenta::EsPagoPendiente(qint32 linea) const {
  if (!dentro(linea)) return false;
  const typeRenglonCuenta& r = lineas_[static_cast<size_t>(linea)];
  if (r.Abierto().esCero()) return false;
  const QString& o = r.TipoOrigen;
  if (cuenta_ == QLatin1String("CXCOBRAR"))
    return o != QLatin1String("NCREDITO") && o != kAdelanto && o != QLatin1String("NCVENTA");
  if (cuenta_ == QLatin1String("CXPAGAR"))
    return o != kAdelanto && o != QLatin1String("NCCOMPRA") && o != QLatin1String("NCREDITO");
  return false;
}

void clsRenglonCuenta::ActualizarSaldoActor() {
  if (!totalesCalculados_) {
    // Totals end by coming back here with the flag set.
    Totales(false);
    return;
  }
  IActualizacionSaldosCuenta* s = saldos_;
  std::shared_ptr<IActualizacionSaldosCuenta> instalado;
  if (!s) {
    instalado = Servicio<IActualizacionSaldosCuenta>();
    s = instalado.get();
  }
  s->ActualizarSaldo(db_, sesion_, claseDeActor(actor_), idActor_);
}

qint32 clsRenglonCuenta::IDRenglon(qint32 idMovimiento) const {
  for (qint32 i = 1; i <= n_; ++i)
    if (lineas_[static_cast<size_t>(i)].idMovimiento == idMovimiento) return i;
  return 0;
}

QString clsRenglonCuenta::ClaveLVPorCodigo(qint32 idMovimiento) const {
  const qint32 i = IDRenglon(idMovimiento);
  return i > 0 ? ClaveLinea(i) : QString();
}

qint32 clsRenglonCuenta::LineaDeClave(const QString& clave) {
  if (clave.size() < 2 || clave.front() != u'_') return 0;
  bool ok = false;
  const qint32 i = clave.mid(1).toInt(&ok);
  return ok && i > 0 ? i : 0;
}

qint32 clsRenglonCuenta::CodigoMovimiento(qint32 linea) const { return Linea(linea).idMovimiento; }
QString clsRenglonCuenta::CodigoCobrador(qint32 linea) const { return Linea(linea).RealizadoPor; }
QDateTime clsRenglonCuenta::Fecha(qint32 linea) const { return Linea(linea).FechaValidacion; }

const typeRenglonCuenta& clsRenglonCuenta::Linea(qint32 linea) const {
  static const typeRenglonCuenta vacio;
  return dentro(linea) ? lineas_[static_cast<size_t>(linea)] : vacio;
}

bool clsRenglonCuenta::DevolverLineaCuenta(qint32 id, typeRenglonCuenta& linea) const {
  if (!dentro(id)) return false;
  linea = lineas_[static_cast<size_t>(id)];
  return true;
}

bool clsRenglonCuenta::CargarLineaCuenta(const typeRenglonCuenta& c) {
  trabajo_.idMovimiento = c.idMovimiento;
  trabajo_.idCuenta = c.idCuenta;
  trabajo_.Fecha = c.Fecha;
  trabajo_.Vencimiento = c.Vencimiento;
  trabajo_.Concepto = c.Concepto;
  trabajo_.idActor = c.idActor;
  trabajo_.TipoOrigen = c.TipoOrigen;
  trabajo_.CodigoOrigen = c.CodigoOrigen;
  trabajo_.Monto = c.Monto;
  trabajo_.Cancelado = c.Cancelado;
  trabajo_.Debe = c.Debe;
  trabajo_.Haber = c.Haber;
  trabajo_.valido = c.valido;
  trabajo_.FechaValidacion = c.FechaValidacion;
  trabajo_.FechaAnulacion = c.FechaAnulacion;
  trabajo_.RealizadoPor = c.RealizadoPor;
  trabajo_.idImpuesto = c.idImpuesto;
  trabajo_.BaseImponible = c.BaseImponible;
  trabajo_.Alicuota = c.Alicuota;
  trabajo_.Impuesto = c.Impuesto;
  return true;
}

bool clsRenglonCuenta::Editar(qint32 id, const typeRenglonCuenta& campos, bool avisarError) {
  if (!dentro(id)) {
    if (avisarError)
      ServicioMensajes::MsgBox(QStringLiteral("El renglón ") + QString::number(id) +
                                   QStringLiteral(" no existe en la lista de movimientos."),
                               vb::OKOnly | vb::Exclamation, QStringLiteral("Error"));
    return false;
  }
  // The working record takes the edited fields over the line's own, so the
  // fields the edit does not carry keep the line's values.
  trabajo_ = lineas_[static_cast<size_t>(id)];
  CargarLineaCuenta(campos);
  lineas_[static_cast<size_t>(id)] = trabajo_;
  return true;
}

bool clsRenglonCuenta::EliminarItem(qint32 id, bool) {
  if (n_ == 0) return true;
  if (!dentro(id)) return false;
  lineas_.erase(lineas_.begin() + id);
  --n_;
  return true;
}

bool clsRenglonCuenta::ActualizarImpuesto(QString& idImpuesto, bool forzar) {
  if (!forzar && idImpuesto == idImpuesto_) return true;
  if (!impuestos_) return false;
  QString id = idImpuesto, siglas, denominacion;
  TasaImpuesto alicuota, adicional;
  bool predeterminado = false;
  qint32 clase = -1;
  if (!impuestos_->ValoresImpuesto(id, siglas, alicuota, predeterminado, false, clase, adicional, denominacion))
    return false;
  idImpuesto = id;
  idImpuesto_ = id;
  siglasImpuesto_ = siglas;
  alicuota_ = alicuota;
  predeterminado_ = predeterminado;
  return true;
}

bool clsRenglonCuenta::TieneVencimiento(const typeRenglonCuenta& r) {
  const QString& o = r.TipoOrigen;
  if (r.idCuenta == QLatin1String("CXCOBRAR"))
    return o != QLatin1String("NCVENTA") && o != kAdelanto && o != QLatin1String("NCREDITO");
  if (r.idCuenta == QLatin1String("CXPAGAR"))
    return o != QLatin1String("NCCOMPRA") && o != kAdelanto && o != QLatin1String("NCREDITO");
  return false;
}

QString clsRenglonCuenta::TextoProntoPago(qint32 linea) const {
  const typeRenglonCuenta& r = Linea(linea);
  if (!r.AplicaPrP) return QStringLiteral(" ");
  return FormatoValores::formatear(r.DescuentoPrP, mascara_) + QStringLiteral(" (") +
         r.AlicuotaPrP.textoPorcentaje(QLocale()) + QStringLiteral("%)");
}
