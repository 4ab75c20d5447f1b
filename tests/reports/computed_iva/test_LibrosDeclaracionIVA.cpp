// The sales and purchase books of one month read on each engine: which
// documents and purchases count, with which sign, per tax-rate class, and
// the previous month's excess carried into the return.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsRecordset.h"
#include "computed/clsReporteDeclaracionIVA.h"
#include "dialogos/DialogosInstalados.h"

namespace {

Monto m(const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)).value(); }

// These runs give the previous month's amounts themselves: asked for them,
// the user chooses to declare that month first.
qint32 DeclararPrimero(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                       const QString&) {
  return 1;
}

std::string texto(const typeTotalesClaseIVA& t) {
  return (QStringLiteral("%1 [%2] %3 %4 %5 %6 %7 %8")
              .arg(t.CodigoClase)
              .arg(t.Titulo, t.BaseImponible.toString(), t.Impuesto.toString(), t.Exento.toString(),
                   t.MontoRetencion.toString(), t.SDCF.toString(), t.CreditoTotalmenteDeducible.toString()))
      .toStdString();
}
std::array<std::string, 3> textos(const typeGrupoClasesIVA& g) { return {texto(g[0]), texto(g[1]), texto(g[2])}; }

}  // namespace

class LibrosDeclaracionIVA : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DialogosInstalados::InstalarOpciones(&DeclararPrimero);
    // One active tax per class; an inactive rate of a class still has its rows.
    sql("DELETE FROM Impuestos");
    for (const char* i : {"('G16', 'IVA', 0.16, 'GENERAL', 0, 1)", "('G12', 'IVA', 0.12, 'GENERAL 12', 0, 0)",
                          "('R8', 'IVA', 0.08, 'REDUCIDA', 1, 1)", "('L31', 'IVA', 0.31, 'LUJO', 2, 1)",
                          "('X5', 'OTRO', 0.05, 'OTRA', 5, 1)"})
      sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ") +
          QString::fromLatin1(i));
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR 1')");

    // Sales: id, company, completed, prepaid, annulled.
    venta(1, "DEF", 1, 0, 0);  // counts
    venta(2, "DEF", 1, 0, 1);  // annulled, printed invoice and its credit note
    venta(3, "DEF", 1, 0, 1);  // annulled, invoice never printed
    venta(4, "DEF", 1, 0, 0);  // booked in June
    venta(5, "OTRA", 1, 0, 0);  // another company
    venta(6, "DEF", 0, 0, 0);  // neither completed nor prepaid
    venta(7, "DEF", 0, 1, 0);  // prepaid, kind 5, last second of May
    venta(8, "DEF", 1, 0, 0);  // a document kind the book does not read
    documento(1, 0, "2026-05-01 00:00:00", "'Z1'");
    documento(2, 0, "2026-05-03 10:00:00", "'Z1'");
    documento(2, 6, "2026-05-04 10:00:00", "'Z1'");
    documento(3, 0, "2026-05-05 10:00:00", "NULL");
    documento(4, 0, "2026-06-01 00:00:00", "'Z1'");
    documento(5, 0, "2026-05-06 10:00:00", "'Z1'");
    documento(6, 0, "2026-05-06 10:00:00", "'Z1'");
    documento(7, 5, "2026-05-31 23:59:59", "NULL");
    documento(8, 1, "2026-05-07 10:00:00", "'Z1'");
    // Tax rows: sale, tax, base, tax, exempt, withheld, and rounding of base and tax.
    impuestoVenta(1, "G16", "999.99", "160", "0", "120", "0.01", "0");
    impuestoVenta(1, "R8", "100", "8.01", "40", "0", "0", "-0.01");
    impuestoVenta(1, "L31", "10", "3.1", "0", "0", "0", "0");
    impuestoVenta(1, "X5", "999", "99", "0", "0", "0", "0");
    impuestoVenta(2, "G16", "200", "32", "0", "0", "0", "0");
    impuestoVenta(3, "G16", "500", "80", "0", "0", "0", "0");
    for (int v : {4, 5, 6, 8}) impuestoVenta(v, "G16", "7777", "1", "1", "1", "0", "0");
    impuestoVenta(7, "G12", "40", "4.8", "0", "0", "0", "0");
    sql("UPDATE Ventas_Impuestos SET RedExento = 10 WHERE idVenta = 1 AND idImpuesto = 'R8'");

    // Purchases: id, company, fiscal, credit, deductible, origin, created.
    compra(1, "DEF", 1, 1, 1, 0, "2026-05-10 09:00:00");
    compra(2, "DEF", 1, 1, 0, 0, "2026-05-20 09:00:00");
    compra(3, "DEF", 1, 0, 0, 0, "2026-05-01 00:00:00");
    compra(4, "DEF", 1, 1, 1, 1, "2026-05-31 23:59:59");
    compra(5, "DEF", 0, 1, 1, 0, "2026-05-12 09:00:00");  // not fiscal
    compra(6, "DEF", 1, 1, 1, 0, "2026-06-01 00:00:00");  // June
    compra(7, "OTRA", 1, 1, 1, 0, "2026-05-12 09:00:00");  // another company
    compra(8, "DEF", 1, 1, 1, 0, "2026-04-30 23:59:59");  // April
    impuestoCompra(1, "G16", "300", "48", "5", "36");
    impuestoCompra(2, "G16", "100", "16", "0", "0");
    impuestoCompra(3, "R8", "50", "4", "0", "0");
    impuestoCompra(4, "L31", "20", "6.2", "0", "0");
    for (int c : {5, 6, 7, 8}) impuestoCompra(c, "G16", "8888", "2", "2", "2");
  }

  void TearDown() override {
    DialogosInstalados::InstalarOpciones(nullptr);
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void venta(int id, const char* compania, int realizada, int adelantado, int anulado) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idCliente, VentaRealizada, CobroAdelantado, Anulado) "
                       "VALUES (%1, '%2', 'C1', %3, %4, %5)")
            .arg(id)
            .arg(QString::fromLatin1(compania))
            .arg(realizada)
            .arg(adelantado)
            .arg(anulado));
  }
  void documento(int venta, int tipo, const char* periodo, const char* serial) {
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PeriodoLibro, SerialImpresoraFiscal) VALUES (%1, %2, %1%2, "
                       "'%3', %4)")
            .arg(venta)
            .arg(tipo)
            .arg(QString::fromLatin1(periodo), QString::fromLatin1(serial)));
  }
  void impuestoVenta(int venta, const char* imp, const char* base, const char* impuesto, const char* exento,
                     const char* ret, const char* redBI, const char* redImp) {
    sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, Exento, "
                       "MontoRetencion, RedBI, RedImpuesto) VALUES (%1, '%2', %3, %4, %5, %6, %7, %8)")
            .arg(venta)
            .arg(QString::fromLatin1(imp), QString::fromLatin1(base), QString::fromLatin1(impuesto),
                 QString::fromLatin1(exento), QString::fromLatin1(ret), QString::fromLatin1(redBI),
                 QString::fromLatin1(redImp)));
  }
  void compra(int id, const char* compania, int fiscal, int credito, int deducible, int origen, const char* fecha) {
    sql(QStringLiteral("INSERT INTO Compras (idCompra, Descripcion, idProveedor, idCompania, Fiscal, CreditoFiscal, "
                       "CreditoFiscalDeducible, OrigenCompra, FechaCreacion) VALUES (%1, 'COMPRA', 'P1', '%2', %3, "
                       "%4, %5, %6, '%7')")
            .arg(id)
            .arg(QString::fromLatin1(compania))
            .arg(fiscal)
            .arg(credito)
            .arg(deducible)
            .arg(origen)
            .arg(QString::fromLatin1(fecha)));
  }
  void impuestoCompra(int compra, const char* imp, const char* base, const char* impuesto, const char* exento,
                      const char* ret) {
    sql(QStringLiteral("INSERT INTO Compras_Impuestos (idCompra, idImpuesto, BaseImponible, Impuesto, Exento, "
                       "MontoRetencion) VALUES (%1, '%2', %3, %4, %5, %6)")
            .arg(compra)
            .arg(QString::fromLatin1(imp), QString::fromLatin1(base), QString::fromLatin1(impuesto),
                 QString::fromLatin1(exento), QString::fromLatin1(ret)));
  }
};

