/*
 * Checks how the data of a fiscal document is gathered before it is printed: text normalisation,
 * payment totals, the customer's branch, the text under each serial and the invoice a credit note
 * affects. The first three tests need no database and call the reader or the controller directly.
 * The rest share a parameterised database fixture: small helpers insert a sale with its payments
 * and documents, then the test compares what LectorVentaFiscal or ControladorImpresoraFiscal
 * brings back. Several tests reuse one controller for a second sale or customer, because its
 * fields persist between loads and must not keep the first one's data.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/LectorVentaFiscal.h"

namespace {

// The parse result is dereferenced unchecked, so the text must be a well-formed number with a
// decimal point, such as "116.5". Starting from text keeps expected amounts out of binary floating
// point.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// Letters on the replacement list lose their mark, the others are just upper-cased: in "Šťž" the
// first and last become S and Z, while ť stays marked as Ť. Digits and punctuation pass unchanged.
TEST(NormalizarTexto, LetrasAcentuadasEnMayusculasLlanas) {
  struct Caso {
    const char* entrada;
    const char* esperado;
  };
  const Caso casos[] = {
      {"Ñandú Mérida Ángel", "NANDU MERIDA ANGEL"},
      {"señor Ó Á", "SENOR O A"},
      {"æsir", "ÆSIR"},  // not in the list: only upper-cased
      {"Šťž Ÿ ÿ ç Ð ð", "SŤZ Y Y C D D"},
      {"", ""},
      {"calle 5, nro. 3-B", "CALLE 5, NRO. 3-B"},
  };
  for (const auto& c : casos) {
    QString t = QString::fromUtf8(c.entrada);
    const QString r = LectorVentaFiscal::NormalizarTexto(t);
    EXPECT_EQ(r, QString::fromUtf8(c.esperado)) << c.entrada;
    EXPECT_EQ(t, r) << "the text is changed in place as well";
  }
}

// The answer has three states. Types 0 to 4 give yes or no, with 2 the one that refuses; a type
// outside that range gives nullopt, which a caller must not read as a plain no.
TEST(PermiteDescuentoGlobal, PorFamiliaDeImpresora) {
  struct Caso {
    qint32 tipo;
    std::optional<bool> esperado;
  };
  const Caso casos[] = {{0, true}, {1, true},          {2, false},        {3, true},
                        {4, true}, {-1, std::nullopt}, {5, std::nullopt}, {9, std::nullopt}};
  for (const auto& c : casos) {
    ConfiguracionImpresionFiscal cfg;
    cfg.Tipo = c.tipo;
    ControladorImpresoraFiscal controlador(cfg);
    EXPECT_EQ(controlador.PermiteDescuentoGlobal(), c.esperado) << c.tipo;
  }
}

// The long note comes back as its first 15 characters, "Entregar por la"; a shorter one is kept
// whole.
TEST(DatosVentaControlador, NotaVendedorYRedondeoNoProcesado) {
  ControladorImpresoraFiscal c{ConfiguracionImpresionFiscal()};
  struct Caso {
    const char* notas;
    const char* nota;
  };
  const Caso casos[] = {{"", ""}, {"Entregar por la tarde", "Entregar por la"}, {"Corto", "Corto"}};
  for (const auto& k : casos) {
    c.VentasNotas(QString::fromUtf8(k.notas));
    EXPECT_EQ(c.Venta.Nota, QString::fromUtf8(k.nota)) << k.notas;
  }
  c.VentasVendedor(QStringLiteral("ANA"));
  EXPECT_EQ(c.Venta.Vendedor, QStringLiteral("ANA"));

  c.RegistrarRedondeoNoProcesado();
  // endsWith looks at the newest entry alone, so it does not matter what the log held before. The
  // reason in brackets changes with EsNotaDeCreditoPorAnulacion.
  EXPECT_TRUE(c.Log().endsWith(QStringLiteral("No se procesó redondeo (varias alicuotas)\n")));
  c.EsNotaDeCreditoPorAnulacion = true;
  c.RegistrarRedondeoNoProcesado();
  EXPECT_TRUE(c.Log().endsWith(QStringLiteral("No se proceso redondeo (Anulación de Venta)\n")));
}

class DatosDocumentoFiscalTest : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure inside the base SetUp returns from that function alone, so without
    // this check the inserts below would still run on a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // C0 is the customer NuevaVenta uses by default.
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C0', 'Contado')");
    // The register, kind and form the payments name.
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('CAJA1', 'CAJA 1')");
    sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion) VALUES ('OP1', 'OPERACION')");
    sql("INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('DEPOSITO', 'DEPOSITO')");
  }
  // ASSERT_TRUE leaves just this helper: after a failed statement the test is marked as failed but
  // its body goes on.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // The columns and values are pasted into the statement as they are, so text values must arrive
  // already quoted. The new id is taken as the highest one, which holds while ids grow and no one
  // else inserts sales.
  qint32 NuevaVenta(const QString& columnas = QStringLiteral("idCliente"),
                    const QString& valores = QStringLiteral("'C0'")) {
    sql(QStringLiteral("INSERT INTO Ventas (%1) VALUES (%2)").arg(columnas, valores));
    QSqlQuery q(db());
    // ASSERT cannot be used in a function that returns a value; if the query fails, the id read
    // below is 0.
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")) && q.next());
    return q.value(0).toInt();
  }
  // The amounts are SQL text placed without quotes, which is how the default "NULL" becomes a real
  // null rather than a word.
  void Caja(qint32 venta, const char* forma, const char* monto, const char* pagado = "NULL") {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idFormaDePago, Monto, MontoPagadoVenta, idVenta, idCaja, "
                       "idOperacionCaja) VALUES ('%1', %2, %3, %4, 'CAJA1', 'OP1')")
            .arg(QString::fromLatin1(forma), QString::fromLatin1(monto), QString::fromLatin1(pagado))
            .arg(venta));
  }
  // Stores a document of Tipo 0, the kind CargarDocumentoAfectado picks up as the affected
  // invoice. The row with Tipo 3 in a later test is not taken as one.
  void Factura(qint32 venta, qint32 numero, const char* fecha, const char* serial = "Z1A") {
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha, SerialImpresoraFiscal) "
                       "VALUES (%1, 0, %2, 'A-', '%3', '%4')")
            .arg(venta)
            .arg(numero)
            .arg(QString::fromLatin1(fecha), QString::fromLatin1(serial)));
  }
};

// The payments of one sale as every printer family takes them: the cash
// tendered for a sale, the cash applied for a credit note.
TEST_P(DatosDocumentoFiscalTest, TotalesDeLasFormasDePago) {
  struct Fila {
    const char* forma;
    const char* monto;
    const char* pagado;
  };
  struct Caso {
    const char* nombre;
    std::vector<Fila> filas;
    const char* retenido;  // VAT withheld of the sale
    // Tells whether the sale has movement rows. A withholding by itself leaves it false even
    // though it adds to otros.
    bool hayPagos;
    const char *aplicado, *entregado, *cheques, *debito, *credito, *otros;
  };
  // The cash tendered counts when it exceeds the movement in size: 100 with 150 gives 150, 100
  // with 80 gives 100, and -100 with -150 gives -150, so a plain maximum would fail. Null or zero
  // falls back to the movement, hence 40 + 10 = 50. The form's code matches in either case, VUE
  // enters none of the sums, and the VAT withheld is added to otros.
  const Caso casos[] = {
      {"tendered above the movement", {{"EFECTIVO", "100", "150"}}, nullptr, true, "100", "150", "0", "0", "0", "0"},
      {"tendered below the movement", {{"EFECTIVO", "100", "80"}}, nullptr, true, "100", "100", "0", "0", "0", "0"},
      {"tendered null or zero",
       {{"EFECTIVO", "40", "NULL"}, {"efectivo", "10", "0"}},
       nullptr,
       true,
       "50",
       "50",
       "0",
       "0",
       "0",
       "0"},
      {"a credit note's negative cash",
       {{"EFECTIVO", "-100", "-150"}},
       nullptr,
       true,
       "-100",
       "-150",
       "0",
       "0",
       "0",
       "0"},
      {"deposit among the others",
       {{"DEPOSITO", "70", "NULL"}, {"CHQ", "5", "NULL"}},
       nullptr,
       true,
       "0",
       "0",
       "5",
       "0",
       "0",
       "70"},
      {"cards and change",
       {{"TDEBITO", "30", "NULL"}, {"TCREDITO", "40", "NULL"}, {"VUE", "-9", "NULL"}},
       nullptr,
       true,
       "0",
       "0",
       "0",
       "30",
       "40",
       "0"},
      {"withholding with payments", {{"TCREDITO", "88", "NULL"}}, "12", true, "0", "0", "0", "0", "88", "12"},
      {"withholding without cash rows", {}, "12", false, "0", "0", "0", "0", "0", "12"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new sale for each case keeps the rows of the earlier cases out of its sums.
    const qint32 v = NuevaVenta();
    for (const auto& f : c.filas) Caja(v, f.forma, f.monto, f.pagado);
    if (c.retenido) {
      // A rate of the sale's row only (one row of a class is active at a time).
      sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, IndiceClase, Activo) VALUES ('ZR" + QString::number(v) +
          "', 'G', 0.16, 0, 0)");
      // The first arg fills both %1 marks, so the sale's id also completes the name of the rate
      // inserted just above.
      sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, MontoRetencion) VALUES (%1, 'ZR%1', %2)")
              .arg(v)
              .arg(QString::fromLatin1(c.retenido)));
    }
    LectorVentaFiscal lector(db_);
    TotalesPagoFiscal t;
    QString error;
    ASSERT_TRUE(lector.TotalesFormasDePago(v, t, &error)) << error.toStdString();
    EXPECT_EQ(t.HayPagos, c.hayPagos);
    EXPECT_EQ(t.Efectivo, M(c.aplicado));
    EXPECT_EQ(t.EfectivoEntregado, M(c.entregado));
    EXPECT_EQ(t.Cheques, M(c.cheques));
    EXPECT_EQ(t.TarjetasDebito, M(c.debito));
    EXPECT_EQ(t.TarjetasCredito, M(c.credito));
    EXPECT_EQ(t.Otros, M(c.otros));
    // The sale read whole gives the same sums.
    auto leida = lector.Leer(v, &error);
    ASSERT_TRUE(leida) << error.toStdString();
    EXPECT_EQ(leida->Pagos.EfectivoEntregado, t.EfectivoEntregado);
    EXPECT_EQ(leida->Pagos.Otros, t.Otros);
  }
}

TEST_P(DatosDocumentoFiscalTest, ClienteYSedeNormalizadosSinDatosParaElPredeterminado) {
  sql("INSERT INTO Clientes (idCliente, Descripcion, RIF, Direccion) VALUES ('C1', 'José Núñez', 'V-1', 'Av. Ñ')");
  sql("INSERT INTO ClientesSedes (idCliente, idSede, Direccion) VALUES ('C1', 'S1', 'Calle Ñandú')");
  sql("INSERT INTO ClientesSedesDirecciones (idCliente, idSede, NombreMunicipio, NombreComunidad, NombrePais) "
      "VALUES ('C1', 'S1', 'Libertador', 'Los Próceres', 'Venezuela')");
  ControladorImpresoraFiscal c{ConfiguracionImpresionFiscal()};
  ASSERT_TRUE(c.EstablecerClienteSede(db_, QStringLiteral("C1"), QStringLiteral("S1")));
  EXPECT_EQ(c.Venta.ClienteNombre, QStringLiteral("José Núñez"));  // the name is not normalised
  // The branch's address parts lose accents and go to capitals, unlike the name.
  EXPECT_EQ(c.Venta.SedeCalle, QStringLiteral("CALLE NANDU"));
  EXPECT_EQ(c.Venta.SedeComunidad, QStringLiteral("LOS PROCERES"));
  EXPECT_EQ(c.Venta.SedeMunicipio, QStringLiteral("LIBERTADOR"));
  // The branch row has no value for the state, and the null is read as empty text.
  EXPECT_TRUE(c.Venta.SedeEstado.isEmpty());
  // Another customer leaves nothing of the first.
  ASSERT_TRUE(c.EstablecerClienteSede(db_, QStringLiteral("DEF"), QStringLiteral("S9")));
  // DEF and S9 were not inserted, yet the call succeeds: an unknown customer gives empty fields,
  // not an error.
  EXPECT_TRUE(c.Venta.ClienteNombre.isEmpty());
  EXPECT_TRUE(c.Venta.SedeCalle.isEmpty());
  EXPECT_TRUE(c.Venta.SedeComunidad.isEmpty());
}

TEST_P(DatosDocumentoFiscalTest, TextoDeSerialesYCategorias) {
  sql("INSERT INTO CategoriasRenglones (idCategoria, Descripcion) VALUES ('GAR', '  Garantía 1 año ')");
  sql("INSERT INTO CategoriasRenglones (idCategoria, Descripcion) VALUES ('NULA', NULL)");
  LectorVentaFiscal lector(db_);
  // The stored description has blanks at both ends, and they are trimmed off.
  EXPECT_EQ(lector.DescripcionCategoriaRenglon(QStringLiteral("GAR")), QStringLiteral("Garantía 1 año"));
  EXPECT_TRUE(lector.DescripcionCategoriaRenglon(QStringLiteral("NULA")).isEmpty());
  // An id that holds quotes is looked up as plain text and matches no category.
  EXPECT_TRUE(lector.DescripcionCategoriaRenglon(QStringLiteral("X' OR '1'='1")).isEmpty());
  // The serials' stored data is not in this database: only the category
  // prints under a serial.
  EXPECT_TRUE(lector.TextoSerial(QStringLiteral("SN1"), QString()).isEmpty());
  // Here the text opens with a line break, ready to follow the serial. The list filled by
  // LlenarTextosSeriales below holds the same text without it.
  EXPECT_EQ(lector.TextoSerial(QStringLiteral("SN1"), QStringLiteral("GAR")), QStringLiteral("\r\nGarantía 1 año"));
  EXPECT_TRUE(lector.TextoSerial(QStringLiteral("SN1"), QStringLiteral("OTRA")).isEmpty());

  VentaFiscal v;
  RenglonVentaFiscal r;
  r.CategoriaRenglon = QStringLiteral("GAR");
  // The empty serial in the middle must keep its place, because TextosSeriales is matched to
  // Seriales by position.
  r.Seriales = {QStringLiteral("SN1 A"), QString(), QStringLiteral("SN3")};
  v.Renglones.push_back(r);
  v.Renglones.push_back(RenglonVentaFiscal());
  lector.LlenarTextosSeriales(v);
  EXPECT_EQ(v.Renglones[0].TextosSeriales,
            QStringList({QStringLiteral("Garantía 1 año"), QString(), QStringLiteral("Garantía 1 año")}));
  EXPECT_TRUE(v.Renglones[1].TextosSeriales.isEmpty());
}

TEST_P(DatosDocumentoFiscalTest, LaFacturaAfectadaEsLaUltimaPorFecha) {
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'Uno')");
  const qint32 factura = NuevaVenta(QStringLiteral("idCliente, GranTotal"), QStringLiteral("'C1', 116.5"));
  // The invoice of 9 March goes in between the other two, so taking the first or the last row
  // inserted would give 41 or 44 instead of 57.
  Factura(factura, 41, "2026-03-01 10:00:00", "OLD");
  Factura(factura, 57, "2026-03-09 08:30:00");
  Factura(factura, 44, "2026-03-05 12:00:00", "MID");
  const qint32 devolucion =
      NuevaVenta(QStringLiteral("idCliente, idVentaAfectada"), QStringLiteral("'C1', %1").arg(factura));
  const qint32 ordinaria = NuevaVenta();

  ControladorImpresoraFiscal c{ConfiguracionImpresionFiscal()};
  // CargarDocumentoAfectado starts from this id, follows idVentaAfectada to the original sale and
  // takes its invoice from there.
  c.Venta.Encabezado.idVenta = devolucion;
  QString error;
  ASSERT_TRUE(c.CargarDocumentoAfectado(db_, &error)) << error.toStdString();
  EXPECT_EQ(c.DAF_Numero, 57);
  EXPECT_EQ(c.DAF_Prefijo, QStringLiteral("A-"));
  EXPECT_EQ(c.DAF_SerialIF, QStringLiteral("Z1A"));
  EXPECT_EQ(c.DAF_Fecha, QDateTime(QDate(2026, 3, 9), QTime(8, 30)));
  // The amount comes from the GranTotal of the affected sale, since the document rows carry none.
  EXPECT_EQ(c.DAF_MontoTotal, M("116.5"));

  // The next sale never keeps the first one's invoice.
  c.Venta.Encabezado.idVenta = ordinaria;
  ASSERT_TRUE(c.CargarDocumentoAfectado(db_, &error));
  EXPECT_EQ(c.DAF_Numero, 0);
  EXPECT_TRUE(c.DAF_Prefijo.isEmpty());
  EXPECT_TRUE(c.DAF_SerialIF.isEmpty());
  EXPECT_TRUE(c.DAF_MontoTotal.esCero());
  // With no affected invoice the date falls back to today instead of staying null or keeping 9
  // March.
  EXPECT_EQ(c.DAF_Fecha.date(), QDate::currentDate());

  // A return of a sale issued without an invoice.
  const qint32 sinFactura = NuevaVenta();
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, 3, 9)").arg(sinFactura));
  c.Venta.Encabezado.idVenta =
      NuevaVenta(QStringLiteral("idCliente, idVentaAfectada"), QStringLiteral("'C1', %1").arg(sinFactura));
  ASSERT_TRUE(c.CargarDocumentoAfectado(db_, &error));
  // Finding no invoice is not an error: the load returns true and the number stays 0.
  EXPECT_EQ(c.DAF_Numero, 0);
}

TEST_P(DatosDocumentoFiscalTest, UnaFacturaAfectadaSinNumeroImprimibleSeRechaza) {
  const qint32 factura = NuevaVenta(QStringLiteral("idCliente, GranTotal"), QStringLiteral("'C0', 50"));
  Factura(factura, -1, "2026-03-01 10:00:00");
  ControladorImpresoraFiscal c{ConfiguracionImpresionFiscal()};
  c.DAF_Numero = 77;  // left from an earlier sale
  c.Venta.Encabezado.idVenta =
      NuevaVenta(QStringLiteral("idCliente, idVentaAfectada"), QStringLiteral("'C0', %1").arg(factura));
  QString error;
  // An invoice numbered -1 stops the load with a message that quotes the number. The 77 is cleared
  // even so, which keeps a failed load from leaving another sale's invoice in place.
  EXPECT_FALSE(c.CargarDocumentoAfectado(db_, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("\"-1\""))) << error.toStdString();
  EXPECT_EQ(c.DAF_Numero, 0);
  EXPECT_TRUE(c.DAF_SerialIF.isEmpty());
}

// Supplies the parameter the TEST_P cases above need; without an instantiation they would not run.
VELMORA_EN_CADA_MOTOR(DatosDocumentoFiscalTest);

}  // namespace
