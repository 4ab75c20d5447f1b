// The selling windows' one-answer prompts on each engine, with recording
// windows: the sale summary summed and its answer, the salesperson list
// (one taken without a window), the ticket's code as a sale number, and
// the withholding voucher loaded, chosen, validated and saved whole.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <optional>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "comunes/ComprobanteRetencionVenta.h"
#include "comunes/EstadoCuentaVenta.h"
#include "comunes/IVentanasVenta.h"
#include "comunes/PreguntasVenta.h"
#include "seguridad/VendedorAsignado.h"
#include "preguntas/IDialogosVenta.h"

namespace {

// Amounts are read from text to stay exact; the text must be a valid number because the result is
// dereferenced unchecked.
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Windows that answer from the test and keep what they were shown.
class VentanasGrabadas : public IVentanasVenta {
 public:
  // What the statement window answers; the tests set it before the call and compare it with what
  // the caller returns.
  qint32 respuesta = 0;
  QString codigo;
  // Empty until the window is shown, so it also tells whether it was shown at all. Tests that call
  // more than once reset it in between.
  std::optional<EstadoCuentaVenta> mostrado;
  int codigosPedidos = 0;
  // The voucher as the user leaves it; none: cancelled.
  std::function<void(ComprobanteRetencionVenta&)> teclear;
  std::optional<ComprobanteRetencionVenta> comprobanteMostrado;

  qint32 MostrarEstadoDeCuentaVenta(const EstadoCuentaVenta& e) override {
    mostrado = e;
    return respuesta;
  }
  QString PedirCodigoBarras(QObject*) override {
    ++codigosPedidos;
    return codigo;
  }
  // Copies the voucher before teclear changes it, so the copy holds what was loaded and not what
  // the user typed. With no teclear set it returns false, which is the cancelled window.
  bool PedirComprobanteRetencionVenta(ComprobanteRetencionVenta& c) override {
    comprobanteMostrado = c;
    if (!teclear) return false;
    teclear(c);
    return true;
  }
};

// The right of the correction granted; its events kept.
class SeguridadDeVentas : public ServiciosSeguridad {
 public:
  // Only the description of each event is kept, which is where the tests look for the voucher's
  // number.
  std::vector<QString> eventos;
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
  bool RegistrarEvento(qint32, const QString&, const QString& descripcion, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    eventos.push_back(descripcion);
    return true;
  }
};

// Answers the salesperson list from the test and counts how often it was opened. An empty
// respuesta is a cancelled list and leaves id untouched; an empty string inside it would be an
// accepted answer.
class VendedorElegido : public IDialogosVenta {
 public:
  std::optional<QString> respuesta;
  int veces = 0;
  QString sql;
  bool PedirVendedor(const QString& s, QString& id) override {
    ++veces;
    sql = s;
    if (!respuesta) return false;
    id = *respuesta;
    return true;
  }
};

// Each test gets the database of the base fixture, with the windows, dialogs and security replaced
// by recording ones, and a session with a fixed user and clock.
class PreguntasVentaPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // The base set-up may have skipped the test or failed; returning here keeps the rest from
    // running without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<IVentanasVenta>(&ventanas_);
    PrestarServicio<IDialogosVenta>(&dialogos_);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    sesion_.usuario = QStringLiteral("CAJERO");
    // A fixed station clock. A test that expects the server's time can tell the two apart, because
    // this one does not move.
    sesion_.ahora = [] { return QDateTime(QDate(2026, 8, 20), QTime(16, 5)); };
  }
  // The registry holds the addresses of this fixture's members, so they are withdrawn before the
  // members are destroyed.
  void TearDown() override {
    PrestarServicio<IVentanasVenta>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaConEsquema::TearDown();
  }
  // A failed ASSERT only leaves this helper, not the test that called it; the message carries the
  // statement and the engine's error.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Returns the first column of the first row. A query that fails or finds no row marks the test
  // as failed, so a NULL seen by the caller comes from a stored NULL.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  // The amounts agree with each other: 120 less 10 and 10 is 100, and 16 of tax makes 116. The id
  // is read back as the highest in the table, which holds while ids grow and nothing else is
  // inserting.
  qint32 venta(const char* cliente = "DEF") {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, SubTotal, Descuentos, OtroDescuento, Impuestos, GranTotal, "
                       "FechaValidacion) VALUES ('%1', 120, 10, 10, 16, 116, '2026-07-30 10:00:00')")
            .arg(QLatin1String(cliente)));
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
  }
  // The one date fills Fecha, Dia and PeriodoLibro, because arg replaces every %4 at once; a test
  // can then see which of the three a save changed. %2 serves both the type and the series, so
  // type 6 gets series S6.
  void documento(qint32 idVenta, qint32 tipo, qint32 numero, const char* fecha) {
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie, Fecha, Dia, "
                       "PeriodoLibro) VALUES (%1, %2, %3, 'A-', 'S%2', '%4', '%4', '%4')")
            .arg(idVenta)
            .arg(tipo)
            .arg(numero)
            .arg(QLatin1String(fecha)));
  }
  QDate fechaDe(const QString& s) { return valor(s).toDateTime().date(); }

  VentanasGrabadas ventanas_;
  VendedorElegido dialogos_;
  SeguridadDeVentas seguridad_;
  SesionCaja sesion_;
  MensajesGuionados mensajes_;
};

