// The stock at a cut-off day (65) through builder III: per inventory,
// warehouse, item, unit and lot the newest history row dated on the
// cut-off day or before, one row when two share a moment; the dialog's
// filters bound, the fixed warehouses of the user, the count sheet, the
// order; cancel, text and graphic mode. On MariaDB the query runs with
// ONLY_FULL_GROUP_BY.
#include <QDateTime>

#include <QTemporaryDir>

#include "BloqueActualizacionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "PruebaInventario.h"
#include "UbicacionScripts.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"

namespace inventario_prueba {
namespace {

// Checks which history rows the listing at a cut-off day returns, in what order and with what
// costs, and what it leaves behind when cancelled or run in each mode. DatosPrevios loads a small
// history in which most rows exist to be left out for one particular reason. The tests then change
// the fixture's filtro, corte and aceptar, which the scripted dialog reads when the builder asks.
// Correr makes the run, and Filas turns the resulting query into text rows compared in order.
// Because the dialog reads those members at that moment, they have to be set before Correr.
class ListadoALaFecha : public PruebaInventario {
 protected:
  // Only INV2, the warehouses D2 and the codes below are made here; DEF is used as inventory,
  // warehouse, brand, unit and lot without being inserted by this method. D2 exists in both
  // inventories, so a query that matched warehouses by code alone would mix their stock.
  void DatosPrevios() override {
    sqlCon(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')"), {});
    for (const char* inv : {"DEF", "INV2"})
      sqlCon(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES (?, 'D2', 'Segundo')"),
             {QLatin1String(inv)});
    // The doubled quote is SQL escaping inside a literal, so the stored brand is O'B. Item A2 and
    // the brand filter bind that same text with a single quote.
    sqlCon(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('O''B', 'Comilla')"), {});
    for (const char* c : {"TEXTIL", "OTRA"})
      sqlCon(QStringLiteral("INSERT INTO ClasesDepartamentos (idClaseDepartamento) VALUES (?)"), {QLatin1String(c)});
    // ROPA falls under TEXTIL and CALZ under OTRA, decided by the first letter. The case with both
    // a class and a department relies on the two not overlapping.
    for (const char* d : {"ROPA", "CALZ"})
      sqlCon(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES (?, ?, "
                            "?)"),
             {QLatin1String(d), QLatin1String(d), QLatin1String(d[0] == 'R' ? "TEXTIL" : "OTRA")});
    // Items: id, brand, department, hidden.
    const struct {
      const char* id;
      const char* marca;
      const char* dpto;
      int oculto;
    } items[] = {
        {"A1", "DEF", "ROPA", 0}, {"A2", "O'B", "CALZ", 0}, {"A3", "DEF", "ROPA", 0}, {"H1", "DEF", "ROPA", 1}};
    for (const auto& i : items) {
      sqlCon(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento, Oculto) VALUES (?, ?, ?, "
                            "?, ?)"),
             {QLatin1String(i.id), QStringLiteral("ARTICULO ") + QLatin1String(i.id), QString::fromUtf8(i.marca),
              QLatin1String(i.dpto), i.oculto});
      sqlCon(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'DEF', 1)"),
             {QLatin1String(i.id)});
      // Each item gets average cost 3, minimum 6, second minimum 2 and maximum 7. The balances 3,
      // 6 and 8 used below therefore lie under, on and over the minimum.
      UnidadInv(QStringLiteral("DEF"), QLatin1String(i.id), QStringLiteral("DEF"), 0, 3, 6, 2, 7);
    }
    // The average cost differs from DEF's on purpose of the check: 50 units give 50 x 4 = 200 in
    // INV2, while a cost taken from DEF would give 150.
    UnidadInv(QStringLiteral("INV2"), QStringLiteral("A1"), QStringLiteral("DEF"), 0, 4);
    // History: inventory, warehouse, item, moment, balance, unit cost,
    // valid, annulled.
    const struct {
      const char* inv;
      const char* dep;
      const char* item;
      const char* fecha;
      int saldo;
      double costo;
      // Rows that don't name these two are valid and not annulled; the annulled A3 row has to
      // spell out both to reach the second.
      int valido = 1;
      int anulado = 0;
    } historia[] = {
        {"DEF", "DEF", "A1", "2026-03-01 09:00:00", 5, 2},
        {"DEF", "DEF", "A1", "2026-03-10 15:00:00", 8, 2.5},  // on the cut-off day itself
        {"DEF", "DEF", "A1", "2026-03-11 08:00:00", 100, 9},  // after it
        {"DEF", "D2", "A1", "2026-03-05 10:00:00", 3, 2},
        {"DEF", "DEF", "A2", "2026-03-08 10:00:00", 4, 1},       // two rows of one moment:
        {"DEF", "DEF", "A2", "2026-03-08 10:00:00", 6, 1},       // the later number is the balance
        {"DEF", "D2", "A2", "2026-03-02 10:00:00", 0, 1},        // nothing left
        {"DEF", "DEF", "A3", "2026-03-12 10:00:00", 9, 1},       // only after the cut-off
        {"DEF", "D2", "A3", "2026-03-03 10:00:00", 7, 1, 1, 1},  // annulled
        {"DEF", "DEF", "H1", "2026-03-01 10:00:00", 9, 1},       // hidden item
        {"INV2", "D2", "A1", "2026-03-04 10:00:00", 50, 3},      // another inventory
    };
    // The rows go in one at a time in array order and the INSERT gives no row number. The order of
    // the two A2 rows with one moment therefore matters: swapping them would make 4 the expected
    // balance instead of 6.
    for (const auto& h : historia)
      sqlCon(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, Fecha, idItem, idDeposito, idUnidad, "
                            "ItemCapaCodigo, Cant, CostoUnitario, SaldoExistencia, TieneSaldoExistencia, Valido, "
                            "Anulado) VALUES (?, 2, ?, ?, ?, 'DEF', 'DEF', 1, ?, ?, 1, ?, ?)"),
             {QLatin1String(h.inv), QLatin1String(h.fecha), QLatin1String(h.item), QLatin1String(h.dep), h.costo,
              h.saldo, h.valido, h.anulado});
  }
  void SetUp() override {
    PruebaInventario::SetUp();
    // Set after the base SetUp has installed the dialog, which still works because the dialog's
    // function reads corte when it is called, not when it is installed.
    corte = QDate(2026, 3, 10);
  }
  static FiltroItems::Eleccion De(const char* texto) { return {1, QString::fromUtf8(texto)}; }
  // The filter as the listing reads it: the zero quantities always out.
  static FiltroItems SinCeros() {
    // Serves only to build the expected description. The scripted dialog hands back a default
    // filter, and the builder is expected to describe it with grouping by warehouse on and zero
    // quantities off.
    FiltroItems f;
    f.agruparPorDepositos = true;
    f.incluirCantidadCero = false;
    return f;
  }

