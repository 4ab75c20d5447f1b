#include "bancos/MovimientosBancoCuenta.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"

QString FilaMovimientoBancoCuenta::Detalles() const {
  QString d = InfoAdic + QLatin1Char(' ');
  if (!Beneficiario.isNull()) d += QStringLiteral("Beneficiario: ") + Beneficiario;
  return d.trimmed();
}

MovimientosBancoCuenta::MovimientosBancoCuenta(clsDB& db, SesionCaja sesion, Verificador verificar,
                                               std::shared_ptr<INuevoMovimientoBancoCuenta> nuevo)
    : db_(db), sesion_(std::move(sesion)), nuevo_(std::move(nuevo)) {
  if (!verificar)
    verificar = [](qint32 permiso) {
      return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, {}, {}, false, false);
    };
  permiso_ = verificar(kPermiso);
  if (!nuevo_) nuevo_ = RegistroServicios::obtener<INuevoMovimientoBancoCuenta>();
}

std::optional<std::vector<QString>> MovimientosBancoCuenta::CuentasActivas() {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCompania = ? AND Activo = ") +
                            db_.Sintaxis().Logico(true) + QStringLiteral(" ORDER BY idCB"),
                        {sesion_.idCompania}, {.soloAvance = true}))
    return std::nullopt;
  std::vector<QString> cuentas;
  for (; !rs.Eof(); rs.MoveNext()) cuentas.push_back(rs.Texto(QStringLiteral("idCB")));
  return cuentas;
}

std::optional<Monto> MovimientosBancoCuenta::SaldoJornadaAnterior(const QString& idCB) {
  clsRecordset rs;
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT SaldoFinal FROM JornadaBancos WHERE idCB = ? AND Valido = ") +
             db_.Sintaxis().Logico(true) + QStringLiteral(" ORDER BY idJornada DESC"));
  if (!db_.AbrirRsParam(rs, sql, {idCB}, {.soloAvance = true})) return std::nullopt;
  if (rs.Eof()) return Monto();
  return rs.MontoCampo(QStringLiteral("SaldoFinal"));
}

std::optional<CuentaBancoAbierta> MovimientosBancoCuenta::Cargar(const QString& idCB) {
  if (!permiso_ || idCB.isEmpty()) return std::nullopt;
  // An account is listed only for its own company.
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCB FROM CuentasBancos WHERE idCB = ? AND idCompania = ?"),
                          {idCB, sesion_.idCompania}, {.soloAvance = true}) ||
        rs.Eof())
      return std::nullopt;
  }
  const std::optional<Monto> inicial = SaldoJornadaAnterior(idCB);
  if (!inicial) return std::nullopt;
  CuentaBancoAbierta c;
  c.idCB = idCB;
  c.SaldoInicial = *inicial;
  c.Total = c.Disponible = c.Conciliado = *inicial;
  const QDateTime ahora = sesion_.Ahora();

  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idMovimiento, Fecha, FechaLiberacion, idOperacionBanco, Documento, "
                                       "InfoAdic, Beneficiario, Entrada, Monto, MontoComision, Retencion, Conciliado "
                                       "FROM MovimientoBancos WHERE idCB = ? AND idJornada IS NULL AND Anulado = ") +
                            db_.Sintaxis().Logico(false) + QStringLiteral(" ORDER BY Fecha, idMovimiento"),
                        {idCB}, {.soloAvance = true}))
    return std::nullopt;
  Monto saldo = *inicial;
  for (; !rs.Eof(); rs.MoveNext()) {
    FilaMovimientoBancoCuenta f;
    f.idMovimiento = rs.Entero(QStringLiteral("idMovimiento"));
    f.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
    if (!rs.EsNulo(QStringLiteral("FechaLiberacion"))) f.FechaLiberacion = rs.FechaHora(QStringLiteral("FechaLiberacion"));
    f.idOperacionBanco = rs.Texto(QStringLiteral("idOperacionBanco"));
    f.Documento = rs.Texto(QStringLiteral("Documento"));
    f.InfoAdic = rs.Texto(QStringLiteral("InfoAdic"));
    if (!rs.EsNulo(QStringLiteral("Beneficiario"))) f.Beneficiario = rs.Texto(QStringLiteral("Beneficiario"));
    f.Entrada = rs.Logico(QStringLiteral("Entrada"));
    f.Monto = rs.MontoCampo(QStringLiteral("Monto"));
    f.MontoComision = rs.MontoCampo(QStringLiteral("MontoComision"));
    f.Retencion = rs.MontoCampo(QStringLiteral("Retencion"));
    f.Conciliado = rs.Logico(QStringLiteral("Conciliado"));
    // Available once released; released at once when it never was deferred.
    f.Diferido = f.FechaLiberacion.isValid() && f.FechaLiberacion != f.Fecha && ahora < f.FechaLiberacion;
    if (!f.Diferido)
      c.Disponible += f.Monto;
    else if (f.Monto.esNegativo())
      c.Bloqueado += f.Monto;
    else
      c.Diferido += f.Monto;
    saldo += f.Monto;
    f.Saldo = saldo;
    if (f.Conciliado)
      c.Conciliado += f.Monto;
    else
      c.NoConciliado += f.Monto;
    c.Filas.push_back(std::move(f));
  }
  c.Total = saldo;
  return c;
}