// Only May's documents of the company's completed or prepaid sales count,
// per class: the printed invoice of an annulled sale and its credit note
// net to zero, its unprinted invoice adds nothing, rates of one class are
// added and an unknown class is dropped. Purchases count base and tax only
// with a right to credit; one without it counts whole, its tax too, as SDCF,
// as the purchases book prints it.
TEST_P(LibrosDeclaracionIVA, TotalesPorClaseDelMes) {
  clsReporteDeclaracionIVA d(db_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 17));
  d.EstablecerPeriodoAnterior(m("10"), m("5"));
  ASSERT_TRUE(d.Calcular());
  EXPECT_EQ(textos(d.Datos().VentasInternas),
            (std::array<std::string, 3>{"0 [GENERAL] 1040 164.8 0 120 0 0", "1 [REDUCIDA] 100 8 50 0 0 0",
                                        "2 [LUJO] 10 3.1 0 0 0 0"}));
  EXPECT_EQ(textos(d.Datos().ComprasInternas),
            (std::array<std::string, 3>{"0 [COMPRAS INTERNAS GENERAL:] 400 64 5 36 0 48",
                                        "1 [COMPRAS INTERNAS REDUCIDA:] 0 0 0 0 54 0", "0 [] 0 0 0 0 0 0"}));
  EXPECT_EQ(textos(d.Datos().Importaciones),
            (std::array<std::string, 3>{"0 [] 0 0 0 0 0 0", "0 [] 0 0 0 0 0 0",
                                        "2 [COMPRAS IMPORTACION LUJO:] 20 6.2 0 0 0 6.2"}));
  EXPECT_EQ(d.ProrrateoVentasGravadas(), m("0.9583"));
  EXPECT_EQ(d.CreditoFiscalDeducibleProrrateo(), m("15.3328"));
  EXPECT_EQ(d.TotalCreditosFiscales(), m("79.5328"));
  EXPECT_EQ(d.TotalCuotaTributaria(), m("96.3672"));
  EXPECT_EQ(d.RetencionesSoportadasYDescontadas(), m("96.3672"));
  EXPECT_EQ(d.SaldoRetencionesNoAplicado(), m("28.6328"));
  EXPECT_EQ(d.TotalImpuestoAPagar(), m("0"));
  EXPECT_EQ(d.ExcedenteCreditoFiscalMesSiguiente(), m("0"));

  // The report's row, read back by the engine.
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, d.ConsultaSQL()));
  ASSERT_FALSE(rs.Eof());
  struct Columna {
    const char* nombre;
    const char* monto;
  };
  for (const Columna& c : {Columna{"diBI_General", "1040"}, {"diI_Reducida", "8"}, {"diBI_Lujo", "10"},
                           {"ciBI_General", "400"}, {"ciI_Lujo", "0"}, {"ceI_Lujo", "6.2"},
                           {"cpoTotalVentasInternasExentas", "50"}, {"cpoTotalDebitosFiscales", "175.9"},
                           {"cpoCreditoFiscalDeducibleProrrateo", "15.3328"},
                           {"cpoExcedenteCreditosFiscalesMesAnterior", "10"}, {"cpoCertificadosDebitosExonerados", "0"},
                           {"cpoTotalCuotaTributaria", "96.3672"}, {"cpoRetencionesAcumuladasPorDescontar", "5"},
                           {"cpoSaldoRetencionesNoAplicado", "28.6328"}, {"cpoTotalImpuestoAPagar", "0"}}) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(rs.MontoCampo(QString::fromLatin1(c.nombre)), m(c.monto));
  }
  EXPECT_EQ(rs.Valor(QStringLiteral("diTitulo_General")).toString(), QStringLiteral("GENERAL"));
  EXPECT_EQ(rs.Valor(QStringLiteral("ceTitulo_Lujo")).toString(), QStringLiteral("COMPRAS IMPORTACION LUJO:"));
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("ciTitulo_Lujo")));
  EXPECT_TRUE(rs.EsNulo(QStringLiteral("ceTitulo_General")));
  EXPECT_EQ(rs.Entero(QStringLiteral("cpoDummy")), 1);
}