// Follows one sale from its stored lines to the rows given to the window, and the window's answer
// back to the caller. CAFE in DEF adds 20 - 2 + 2.88 = 20.88 and 10.1 - 0.1 + 1.6 = 11.60, which
// is 32.48 for 3.5 units.
TEST_P(PreguntasVentaPrueba, ElEstadoDeCuentaSumaLosItemsYDevuelveLaEleccion) {
  const qint32 id = venta();
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('CAFE', 'Café molido')");
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('AZUCAR', 'Azúcar')");
  // item, unit, quantity, net price, net discount, tax, removed
  const char* lineas[] = {"'CAFE', 'DEF', 2, 20, 2, 2.88, 0",     "'CAFE', 'DEF', 1.5, 10.1, 0.1, 1.6, 0",
                          "'CAFE', 'KG', 3, 90, 0, 14.4, 0",       "'CAFE', 'DEF', 5, 50, 0, 8, 1",
                          "'AZUCAR', 'DEF', 0.25, 0.1, 0, 0.02, 0", "'AZUCAR', 'DEF', 0.25, 0.2, 0, 0.01, 0"};
  for (const char* l : lineas)
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idVenta, idItem, idUnidad, Cant, PrecioTotalNeto, "
                       "DescuentoTotalNeto, Impuesto, Quitado) VALUES (%1, %2)")
            .arg(id)
            .arg(QLatin1String(l)));
  // The answers 1 and 2 pass through; 0 stays 0, and a value outside them, such as 7, also becomes
  // 0.
  const struct {
    qint32 ventana, esperado;
  } casos[] = {{1, 1}, {2, 2}, {0, 0}, {7, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ventana);
    ventanas_.respuesta = c.ventana;
    EXPECT_EQ(PreguntasVenta(db_, sesion_).MostrarEstadoDeCuentaVenta(id), c.esperado);
  }
  ASSERT_TRUE(ventanas_.mostrado);
  const EstadoCuentaVenta& e = *ventanas_.mostrado;
  // Five lines count and make three rows. AZUCAR comes first although its lines were inserted
  // last, so the rows do not follow the order of entry.
  ASSERT_EQ(e.Filas.size(), 3u);
  // The removed line is left out; lines of one item and unit come together,
  // another unit is another row; each is net less discount plus tax.
  EXPECT_EQ(e.Filas[0].idItem, "AZUCAR");
  EXPECT_EQ(e.Filas[0].Cantidad, m("0.5"));
  // Tenths summed that a double would not give back exactly.
  EXPECT_EQ(e.Filas[0].Total, m("0.33"));
  EXPECT_EQ(e.Filas[1].idUnidad, "DEF");
  EXPECT_EQ(e.Filas[1].Descripcion, "Café molido");
  EXPECT_EQ(e.Filas[1].Cantidad, m("3.5"));
  EXPECT_EQ(e.Filas[1].Total, m("32.48"));
  EXPECT_EQ(e.Filas[2].idUnidad, "KG");
  EXPECT_EQ(e.Filas[2].Total, m("104.4"));
  // The total is the sale's own, as its bill and its invoice charge it
  // (each tax class to the cent), not the rows added up (137.21).
  EXPECT_EQ(e.Total, m("116"));

  // A sale that is not stored is never shown.
  ventanas_.mostrado.reset();
  // The window would answer 1, so the 0 expected below can only come from the sale not being
  // found.
  ventanas_.respuesta = 1;
  EXPECT_EQ(PreguntasVenta(db_, sesion_).MostrarEstadoDeCuentaVenta(id + 100), 0);
  EXPECT_FALSE(ventanas_.mostrado);
}

