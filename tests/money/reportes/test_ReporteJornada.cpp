// The shift report of a register on each engine: the text of a closed
// shift and of the current state, section by section, with annulled
// movements and other shifts, registers and companies left out; where it is
// printed (fiscal printer or closing report), its titles, and the two
// prints and the mailed reports a closing asks for once it has committed.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <vector>

#include "../../sales/caja/FixtureCaja.h"
#include "../caja/DialogosGrabados.h"
#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "caja/AperturaCaja.h"
#include "caja/CajaVentas.h"
#include "caja/CierreCaja.h"
#include "caja/IReportesCierre.h"
#include "caja/MovimientosCaja.h"
#include "formato/FormatoValores.h"
#include "reportes/IImpresoraNoFiscalCaja.h"
#include "reportes/IReportesExpreso.h"
#include "reportes/IVistaTextoCaja.h"
#include "reportes/ReportesCaja.h"
#include "reportes/ReporteJornada.h"
#include "reportes/ReportesCierreJornada.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"
#include "../../fiscal/drivers/PruebaDriverEpson.h"
#include "MensajesGuionados.h"
#include "impresora/EntornoImpresionActual.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/IConfiguracionImpresoraFiscal.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "ui/RegistroCaja.h"
#include "ventana/ListaMovimientosCaja.h"

namespace {

// The amounts of the expected lines are written with a decimal point; the
// report writes them with the program's money mask, whose separator comes
// from the regional settings.
QString enLocal(const QString& linea) {
  // The separator is read from a formatted 0.5 itself, where it is the second character: "0,50"
  // gives a comma and "0.50" a point. The expected lines therefore follow whatever regional
  // setting the test runs under. A result shorter than two characters falls back to the point.
  const QString medio = FormatoValores::formatear(*Monto::leerInvariante(QStringLiteral("0.5")),
                                                  clsTextoPlanoLongitudFija::kMascaraMoneda);
  const QChar sep = medio.size() > 1 ? medio.at(1) : u'.';
  // The pattern is anchored to the end of the line and wants a digit, a point and two digits, so
  // "50.00" becomes "50,00" where the comma is in use while titles, dates and codes pass through
  // unchanged. An expected amount with another number of decimals would not be converted.
  static const QRegularExpression monto(QStringLiteral("(\\d)\\.(\\d\\d)$"));
  QString r = linea;
  return r.replace(monto, QStringLiteral("\\1") + sep + QStringLiteral("\\2"));
}
// Converts line by line, keeping order and count, so a converted list can still be compared
// position by position with a composed report.
QStringList enLocal(const QStringList& l) {
  QStringList r;
  for (const QString& s : l) r << enLocal(s);
  return r;
}

// Reads the stored lines as the closing report would, and says whether a
// transaction was open on the database while it ran.
class ReportesGrabados : public IServicioReportes {
 public:
  explicit ReportesGrabados(clsDB& db) : db_(db) {}
  bool Disponible() const override { return true; }
  // The stored lines are read during the call, under the idInstancia that came with the request,
  // so a case compares what the report would find at that very moment. Ordering by Linea matters
  // because the tests compare whole lists.
  bool Reporte(const Solicitud& s) override {
    // The values fill the fields of Llamada by position: request, lines still empty, transaction
    // flag. Reordering the fields of the struct means reordering this list too.
    Llamada l{s, {}, db_.NivelTransaccion() > 0};
    QSqlQuery q(db_.Conexion());
    q.prepare(QStringLiteral("SELECT Texto FROM rptTemporal_TextoPlano WHERE idInstancia = ? ORDER BY Linea"));
    q.addBindValue(s.Parametros.LeerCodigo(QStringLiteral("idInstancia")));
    q.exec();
    while (q.next()) l.lineas << q.value(0).toString();
    llamadas.push_back(l);
    return true;
  }
  struct Llamada {
    Solicitud solicitud;
    QStringList lineas;
    bool enTransaccion;
  };
  std::vector<Llamada> llamadas;

