// The serial history query on each engine: which rows each filter kind
// lists and in what order, what each row shows, the warehouse and serial
// filters (without case, as the database compares), the totals line, the
// printed list's rows stored in one go under their instance (no SQL text
// built from values, types without a document key stored as NULL), and a
// query that cannot run.
#include <gtest/gtest.h>

#include "PruebaConsultaSeriales.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "comunes/ConsultasDocumento.h"
#include "formato/FormatoValores.h"
#include "seriales/ConsultaSeriales.h"

namespace {

class ConsultaSerialesPrueba : public PruebaConsultaSeriales {
 protected:
  // Builds a request for the on-screen list, fixed to inventory DEF, and leaves modoReporte as it
  // comes. Printed-list tests fill in their own request instead.
  ConsultaSeriales::Resultado consultar(const QString& item, qint32 tipo, const QString& deposito = {},
                                        const QString& serial = {}) {
    ConsultaSeriales::Peticion p;
    p.inventario = QStringLiteral("DEF");
    p.idItem = item;
    p.tipoFiltro = tipo;
    p.deposito = deposito;
    p.filtroSerial = serial;
    return ConsultaSeriales(db_).Consultar(p);
  }
  static QStringList resumen(const ConsultaSeriales::Resultado& r) {
    QStringList s;
    for (const FilaConsultaSerial& f : r.filas)
      s << QString::number(f.idMovimientoInventario) + QLatin1Char(' ') + f.serial;
    return s;
  }
  // Formats with the default currency mask, so the expected amounts follow the settings instead of
  // repeating a fixed text.
  static QString moneda(int v) { return FormatoValores::formatear(Monto(v), AjustesCampos().sDefaultMascaraMoneda); }
};

TEST_P(ConsultaSerialesPrueba, CadaTipoDeFiltroListaSusFilasDeLaMasNueva) {
  const struct {
    qint32 tipo;
    const char* titulo;
    QStringList filas;
  } casos[] = {
      {0, "Todos los Seriales:", {"7 S1", "2 S1", "3 S2", "10 S3", "1 S1", "1 S2"}},
      // Open stays of lines other than transfers: in stock.
      {2, "Seriales ingresados y listos para vender:", {"7 S1", "10 S3", "1 S2"}},
      {3, "Seriales Ingresados y Vendidos:", {"2 S1", "1 S1"}},
      {4, "Seriales trasladados", {"3 S2"}},
      {5, "Seriales vendidos con descuento", {"2 S1"}},
      {7, "Seriales ingresados irregularmente:", {"7 S1"}},
      {99, "Todos los Seriales:", {"7 S1", "2 S1", "3 S2", "10 S3", "1 S1", "1 S2"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const ConsultaSeriales::Resultado r = consultar(QStringLiteral("CEL"), c.tipo);
    ASSERT_TRUE(r.exito);
    EXPECT_EQ(resumen(r), c.filas);
    EXPECT_EQ(r.tituloFiltro, QString::fromUtf8(c.titulo));
    // With no serial or printed warehouse chosen, the description is the title and a line break,
    // nothing more.
    EXPECT_EQ(r.descripcion, QString::fromUtf8(c.titulo) + QStringLiteral("\r\n"));
  }
}

TEST_P(ConsultaSerialesPrueba, LoQueMuestraCadaFila) {
  const ConsultaSeriales::Resultado r = consultar(QStringLiteral("CEL"), 0);
  // The loop below indexes six rows, so a shorter list has to end the test here instead of reading
  // past its end.
  ASSERT_EQ(r.filas.size(), 6);
  struct Esperada {
    const char* clave;
    const char* origen;
    const char* inicial;
    const char* actual;
    const char* documento;
    QString costo, pvp;
    const char* categoria;
    const char* hex;
    const char* info;
    int estado;
  };
  // The last two rows are the same movement with different serials, so the row number at the front
  // is what keeps their keys apart: "_5_1_idIngreso" and "_6_1_idIngreso". Their current warehouse
  // differs too: the S1 stay is closed and shows none, while S2 is open and shows TIENDA.
  const Esperada esperadas[] = {
      // A sale of a negative quantity is a return that still opens its sale.
      {"_1_7_idVenta", "Devolución", "PRINCIPAL", "PRINCIPAL", "21", moneda(100), moneda(150), "CATDEV", "ALT1", "ROJO",
       3},
      // A sale closes the stay: no current warehouse.
      {"_2_2_idVenta", "Venta", "PRINCIPAL", "", "20", moneda(100), moneda(140), "CATVTA", "ALT1", "ROJO", 0},
      {"_3_3_idTraslado", "Traslado", "PRINCIPAL>TIENDA", "", "5", "", "", "", "ABCD", "", 0},
      {"_4_10_", "Sistema", "PRINCIPAL", "PRINCIPAL", "", "", "", "", "", "", 0},
      {"_5_1_idIngreso", "Entrada", "PRINCIPAL", "", "10", moneda(100), "", "CATENT", "ALT1", "ROJO", 0},
      {"_6_1_idIngreso", "Entrada", "PRINCIPAL", "TIENDA", "10", moneda(100), "", "CATENT", "ABCD", "", 0},
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const FilaConsultaSerial& f = r.filas[i];
    const Esperada& e = esperadas[i];
    // Rows are numbered from 1 in display order, and the same number starts the key.
    EXPECT_EQ(f.numero, i + 1);
    EXPECT_EQ(f.clave, QString::fromLatin1(e.clave));
    // Read as UTF-8 because of accented words such as "Devolución"; the plain codes in the other
    // columns can be read as Latin-1.
    EXPECT_EQ(f.origen, QString::fromUtf8(e.origen));
    EXPECT_EQ(f.depositoInicial, QString::fromLatin1(e.inicial));
    EXPECT_EQ(f.depositoActual, QString::fromLatin1(e.actual));
    EXPECT_EQ(f.documento, QString::fromLatin1(e.documento));
    EXPECT_EQ(f.costoTexto, e.costo);
    EXPECT_EQ(f.pvpTexto, e.pvp);
    EXPECT_EQ(f.categoria, QString::fromLatin1(e.categoria));
    EXPECT_EQ(f.hex, QString::fromLatin1(e.hex));
    // value(0) gives empty text when a serial has no details, where indexing an empty list would
    // be invalid.
    EXPECT_EQ(f.valores.value(0), QString::fromLatin1(e.info));
    EXPECT_EQ(f.validacion, ConsultasDocumento::TextoEstadoSerial(e.estado));
    EXPECT_EQ(f.idItem, QStringLiteral("CEL"));
  }
  // The loop compares against the same function that supplies state texts, so one wording is fixed
  // here literally: state 3 reads "Ya Vendido".
  EXPECT_EQ(r.filas[0].validacion, QStringLiteral("Ya Vendido"));
  EXPECT_EQ(r.filas[4].fechaTexto, FormatoValores::formatear(QDate(2026, 1, 1), QStringLiteral("dd-mmm-yy")));
  // The warehouse filter offers every current warehouse met, once.
  EXPECT_EQ(r.depositos, QStringList({"(Todos)", "PRINCIPAL", "TIENDA"}));
}

TEST_P(ConsultaSerialesPrueba, FiltrosDeDepositoYSerialSinMayusculas) {
  const struct {
    const char* caso;
    const char* item;
    const char* deposito;
    const char* serial;
    QStringList filas;
    // The serial is repeated as typed, so searching "s1" finds S1 but describes itself as "s1".
    // The warehouse filter of the screen adds no line.
    const char* descripcion;
  } casos[] = {
      {"current warehouse", "CEL", "TIENDA", "", {"3 S2", "1 S2"}, "Todos los Seriales:\r\n"},
      {"warehouse in lower case", "CEL", "tienda", "", {"3 S2", "1 S2"}, "Todos los Seriales:\r\n"},
      {"serial", "CEL", "", "S1", {"7 S1", "2 S1", "1 S1"}, "Todos los Seriales:\r\nSerial: S1\r\n"},
      {"serial in lower case", "CEL", "", "s1", {"7 S1", "2 S1", "1 S1"}, "Todos los Seriales:\r\nSerial: s1\r\n"},
      {"item in lower case", "cel", "", "S3", {"10 S3"}, "Todos los Seriales:\r\nSerial: S3\r\n"},
      {"a quote in the serial", "CEL", "", "S1' OR '1'='1", {}, "Todos los Seriales:\r\nSerial: S1' OR '1'='1\r\n"},
      {"an item without serial movements", "VACIO", "", "", {}, "Todos los Seriales:\r\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const ConsultaSeriales::Resultado r =
        consultar(QString::fromLatin1(c.item), 0, QString::fromLatin1(c.deposito), QString::fromLatin1(c.serial));
    // Finding nothing is still a success: both the quoted serial and the item without movements
    // give an empty list with exito true.
    ASSERT_TRUE(r.exito);
    EXPECT_EQ(resumen(r), c.filas);
    EXPECT_EQ(r.descripcion, QString::fromLatin1(c.descripcion));
    // With a warehouse chosen the list of warehouses is not rebuilt.
    if (*c.deposito) {
      EXPECT_TRUE(r.depositos.isEmpty());
    } else {
      EXPECT_EQ(r.depositos.value(0), QStringLiteral("(Todos)"));
    }
  }
  // Values are bound, never written into the statement.
  const ConsultaSeriales::Resultado r =
      consultar(QStringLiteral("CEL"), 0, QStringLiteral("TIENDA"), QStringLiteral("S2"));
  EXPECT_FALSE(r.sql.contains(QStringLiteral("TIENDA")));
  EXPECT_FALSE(r.sql.contains(QStringLiteral("'S2'")));
}

// The time is left out at 0 seconds and is singular at 1, and the warehouse appears only when one
// is given. No database is involved, hence a plain TEST.
TEST(LineaTotalesSeriales, SegundosYDeposito) {
  const struct {
    qint32 filas;
    const char* deposito;
    qint64 segundos;
    const char* linea;
  } casos[] = {
      {0, "", 0, "Total Items: 0."},
      {1, "", 1, "Total Items: 1. (1 segundo)."},
      {12, "DEF", 3, "Total Items: 12 en depósito DEF. (3 segundos)."},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ConsultaSeriales::LineaTotales(c.filas, QString::fromUtf8(c.deposito), c.segundos),
              QString::fromUtf8(c.linea));
}

TEST_P(ConsultaSerialesPrueba, ElListadoGuardaSusFilasBajoSuInstancia) {
  ConsultaSeriales::Peticion p;
  p.inventario = QStringLiteral("DEF");
  p.tipoFiltro = ConsultaSeriales::kDisponibles;
  p.modoReporte = true;
  const ConsultaSeriales::Resultado r = ConsultaSeriales(db_).Consultar(p);
  ASSERT_TRUE(r.exito);
  // The instance is the key under which the rows are stored, and the queries below bind it, so
  // nothing further makes sense without one.
  ASSERT_FALSE(r.idInstancia.isEmpty());
  // Every item, and rows of the same moment by line.
  EXPECT_EQ(resumen(r), QStringList({"7 S1", "10 S3", "9 S5", "1 S2"}));
  // The printed list has a single amount column: the return shows its price, 150, and the entries
  // show their cost, 70 and 100. Hex holds the stored form for S2 and the alternate for S1, which
  // has no stored form.
  EXPECT_EQ(filas(QStringLiteral("SELECT Serial, Hex, Origen, Deposito, Codigo, Validacion, CostoPVP, Categoria, "
                                 "idItem, V01, V02 FROM RptTemporal_SerialesMostrar WHERE idInstancia = ? "
                                 "ORDER BY Ordenar"),
                  {r.idInstancia}),
            QStringList({"S1|ALT1|Devolución|PRINCIPAL|21|" + ConsultasDocumento::TextoEstadoSerial(3) + "|" +
                             moneda(150) + "|CATDEV|CEL|ROJO|NULL",
                         // A system move has no document: no number, no amount.
                         "S3|NULL|Sistema|PRINCIPAL|NULL|OK|NULL|NULL|CEL|NULL|NULL",
                         "S5|NULL|Entrada|PRINCIPAL|11|OK|" + moneda(70) + "|CATOTRO|OTRO|NULL|NULL",
                         "S2|ABCD|Entrada|TIENDA|10|OK|" + moneda(100) + "|CATENT|CEL|NULL|NULL"}));
  // The date without its time, and the running number.
  const QStringList fechas = filas(QStringLiteral("SELECT Fecha, Ordenar FROM RptTemporal_SerialesMostrar WHERE "
                                                  "idInstancia = ? ORDER BY Ordenar"),
                                   {r.idInstancia});
  ASSERT_EQ(fechas.size(), 4);
  // Checks only the start of the text and the absence of the hour, so an engine may still return a
  // date column with its own time part.
  EXPECT_TRUE(fechas[0].startsWith(QStringLiteral("2026-01-06"))) << fechas[0].toStdString();
  EXPECT_FALSE(fechas[0].contains(QStringLiteral("10:00"))) << fechas[0].toStdString();
  EXPECT_TRUE(fechas[0].endsWith(QStringLiteral("|1")));

  // A second run keeps its rows apart; the warehouse picked narrows them.
  p.idItem = QStringLiteral("CEL");
  // This field is separate from the on-screen deposito: it narrows the rows in the same way but
  // also adds a "Depósito:" line to the description.
  p.depositoReporte = QStringLiteral("TIENDA");
  const ConsultaSeriales::Resultado otra = ConsultaSeriales(db_).Consultar(p);
  ASSERT_TRUE(otra.exito);
  // The same request run twice must give different instances, otherwise the rows of both runs
  // would mix in the table.
  EXPECT_NE(otra.idInstancia, r.idInstancia);
  EXPECT_EQ(resumen(otra), QStringList({"1 S2"}));
  EXPECT_EQ(otra.descripcion, QStringLiteral("Seriales ingresados y listos para vender:\r\nDepósito: TIENDA\r\n"));
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_SerialesMostrar WHERE idInstancia = ?"),
                  {otra.idInstancia}),
            QStringList{"1"});
}

// The history reads the extra data as part of its query, so losing that table makes the whole list
// fail and not just the detail columns.
TEST_P(ConsultaSerialesPrueba, UnaConsultaQueNoCorreNoDejaFilas) {
  // The list: nothing, and the warehouse filter with "(Todos)" only.
  ejecutar(QStringLiteral("DROP TABLE InfoSeriales"));
  const ConsultaSeriales::Resultado r = consultar(QStringLiteral("CEL"), 0);
  EXPECT_FALSE(r.exito);
  EXPECT_TRUE(r.filas.isEmpty());
  EXPECT_EQ(r.depositos, QStringList{"(Todos)"});
}

TEST_P(ConsultaSerialesPrueba, UnListadoQueNoSeGuardaEnteroNoGuardaNada) {
  // The third row of the run is refused: none of the run's rows stay.
  if (motor() == MotorPrueba::SQLite) {
    ejecutar(
        QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON RptTemporal_SerialesMostrar "
                       "WHEN NEW.Ordenar = 3 BEGIN SELECT RAISE(ABORT, 'rechazada'); END"));
  } else {
    ejecutar(
        QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON RptTemporal_SerialesMostrar FOR EACH ROW "
                       "BEGIN IF NEW.Ordenar = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rechazada'; "
                       "END IF; END"));
  }
  ConsultaSeriales::Peticion p;
  p.inventario = QStringLiteral("DEF");
  p.modoReporte = true;
  const ConsultaSeriales::Resultado r = ConsultaSeriales(db_).Consultar(p);
  EXPECT_FALSE(r.exito);
  // A failed run gives no instance, so the caller has no key to print an empty or partial list
  // with.
  EXPECT_TRUE(r.idInstancia.isEmpty());
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_SerialesMostrar")), QStringList{"0"});
  // The transaction has to be closed after the failure too; a level left above 0 would draw later
  // work on this connection into it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// Runs the TEST_P cases of this suite on the engines; without an instantiation googletest would
// not execute them.
VELMORA_EN_CADA_MOTOR(ConsultaSerialesPrueba);

}  // namespace