// A stored sale with nothing to list still opens the window, unlike a sale that does not exist.
// The answer is set to 2 so that the result shows the window was asked.
TEST_P(PreguntasVentaPrueba, ElEstadoDeCuentaDeUnaVentaSinLineas) {
  const qint32 id = venta();
  // An account without lines totals nothing.
  sql(QStringLiteral("UPDATE Ventas SET SubTotal = 0, Descuentos = 0, OtroDescuento = 0, Impuestos = 0, "
                     "GranTotal = 0 WHERE idVenta = %1")
          .arg(id));
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('CAFE', 'Café molido')");
  ventanas_.respuesta = 2;
  // No line at all, then only removed lines: shown empty with a total of zero.
  for (bool quitadas : {false, true}) {
    SCOPED_TRACE(quitadas);
    // Added on the second pass only. The removed line has a price of 10, which would show in the
    // rows or in the total if it were counted.
    if (quitadas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idVenta, idItem, idUnidad, Cant, PrecioTotalNeto, "
                         "Quitado) VALUES (%1, 'CAFE', 'DEF', 1, 10, 1)")
              .arg(id));
    // Without this the second pass could read the statement left by the first.
    ventanas_.mostrado.reset();
    EXPECT_EQ(PreguntasVenta(db_, sesion_).MostrarEstadoDeCuentaVenta(id), 2);
    ASSERT_TRUE(ventanas_.mostrado);
    EXPECT_TRUE(ventanas_.mostrado->Filas.empty());
    EXPECT_EQ(ventanas_.mostrado->Total, Monto());
  }
}

// The list opens only when there is a choice to make. An assigned salesperson wins over the list,
// a single seller is taken directly, and with none or several the window is asked; cancelling it
// gives an empty id.
TEST_P(PreguntasVentaPrueba, ElVendedorUnicoSeTomaSinVentana) {
  const struct {
    const char* caso;
    std::vector<const char*> vendedores;  // selling staff besides the hidden and the non-selling
    const char* asignado;
    std::optional<QString> eleccion;
    // How many times the list is expected to open. In the case of one seller the prepared answer
    // is V9, which would come back if the window were opened by mistake.
    int ventanas;
    const char* esperado;
  } casos[] = {
      {"nobody sells", {}, "", std::nullopt, 1, ""},
      {"one", {"V1"}, "", QStringLiteral("V9"), 0, "V1"},
      {"several, chosen", {"V1", "V2"}, "", QStringLiteral("V2"), 1, "V2"},
      {"several, cancelled", {"V1", "V2"}, "", std::nullopt, 1, ""},
      {"the user's own", {"V1", "V2"}, "V2", std::nullopt, 0, "V2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Each case rebuilds the staff: DEF is kept but stops selling, and NOVENDE and OCULTO are
    // added as people who must not count. With V1 alone there are therefore four rows and one
    // valid seller.
    sql("DELETE FROM Personal WHERE idPersonal <> 'DEF'");
    sql("UPDATE Personal SET Estado_Venta = 0");
    sql("INSERT INTO Personal (idPersonal, Estado_Venta) VALUES ('NOVENDE', 0)");
    sql("INSERT INTO Personal (idPersonal, Estado_Venta, Oculto) VALUES ('OCULTO', 1, 1)");
    for (const char* v : c.vendedores)
      sql(QStringLiteral("INSERT INTO Personal (idPersonal, Estado_Venta) VALUES ('%1', 1)").arg(QLatin1String(v)));
    dialogos_.veces = 0;
    dialogos_.respuesta = c.eleccion;
    // The session user's own salesperson, when the user sells as one.
    VendedorAsignado::establecer(QString::fromLatin1(c.asignado));
    EXPECT_EQ(PreguntasVenta(db_, sesion_).PedirVendedor(), c.esperado);
    // The assignment is static and outlives the PreguntasVenta object, so it is cleared before the
    // next case or test can see it.
    VendedorAsignado::establecer(QString());
    EXPECT_EQ(dialogos_.veces, c.ventanas);
  }
}

// The leading zeros of a scanned code are dropped. 2147483647 is the largest qint32 and is
// accepted; one more, or thirteen nines, gives 0 instead of a wrapped number. Empty text and text
// with a letter also give 0, so 0 means no sale.
TEST(CodigoBarrasVenta, ElCodigoDelTicketEsUnNumeroDeVentaOCero) {
  const struct {
    const char* texto;
    qint32 numero;
  } casos[] = {{"0000000001234", 1234}, {"", 0},          {"12A4", 0},
               {"2147483647", 2147483647}, {"2147483648", 0}, {"9999999999999", 0}};
  VentanasGrabadas ventanas;
  PrestarServicio<IVentanasVenta>(&ventanas);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    ventanas.codigo = QString::fromLatin1(c.texto);
    EXPECT_EQ(PreguntasVenta::PedirCodigoBarras(nullptr), c.numero);
  }
  PrestarServicio<IVentanasVenta>(nullptr);
}