 private:
  clsDB& db_;
};

class FiscalGrabada : public IImpresoraNoFiscalCaja {
 public:
  // Tests switch this off between two prints to send the same shift to the report service instead.
  bool habilitada = true;
  bool Habilitada() override { return habilitada; }
  // Narrower than the 40 the tests pass to Imprimir, so the length of a received line tells which
  // of the two widths was used.
  int Ancho() override { return 32; }
  // One entry per call, with the whole text in it: the size of textos counts documents, not lines.
  bool ImprimirTextoNoFiscal(const QString& t) override {
    textos << t;
    return true;
  }
  QStringList textos;
};

class ExpresoGrabado : public IReportesExpreso {
 public:
  // Both numbers are checked here, inside the call, because the tests only look at the recorded
  // dates afterwards.
  bool EnviarReporteExpreso(const QDateTime& f, qint32 a, qint32 b) override {
    fechas.push_back(f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    return true;
  }
  std::vector<QDateTime> fechas;
};

class ReporteDeJornada : public PruebaCaja {
 protected:
  void SetUp() override {
    PruebaCaja::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone, so this one
    // has to stop by itself; otherwise it would go on to write to a database that may not be
    // there.
    if (IsSkipped() || HasFatalFailure()) return;
    // The session's clock stands half an hour after shift 4 closed. Subtitles such as "Fecha:
    // 02/05/2026 18:30:05" and the date given to the mailed reports are compared with this value.
    reloj_ = QDateTime(QDate(2026, 5, 2), QTime(18, 30, 5));
    // The purchases' kind comes with the database.
    ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OperacionCaja WHERE idOperacionCaja = 'COMPRA'")).toInt(), 1);
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('GASTO', "
        "'GASTOS MENORES', 0, 0)");
    // The description is longer than the label column. With "Efe " in front and the colon behind,
    // 23 characters of text remain, which cuts it to "Efe Hielo Y Agua Potabl:".
    sql("INSERT INTO Compras (idCompra, Descripcion) VALUES (7, 'HIELO Y AGUA POTABLE DEL ESTE')");
    // The document types decide the section: sales 1 and 3, with types 0 and 6, are printed as
    // invoiced, while sale 2, with type 3, appears as "Venta" outside the invoiced sum.
    sql("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (1, 0, 100)");
    sql("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (3, 6, 101)");
    sql("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (2, 3, 5)");
    // The header lines of the expected report repeat this row: both dates, the number of movements
    // and who closed. Changing a value here means changing kJornadaCompleta.
    sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, FechaCierre, "
        "CierreRealizadoPor, NumeroMovimientos) VALUES (4, 'C1', 'DEF', 'DEF', '2026-05-02 08:00:00', "
        "'2026-05-02 18:00:00', 'CAJERO', 11)");
  }
  // One movement; `jornada` 0 leaves it in the current shift.
  void mov(int jornada, const char* operacion, const char* forma, const char* monto, int venta = 0, int compra = 0,
           int anulado = 0, const char* caja = "C1", const char* compania = "DEF", const char* punto = nullptr) {
    asegurarJornada(jornada, caja);
    // The first arg() call takes nine values and fills %1 to %9; the %10 left over is filled by
    // the second call. A sale, purchase or shift of 0 and a null terminal are written as SQL NULL.
    // The amount goes in unquoted, so it must be a plain number with a decimal point.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Monto, idVenta, idCompra, "
                       "Anulado, idCompania, idSedeCompania, idJornada, idPuntoVenta, Fecha) VALUES ('%1', %2, '%3', "
                       "%4, %5, %6, %7, '%8', 'DEF', %9, %10, '2026-05-02 09:00:00')")
            .arg(QLatin1String(caja), codigoONulo(operacion), QLatin1String(forma), QLatin1String(monto),
                 venta ? QString::number(venta) : QStringLiteral("NULL"),
                 compra ? QString::number(compra) : QStringLiteral("NULL"), QString::number(anulado),
                 QLatin1String(compania), jornada ? QString::number(jornada) : QStringLiteral("NULL"))
            .arg(punto ? QStringLiteral("'%1'").arg(QLatin1String(punto)) : QStringLiteral("NULL")));
  }
  // The closed shift 4: a 50.00 float, invoiced sales of 280.00 cash less
  // 20.00 change and 150.00 by debit card on terminal P1, a sale not yet
  // invoiced of 50.00 by credit card, a purchase of 30.00 and an expense
  // of 10.00 in cash, the withdrawal of 100.00 at closing; an annulled
  // income of 70.00, a movement of another shift, of another register and
  // of another company, which count nowhere.
  void turnoCerrado() {
    mov(4, "APERTURA", "EFECTIVO", "50");
    mov(4, "", "EFECTIVO", "280", 1);
    // The change is a payment line of its own, negative and tied to the same sale. It lowers the
    // invoiced sum, 280.00 + 150.00 - 20.00 = 410.00, yet the totals count it among the money that
    // went out.
    mov(4, "", "VUE", "-20", 1);
    mov(4, "", "TDEBITO", "150", 3, 0, 0, "C1", "DEF", "P1");
    mov(4, "", "TCREDITO", "50", 2);
    mov(4, "COMPRA", "EFECTIVO", "-30", 0, 7);
    mov(4, "GASTO", "EFECTIVO", "-10");
    mov(4, "RETIROCAJA", "EFECTIVO", "-100");
    mov(4, "INGRESOCTA", "EFECTIVO", "70", 0, 0, 1);
    // The amounts of the two foreign movements are large and odd on purpose of the check: if
    // either slipped into a sum, no total would come out as expected.
    mov(5, "GASTO", "EFECTIVO", "-999");
    // This row carries shift number 4 as well, so the shift number alone must not be enough for a
    // movement to count.
    mov(4, "GASTO", "EFECTIVO", "-888", 0, 0, 0, "C2", "OTRA");
  }
  // Composes into a text object without printing, which lets a test look at the lines without a
  // printer or a report service. The check is an EXPECT because an ASSERT cannot be used in a
  // function that returns a value.
  QStringList componer(const ReporteJornada::Opciones& o, int ancho = 40) {
    clsTextoPlanoLongitudFija t;
    t.AnchoMaximo(ancho);
    EXPECT_TRUE(ReporteJornada(db_, sesion_).Componer(QStringLiteral("C1"), o, t));
    return t.Lineas();
  }
  // Trailing padding is dropped from both sides of a comparison. Leading blanks stay, since they
  // are what aligns the rules under the amount column.
  static QStringList sinBlancosFinales(const QStringList& l) {
    QStringList r;
    for (const QString& s : l) r << clsTextoPlanoLongitudFija::SinBlancosFinales(s);
    return r;
  }
};

