// The cash-day summary (124): one line per closed cash day of the report's
// company and branch closed in the period, or two when the entries and the
// exits are asked apart; opening, closing, withdrawal and annulled
// movements left out; a sale, purchase or payment paid with several
// movements counted once. The period, then the question; a declined period
// asks nothing more. On each engine, grouping strictly on MariaDB.
#include "PruebaCaja.h"
#include "builders/RamaResumenJornadasCaja.h"
#include "clsDB.h"

namespace caja_iii_prueba {
namespace {

const QString kPregunta = QString::fromUtf8("¿Desea separar las entradas y salidas de caja en dos lineas por jornada?");

class ResumenJornadasCaja : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OtraCompania();
    AgrupacionEstricta();
    Cajas({"C1"});
    Formas({"EFECTIVO", "TDEBITO", "TCREDITO", "CHEQUE"});
    Operaciones({"VENTA", "ABONO", "COMPRA", "PAGO", "INGRESO"});
    if (HasFatalFailure()) return;
    // The period is March 2026 (the scripted dialog's).
    jornada(1, "DEF", "2026-03-02 08:00:00", "2026-03-02 20:00:00");
    // Only the day's opening, closing and withdrawal.
    jornada(2, "DEF", "2026-03-03 08:00:00", "2026-03-03 20:00:00");
    // Still open.
    jornada(3, "DEF", "2026-03-04 08:00:00", nullptr);
    jornada(4, "OTRA", "2026-03-05 08:00:00", "2026-03-05 20:00:00");
    // Closed on the first moment after the period, and on its last one.
    jornada(5, "DEF", "2026-03-31 20:00:00", "2026-04-01 00:00:00");
    jornada(6, "DEF", "2026-03-31 08:00:00", "2026-03-31 23:59:59");

    // Movement, day, operation, payment form (NULL: none), entry, amount,
    // then the document it pays.
    mov(1, 1, "APERTURA", "'EFECTIVO'", 1, "100");
    mov(2, 1, "VENTA", "'EFECTIVO'", 1, "30", "idVenta", 10);
    // The same sale's second payment.
    mov(3, 1, "VENTA", "'TDEBITO'", 1, "20", "idVenta", 10);
    mov(4, 1, "VENTA", "'TCREDITO'", 1, "15", "idVenta", 11);
    // A payment on account in two movements, one by a form of the others.
    mov(5, 1, "ABONO", "'CHEQUE'", 1, "12", "idMovimientoCuenta", 7);
    mov(6, 1, "ABONO", "'EFECTIVO'", 1, "3", "idMovimientoCuenta", 7);
    mov(7, 1, "COMPRA", "'EFECTIVO'", 0, "-40", "idCompra", 5);
    // A payment of an account without a payment form.
    mov(8, 1, "PAGO", "NULL", 0, "-8", "idCuenta", 3);
    mov(9, 1, "VENTA", "'EFECTIVO'", 1, "50", "idVenta", 12, true);
    mov(10, 1, "RETIROCAJA", "'EFECTIVO'", 0, "-60");
    mov(11, 1, "CIERRE", "'EFECTIVO'", 0, "-57");
    mov(21, 2, "APERTURA", "'EFECTIVO'", 1, "100");
    mov(22, 2, "RETIROCAJA", "'EFECTIVO'", 0, "-10");
    mov(23, 2, "CIERRE", "'EFECTIVO'", 0, "-90");
    mov(31, 3, "VENTA", "'EFECTIVO'", 1, "5", "idVenta", 13);
    mov(41, 4, "VENTA", "'EFECTIVO'", 1, "7", "idVenta", 40);
    mov(51, 5, "VENTA", "'EFECTIVO'", 1, "9", "idVenta", 50);
    mov(61, 6, "INGRESO", "'EFECTIVO'", 1, "1.5");
  }
  void jornada(int id, const char* compania, const char* apertura, const char* cierre) {
    sqlCon(QStringLiteral("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, "
                          "FechaCierre) VALUES (?, 'C1', ?, ?, ?, ?)"),
           {id, QString::fromLatin1(compania), QString::fromLatin1(compania), QString::fromLatin1(apertura),
            cierre ? QVariant(QString::fromLatin1(cierre)) : QVariant(QMetaType(QMetaType::QString))});
  }
  void mov(int id, int dia, const char* operacion, const char* forma, int entrada, const char* monto,
           const char* documento = nullptr, int idDocumento = 0, bool anulado = false) {
    const QString columna = documento ? QStringLiteral(", ") + QLatin1String(documento) : QString();
    const QString valor = documento ? QStringLiteral(", ") + QString::number(idDocumento) : QString();
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idMovimiento, idJornada, idCaja, idOperacionCaja, "
                       "idFormaDePago, Entrada, Monto, Anulado, idCompania, idSedeCompania%1) VALUES (%2, %3, 'C1', "
                       "'%4', %5, %6, %7, %8, 'DEF', 'DEF'%9)")
            .arg(columna)
            .arg(id)
            .arg(dia)
            .arg(QLatin1String(operacion), QLatin1String(forma))
            .arg(entrada)
            .arg(QLatin1String(monto))
            .arg(anulado ? 1 : 0)
            .arg(valor));
  }
  static QStringList Columnas(bool separar) {
    QStringList c{"cpoCodigoJornada", "cpoFechaCierreJornada"};
    if (separar) c << QStringLiteral("Entrada");
    c << QStringList{"cpoSumaMontoEfectivo", "cpoSumaMontoTDebito",  "cpoSumaMontoTCredito",
                     "cpoSumaMontoTDebitoTCredito", "cpoSumaMontoOtros", "cpoTotalJornada",
                     "cpoSumaMontoVentas", "cpoNumeroVentas",      "cpoSumaMontoCompras",
                     "cpoNumeroCompras",  "cpoSumaMontoAbonos",   "cpoNumeroAbonos",
                     "cpoSumaMontoPagos", "cpoNumeroPagos"};
    return c;
  }
};