QString MovimientosBancoCuenta::SQLOperaciones(qint32 direccion) const {
  QString sql = QStringLiteral("SELECT idOperacionBanco, Descripcion FROM OperacionBancos");
  if (direccion == 1 || direccion == 2)
    sql += QStringLiteral(" WHERE Entrada = ") + db_.Sintaxis().Logico(direccion == 1);
  return sql + QStringLiteral(" ORDER BY Entrada DESC, idOperacionBanco");
}

std::optional<std::vector<std::pair<QString, QString>>> MovimientosBancoCuenta::Operaciones(qint32 direccion) {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, SQLOperaciones(direccion), {.soloAvance = true})) return std::nullopt;
  std::vector<std::pair<QString, QString>> ops;
  for (; !rs.Eof(); rs.MoveNext())
    ops.emplace_back(rs.Texto(QStringLiteral("idOperacionBanco")), rs.Texto(QStringLiteral("Descripcion")));
  return ops;
}

qint32 MovimientosBancoCuenta::Agregar(const QString& idCB, const QString& codigoOperacion, qint32 direccion) {
  if (!permiso_ || idCB.isEmpty() || codigoOperacion.isEmpty() || !AgregarDisponible()) return 0;
  SolicitudMovimientoBancoCuenta s;
  s.idCB = idCB;
  s.CodigoOperacion = codigoOperacion;
  s.Conciliado = true;
  s.Ventana = true;
  s.SolicitarDesgloseIVA = direccion == 2;
  s.CompletarInformacionEnPrompt = true;
  return nuevo_->Agregar(s);
}

MovimientosBancoCuenta::Eliminacion MovimientosBancoCuenta::Eliminar(qint32 idMovimiento) {
  if (!permiso_) return Eliminacion::SinPermiso;
  if (idMovimiento <= 0) return Eliminacion::Rechazado;
  qint32 afectados = 0;
  // Only a movement this window recorded on one of the company's accounts,
  // and only while no closing took it.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoBancos WHERE idMovimiento = ? AND Ventana = ") +
                                db_.Sintaxis().Logico(true) +
                                QStringLiteral(" AND idJornada IS NULL AND idCB IN (SELECT idCB FROM CuentasBancos "
                                               "WHERE idCompania = ?)"),
                            &afectados, {idMovimiento, sesion_.idCompania}))
    return Eliminacion::Fallido;
  return afectados == 1 ? Eliminacion::Eliminado : Eliminacion::Rechazado;
}