// The report's width is 40 with an amount column of 15: labels end at 25.
const QStringList kJornadaCompleta = {
    QStringLiteral("-----------REPORTE JORNADA 4------------"),
    QStringLiteral("Caja  : C1"),
    QStringLiteral("Desde : 02/05/2026 08:00:00"),
    QStringLiteral("Hasta : 02/05/2026 18:00:00"),
    QStringLiteral("Mov.  : 11"),
    QStringLiteral("Cierra: CAJERO"),
    QStringLiteral("----------------------------------------"),
    QStringLiteral("Efe Apertura De Caja:              50.00"),
    QStringLiteral("INGRESOS CAJA"),
    QStringLiteral("Efe Facturación:                  280.00"),
    QStringLiteral("Tde Facturación:                  150.00"),
    QStringLiteral("Vue Devolución:                   -20.00"),
    QStringLiteral("                         ---------------"),
    QStringLiteral("Suma Facturación:                 410.00"),
    QStringLiteral(""),
    QStringLiteral("Tcr Venta:                         50.00"),
    QStringLiteral(""),
    QStringLiteral("EGRESOS CAJA"),
    QStringLiteral("Efe Hielo Y Agua Potabl:          -30.00"),
    QStringLiteral("Efe Gastos Menores:               -10.00"),
    QStringLiteral("TOTAL JORNADA DE CAJA"),
    QStringLiteral("Apertura y sobrante:               50.00"),
    QStringLiteral("Total Ingresos:                   480.00"),
    QStringLiteral("Total Egresos:                    -60.00"),
    QStringLiteral("                         ---------------"),
    QStringLiteral("Saldo a cuadrar:                  470.00"),
    QStringLiteral(""),
    QStringLiteral("RETIROS DE FONDOS"),
    QStringLiteral("Efe Retiro De Caja:              -100.00"),
    QStringLiteral(""),
    QStringLiteral("------CONCILIACIÓN MEDIOS DE PAGO-------"),
    QStringLiteral("Efectivo:                         190.00"),
    QStringLiteral("Tcredito:                          50.00"),
    QStringLiteral("Tde P1:                           150.00"),
    QStringLiteral("Vue:                              -20.00"),
    QStringLiteral("                         ---------------"),
    QStringLiteral("Suma Medios de Pago:              370.00"),
    QStringLiteral("----------------------------------------"),
};

// The figures tie together. Income is 280 + 150 + 50 = 480, expenses are 20 + 30 + 10 = 60, and
// with the opening 50 the balance is 470. Cash is 50 + 280 - 30 - 10 - 100 = 190, and the payment
// forms add up to 190 + 50 + 150 - 20 = 370, which is that balance less the 100 withdrawn.
TEST_P(ReporteDeJornada, UnaJornadaCerradaSeccionPorSeccion) {
  turnoCerrado();
  ReporteJornada::Opciones o;
  o.idJornada = 4;
  EXPECT_EQ(sinBlancosFinales(componer(o)), enLocal(sinBlancosFinales(kJornadaCompleta)));
}

TEST_P(ReporteDeJornada, SinGastosDejaFueraOtrosIngresosEgresosRetirosYConciliacion) {
  turnoCerrado();
  // With the variable on, a report that includes expenses gains the "Total Ventas - Gastos" line,
  // which the previous test, run without it, does not expect.
  ASSERT_TRUE(db_.Set_Variable(ReporteJornada::kVariableSinGastos, 1, {}, 1));
  ReporteJornada::Opciones o;
  o.idJornada = 4;
  const QStringList con = sinBlancosFinales(componer(o));
  EXPECT_TRUE(con.contains(enLocal(QStringLiteral("Total Ventas - Gastos:             40.00"))))
      << "other income 50.00 less other expenses 10.00";
  // Without expenses the totals change too, not just the sections: income loses the 50.00 sale and
  // is 430, expenses lose the 10.00 and are 50, so the balance is 50 + 430 - 50 = 430.
  o.IncluirGastos = false;
  const QStringList sin = sinBlancosFinales(componer(o));
  const QStringList esperado = {
      QStringLiteral("Efe Apertura De Caja:              50.00"),
      QStringLiteral("INGRESOS CAJA"),
      QStringLiteral("Efe Facturación:                  280.00"),
      QStringLiteral("Tde Facturación:                  150.00"),
      QStringLiteral("Vue Devolución:                   -20.00"),
      QStringLiteral("                         ---------------"),
      QStringLiteral("Suma Facturación:                 410.00"),
      QStringLiteral(""),
      QStringLiteral("EGRESOS CAJA"),
      QStringLiteral("Efe Hielo Y Agua Potabl:          -30.00"),
      QStringLiteral("TOTAL JORNADA DE CAJA"),
      QStringLiteral("Apertura y sobrante:               50.00"),
      QStringLiteral("Total Ingresos:                   430.00"),
      QStringLiteral("Total Egresos:                    -50.00"),
      QStringLiteral("                         ---------------"),
      QStringLiteral("Saldo a cuadrar:                  430.00"),
      QStringLiteral(""),
      QStringLiteral("----------------------------------------"),
  };
  // The first seven lines, the title, five header lines and a rule, are skipped. Comparing the
  // whole remainder, instead of looking for single lines, also proves that withdrawals and
  // reconciliation are gone from the end.
  EXPECT_EQ(sin.mid(7), enLocal(esperado));
}