// The first six digits are read as year and month, and the period is the first day of that month:
// 20260712345678 gives 1 July 2026. Months 00 and 13, the year 1999 and a text of five digits are
// refused.
TEST(ComprobanteRetencion, NumeroYPeriodo) {
  const struct {
    const char* numero;
    std::optional<QDate> periodo;
  } periodos[] = {{"20260712345678", QDate(2026, 7, 1)}, {"202613", std::nullopt}, {"199912", std::nullopt},
                  {"30001", std::nullopt},                {"202600", std::nullopt}, {"203011", QDate(2030, 11, 1)}};
  for (const auto& p : periodos) {
    SCOPED_TRACE(p.numero);
    // A date none of the cases can produce, so that a refused number can be seen to leave it
    // unchanged.
    QDate d(2001, 1, 1);
    EXPECT_EQ(ComprobanteRetencionVenta::PeriodoDeNumero(QString::fromLatin1(p.numero), d), p.periodo.has_value());
    EXPECT_EQ(d, p.periodo.value_or(QDate(2001, 1, 1)));
  }
  // A voucher being set needs exactly fourteen digits: thirteen fail, and so do thirteen and a
  // letter. When it is not being set, the empty number is accepted.
  const struct {
    bool establecer;
    const char* numero;
    bool valido;
  } validos[] = {{true, "20260712345678", true}, {true, "2026071234567", false}, {true, "2026071234567X", false},
                 {false, "", true}};
  for (const auto& v : validos) {
    SCOPED_TRACE(v.numero);
    ComprobanteRetencionVenta c;
    c.Establecer = v.establecer;
    c.Numero = QString::fromLatin1(v.numero);
    // Period and document date are filled in with good values, so the number alone decides the
    // result.
    c.Periodo = QDate(2026, 7, 1);
    c.FechaDocumento = QDate(2026, 7, 30);
    EXPECT_EQ(ComprobanteRetencionVenta::Validar(c).isEmpty(), v.valido);
  }
}