// April (one purchase, no sales) leaves an excess and the withholdings it
// was given; May takes them in: the credits then exceed the debits.
TEST_P(LibrosDeclaracionIVA, ExcedenteDelMesAnteriorArrastrado) {
  clsReporteDeclaracionIVA abril(db_);
  abril.Preparar(QStringLiteral("DEF"), QDate(2026, 4, 30));
  abril.EstablecerPeriodoAnterior(m("0"), m("5"));
  ASSERT_TRUE(abril.Calcular());
  EXPECT_EQ(abril.TotalDebitosFiscales(), m("0"));
  EXPECT_EQ(abril.ProrrateoVentasGravadas(), m("0"));
  EXPECT_EQ(abril.ExcedenteCreditoFiscalMesSiguiente(), m("2"));
  EXPECT_EQ(abril.SaldoRetencionesNoAplicado(), m("5"));

  sql("UPDATE Compras_Impuestos SET Impuesto = 200 WHERE idCompra = 8");
  ASSERT_TRUE(abril.Calcular());
  ASSERT_EQ(abril.ExcedenteCreditoFiscalMesSiguiente(), m("200"));

  clsReporteDeclaracionIVA mayo(db_);
  mayo.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 1));
  mayo.EstablecerPeriodoAnterior(abril.ExcedenteCreditoFiscalMesSiguiente(), abril.SaldoRetencionesNoAplicado());
  ASSERT_TRUE(mayo.Calcular());
  EXPECT_EQ(mayo.ExcedenteCreditosFiscalesMesAnterior(), m("200"));
  EXPECT_EQ(mayo.TotalCreditosFiscales(), m("269.5328"));
  EXPECT_EQ(mayo.TotalCuotaTributaria(), m("0"));
  EXPECT_EQ(mayo.ExcedenteCreditoFiscalMesSiguiente(), m("93.6328"));
  EXPECT_EQ(mayo.RetencionesSoportadasYDescontadas(), m("0"));
  EXPECT_EQ(mayo.SaldoRetencionesNoAplicado(), m("125"));
  EXPECT_EQ(mayo.TotalImpuestoAPagar(), m("0"));

  // A month of nothing: every class empty.
  clsReporteDeclaracionIVA marzo(db_);
  marzo.Preparar(QStringLiteral("DEF"), QDate(2026, 3, 9));
  marzo.EstablecerPeriodoAnterior(m("0"), m("0"));
  ASSERT_TRUE(marzo.Calcular());
  for (const auto* g : {&marzo.Datos().VentasInternas, &marzo.Datos().ComprasInternas, &marzo.Datos().Importaciones})
    EXPECT_EQ(textos(*g), (std::array<std::string, 3>{"0 [] 0 0 0 0 0 0", "0 [] 0 0 0 0 0 0", "0 [] 0 0 0 0 0 0"}));
}