TEST_P(ReporteDeJornada, EstadoActualConSoloLaApertura) {
  mov(0, "CIERRE", "EFECTIVO", "0");
  mov(0, "APERTURA", "EFECTIVO", "75.5");
  mov(0, "APERTURA", "EFECTIVO", "99", 0, 0, 0, "C2");
  // The closed shift is written after the current movements. Its rows are the newer ones, so it is
  // their shift number and not their age that has to keep them out of the current state.
  turnoCerrado();
  ReporteJornada::Opciones o;
  // The shift number stays at its default, which asks for the current state. The title then shows
  // this name instead of the code C1, and the lines with dates, movement count and cashier are
  // left out.
  o.NombreCaja = QStringLiteral("CAJA 1");
  const QStringList l = sinBlancosFinales(componer(o));
  // A section without movements prints a zero sum, such as "Suma Compras". One with a single
  // movement prints just its line: the report of shift 4 has neither "Suma Compras" nor "Suma
  // Retiro".
  const QStringList esperado = {
      QStringLiteral("----------ESTADO CAJA: CAJA 1-----------"),
      QStringLiteral("Efe Apertura De Caja:              75.50"),
      QStringLiteral("INGRESOS CAJA"),
      QStringLiteral("Suma Facturación:                   0.00"),
      QStringLiteral(""),
      QStringLiteral("EGRESOS CAJA"),
      QStringLiteral("Suma Compras:                       0.00"),
      QStringLiteral(""),
      QStringLiteral("TOTAL JORNADA DE CAJA"),
      QStringLiteral("Apertura y sobrante:               75.50"),
      QStringLiteral("Total Ingresos:                     0.00"),
      QStringLiteral("Total Egresos:                      0.00"),
      QStringLiteral("                         ---------------"),
      QStringLiteral("Saldo a cuadrar:                   75.50"),
      QStringLiteral(""),
      QStringLiteral("RETIROS DE FONDOS"),
      QStringLiteral("Suma Retiro:                        0.00"),
      QStringLiteral(""),
      QStringLiteral("------CONCILIACIÓN MEDIOS DE PAGO-------"),
      QStringLiteral("Efectivo:                          75.50"),
      QStringLiteral("                         ---------------"),
      QStringLiteral("Suma Medios de Pago:               75.50"),
      QStringLiteral("----------------------------------------"),
  };
  EXPECT_EQ(l, enLocal(esperado));
}

TEST_P(ReporteDeJornada, UnaAperturaSinDireccionEsOtroIngreso) {
  // The kind's DireccionFondo decides where an opening counts. Set to 0, the 20.00 leaves the
  // opening line of the totals and enters "Total Ingresos", while its own line is printed as
  // before.
  sql("UPDATE OperacionCaja SET DireccionFondo = 0 WHERE idOperacionCaja = 'APERTURA'");
  mov(0, "APERTURA", "EFECTIVO", "20");
  const QStringList l = sinBlancosFinales(componer({}));
  // The conversion matters most in this negative check: under a comma setting, a line written with
  // a point could not be found whatever the report printed, and the check would pass without
  // proving anything.
  EXPECT_FALSE(l.contains(enLocal(QStringLiteral("Apertura y sobrante:               20.00"))));
  EXPECT_TRUE(l.contains(enLocal(QStringLiteral("Efe Apertura De Caja:              20.00"))));
  EXPECT_TRUE(l.contains(enLocal(QStringLiteral("Total Ingresos:                    20.00"))));
}

TEST_P(ReporteDeJornada, UnaJornadaQueNoEstaNoSeImprime) {
  turnoCerrado();
  ReportesGrabados r(db_);
  ReporteJornada::Opciones o;
  o.idJornada = 9;
  // No fiscal printer is given, so the report service is the one place the text could go; a false
  // result together with no recorded call shows that nothing was printed.
  EXPECT_FALSE(ReporteJornada(db_, sesion_).Imprimir(QStringLiteral("C1"), o, 40, nullptr, &r));
  EXPECT_TRUE(r.llamadas.empty());
  // Nor a shift of another company.
  sql("UPDATE JornadaCaja SET idCompania = 'OTRA'");
  // The update moved the shift rows to the other company but left the movements in DEF, so the
  // refusal has to come from the shift's own row.
  o.idJornada = 4;
  EXPECT_FALSE(ReporteJornada(db_, sesion_).Imprimir(QStringLiteral("C1"), o, 40, nullptr, &r));
  EXPECT_TRUE(r.llamadas.empty());
}

TEST_P(ReporteDeJornada, TitulosYSubtitulos) {
  struct Caso {
    // 0 asks for the current state. The date subtitle goes with that state and with a reprint; the
    // first print of a closed shift carries none.
    qint32 jornada;
    bool reimpresion;
    const char* titulo;
    const char* subtitulo;
  } casos[] = {
      {4, false, "Cierre Jornada Caja", ""},
      {4, true, "Reimpresión Cierre Jornada Caja", "Fecha: 02/05/2026 18:30:05"},
      {0, false, "Estado Caja", "Fecha: 02/05/2026 18:30:05"},
  };
  turnoCerrado();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    ReportesGrabados r(db_);
    ReporteJornada::Opciones o;
    o.idJornada = c.jornada;
    o.Reimpresion = c.reimpresion;
    ASSERT_TRUE(ReporteJornada(db_, sesion_).Imprimir(QStringLiteral("C1"), o, 40, nullptr, &r));
    ASSERT_EQ(r.llamadas.size(), 1u);
    EXPECT_EQ(r.llamadas[0].solicitud.Numero, ReporteJornada::kReporteCierre);
    EXPECT_EQ(r.llamadas[0].solicitud.Titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(r.llamadas[0].solicitud.Parametros.LeerTextoMostrado(QStringLiteral("Descripcion")), QString::fromUtf8(c.subtitulo));
    // The report has to be requested with no transaction open on the database, although its lines
    // were stored there just before.
    EXPECT_FALSE(r.llamadas[0].enTransaccion);
  }
}