// Loading needs the sale and at least one of its documents, invoice (type 0) or credit note (type
// 6). The three sales cover none, only the note, and both.
TEST_P(PreguntasVentaPrueba, ElComprobanteSeCargaDeLaVentaYSuDocumento) {
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'COMERCIAL UNO')");
  const qint32 sinDocumentos = venta("C1");
  const qint32 soloNota = venta("C1");
  documento(soloNota, 6, 15, "2026-07-31 00:00:00");
  const qint32 ambos = venta("C1");
  documento(ambos, 0, 40, "2026-07-30 00:00:00");
  documento(ambos, 6, 41, "2026-08-02 00:00:00");
  // The number begins with 202605 but the registration is in June, so the period loaded below
  // shows which of the two is used.
  sql(QStringLiteral("UPDATE Ventas SET ComprobanteRetencion = '20260500000001', "
                     "FechaRegistroComprobanteRetencion = '2026-06-11 09:00:00' WHERE idVenta = %1")
          .arg(ambos));
  const QDateTime ahora(QDate(2026, 8, 20), QTime(16, 5));

  ComprobanteRetencionVenta c;
  QString motivo;
  // Asked first, while motivo is still empty: a sale that is not found fails without a reason, and
  // the next call, for a sale without documents, leaves one.
  EXPECT_FALSE(ComprobanteRetencionVenta::Cargar(db_, ambos + 50, ahora, c, motivo));
  EXPECT_TRUE(motivo.isEmpty());
  EXPECT_FALSE(ComprobanteRetencionVenta::Cargar(db_, sinDocumentos, ahora, c, motivo));
  EXPECT_EQ(motivo, ComprobanteRetencionVenta::TextoSinDocumento());

  ASSERT_TRUE(ComprobanteRetencionVenta::Cargar(db_, soloNota, ahora, c, motivo));
  EXPECT_EQ(c.TipoElegido, ComprobanteRetencionVenta::kNotaCredito);
  // The prefix is joined to the number padded to five digits, so 15 becomes A-00015.
  EXPECT_EQ(c.Elegido().Texto(), "A-00015");
  EXPECT_EQ(c.FechaDocumento, QDate(2026, 7, 31));
  EXPECT_FALSE(c.Establecer);
  EXPECT_EQ(c.Periodo, QDate(2026, 8, 1));  // no voucher: the server's month
  EXPECT_EQ(c.Cliente, "COMERCIAL UNO");
  // This is the net figure, 120 less both discounts of 10, not the SubTotal column as stored.
  EXPECT_EQ(c.SubTotal, m("100"));
  EXPECT_EQ(c.GranTotal, m("116"));

  ASSERT_TRUE(ComprobanteRetencionVenta::Cargar(db_, ambos, ahora, c, motivo));
  // With both documents present the invoice is the one proposed, and the note stays available for
  // the user to choose.
  EXPECT_EQ(c.TipoElegido, ComprobanteRetencionVenta::kFactura);
  EXPECT_TRUE(c.NotaCredito.Existe);
  EXPECT_TRUE(c.Establecer);
  EXPECT_EQ(c.Numero, "20260500000001");
  EXPECT_EQ(c.Periodo, QDate(2026, 6, 1));  // the month it was registered
}

// Three runs on the same sale: cancelled, set, and cleared. Each starts from what the one before
// stored, so they cannot be reordered.
TEST_P(PreguntasVentaPrueba, ElComprobanteSeGuardaEnLaVentaYEnElDocumentoElegido) {
  const qint32 id = venta();
  documento(id, 0, 40, "2026-07-30 00:00:00");
  documento(id, 6, 41, "2026-08-02 00:00:00");
  qint32 idVenta = id;

  // Cancelled: nothing is written.
  PreguntasVenta(db_, sesion_).MostrarComprobanteRetencionVenta(idVenta);
  // The window was shown with the loaded voucher, so the empty column and the absence of messages
  // below come from cancelling and not from a failed load.
  ASSERT_TRUE(ventanas_.comprobanteMostrado);
  EXPECT_TRUE(valor(QStringLiteral("SELECT ComprobanteRetencion FROM Ventas WHERE idVenta = %1").arg(id)).isNull());
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // Set on the credit note, with its date and period.
  ventanas_.teclear = [](ComprobanteRetencionVenta& c) {
    c.TipoElegido = ComprobanteRetencionVenta::kNotaCredito;
    c.Establecer = true;
    c.Numero = QStringLiteral("20260800000077");
    c.Periodo = QDate(2026, 8, 1);
    c.FechaDocumento = QDate(2026, 8, 3);
  };
  PreguntasVenta(db_, sesion_).MostrarComprobanteRetencionVenta(idVenta);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, PreguntasVenta::TextoCambiosGuardados());
  const QString v = QStringLiteral(" FROM Ventas WHERE idVenta = %1").arg(id);
  EXPECT_EQ(valor("SELECT ComprobanteRetencion" + v).toString(), "20260800000077");
  EXPECT_EQ(valor("SELECT ComprobanteRetencionRegistradoPor" + v).toString(), "CAJERO");
  // Registered by the server's clock, not the station's.
  EXPECT_LT(std::abs(valor("SELECT FechaRegistroComprobanteRetencion" + v).toDateTime().secsTo(
                QDateTime::currentDateTime())),
            3600);
  // One event after two runs: the cancelled one recorded nothing.
  ASSERT_EQ(seguridad_.eventos.size(), 1u);
  EXPECT_TRUE(seguridad_.eventos[0].contains(QStringLiteral("20260800000077")));
  const QString nota = QStringLiteral(" FROM Documentos WHERE Tipo = 6 AND idVenta = %1").arg(id);
  const QString factura = QStringLiteral(" FROM Documentos WHERE Tipo = 0 AND idVenta = %1").arg(id);
  EXPECT_EQ(fechaDe("SELECT Fecha" + nota), QDate(2026, 8, 3));
  EXPECT_EQ(fechaDe("SELECT Dia" + nota), QDate(2026, 8, 3));
  EXPECT_EQ(fechaDe("SELECT PeriodoLibro" + nota), QDate(2026, 8, 1));
  // The invoice is not touched.
  EXPECT_EQ(fechaDe("SELECT Fecha" + factura), QDate(2026, 7, 30));

  // Cleared: the voucher goes and the note's period is its own date's.
  ventanas_.teclear = [](ComprobanteRetencionVenta& c) {
    c.TipoElegido = ComprobanteRetencionVenta::kNotaCredito;
    c.Establecer = false;
  };
  // Moves the book period to November by hand, so that finding August afterwards proves that
  // clearing the voucher rewrote it.
  sql(QStringLiteral("UPDATE Documentos SET PeriodoLibro = '2026-11-01 00:00:00' WHERE Tipo = 6"));
  PreguntasVenta(db_, sesion_).MostrarComprobanteRetencionVenta(idVenta);
  EXPECT_TRUE(valor("SELECT ComprobanteRetencion" + v).isNull());
  EXPECT_EQ(fechaDe("SELECT PeriodoLibro" + nota), QDate(2026, 8, 1));
  // Clearing keeps the document date set in the run before, 3 August, and it is that date which
  // gives the August period.
  EXPECT_EQ(fechaDe("SELECT Fecha" + nota), QDate(2026, 8, 3));
}