// A company code with a quote is a value, not SQL.
TEST_P(LibrosDeclaracionIVA, CodigoConComillaEsUnValor) {
  sql("UPDATE Ventas SET idCompania = 'D''EF' WHERE idVenta = 1");
  {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE Impuestos SET Clase = ? WHERE idImpuesto = 'L31'")));
    q.addBindValue(QStringLiteral("LU'JO \\"));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  clsReporteDeclaracionIVA d(db_);
  d.Preparar(QStringLiteral("D'EF"), QDate(2026, 5, 2));
  ASSERT_TRUE(d.Calcular());
  EXPECT_EQ(d.TotalVentasInternasGravadas(), m("1110"));
  EXPECT_EQ(d.TotalComprasParaDeterminacion(), m("0"));
  // A class name with a quote and a backslash is a literal in the report's row.
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, d.ConsultaSQL()));
  EXPECT_EQ(rs.Valor(QStringLiteral("diTitulo_Lujo")).toString(), QStringLiteral("LU'JO \\"));
}

// A supplier's note counts its fiscal credit as the purchase it adjusts
// does, whatever mark the note itself was stored with: a credit note of 120
// and 19.20 against a purchase of 1650 and 264 that is wholly deductible
// leaves 244.80 of wholly deductible credit, as the purchases book nets it
// (before, the note stored without the mark left all 264). A note against
// a purchase without the mark is no wholly deductible credit, its own mark
// notwithstanding; a note whose purchase the company does not keep (another
// supplier's number, another company's purchase, or one of its notes)
// keeps its own mark. Every country's return reads it so.
TEST_P(LibrosDeclaracionIVA, LaNotaTomaElCreditoDeducibleDeSuCompra) {
  sql("DELETE FROM Compras_Impuestos");
  sql("DELETE FROM Compras");
  sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P2', 'PROVEEDOR 2')");
  struct Caso {
    const char* nombre;
    int deducibleCompra;
    int deducibleNota;
    const char* proveedorNota;
    const char* companiaCompra;
    int tipoCompra;  // 0 invoice, 1 delivery note, 6 a credit note itself
    int tipoNota;    // 6 credit note, 5 debit note
    const char* deducible;
    const char* resto;  // the credit left to the proration
  };
  for (const Caso& c : {
           Caso{"credit note unmarked, purchase marked", 1, 0, "P1", "DEF", 1, 6, "244.8", "0"},
           Caso{"credit note marked, purchase marked", 1, 1, "P1", "DEF", 0, 6, "244.8", "0"},
           Caso{"debit note unmarked, purchase marked", 1, 0, "P1", "DEF", 0, 5, "283.2", "0"},
           Caso{"credit note marked, purchase unmarked", 0, 1, "P1", "DEF", 0, 6, "0", "244.8"},
           Caso{"another supplier's number", 1, 0, "P2", "DEF", 0, 6, "264", "-19.2"},
           Caso{"another company's purchase", 1, 0, "P1", "OTRA", 0, 6, "0", "-19.2"},
           Caso{"the number of a note", 1, 0, "P1", "DEF", 6, 6, "264", "-19.2"},
       }) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM Compras_Impuestos");
    sql("DELETE FROM Compras");
    sql(QStringLiteral("INSERT INTO Compras (idCompra, Descripcion, idProveedor, idCompania, Fiscal, CreditoFiscal, "
                       "CreditoFiscalDeducible, OrigenCompra, FechaCreacion, TipoDocumento, Documento) VALUES (20, "
                       "'COMPRA', 'P1', '%1', 1, 1, %2, 0, '2026-05-04 09:00:00', %3, 'NE-1001')")
            .arg(QLatin1String(c.companiaCompra))
            .arg(c.deducibleCompra)
            .arg(c.tipoCompra));
    sql(QStringLiteral("INSERT INTO Compras (idCompra, Descripcion, idProveedor, idCompania, Fiscal, CreditoFiscal, "
                       "CreditoFiscalDeducible, OrigenCompra, FechaCreacion, TipoDocumento, Documento, "
                       "DocumentoAfectado) VALUES (21, 'NOTA', '%1', 'DEF', 1, 1, %2, 0, '2026-05-18 09:00:00', %3, "
                       "'NC-0501', 'NE-1001')")
            .arg(QLatin1String(c.proveedorNota))
            .arg(c.deducibleNota)
            .arg(c.tipoNota));
    impuestoCompra(20, "G16", "1650", "264", "0", "0");
    const bool debito = c.tipoNota == 5;
    impuestoCompra(21, "G16", debito ? "120" : "-120", debito ? "19.2" : "-19.2", "0", "0");
    for (const char* pais : {"ve", "do", "mx", "co", "pa"}) {
      SCOPED_TRACE(pais);
      sql(QStringLiteral("UPDATE Companias SET idPais = '%1' WHERE idCompania = 'DEF'").arg(QLatin1String(pais)));
      clsReporteDeclaracionIVA d(db_);
      d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 17));
      d.EstablecerPeriodoAnterior(m("0"), m("0"));
      ASSERT_TRUE(d.Calcular());
      const bool otraCompania = QLatin1String(c.companiaCompra) != QLatin1String("DEF");
      EXPECT_EQ(d.TotalCreditoFiscalParaDeterminacion(), otraCompania ? m("-19.2") : debito ? m("283.2") : m("244.8"));
      EXPECT_EQ(d.CreditoFiscalTotalmenteDeducible(), m(c.deducible));
      EXPECT_EQ(d.TotalCreditoFiscalParaDeterminacion() - d.CreditoFiscalTotalmenteDeducible(), m(c.resto));
      clsRecordset rs;
      ASSERT_TRUE(db_.AbrirRs(rs, d.ConsultaSQL()));
      EXPECT_EQ(rs.MontoCampo(QStringLiteral("cpoCreditoFiscalTotalmenteDeducible")), m(c.deducible));
    }
  }
}