TEST_P(ReporteDeJornada, LaImpresoraFiscalRecibeElTextoASuAncho) {
  turnoCerrado();
  ReportesGrabados r(db_);
  FiscalGrabada fiscal;
  ReporteJornada::Opciones o;
  o.idJornada = 4;
  // The caller passes 40 but the printer's own 32 wins: the title comes out as 7 dashes, 17
  // characters of text and 8 dashes.
  ASSERT_TRUE(ReporteJornada(db_, sesion_).Imprimir(QStringLiteral("C1"), o, 40, &fiscal, &r));
  EXPECT_TRUE(r.llamadas.empty());
  ASSERT_EQ(fiscal.textos.size(), 1);
  // The printer receives a single string with its lines separated by carriage returns. Empty parts
  // are skipped, so blank lines of the report do not show in this list.
  const QStringList lineas = fiscal.textos[0].split(u'\r', Qt::SkipEmptyParts);
  EXPECT_EQ(lineas.value(0), QStringLiteral("-------REPORTE JORNADA 4--------"));
  EXPECT_TRUE(lineas.contains(enLocal(QStringLiteral("Saldo a cuadrar:          470.00"))));

  // A disabled printer makes the same call fall back to the report service at the width of 40. The
  // printer's count stays at 1, left from the first print.
  fiscal.habilitada = false;
  ASSERT_TRUE(ReporteJornada(db_, sesion_).Imprimir(QStringLiteral("C1"), o, 40, &fiscal, &r));
  EXPECT_EQ(fiscal.textos.size(), 1);
  ASSERT_EQ(r.llamadas.size(), 1u);
  EXPECT_EQ(sinBlancosFinales(r.llamadas[0].lineas), enLocal(sinBlancosFinales(kJornadaCompleta)));
}

TEST_P(ReporteDeJornada, ElCierreImprimeUnaODosVecesYEnviaLosExpresos) {
  struct Caso {
    bool sinGastos;
    size_t impresiones;
  } casos[] = {{false, 1}, {true, 2}};
  turnoCerrado();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sinGastos);
    if (c.sinGastos) ASSERT_TRUE(db_.Set_Variable(ReporteJornada::kVariableSinGastos, 1, {}, 1));
    auto r = std::make_shared<ReportesGrabados>(db_);
    auto expreso = std::make_shared<ExpresoGrabado>();
    ReportesCierreJornada(db_, sesion_, 40, nullptr, expreso, r).TrasCerrar(QStringLiteral("C1"), 4);
    ASSERT_EQ(r->llamadas.size(), c.impresiones);
    EXPECT_EQ(r->llamadas[0].solicitud.Titulo, QStringLiteral("Cierre Jornada Caja"));
    EXPECT_EQ(r->llamadas[0].solicitud.Parametros.LeerTextoMostrado(QStringLiteral("Descripcion")), QString());
    EXPECT_TRUE(r->llamadas[0].lineas.contains(QStringLiteral("RETIROS DE FONDOS")));
    // The second print is the one without expenses, recognised by its lack of a withdrawals
    // section.
    if (c.impresiones == 2) EXPECT_FALSE(r->llamadas[1].lineas.contains(QStringLiteral("RETIROS DE FONDOS")));
    // The mailed reports go out once per closing, whether it printed one report or two.
    ASSERT_EQ(expreso->fechas.size(), 1u);
    EXPECT_EQ(expreso->fechas[0], reloj_);
  }
}

class SinReportes : public IServicioReportes {
 public:
  // Says it is unavailable and would refuse a report too, so a closing that ignored the first
  // answer would still print nothing.
  bool Disponible() const override { return false; }
  bool Reporte(const Solicitud&) override { return false; }
};

class VistaGrabada : public IVistaTextoCaja {
 public:
  bool Mostrar(const QString& titulo, const QString& subtitulo, const QStringList& lineas) override {
    titulos << titulo;
    subtitulos << subtitulo;
    textos << lineas.join(u'\n');
    return true;
  }
  // The three lists grow together, one entry per showing, so the same index in each belongs to the
  // same report.
  QStringList titulos, subtitulos, textos;
};

// Without a report service the closing's report is shown on screen, once
// or twice as it would print, and the mailed reports still go; with
// nowhere to show it the cashier is told instead of nothing happening.
TEST_P(ReporteDeJornada, SinServicioDeReportesElCierreSeVeEnPantallaOSeDice) {
  turnoCerrado();
  ASSERT_TRUE(db_.Set_Variable(ReporteJornada::kVariableSinGastos, 1, {}, 1));
  auto sin = std::make_shared<SinReportes>();
  auto vista = std::make_shared<VistaGrabada>();
  auto expreso = std::make_shared<ExpresoGrabado>();
  auto dialogos = std::make_shared<DialogosGrabados>(db_);
  ReportesCierreJornada(db_, sesion_, 40, nullptr, expreso, sin, vista, dialogos).TrasCerrar(QStringLiteral("C1"), 4);
  ASSERT_EQ(vista->titulos, (QStringList{QStringLiteral("Cierre Jornada Caja"), QStringLiteral("Cierre Jornada Caja")}));
  EXPECT_TRUE(vista->textos[0].contains(QStringLiteral("REPORTE JORNADA 4")));
  EXPECT_TRUE(vista->textos[0].contains(QStringLiteral("RETIROS DE FONDOS")));
  EXPECT_FALSE(vista->textos[1].contains(QStringLiteral("RETIROS DE FONDOS")));
  EXPECT_TRUE(dialogos->mensajes.empty());
  EXPECT_EQ(expreso->fechas.size(), 1u);

  // The base view is used as it is, standing for a station with no place to show text. The
  // variable is still on, so the closing tries two reports and the cashier gets one message for
  // each.
  auto nada = std::make_shared<IVistaTextoCaja>();
  ReportesCierreJornada(db_, sesion_, 40, nullptr, nullptr, sin, nada, dialogos).TrasCerrar(QStringLiteral("C1"), 4);
  ASSERT_EQ(dialogos->mensajes.size(), 2u);
  EXPECT_EQ(dialogos->mensajes[0].texto, ReportesCaja::TextoSinReportes(QStringLiteral("Cierre Jornada Caja")));
}

