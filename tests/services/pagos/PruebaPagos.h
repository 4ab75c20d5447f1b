#pragma once
// The commission payments on each engine, over the commission engine's
// fixture (a valid order with one line of SV in three instalments, each
// served by F, P and T): instalments 0 and 1 sold (their commission
// generated), instalment 2 pending; F earns 12.50 and 7.50 on the sold
// ones. A second server X, an order that is not valid with a generated
// line of F, and F's bonuses: 2 x 5.00 in company DEF and 1 x 3.00 in
// company OTRA; P has one of 1 x 4.00. The store works on the station's
// connection (the daily login on MariaDB); a recording security logs the
// events and whether they went inside the store's transaction.
#include <QMap>

#include <functional>
#include <mutex>

#include "../comisiones/PruebaComisiones.h"
#include "personal/AlmacenPagosComisiones.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "ServiciosSeguridad.h"
#include "IdentificadoresReales.h"

class BitacoraPagos : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString& cadena, qint32 peligrosidad, clsDB* db, const QString&) override {
    if (alRegistrar) alRegistrar(nombreCorto);
    const std::lock_guard<std::mutex> g(m);
    if (!registrar) return false;
    eventos << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                   .arg(tipo)
                   .arg(peligrosidad)
                   .arg(nombreCorto, descripcion)
                   .arg(codigo)
                   .arg(cadena, db && db->NivelTransaccion() > 0 ? QStringLiteral("dentro") : QStringLiteral("fuera"));
    return true;
  }
  std::mutex m;
  QStringList eventos;
  bool registrar = true;
  // Called first with the event's short name (a station stopped there).
  std::function<void(const QString&)> alRegistrar;
};

class PruebaPagos : public PruebaComisiones {
 protected:
  void SetUp() override {
    PruebaComisiones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&bitacora_);
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('X', 'SERVIDOR X')"));
    clsComisionServicio::Costos costos;
    QString motivo;
    ASSERT_TRUE(correr(0, 901, false, false, false, false, costos, &motivo)) << motivo.toStdString();
    ASSERT_TRUE(correr(1, 902, false, false, false, false, costos, &motivo)) << motivo.toStdString();
    d_ = cuota_.Linea.idOrdenServicioDetalle;
    comision("F", 0, "12.5");
    comision("F", 1, "7.5");
    // An order that is not valid, with a generated line of F.
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 0)"));
    const qint32 o = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario) VALUES (%1, 0, "
                       "'SV', 1, 100)")
            .arg(o));
    invalido_ = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                       "MontoCuotaMasImpuesto, EsInicial, ComisionGenerada) VALUES (%1, 0, 100, 116, 1, 1)")
            .arg(invalido_));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol, "
                       "MontoCalculado) VALUES (%1, 0, 'F', 'FIJO', 99)")
            .arg(invalido_));
    sql(QStringLiteral("INSERT INTO TipoBonificacionPersonal (id, Descripcion, MontoPredeterminado) VALUES ('PROD', "
                       "'PRODUCTIVIDAD', 5)"));
    bonoF_ = bono("DEF", "F", 2, "5");
    bonoOtra_ = bono("OTRA", "F", 1, "3");
    bonoP_ = bono("DEF", "P", 1, "4");
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaComisiones::TearDown();
  }

  static SesionCaja sesion() {
    SesionCaja s;
    s.idEstacion = reales::Estacion();
    s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
    s.usuario = QStringLiteral("ANA");
    s.ahora = [] { return QDateTime(QDate(2026, 5, 4), QTime(10, 15)); };
    return s;
  }
  AlmacenPagosComisiones almacen(clsDB& db) { return AlmacenPagosComisiones(db, sesion()); }
  AlmacenPagosComisiones almacen() { return almacen(estacion_); }

  // The staff row of a server on an instalment of the fixture's line.
  qint32 fila(const char* persona, int cuota, qint32 renglon = 0) {
    return valor(QStringLiteral("SELECT idOrdenServicioDetallePersonal FROM OrdenServiciosDetallePersonal WHERE "
                                "idOrdenServicioDetalle = %1 AND idCuota = %2 AND idPersonal = '%3'")
                     .arg(renglon ? renglon : d_)
                     .arg(cuota)
                     .arg(QLatin1String(persona)))
        .toInt();
  }
  void comision(const char* persona, int cuota, const char* monto) {
    sql(QStringLiteral("UPDATE OrdenServiciosDetallePersonal SET MontoCalculado = %1 WHERE "
                       "idOrdenServicioDetallePersonal = %2")
            .arg(QLatin1String(monto))
            .arg(fila(persona, cuota)));
  }
  qint32 bono(const char* compania, const char* persona, int cant, const char* monto) {
    sql(QStringLiteral("INSERT INTO BonificacionesPersonal (idCompania, idPersonal, TipoBonificacion, FechaCreacion, "
                       "Cant, Monto) VALUES ('%1', '%2', 'PROD', '2026-05-01 00:00:00', %3, %4)")
            .arg(QLatin1String(compania), QLatin1String(persona))
            .arg(cant)
            .arg(QLatin1String(monto)));
    return valor(QStringLiteral("SELECT MAX(id) FROM BonificacionesPersonal")).toInt();
  }
  qint32 pagoDe(qint32 idFila) {
    return valor(QStringLiteral("SELECT idPagoComision FROM OrdenServiciosDetallePersonal WHERE "
                                "idOrdenServicioDetallePersonal = %1")
                     .arg(idFila))
        .toInt();
  }
  qint32 pagoDeBono(qint32 id) {
    return valor(QStringLiteral("SELECT idPagoComision FROM BonificacionesPersonal WHERE id = %1").arg(id)).toInt();
  }

  // What a payment writes: payments, links, the staff account.
  QString huellaPagos() {
    return (leer(QStringLiteral("SELECT idPagoComision, idCompania, idPersonal FROM PagosComisiones ORDER BY "
                                "idPagoComision")) +
            leer(QStringLiteral("SELECT idOrdenServicioDetallePersonal, idPagoComision FROM "
                                "OrdenServiciosDetallePersonal ORDER BY idOrdenServicioDetallePersonal")) +
            leer(QStringLiteral("SELECT id, idPagoComision FROM BonificacionesPersonal ORDER BY id")) +
            leer(QStringLiteral("SELECT idCuenta, idPersonal, idOrigenMovimientoCuenta, CodigoOrigen, idPagoComision, "
                                "Debe, Haber, Monto, MontoBruto, Concepto FROM MovimientoCuenta ORDER BY "
                                "idMovimientoCuenta")))
        .join(u' ');
  }
  // The staff account's movements: account|staff|origin|code|payment|Debe|Haber|Monto|MontoBruto|Concepto|Valido.
  QStringList movimientos() {
    return leer(QStringLiteral("SELECT idCuenta, idPersonal, idOrigenMovimientoCuenta, CodigoOrigen, idPagoComision, "
                               "Debe, Haber, Monto, MontoBruto, Concepto, Valido FROM MovimientoCuenta ORDER BY "
                               "idMovimientoCuenta"));
  }

  BitacoraPagos bitacora_;
  qint32 d_ = 0;
  qint32 invalido_ = 0;
  qint32 bonoF_ = 0, bonoOtra_ = 0, bonoP_ = 0;
};
