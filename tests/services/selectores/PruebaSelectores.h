#pragma once
// The fixture of the pickers: the order fixture's database and second
// station, with the items the lines name, the insurers' authorisations of
// the clinic, and a customer with financed orders for two patients:
//  - order A (PAC1): a repair financed in four instalments of 290 with
//    tax (250 before it), the initial one invoiced, the first paid by a
//    receipt, the second covered by an insurer, the third still owed;
//  - order B (PAC1, newer): a cleaning in one payment still owed and a
//    sale item without a plan;
//  - order C (PAC2) and an annulled order D (PAC1), never offered.
// The order fixture's own order (PAC1, not financed) is never offered
// either.
#include "../ordenes/PruebaOrdenesServicio.h"
#include "ClaveAseguradoraDePrueba.h"
#include "ordenes/SelectorCuotasServicio.h"

class PruebaSelectores : public PruebaOrdenesServicio {
 protected:
  void SetUp() override {
    PruebaOrdenesServicio::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* par : {"REPARA:REPARACION DE EQUIPO", "LIMPIEZA:LIMPIEZA DENTAL", "CABLE:CABLE HDMI"}) {
      const QStringList p = QString::fromLatin1(par).split(u':');
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', '%2')").arg(p[0], p[1]));
    }
    // The lines are taxed at 16 %: 290 with tax is 250 before it.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
        "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
    ordenA_ = orden("PAC1", "2026-04-01 09:00:00", true, true);
    reparacion_ = renglon(ordenA_, 0, "REPARA", "1", "1160", "290", "290", "TEC1");
    reponerPlan();
    ordenB_ = orden("PAC1", "2026-05-02 11:30:00", true, true);
    limpieza_ = renglon(ordenB_, 0, "LIMPIEZA", "1", "500", "0", "0", nullptr);
    cuota(limpieza_, 0, "431.0345", "500", QStringLiteral("2026-05-02"));
    renglon(ordenB_, 2, "CABLE", "2", "58", "0", "0", nullptr);
    const qint32 c = orden("PAC2", "2026-05-03 08:00:00", true, true);
    cuota(renglon(c, 0, "REPARA", "1", "100", "0", "0", nullptr), 0, "86.2069", "100", QStringLiteral("2026-05-03"));
    const qint32 d = orden("PAC1", "2026-05-03 09:00:00", true, false);
    cuota(renglon(d, 0, "REPARA", "1", "100", "0", "0", nullptr), 0, "86.2069", "100", QStringLiteral("2026-05-03"));
    // The customer's patients, as the clinic registers them.
    for (const char* paciente : {"PAC1", "PAC2"})
      sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI1', '%1')")
              .arg(QLatin1String(paciente)));
  }
  void TearDown() override {
    if (!IsSkipped()) {
      QSqlQuery q(db());
      q.exec(QStringLiteral("DELETE FROM AseguradorasClaves"));
    }
    PruebaOrdenesServicio::TearDown();
  }

  // The repair's plan as the fixture starts it.
  void reponerPlan() {
    sql(QStringLiteral("DELETE FROM AseguradorasClaves WHERE idClave IN (31, 40)"));
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = %1").arg(reparacion_));
    for (int i = 0; i < 4; ++i) cuota(reparacion_, i, "250", "290", QStringLiteral("2026-0%1-01").arg(i + 4));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = 7 WHERE idOrdenServicioDetalle = %1 AND "
                       "idCuota = 0")
            .arg(reparacion_));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = 9 WHERE idOrdenServicioDetalle = "
                       "%1 AND idCuota = 1")
            .arg(reparacion_));
    cubrir(reparacion_, 2, 31);
  }

  qint32 orden(const char* paciente, const char* fecha, bool financiada, bool valida) {
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, idPaciente, Valido, TieneVariasCuotas, FechaCreacion) "
                       "VALUES ('CLI1', '%1', %2, %3, '%4')")
            .arg(QLatin1String(paciente))
            .arg(valida ? 1 : 0)
            .arg(financiada ? 1 : 0)
            .arg(QLatin1String(fecha)));
    return valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
  }
  qint32 renglon(qint32 idOrden, int tipo, const char* item, const char* cant, const char* total,
                 const char* facturado, const char* recibo, const char* personal) {
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, MasImpuesto, "
                       "MontoPagadoFactura, MontoPagadoAdelanto, PrimerPersonal) VALUES (%1, %2, '%3', %4, %5, %6, "
                       "%7, %8)")
            .arg(idOrden)
            .arg(tipo)
            .arg(QLatin1String(item), QLatin1String(cant), QLatin1String(total), QLatin1String(facturado),
                 QLatin1String(recibo),
                 personal ? QStringLiteral("'%1'").arg(QLatin1String(personal)) : QStringLiteral("NULL")));
    return valor("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle").toInt();
  }
  void cuota(qint32 detalle, int n, const char* monto, const char* conImpuesto, const QString& vence) {
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, EsInicial, "
                       "MontoCuota, MontoCuotaMasImpuesto, FechaVencimiento) VALUES (%1, %2, %3, %4, %5, '%6 "
                       "00:00:00')")
            .arg(detalle)
            .arg(n)
            .arg(n == 0 ? 1 : 0)
            .arg(QLatin1String(monto), QLatin1String(conImpuesto), vence));
  }
  void cubrir(qint32 detalle, int n, int clave) {
    const int fila = valor(QStringLiteral("SELECT OrdenServiciosDetalleCuotas FROM OrdenServiciosDetalleCuotas WHERE "
                                          "idOrdenServicioDetalle = %1 AND idCuota = %2")
                               .arg(detalle)
                               .arg(n))
                         .toInt();
    for (const QString& s : SentenciasClaveDePrueba(clave, QString::number(fila), QStringLiteral("AUT-%1").arg(clave)))
      sql(s);
  }

  // The instalments offered as "key|instalment|amount|due".
  static QStringList ofrecidas(const SelectorCuotasServicio& s) {
    QStringList r;
    for (const auto& c : s.Cuotas())
      r << c.Clave() + u'|' + c.Servicio + u'|' + c.TextoCuota + u'|' + c.Importe.toString() + u'|' +
               c.Vence.date().toString(Qt::ISODate);
    return r;
  }

  qint32 ordenA_ = 0, ordenB_ = 0, reparacion_ = 0, limpieza_ = 0;
};