// What the closing hands to its prints, and what they see of the database.
class ReportesCierreGrabados : public IReportesCierre {
 public:
  // The callback runs inside TrasCerrar, so a test can examine the database at the moment the
  // closing hands over, not after it has returned.
  explicit ReportesCierreGrabados(std::function<void(const QString&, qint32)> f) : f_(std::move(f)) {}
  void TrasCerrar(const QString& idCaja, qint32 idJornada) override { f_(idCaja, idJornada); }

 private:
  std::function<void(const QString&, qint32)> f_;
};

TEST_P(ReporteDeJornada, ElCierreImprimeLaJornadaNuevaYaConfirmada) {
  DialogosGrabados d(db_);
  // The scripted amounts answer the questions for money: 50.00 is the float of the opening, and
  // later 100.00 is the float the closing leaves.
  d.montos = {*Monto::leerInvariante(QStringLiteral("50"))};
  ASSERT_EQ(AperturaCaja(db_, sesion_, d, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
            AperturaCaja::Resultado::Abierta);
  ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                  .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), true, QStringLiteral("INGRESOCTA"),
                                         *Monto::leerInvariante(QStringLiteral("280")), QString(), 0,
                                         QStringLiteral("C1")));
  auto servicio = std::make_shared<ReportesGrabados>(db_);
  std::vector<qint32> jornadas;
  bool abierta = false;
  // Besides noting the shift and the transaction state, the callback runs the real prints, so the
  // text checked below is made from what the database held at that point. The flag is accumulated:
  // one call with a transaction open is enough to fail the test.
  auto grabados = std::make_shared<ReportesCierreGrabados>([&](const QString& caja, qint32 idJornada) {
    jornadas.push_back(idJornada);
    abierta = abierta || db_.NivelTransaccion() > 0;
    ReportesCierreJornada(db_, sesion_, 40, nullptr, nullptr, servicio).TrasCerrar(caja, idJornada);
  });

  // A closing that stops at the float question prints nothing.
  CierreCaja cancelado(db_, sesion_, d, {}, cache_);
  cancelado.Reportes(grabados);
  // With no amount left to answer, the closing's question for the float ends as cancelled.
  d.montos.clear();
  EXPECT_EQ(cancelado.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja")), CierreCaja::Resultado::Cancelada);
  EXPECT_TRUE(jornadas.empty());

  // The program's installed prints answer when the closing is given none.
  RegistroServicios::Instalar<IReportesCierre>(grabados);
  CierreCaja cierre(db_, sesion_, d, {}, cache_);
  d.montos = {*Monto::leerInvariante(QStringLiteral("100"))};
  const CierreCaja::Resultado r = cierre.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja"));
  // Removed before the result is asserted: a failing ASSERT leaves the test at once and would
  // leave these prints installed, with references to locals that no longer exist.
  RegistroServicios::Retirar<IReportesCierre>();
  ASSERT_EQ(r, CierreCaja::Resultado::Cerrada);
  // Comparing the whole vector checks two things, that the prints were asked for once and that
  // they got the number of the shift just created.
  ASSERT_EQ(jornadas, std::vector<qint32>{cierre.UltimaJornada().idJornada});
  EXPECT_FALSE(abierta);
  ASSERT_EQ(servicio->llamadas.size(), 1u);
  const QStringList l = sinBlancosFinales(servicio->llamadas[0].lineas);
  // 50.00 opening and 280.00 paid into an account: the 330.00 the register
  // held is the balance to square; 230.00 withdrawn and 100.00 left as the
  // float by the closing's own movements, which carry no payment form, are
  // withdrawals of funds, and the reconciliation counts the 330.00 taken in
  // cash.
  for (const char* linea : {"Efe Apertura De Caja:              50.00", "Efe Ingreso A Cuenta:             280.00",
                            "Cierre De Caja:                  -100.00", "Saldo a cuadrar:                  330.00",
                            "Retiro De Caja:                  -230.00", "Suma Medios de Pago:              330.00"})
    EXPECT_TRUE(l.contains(enLocal(QString::fromLatin1(linea)))) << linea << "\n" << l.join(u'\n').toStdString();
}