  // The order of these names is the order of the parts in each expected row. The fourth and fifth
  // are amounts: for A1 in DEF, 8 x 2.5 = 20 at the row's unit cost and 8 x 3 = 24 at the average
  // cost. The last is the moment of the history row used, not the cut-off day asked for.
  const QStringList columnas{QStringLiteral("cpoidDEPOSITO"),      QStringLiteral("cpoCODIGOITEM"),
                             QStringLiteral("cpoCANTIDAD"),        QStringLiteral("cpoCOSTOACTUAL"),
                             QStringLiteral("cpoCOSTOACTUALPROM"), QStringLiteral("cpoCOSTOUNITARIO"),
                             QStringLiteral("cpoFechaCorte")};
};

// Each case starts from the default filter and 10 March and changes one thing. A1 in DEF shows the
// cut: its row of 15:00 on the 10th counts, giving 8, while a cut-off of the 9th falls back to the
// balance of 5 from 1 March.
TEST_P(ListadoALaFecha, FilasAlCorte) {
  const struct Caso {
    const char* que;
    std::function<void(FiltroItems&, QDate&)> poner;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      {"every item at the cut-off day, by code",
       {},
       false,
       {"D2|A1|3|6|9|2|2026-03-05 10:00", "DEF|A1|8|20|24|2.5|2026-03-10 15:00", "DEF|A2|6|6|18|1|2026-03-08 10:00"}},
      {"the day before: the earlier row of A1",
       [](FiltroItems&, QDate& d) { d = QDate(2026, 3, 9); },
       false,
       {"D2|A1|3|6|9|2|2026-03-05 10:00", "DEF|A1|5|10|15|2|2026-03-01 09:00", "DEF|A2|6|6|18|1|2026-03-08 10:00"}},
      {"a count sheet: an empty box and unit costs",
       [](FiltroItems& f, QDate&) { f.mostrarCantidad = false; },
       false,
       {"D2|A1|[        ]|2|3|2|2026-03-05 10:00", "DEF|A1|[        ]|2.5|3|2.5|2026-03-10 15:00",
        "DEF|A2|[        ]|1|3|1|2026-03-08 10:00"}},
      {"one warehouse",
       [](FiltroItems& f, QDate&) { f.deposito = De("D2"); },
       false,
       {"D2|A1|3|6|9|2|2026-03-05 10:00"}},
      {"by stock: the smaller balance first in its warehouse",
       [](FiltroItems& f, QDate&) { f.ordenar = 3; },
       false,
       {"D2|A1|3|6|9|2|2026-03-05 10:00", "DEF|A2|6|6|18|1|2026-03-08 10:00", "DEF|A1|8|20|24|2.5|2026-03-10 15:00"}},
      {"at or below the minimum (6)",
       [](FiltroItems& f, QDate&) { f.existencia = 2; },
       false,
       {"D2|A1|3|6|9|2|2026-03-05 10:00", "DEF|A2|6|6|18|1|2026-03-08 10:00"}},
      {"a class ignores the department",
       [](FiltroItems& f, QDate&) {
         // The two choices contradict each other, as CALZ belongs to OTRA. If both were applied no
         // row would be left, so the two A1 rows show that the class alone decides.
         f.clase = De("TEXTIL");
         f.departamento = De("CALZ");
       },
       false,
       {"D2|A1|3|6|9|2|2026-03-05 10:00", "DEF|A1|8|20|24|2.5|2026-03-10 15:00"}},
      {"a brand with a quote matched as written",
       [](FiltroItems& f, QDate&) { f.marca = De("O'B"); },
       false,
       {"DEF|A2|6|6|18|1|2026-03-08 10:00"}},
      {"SQL in a list matches nothing", [](FiltroItems& f, QDate&) { f.departamento = De("X' OR '1'='1"); }, false, {}},
      {"an item code range",
       [](FiltroItems& f, QDate&) {
         // A3 also lies within this range, but its one row up to the cut-off is annulled, so A2 is
         // the only item left.
         f.desde = QStringLiteral("A2");
         f.desdeEsPrimero = false;
       },
       false,
       {"DEF|A2|6|6|18|1|2026-03-08 10:00"}},
      {"an empty company scope: every inventory",
       {},
       true,
       {"D2|A1|3|6|9|2|2026-03-05 10:00", "D2|A1|50|150|200|3|2026-03-04 10:00", "DEF|A1|8|20|24|2.5|2026-03-10 15:00",
        "DEF|A2|6|6|18|1|2026-03-08 10:00"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The members outlive each round, so without this reset a case would inherit the filter of the
    // one before.
    filtro = FiltroItems{};
    corte = QDate(2026, 3, 10);
    // The cases without a change hold an empty function, and calling one throws.
    if (c.poner) c.poner(filtro, corte);
    const Corrida r = Correr(65, 0, c.sinAlcance);
    ASSERT_TRUE(r.resultado) << r.ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*r.ctx, columnas), c.filas);
  }
}

// Checks what the builder asks of the dialog, which options it fixes or disables, and the
// description it composes from the answer.
TEST_P(ListadoALaFecha, DialogoYDescriptor) {
  const Corrida r = Correr(65);
  ASSERT_TRUE(r.resultado);
  EXPECT_EQ(pedidos, 1);
  EXPECT_EQ(inventarioPedido, QStringLiteral("DEF"));
  EXPECT_EQ(preparacion.agruparPorDepositosFijo, std::optional<bool>(true));
  EXPECT_EQ(preparacion.incluirCantidadCeroInicial, std::optional<bool>(false));
  EXPECT_FALSE(preparacion.habilitarIncluirCantidadCero);
  EXPECT_FALSE(preparacion.habilitarSeriales);
  EXPECT_TRUE(preparacion.habilitarInventariar);
  EXPECT_TRUE(preparacion.habilitarSoloExento);
  // The day is formatted with the program's default short date mask, so the expected text follows
  // that mask instead of a fixed spelling.
  const QString dia =
      FormatoValores::formatear(QDate(2026, 3, 10), clsZelVuzazir().sDefaultMascaraFechaCorta.toString());
  EXPECT_EQ(r.ctx->DescripcionFiltro,
            QStringLiteral("Fecha de corte: ") + dia + QStringLiteral("\r\n") + SinCeros().Descriptor("\r\n", {}));
}

// The user is tied to D2 of DEF, and the run is made with no warehouse chosen and then with DEF
// chosen. Both must give the D2 row alone: the user's restriction replaces the choice rather than
// being combined with it, which would give no rows.
TEST_P(ListadoALaFecha, DepositosFijosDelUsuario) {
  sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('PRUEBA', 'DEF', 'D2')"));
  for (const char* deposito : {"", "DEF"}) {
    SCOPED_TRACE(deposito);
    filtro = FiltroItems{};
    // An empty string stands for no choice and leaves the filter as it was reset.
    if (*deposito) filtro.deposito = De(deposito);
    const Corrida r = Correr(65);
    ASSERT_TRUE(r.resultado);
    EXPECT_EQ(Filas(*r.ctx, columnas), QStringList{"D2|A1|3|6|9|2|2026-03-05 10:00"});
    EXPECT_TRUE(r.ctx->DescripcionFiltro.endsWith(QStringLiteral("\r\nDepósitos restringidos al usuario PRUEBA")));
  }
}

// The dialog counts the request and returns false before filling its answer. The empty Motivo
// matters too: a cancel is the user's decision and isn't reported as a reason for failure.
TEST_P(ListadoALaFecha, CancelarNoEnlazaNada) {
  aceptar = false;
  for (qint32 modo : {0, 1}) {
    SCOPED_TRACE(modo);
    const Corrida r = Correr(65, modo);
    EsperarNadaEnlazado(r);
    EXPECT_TRUE(r.ctx->Motivo.isEmpty());
  }
}

// Both modes compose the query, but only the graphic run attaches data to the design, which Correr
// creates for mode 1 alone.
TEST_P(ListadoALaFecha, GraficoEnlazaTextoSoloCompone) {
  const Corrida texto = Correr(65, 0);
  ASSERT_TRUE(texto.resultado);
  EXPECT_FALSE(texto.ctx->SQL.isEmpty());
  EXPECT_FALSE(texto.ctx->DatosEnlazados);
  const Corrida grafico = Correr(65, 1);
  ASSERT_TRUE(grafico.resultado);
  EXPECT_TRUE(grafico.ctx->DatosEnlazados);
  EXPECT_NE(grafico.diseno->Datos(), nullptr);
  for (const char* s : {"H_cpoidDEPOSITO", "F_cpoidDEPOSITO"})
    EXPECT_TRUE(grafico.diseno->Propiedad(QString::fromLatin1(s), QStringLiteral("Visible")).toBool()) << s;
  // The design's columns, in its order.
  EXPECT_EQ(Columnas(*grafico.ctx),
            QStringList({"cpoFechaCorte", "cpoidDEPOSITO", "cpoDESGLOSEPATRONES", "cpoCODIGOITEM", "cpoDESCRIPCION",
                         "cpoMARCA", "cpoDEPARTAMENTO", "cpoEXISTENCIAMINIMA", "cpoEXISTENCIAMINIMA2",
                         "cpoEXISTENCIAMAXIMA", "cpoCOSTOACTUAL", "cpoCOSTOACTUALPROM", "cpoCOSTOUNITARIO",
                         "cpoCOSTOPROMEDIO", "cpoCANTIDAD", "cpoBARCODE", "cpoUNIDAD"}));
}

// A database made before the history view and its index: the upgrade
// block adds both (and runs again harmlessly), and the listing reads it.
TEST_P(ListadoALaFecha, BloqueDeActualizacionAgregaLaVistaYSuIndice) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  sql(QStringLiteral("DROP VIEW VistaSeguimientoInventario"));
  sql(mariadb ? QStringLiteral("DROP INDEX IX_MovimientoInventario_A_Seguimiento ON MovimientoInventario_A")
              : QStringLiteral("DROP INDEX IX_MovimientoInventario_A_Seguimiento"));
  // The MariaDB catalogue spans every database of the server, hence the limit to the current one.
  // It holds a row per indexed column, while sqlite_master holds a row per index.
  const QString indice = mariadb
                             ? QStringLiteral(
                                   "SELECT COUNT(*) FROM information_schema.statistics WHERE table_schema = DATABASE() "
                                   "AND index_name = 'IX_MovimientoInventario_A_Seguimiento'")
                             : QStringLiteral(
                                   "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = "
                                   "'IX_MovimientoInventario_A_Seguimiento'");
  // Proves the index is really gone first; otherwise the count after the upgrade would pass
  // without the block having done anything.
  ASSERT_EQ(contar(indice), 0);
  ASSERT_TRUE(EjecutarBloqueDosVeces(64, db(), motor()));
  // One column per indexed column, in its order (SQLite counts the index once).
  EXPECT_EQ(contar(indice), mariadb ? 6 : 1);
  // The rows equal those of the first case of FilasAlCorte, so the view made by the upgrade must
  // give the same listing as the one from the scripts.
  const Corrida r = Correr(65);
  ASSERT_TRUE(r.resultado);
  EXPECT_EQ(Filas(*r.ctx, columnas),
            QStringList({"D2|A1|3|6|9|2|2026-03-05 10:00", "DEF|A1|8|20|24|2.5|2026-03-10 15:00",
                         "DEF|A2|6|6|18|1|2026-03-08 10:00"}));
}

VELMORA_EN_CADA_MOTOR(ListadoALaFecha);

}  // namespace
}  // namespace inventario_prueba
