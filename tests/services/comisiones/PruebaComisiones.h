#pragma once
// The commission engine on each engine, over the sales shop of the service
// sale tests: service SV settles half its profit with its servers; a saved
// order with one line of SV and three instalments of 100 (costs 10 base,
// 5 supplies, 5 labour: a profit of 80 each, instalment 2 paid in advance
// by card), each served by F (role FIJO: 10 fixed, 20 % card fee), P
// (role PCT: 50 %, 10 % card fee) and T (PCT, with terms of his own: 25 %,
// 50 % card fee).
#include "../venta/PruebaVentaServicios.h"
#include "comisiones/CosteoComisionServicio.h"
#include "comisiones/EstimacionComisionServicio.h"
#include "comisiones/TasaDeducibleServicio.h"
#include "comisiones/clsComisionServicio.h"
#include "comisiones/clsRegistroServicio.h"
#include "renglones/ITasaDeducibleTarjeta.h"
#include "servicios/ServiciosRenglones.h"

class PruebaComisiones : public PruebaVentaServicios {
 protected:
  void SetUp() override {
    PruebaVentaServicios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<IComisionesServicio>(&costeo_);
    PrestarServicio<IEstimacionComisionServicio>(&estimacion_);
    PrestarServicio<ITasaDeducibleTarjeta>(&tasa_);
    sql(QStringLiteral("INSERT INTO ItemServicios (idItem, ServicioModo, ServicioMonto) VALUES ('SV', 0, 0.5)"));
    for (const char* p : {"F", "P", "T"})
      sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('%1', 'SERVIDOR %1')")
              .arg(QLatin1String(p)));
    // The roles of these cases only, not the one a new database starts with.
    sql("DELETE FROM RolesServicio");
    sql(
        QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) "
                       "VALUES ('FIJO', 'Fijo', 1, 0, 10, 0.2)"));
    sql(
        QStringLiteral("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) "
                       "VALUES ('PCT', 'Porcentaje', 1, 1, 0.5, 0.1)"));
    sql(
        QStringLiteral("INSERT INTO RolesServicioPersonal (idRol, idPersonal, ModoParticipacion, Monto, DeducirTDC) "
                       "VALUES ('PCT', 'T', 1, 0.25, 0.5)"));
    cuota_ = ordenConTresCuotas();
  }
  void TearDown() override {
    PrestarServicio<ITasaDeducibleTarjeta>(nullptr);
    PruebaVentaServicios::TearDown();
  }

  // The fixture's order; the instalment as a sale line carries it names
  // instalment 1.
  InfoCuotaServicio ordenConTresCuotas() {
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)"));
    const qint32 o = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario, CostoUnitario, "
                       "CostoInsumos, CostoLab) VALUES (%1, 0, 'SV', 1, 300, 30, 15, 15)")
            .arg(o));
    const qint32 d = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
    for (int k = 0; k <= 2; ++k) {
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                         "MontoCuotaMasImpuesto, EsInicial, CostoBase, CostoInsumos, CostoLab, AdelantoPagadoConTDC) "
                         "VALUES (%1, %2, 100, 116, %3, 10, 5, 5, %4)")
              .arg(d)
              .arg(k)
              .arg(k == 0 ? 1 : 0)
              .arg(k == 2 ? 1 : 0));
      for (const char* pr : {"F|FIJO", "P|PCT", "T|PCT"}) {
        const QStringList x = QString::fromLatin1(pr).split(u'|');
        sql(QStringLiteral("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, "
                           "idRol) VALUES (%1, %2, '%3', '%4')")
                .arg(d)
                .arg(k)
                .arg(x[0], x[1]));
      }
    }
    InfoCuotaServicio i;
    i.idOrden = o;
    i.idCliente = QStringLiteral("DEF");
    i.idCuota = 1;
    i.Linea.Tipo = 0;
    i.Linea.idItem = QStringLiteral("SV");
    i.Linea.Descripcion = QStringLiteral("ITEM SV");
    i.Linea.idLista = QStringLiteral("DEF");
    i.Linea.idDeposito = QStringLiteral("PRINCIPAL");
    i.Linea.Cant = Monto(1);
    i.Linea.PrecioUnitario = Monto(100);
    i.Linea.idOrdenServicioDetalle = d;
    i.Linea.Cuotas = {Monto(100), Monto(100), Monto(100)};
    return i;
  }

  // A cash sale of that instalment alone.
  static SolicitudPosteoVenta ventaCuota(const InfoCuotaServicio& i) {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = e.idUsuario = QStringLiteral("DEF");
    LineaVenta l;
    QString razon;
    EXPECT_TRUE(ServiciosRenglones::ArmarLineaCuota(i, l, razon)) << razon.toStdString();
    l.idUnidad = QStringLiteral("UND");
    clsRenglonFactura calculo;
    calculo.CalcularTotalesRenglon(l);
    s.Lineas = {l};
    e.SubTotal = Monto(100);
    e.GranTotal = Monto(116);
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = Monto(116);
    s.Pagos.AgregarLinea(p);
    return s;
  }

  // Amounts compare by value, whatever digits each engine gives them.
  static QString norma(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("NULL");
    const auto m = Monto::desdeVariant(v);
    return m ? m->toString() : v.toString();
  }
  static QString norma(const QString& fila) {
    QStringList r;
    for (const QString& x : fila.split(u'|')) {
      const auto m = Monto::leerInvariante(x);
      r << (m ? m->toString() : x);
    }
    return r.join(u'|');
  }
  QStringList leer(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i) f << norma(q.value(i));
      r << f.join(u'|');
    }
    return r;
  }
  // The staff rows of the line, instalment by instalment, F, P, T: the real
  // columns or their estimate twins.
  QStringList personal(bool estimado) {
    const QString e = estimado ? QStringLiteral("Est_") : QString();
    return leer(QStringLiteral("SELECT %1ModoParticipacion, %1PorcentajeParticipacion, %1MontoParticipacion, "
                               "%1MontoCalculado, %1PorcentajeCalculado, %1PorcentajeDeducibleTDC, "
                               "%1PorcentajeDeducibleTDCCalculado, %1MontoDeducibleTDCPersonal FROM "
                               "OrdenServiciosDetallePersonal WHERE idOrdenServicioDetalle = %2 ORDER BY idCuota, "
                               "idPersonal")
                    .arg(e)
                    .arg(cuota_.Linea.idOrdenServicioDetalle));
  }
  QStringList cuotas() {
    return leer(QStringLiteral("SELECT UtilidadEmpresa, UtilidadServidores, CostoDeducibleTDCPersonal, "
                               "AdelantoPagadoConTDC, ComisionGenerada, ComisionRegenerada, idVenta, DestinoPago FROM "
                               "OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1 ORDER BY idCuota")
                    .arg(cuota_.Linea.idOrdenServicioDetalle));
  }
  QStringList renglon() {
    return leer(QStringLiteral("SELECT UtilidadEmpresa, UtilidadServidores, CostoInsumos, CostoLab, "
                               "CostoUnitarioDeducibleTDC, CostoUnitarioDeducibleTDCPersonal, MontoPagadoFactura FROM "
                               "OrdenServiciosDetalle WHERE idOrdenServicioDetalle = %1")
                    .arg(cuota_.Linea.idOrdenServicioDetalle));
  }
  static QStringList normas(std::initializer_list<const char*> filas) {
    QStringList r;
    for (const char* f : filas) r << norma(QString::fromLatin1(f));
    return r;
  }
  // Everything the engine may write, in one comparable text.
  QString comisiones() { return (personal(false) + personal(true) + cuotas() + renglon()).join(u' '); }

  // One run of the engine on the test's connection, in a transaction of
  // its own; false rolls it back.
  bool correr(qint32 idCuota, qint32 idVenta, bool estimar, bool costos, bool plastico, bool regenerar,
              clsComisionServicio::Costos& c, QString* motivo = nullptr, std::function<bool(const char*)> fallar = {}) {
    clsComisionServicio motor(estacion_);
    motor.SoloEstimar = estimar;
    motor.Fallar = std::move(fallar);
    bool ok = false;
    estacion_.EjecutarTransaccion([&] {
      ok = motor.DatoEntradaCuotaServicio({cuota_.idOrden, cuota_.Linea.idOrdenServicioDetalle, idCuota}, idVenta,
                                          false) &&
           motor.AplicarComision(false, costos, c, plastico, regenerar);
      return ok;
    });
    if (motivo) *motivo = motor.Motivo();
    return ok;
  }

  CosteoComisionServicio costeo_;
  EstimacionComisionServicio estimacion_;
  TasaDeducibleServicio tasa_;
  InfoCuotaServicio cuota_;
};