// A restaurant's shift: an invoiced sale of 90.25 in cash, the cash refund
// of its credit note (the payment line of a negative document: no kind, out
// of the drawer) and a cash-out of 12.00. The printed closing shows the
// refund under the invoiced sales with its sign, yet its totals are the
// window's and the shift row's: the refund is money out of the register.
TEST_P(ReporteDeJornada, UnReembolsoEnEfectivoCuentaEntreLosEgresosDelCierre) {
  DialogosGrabados d(db_);
  d.montos = {Monto()};
  ASSERT_EQ(AperturaCaja(db_, sesion_, d, cache_).Abrir(QStringLiteral("C1"), QStringLiteral("Caja")),
            AperturaCaja::Resultado::Abierta);
  // What the payment lines write for the sale (document 1, an invoice) and
  // for the refund (document 3, its credit note), the same from either till.
  for (const char* fila : {"'EFECTIVO', 90.25, 1, 1", "'EFECTIVO', -46.93, 0, 3"})
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, Monto, Entrada, idVenta, "
                       "Anulado, idCompania, idSedeCompania, Fecha) VALUES ('C1', NULL, %1, 0, 'DEF', 'DEF', "
                       "'2026-05-02 12:00:00')")
            .arg(QLatin1String(fila)));
  ASSERT_TRUE(MovimientosCaja(db_, sesion_, cache_)
                  .AgregarMovimientoCaja(QStringLiteral("EFECTIVO"), QString(), false, QStringLiteral("GASTO"),
                                         *Monto::leerInvariante(QStringLiteral("-12")), QString(), 0,
                                         QStringLiteral("C1")));
  // The window's totals are read while the shift is still open, then serve as the measure for both
  // the shift row and the printed report.
  const std::optional<ListaMovimientosCaja::Totales> ventana =
      ListaMovimientosCaja(db_, sesion_).LeerTotales(ListaMovimientosCaja::Alcance::UnaCaja, QStringLiteral("C1"));
  ASSERT_TRUE(ventana);
  EXPECT_EQ(ventana->Ingresos, *Monto::leerInvariante(QStringLiteral("90.25")));
  // The window gives expenses without a sign: 46.93 refunded plus 12.00 spent is 58.93. The report
  // prints the same figure as -58.93.
  EXPECT_EQ(ventana->Egresos, *Monto::leerInvariante(QStringLiteral("58.93")));

  auto servicio = std::make_shared<ReportesGrabados>(db_);
  auto grabados = std::make_shared<ReportesCierreGrabados>([&](const QString& caja, qint32 idJornada) {
    ReportesCierreJornada(db_, sesion_, 40, nullptr, nullptr, servicio).TrasCerrar(caja, idJornada);
  });
  CierreCaja cierre(db_, sesion_, d, {}, cache_);
  cierre.Reportes(grabados);
  d.montos = {Monto()};
  ASSERT_EQ(cierre.Cerrar(QStringLiteral("C1"), QStringLiteral("Caja")), CierreCaja::Resultado::Cerrada);
  const qint32 j = cierre.UltimaJornada().idJornada;
  // Reads one money column of the new shift's row, so that what the closing stored can be compared
  // with the window exactly, as Monto and not as text.
  const auto deJornada = [&](const char* columna) {
    return Monto::leerInvariante(
        valor(QStringLiteral("SELECT %1 FROM JornadaCaja WHERE idJornada = %2").arg(QLatin1String(columna)).arg(j))
            .toString());
  };
  EXPECT_EQ(deJornada("Ingresos"), ventana->Ingresos);
  EXPECT_EQ(deJornada("Egresos"), ventana->Egresos);
  ASSERT_EQ(servicio->llamadas.size(), 1u);
  EXPECT_EQ(servicio->llamadas[0].solicitud.Titulo, QStringLiteral("Cierre Jornada Caja"));
  const QStringList l = sinBlancosFinales(servicio->llamadas[0].lineas);
  // The refund appears in two roles. The invoiced sum nets it, 90.25 - 46.93 = 43.32, while the
  // totals keep income at 90.25 and put the refund among expenses, 46.93 + 12.00 = 58.93. The
  // balance is 0 + 90.25 - 58.93 = 31.32.
  const QStringList esperado = {
      QStringLiteral("INGRESOS CAJA"),
      QStringLiteral("Efe Devolución:                   -46.93"),
      QStringLiteral("Efe Facturación:                   90.25"),
      QStringLiteral("                         ---------------"),
      QStringLiteral("Suma Facturación:                  43.32"),
      QStringLiteral(""),
      QStringLiteral("EGRESOS CAJA"),
      QStringLiteral("Suma Compras:                       0.00"),
      QStringLiteral(""),
      QStringLiteral("Efe Gastos Menores:               -12.00"),
      QStringLiteral("TOTAL JORNADA DE CAJA"),
      QStringLiteral("Apertura y sobrante:                0.00"),
      QStringLiteral("Total Ingresos:                    90.25"),
      QStringLiteral("Total Egresos:                    -58.93"),
      QStringLiteral("                         ---------------"),
      QStringLiteral("Saldo a cuadrar:                   31.32"),
  };
  const qsizetype desde = l.indexOf(QStringLiteral("INGRESOS CAJA"));
  // The heading has to be found before its position is used to cut the slice; with -1 the
  // comparison below would be against unrelated lines.
  ASSERT_GE(desde, 0) << l.join(u'\n').toStdString();
  EXPECT_EQ(l.mid(desde, esperado.size()), enLocal(esperado)) << l.join(u'\n').toStdString();
}

// The station's fiscal printer settings, as the settings window left them.
class AjustesFiscalesFijos : public IConfiguracionImpresoraFiscal {
 public:
  // Open to the test, which rewrites it before each case. Leer returns a copy, so a change is seen
  // at the next reading, not in settings already handed out.
  ConfiguracionImpresionFiscal cfg;
  ConfiguracionImpresionFiscal Leer() override { return cfg; }
  bool MostrarOpciones() override { return false; }
};

