#pragma once
// Insurer authorisations on each engine, over the sale-services fixture
// (customer DEF, the service SV, a station of its own under the daily
// login): patients P1 and P2 of DEF, insurers A1 (plan ORO, code C1) and A2
// (plan PLATA, code C2), and service orders saved through the service line
// collection as the program saves them.
#include <QSqlQuery>

#include "../venta/PruebaVentaServicios.h"
#include "clinica/ClavesAseguradora.h"

class PruebaLiquidacion : public PruebaVentaServicios {
 protected:
  void SetUp() override {
    PruebaVentaServicios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('DEF', 'P1')"));
    sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('DEF', 'P2')"));
    sql(
        QStringLiteral("INSERT INTO Aseguradoras (idAseguradora, Descripcion, idCliente) VALUES ('A1', 'PRIMERA "
                       "SEGUROS', 'DEF')"));
    sql(
        QStringLiteral("INSERT INTO Aseguradoras (idAseguradora, Descripcion, idCliente) VALUES ('A2', 'SEGUNDA "
                       "SEGUROS', 'DEF')"));
    sql(QStringLiteral("INSERT INTO AseguradorasPlanes (idAseguradora, idPlan) VALUES ('A1', 'ORO')"));
    sql(QStringLiteral("INSERT INTO AseguradorasPlanes (idAseguradora, idPlan) VALUES ('A2', 'PLATA')"));
    sql(
        QStringLiteral("INSERT INTO AseguradorasBaremos (idAseguradora, idPlan, CodigoBaremo, Descripcion, "
                       "RequiereClave) VALUES ('A1', 'ORO', 'C1', 'CONSULTA', 0)"));
    sql(
        QStringLiteral("INSERT INTO AseguradorasBaremos (idAseguradora, idPlan, CodigoBaremo, Descripcion, "
                       "RequiereClave) VALUES ('A2', 'PLATA', 'C2', 'LIMPIEZA', 1)"));
  }

  // An authorisation of insurer `a` (A1 or A2) for the patient of DEF;
  // `monto` in the stored form ("" none), `clave` "" none.
  qint32 autorizacion(const char* a, const char* paciente, bool asignada, const char* monto = "",
                      const char* clave = "") {
    const bool primera = QLatin1String(a) == QLatin1String("A1");
    sql(QStringLiteral("INSERT INTO AseguradorasClaves (idAseguradora, idPlan, CodigoBaremo, idCliente, idPaciente, "
                       "CreadoPor, FechaCreacion, Asignado, Monto, Clave) VALUES ('%1', '%2', '%3', 'DEF', '%4', "
                       "'CREADOR', '2026-05-04 09:30:00', %5, %6, %7)")
            .arg(QLatin1String(a), primera ? QStringLiteral("ORO") : QStringLiteral("PLATA"),
                 primera ? QStringLiteral("C1") : QStringLiteral("C2"), QLatin1String(paciente))
            .arg(asignada ? 1 : 0)
            .arg(*monto ? QLatin1String(monto) : QLatin1String("NULL"),
                 *clave ? QStringLiteral("'%1'").arg(QLatin1String(clave)) : QStringLiteral("NULL")));
    return valor(QStringLiteral("SELECT MAX(idClave) FROM AseguradorasClaves")).toInt();
  }

  // A service line of SV for the patient: `cant` at `precio` less
  // `descuento` each.
  static typeLineaServicio linea(const char* paciente, int cant = 1, int precio = 100, int descuento = 0) {
    typeLineaServicio l = servicio(paciente);
    l.Cant = Monto(cant);
    l.PrecioUnitario = Monto(precio);
    l.DescuentoUnitario = Monto(descuento);
    l.Exento = true;
    // Paid at once, as the line editor leaves a line that may not be
    // financed: its one initial instalment.
    typeCuotaServicio c;
    c.MontoCuota = c.MontoCuotaMasImpuesto = l.Neto();
    c.FechaVencimiento = QDateTime(QDate(2026, 5, 4), QTime(10, 15));
    l.Financiamiento = typeFinanciamientoServicio{};
    l.Financiamiento.Exento = true;
    l.Financiamiento.MontoTotal = l.Financiamiento.MontoInicial = l.Neto();
    l.Financiamiento.FechaInicial = c.FechaVencimiento;
    l.Financiamiento.Cuotas = {c};
    return l;
  }
  // A collection on db with one line, its order prepared as the clinic
  // prepares it (the line editor's work done), nothing saved yet.
  std::unique_ptr<clsRenglonServicio> preparada(clsDB& db, const typeLineaServicio& l) {
    auto c = std::make_unique<clsRenglonServicio>(db, entorno_);
    c->idClientePrecargar(QStringLiteral("DEF"));
    c->idPacientePrecargar(l.idPaciente);
    EXPECT_GT(c->AgregarT(l), 0) << c->Motivo().toStdString();
    EXPECT_TRUE(c->PrepararValidacionServicioSalidaDesdeVenta()) << c->Motivo().toStdString();
    return c;
  }
  // A stored order with that line; the line's id.
  qint32 ordenGuardada(const typeLineaServicio& l) {
    auto c = preparada(estacion_, l);
    EXPECT_TRUE(c->ValidarServicios(true, true)) << c->Motivo().toStdString();
    return c->DevolverLineaServicioT(1).idOrdenServicioDetalle;
  }
  qint32 filaCuota(qint32 renglon, int cuota) {
    return valor(QStringLiteral("SELECT OrdenServiciosDetalleCuotas FROM OrdenServiciosDetalleCuotas WHERE "
                                "idOrdenServicioDetalle = %1 AND idCuota = %2")
                     .arg(renglon)
                     .arg(cuota))
        .toInt();
  }
  // What an authorisation holds: Asignado|AsignadoPor|Clave|Monto|idCuota.
  QString estado(qint32 idClave) {
    const QStringList f = filas(QStringLiteral("SELECT Asignado, AsignadoPor, Clave, Monto, idCuota FROM "
                                               "AseguradorasClaves WHERE idClave = %1")
                                    .arg(idClave));
    return f.isEmpty() ? QString() : f.front();
  }
  Monto montoDe(qint32 idClave) {
    return Monto::desdeVariant(
               valor(QStringLiteral("SELECT Monto FROM AseguradorasClaves WHERE idClave = %1").arg(idClave)))
        .value_or(Monto(-1));
  }
  // Orders, lines and instalments, to see that nothing of a loser stayed.
  QString ordenes() {
    return QStringLiteral("%1 %2 %3")
        .arg(cuantos(QStringLiteral("OrdenServicios")))
        .arg(cuantos(QStringLiteral("OrdenServiciosDetalle")))
        .arg(cuantos(QStringLiteral("OrdenServiciosDetalleCuotas")));
  }
  // A second station on its own connection.
  bool otraEstacion(clsDB& otra) {
    QSqlDatabase q;
    QString nombre;
    if (!conectar(q, nombre)) return false;
    otra.Conexion(q);
    return true;
  }
};