TEST_P(ResumenJornadasCaja, UnaLineaPorJornadaOEntradasYSalidasAparte) {
  // Columns: day, closing, [entry], cash, debit, credit, both cards,
  // others, total, sales (amount, count), purchases, payments on account,
  // payments of accounts.
  // Three sale movements of two sales count 2; the payment on account in
  // two movements counts 1; a form that is none of the three, or none,
  // is "other".
  const QString dia1 = QStringLiteral("1|2026-03-02 20:00|-7|20|15|35|4|32|65|2|-40|1|15|1|-8|1");
  const QString dia6 = QStringLiteral("6|2026-03-31 23:59|1.5|0|0|0|0|1.5|0|0|0|0|0|0|0|0");
  const QString dia4 = QStringLiteral("4|2026-03-05 20:00|7|0|0|0|0|7|7|1|0|0|0|0|0|0");
  const struct {
    const char* nombre;
    int respuesta;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      {"No", vb::No, false, {dia1, dia6}},
      // The entries first within each day.
      {"Sí",
       vb::Yes,
       false,
       {QStringLiteral("1|2026-03-02 20:00|1|33|20|15|35|12|80|65|2|0|0|15|1|0|0"),
        QStringLiteral("1|2026-03-02 20:00|0|-40|0|0|0|-8|-48|0|0|-40|1|0|0|-8|1"),
        QStringLiteral("6|2026-03-31 23:59|1|1.5|0|0|0|0|1.5|0|0|0|0|0|0|0|0")}},
      // No company in the scope: every company's days, under their own
      // WHERE.
      {"sin alcance", vb::No, true, {dia1, dia4, dia6}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    mensajes.responder(c.respuesta);
    dialogos.campos.clear();
    auto ctx = Contexto(RamaResumenJornadasCaja::kResumen, 0, c.sinAlcance);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, Columnas(c.respuesta == vb::Yes)), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026"));
    EXPECT_EQ(dialogos.campos, QStringList{"JC.FechaCierre"});
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    const auto& p = mensajes.preguntas().front();
    EXPECT_EQ(p.texto, kPregunta);
    EXPECT_EQ(p.titulo, QStringLiteral("Opciones del Reporte"));
    EXPECT_EQ(p.estilo, 292);
  }
}

TEST_P(ResumenJornadasCaja, UnCodigoDeCompaniaConComillasSeComparaTalCual) {
  for (const char* codigo : {"DEF' OR '1'='1", "D'E"}) {
    SCOPED_TRACE(codigo);
    alcance.CompaniaCodigo = QString::fromLatin1(codigo);
    alcance.CompaniaSede = QString::fromLatin1(codigo);
    mensajes.limpiar();
    mensajes.responder(vb::No);
    auto ctx = Contexto(RamaResumenJornadasCaja::kResumen);
    ASSERT_TRUE(Construir(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_TRUE(Filas(*ctx, Columnas(false)).isEmpty());
    EXPECT_FALSE(ctx->SQL.contains(QLatin1String(codigo)));
  }
}

TEST_P(ResumenJornadasCaja, UnPeriodoDeclinadoNoPreguntaNiDejaNada) {
  dialogos.aceptarPeriodo = false;
  mensajes.responder(vb::Yes);
  const Corrida r = Correr(RamaResumenJornadasCaja::kResumen, 1, QStringLiteral("cpoCodigoJornada"));
  NadaPreparado(r);
  EXPECT_EQ(dialogos.campos.size(), 1);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(ResumenJornadasCaja, EnModoGraficoSeEnlazaYEnTextoSoloSeCompone) {
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    mensajes.responder(vb::No);
    const Corrida r = Correr(RamaResumenJornadasCaja::kResumen, modo, QStringLiteral("cpoCodigoJornada"));
    ASSERT_TRUE(r.hecho) << r.ctx->Motivo.toStdString();
    EXPECT_FALSE(r.ctx->SQL.isEmpty());
    EXPECT_EQ(r.ctx->DatosEnlazados, modo == 1);
    if (modo != 1) continue;
    QString error;
    ASSERT_TRUE(r.diseno->Ejecutar(error)) << error.toStdString();
    EXPECT_EQ(Impreso(*r.diseno, QStringLiteral("cpoCodigoJornada")), (QStringList{"1", "6"}));
  }
}

TEST_P(ResumenJornadasCaja, NadaQueElProgramaEnvieYNingunaPreguntaConUnaTransaccionAbierta) {
  EsperarRechazados(marco, RamaResumenJornadasCaja::kResumen,
                    {{"jornada como texto", [](ParametrosReporte& p) { p.Codigo("idJornada", "1 OR 1=1"); }},
                     {"condición", [](ParametrosReporte& p) { p.Codigo("Condicion", "1=1"); }},
                     {"compañía", [](ParametrosReporte& p) { p.Codigo("idCompania", "OTRA"); }}});
  mensajes.responder(vb::Yes);
  SinPreguntasEnTransaccion(RamaResumenJornadasCaja::kResumen);
}

VELMORA_EN_CADA_MOTOR(ResumenJornadasCaja);

}  // namespace
}  // namespace caja_iii_prueba