// The register's registration installs the fiscal printer the closings
// print on: an Epson printer on the station's COM4 (the simulated one) gets
// the shift's text as one non-fiscal document at its own width, line by
// line; where the settings keep the closings off it, where the printer is
// off or its family prints no such document, the closing report prints it.
TEST_P(ReporteDeJornada, ElCierreSaleEnElDocumentoNoFiscalDeLaImpresoraFiscalInstalada) {
  turnoCerrado();
  MensajesGuionados mensajes;
  mensajes.responder(vb::Cancel);
  SimuladorEpson sim;
  ASSERT_TRUE(sim.valido());
  // Command 0x38 is answered according to its argument, since N and T expect different fields. The
  // replies have to be in place before the driver first talks to the printer.
  sim.ContestarSegun(0x38, "N", {"", "0000", "", "090305", "143000", "00000007", "", "00000100", "", "00000042"});
  sim.ContestarSegun(0x38, "T", {"", "", "", "", "", "00000017"});
  sim.Contestar(0x80, {"EPS0012345"});
  AjustesDriverEpson driver;
  driver.Usuario = QStringLiteral("caja1");
  driver.MascaraMoneda = QStringLiteral("0.00");
  const QString ruta = sim.Ruta();
  // The path and the driver settings are captured by value, so the registered factory does not
  // depend on the locals of this test when it builds a printer.
  FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kEpson, [ruta, driver]() -> std::unique_ptr<IImpresoraFiscal> {
    // Just COM4 leads to the simulator; another port name gets an empty path. A printer opened on
    // the wrong port would therefore not reach the simulator, and the case would fail.
    auto puerto = std::make_unique<PuertoSerieQt>(
        [ruta](const QString& n) { return n == QStringLiteral("COM4") ? ruta : QString(); });
    return std::make_unique<clsPrinterFiscalEPSON>(std::move(puerto), std::make_unique<RelojRapido>(), nullptr,
                                                   EntornoImpresionActual::Obtener(), driver);
  });
  // What the registration installs goes with the test, whatever its end.
  struct Retirar {
    // A destructor does this because a failing ASSERT returns early. The object is declared after
    // the simulator and so destroyed before it: the registrations are withdrawn while the
    // simulator still exists.
    ~Retirar() {
      FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kEpson, {});
      RegistroServicios::RetirarTodos();
    }
  } retirar;
  auto ajustes = std::make_shared<AjustesFiscalesFijos>();
  RegistroServicios::Instalar<IConfiguracionImpresoraFiscal>(ajustes);
  // The registration is made once, with the settings already installed. The cases below then
  // change those settings without registering again.
  RegistrarCaja();
  const std::shared_ptr<IImpresoraNoFiscalCaja> fiscal = RegistroServicios::instalado<IImpresoraNoFiscalCaja>();
  ASSERT_NE(fiscal, nullptr);

  struct Caso {
    const char* nombre;
    bool habilitada;
    qint32 tipo;
    bool cierres;
    // Two separate settings, one for closings and one for the register's operations. The first two
    // cases cross them to show that the shift report follows the closings' one alone.
    bool operaciones;
    bool enLaFiscal;
  } casos[] = {
      {"epson_con_los_cierres", true, TipoImpresoraFiscal::kEpson, true, false, true},
      {"solo_operaciones", true, TipoImpresoraFiscal::kEpson, false, true, false},
      {"apagada", false, TipoImpresoraFiscal::kEpson, true, true, false},
      {"familia_sin_documento_no_fiscal", true, TipoImpresoraFiscal::kVMAX, true, true, false},
  };
  ReporteJornada::Opciones o;
  o.idJornada = 4;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Starting from fresh settings keeps a value of the previous case from leaking into this one.
    ajustes->cfg = ConfiguracionImpresionFiscal();
    ajustes->cfg.Habilitada = c.habilitada;
    ajustes->cfg.Tipo = c.tipo;
    ajustes->cfg.Puerto = 4;
    ajustes->cfg.CierresCaja = c.cierres;
    ajustes->cfg.OperacionesCaja = c.operaciones;
    // The simulator's log is emptied as well; otherwise the commands of the first case would still
    // be there when a later one expects none.
    sim.Olvidar();
    ReportesGrabados r(db_);
    // The printer installed once gives a different answer in each case, so it has to consult the
    // settings when asked, not when it was registered.
    EXPECT_EQ(fiscal->Habilitada(), c.enLaFiscal);
    // The width given is 32 while the title expected from the Epson is 40 long, so here too the
    // printer's own width prevails.
    ASSERT_TRUE(ReporteJornada(db_, sesion_).Imprimir(QStringLiteral("C1"), o, 32, fiscal.get(), &r));
    QStringList lineas;
    QByteArray comandos;
    for (const auto& e : sim.Ejecutados()) {
      comandos += static_cast<char>(e.comando);
      if (e.comando == 'I' && !e.campos.isEmpty()) lineas << QString::fromLatin1(e.campos.at(0));
    }
    if (!c.enLaFiscal) {
      // Not a single command may reach the printer when it is not the one to print, and the report
      // must go to the service instead.
      EXPECT_TRUE(comandos.isEmpty());
      EXPECT_EQ(r.llamadas.size(), 1u);
      continue;
    }
    EXPECT_TRUE(r.llamadas.empty());
    // Opened, every line of the text, closed.
    EXPECT_TRUE(comandos.contains('H'));
    // J must come last, so the document is closed and nothing follows it. For H mere presence is
    // enough, as other commands may come before it.
    EXPECT_TRUE(comandos.endsWith('J')) << comandos.toStdString();
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_EQ(lineas.value(0), QStringLiteral("-----------REPORTE JORNADA 4------------"));
    EXPECT_TRUE(lineas.contains(enLocal(QStringLiteral("Saldo a cuadrar:                  470.00"))))
        << lineas.join(u'\n').toStdString();
  }
}

// The second entry keeps its double blank, so the text is not split and joined again, and the
// accented one needs a conversion that lowers Ó as well as plain letters. No database is involved,
// hence a plain TEST.
TEST(NombrePropio, CadaPalabraConSuInicialEnMayuscula) {
  struct Caso {
    const char* entrada;
    const char* salida;
  } casos[] = {
      {"EFE APERTURA DE CAJA", "Efe Apertura De Caja"},
      {"tde  p1", "Tde  P1"},
      {"", ""},
      {"DEVOLUCIÓN", "Devolución"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ReporteJornada::EnNombrePropio(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida));
}

}  // namespace

// Gives the TEST_P cases above their engines; without an instantiation they would not run.
VELMORA_EN_CADA_MOTOR(ReporteDeJornada);