VELMORA_EN_CADA_MOTOR(LibrosDeclaracionIVA);

// A purchase book that cannot be read fails the run and leaves the totals
// of the last complete run, the sales of the failed one not mixed in.
TEST_P(LibrosDeclaracionIVA, LibroIlegibleDejaLosTotalesAnteriores) {
  clsReporteDeclaracionIVA d(db_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 8));
  ASSERT_TRUE(d.Calcular());
  sql("UPDATE Ventas_Impuestos SET BaseImponible = 1 WHERE idVenta = 1");
  sql("DROP TABLE Compras_Impuestos");
  MensajesGuionados mensajes;
  EXPECT_FALSE(d.Calcular());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(d.TotalVentasInternasGravadas(), m("1150"));
  EXPECT_EQ(d.TotalComprasParaDeterminacion(), m("420"));
}

// A Mexican sale that got no CFDI was issued a delivery note in its place:
// the VAT it charged is owed and its note is in the book as its invoice,
// its return's note as a credit note; a note beside an invoice is not a
// second sale, nor an annulled sale's note a sale. The other countries keep
// their delivery notes out of the book. (Sale 8 of the month, a note only,
// counts in Mexico too.)
TEST_P(LibrosDeclaracionIVA, NotaEnLugarDeFacturaSoloEnMexico) {
  venta(9, "DEF", 1, 0, 0);   // charged, delivery note only
  venta(10, "DEF", 1, 0, 0);  // its partial return, delivery note only
  venta(11, "DEF", 1, 0, 1);  // annulled, delivery note only
  sql("UPDATE Ventas SET GranTotal = 1132 WHERE idVenta = 9");
  sql("UPDATE Ventas SET GranTotal = -232, idVentaAfectada = 9 WHERE idVenta = 10");
  documento(9, 1, "2026-05-08 10:00:00", "NULL");
  documento(10, 1, "2026-05-09 10:00:00", "NULL");
  documento(11, 1, "2026-05-09 11:00:00", "NULL");
  documento(1, 1, "2026-05-01 00:00:00", "NULL");
  impuestoVenta(9, "G16", "200", "32", "800", "0", "0", "0");
  impuestoVenta(10, "G16", "-200", "-32", "0", "0", "0", "0");
  impuestoVenta(11, "G16", "5000", "800", "0", "0", "0", "0");
  struct Caso {
    const char* pais;
    const char* general;
  };
  // Each country names the class in its own words; only Mexico counts the notes.
  for (const Caso& c : {Caso{"ve", "0 [GENERAL] 1040 164.8 0 120 0 0"},
                        Caso{"do", "0 [TASA GENERAL] 1040 164.8 0 120 0 0"},
                        Caso{"mx", "0 [TASA GENERAL] 8817 165.8 801 121 0 0"},
                        Caso{"co", "0 [TARIFA GENERAL] 1040 164.8 0 120 0 0"},
                        Caso{"pa", "0 [TARIFA GENERAL] 1040 164.8 0 120 0 0"}}) {
    SCOPED_TRACE(c.pais);
    sql(QStringLiteral("UPDATE Companias SET idPais = '%1' WHERE idCompania = 'DEF'").arg(QLatin1String(c.pais)));
    clsReporteDeclaracionIVA d(db_);
    d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 17));
    d.EstablecerPeriodoAnterior(m("0"), m("0"));
    ASSERT_TRUE(d.Calcular());
    EXPECT_EQ(texto(d.Datos().VentasInternas[0]), c.general);
  }
}