// Two ways to fail: a number refused by the validation, and a good number whose second write
// fails. In both the caller gets false, and in the second the database must end as it began.
TEST_P(PreguntasVentaPrueba, UnComprobanteQueNoSeGuardaEnteroNoDejaNada) {
  const qint32 id = venta();
  documento(id, 0, 40, "2026-07-30 00:00:00");
  ComprobanteRetencionVenta c;
  QString motivo;
  ASSERT_TRUE(ComprobanteRetencionVenta::Cargar(db_, id, sesion_.Ahora(), c, motivo));
  c.Establecer = true;
  c.Numero = QStringLiteral("2026071234567");  // 13 digits
  c.Periodo = QDate(2026, 7, 1);
  EXPECT_FALSE(ComprobanteRetencionVenta::Guardar(db_, c, QStringLiteral("CAJERO"), motivo));
  EXPECT_EQ(motivo, ComprobanteRetencionVenta::TextoNumeroInvalido());
  // The document's row refused: the sale's voucher goes back too.
  c.Numero = QStringLiteral("20260712345678");
  // With the table renamed, the write to the document fails after the voucher has passed
  // validation. The name has to be put back before the queries below can read the table.
  sql("ALTER TABLE Documentos RENAME TO DocumentosAparte");
  EXPECT_FALSE(ComprobanteRetencionVenta::Guardar(db_, c, QStringLiteral("CAJERO"), motivo));
  sql("ALTER TABLE DocumentosAparte RENAME TO Documentos");
  // No transaction is left open, so later work on this connection does not fall inside the failed
  // one.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_TRUE(valor(QStringLiteral("SELECT ComprobanteRetencion FROM Ventas WHERE idVenta = %1").arg(id)).isNull());
  // Still the 30 July written by documento; a saved voucher would have put its own period, 1 July.
  EXPECT_EQ(fechaDe(QStringLiteral("SELECT PeriodoLibro FROM Documentos WHERE idVenta = %1").arg(id)),
            QDate(2026, 7, 30));
}

}  // namespace

// Instantiates the TEST_P cases of this fixture, which gtest would not run otherwise. The plain
// TEST cases above use no database and run once.
VELMORA_EN_CADA_MOTOR(PreguntasVentaPrueba);
