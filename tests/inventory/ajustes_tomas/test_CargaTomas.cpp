// A load of counts (a collector's file, a sheet) on each engine: it adds to
// what is stored, never deletes, and one refused row refuses it whole,
// named, with nothing written; two stations loading at once both count.
#include <gtest/gtest.h>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaTomas.h"
#include "clsDB.h"

namespace {

// Turns a QString into std::string so that a failed EXPECT_EQ prints readable text.
std::string S(const QString& t) { return t.toStdString(); }

using R = TomasInventario::Resultado;

class CargaTomas : public PruebaTomas {
 protected:
  // Builds one row of a load. Unit and lot default to "UND" and "DEF", so a case spells out just
  // the part it is about. The texts go through fromLatin1, so keep these arguments plain ASCII; an
  // accented letter in a UTF-8 source would come out as two characters.
  static ConteoCargado fila(const char* area, const char* deposito, const char* item, const char* cant,
                            const char* unidad = "UND", const char* capa = "DEF") {
    return {{QString::fromLatin1(area), QString::fromLatin1(deposito), QString::fromLatin1(item),
             QString::fromLatin1(unidad), QString::fromLatin1(capa)},
            m(cant)};
  }
};

// Follows one load over rows that already exist. PASILLO/A holds 1 and receives 0.5 twice, once
// with the area in lower case and once with warehouse and item in lower case, so it must end as
// one row of 2.
TEST_P(CargaTomas, SumaALoGuardadoSinBorrarNada) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  TomasInventario otro(db_, QStringLiteral("INV2"));
  QString motivo;
  // Counts already there: this inventory's by another station, and the
  // other inventory's.
  ASSERT_EQ(t.Agregar(clave("FONDO", "DEF", "B"), m("2"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(t.Agregar(clave("PASILLO", "DEF", "A"), m("1"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(otro.Agregar(clave("PASILLO", "DEF", "A"), m("4"), motivo), R::Guardado) << S(motivo);
  // Lot "L1" needs a row of its own, while the empty lot of the last row is stored as "DEF". The
  // area "ESTANTE 2" is stored as ESTANTE_2.
  ASSERT_EQ(t.Cargar({fila("pasillo", "DEF", "A", "0.5"), fila("PASILLO", "def", "a", "0.5"),
                      fila("PASILLO", "DEF", "A", "3", "UND", "L1"), fila("ESTANTE 2", "TIENDA", "B", "2.25"),
                      fila("ESTANTE 2", "TIENDA", "A", "1", "UND", "")},
                     motivo),
            R::Guardado)
      << S(motivo);
  // The snapshot covers both inventories. FONDO still holds 2 although the load does not mention
  // it, and INV2 still holds 4 under the same area, warehouse and item.
  EXPECT_EQ(S(foto()),
            "DEF/ESTANTE_2/TIENDA/A/UND/DEF=1 DEF/ESTANTE_2/TIENDA/B/UND/DEF=2.25 DEF/FONDO/DEF/B/UND/DEF=2 "
            "DEF/PASILLO/DEF/A/UND/DEF=2 DEF/PASILLO/DEF/A/UND/L1=3 INV2/PASILLO/DEF/A/UND/DEF=4");
}

// Places each bad row between two good ones. A load that wrote as it went would leave the first
// row behind, and the expected "Renglón 2" shows that rows are numbered from 1.
TEST_P(CargaTomas, UnRenglonRechazadoRechazaLaCargaYLoNombra) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("PASILLO", "DEF", "A"), m("1"), motivo), R::Guardado) << S(motivo);
  const QString antes = foto();
  // Each text is the start of the expected refusal: the row number, the item in parentheses, then
  // the reason. An empty area and an empty unit are refused with different reasons, whereas an
  // empty lot is not an error at all.
  const struct {
    ConteoCargado malo;
    const char* motivo;
  } casos[] = {
      {fila("", "DEF", "A", "1"), "Renglón 2 (A): Debe colocar primero un valor en el campo módulo"},
      {fila("P", "DEF", "A", "0"), "Renglón 2 (A): La cantidad contada debe ser mayor que cero."},
      {fila("P", "DEF", "A", "-2"), "Renglón 2 (A): La cantidad contada debe ser mayor que cero."},
      {fila("P", "CERRADO", "A", "1"), "Renglón 2 (A): El depósito CERRADO no está disponible para ajustes"},
      {fila("P", "NADA", "A", "1"), "Renglón 2 (A): El depósito NADA no está disponible para ajustes"},
      {fila("P", "DEF", "S", "1"), "Renglón 2 (S): El Item a agregar debe cumplir las siguientes condiciones:"},
      {fila("P", "DEF", "H", "1"), "Renglón 2 (H): El Item a agregar debe cumplir"},
      {fila("P", "DEF", "K", "1"), "Renglón 2 (K): El Item a agregar debe cumplir"},
      {fila("P", "DEF", "NADA", "1"), "Renglón 2 (NADA): El Item a agregar debe cumplir"},
      {fila("P", "DEF", "A", "1", "CAJA"), "Renglón 2 (A): Este Item no tiene unidades o presentaciones"},
      {fila("P", "DEF", "A", "1", ""), "Renglón 2 (A): Faltan el artículo, el depósito o la unidad"},
  };
  for (const auto& c : casos) {
    // Cleared on each pass so that the message of the previous case cannot satisfy the check of
    // this one.
    motivo.clear();
    EXPECT_EQ(t.Cargar({fila("P", "DEF", "B", "1"), c.malo, fila("P", "TIENDA", "A", "1")}, motivo), R::Rechazado)
        << c.motivo;
    EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(c.motivo))) << S(motivo);
    // Area P does not exist before the load, so a single surviving row, even from the good ones,
    // would change the snapshot.
    EXPECT_EQ(S(foto()), S(antes)) << c.motivo;
  }
}

// Two stations load the same two keys at once, each through its own connection and its own store
// object. An addition computed from an outdated quantity would show as a total below 90.
TEST_P(CargaTomas, DosEstacionesCargandoALaVezCuentanAmbas) {
  // Both stations add to this counter, hence the atomic. Failures are counted inside the lambda
  // and asserted once both have finished.
  std::atomic<int> fallos{0};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    TomasInventario t(db, QStringLiteral("DEF"));
    QString motivo;
    std::vector<ConteoCargado> filas;
    // Odd n goes to TIENDA and even n to DEF, so one load has 10 rows for each warehouse. Station
    // 0 counts 1 per row and station 1 counts 2.
    for (int n = 0; n < 20; ++n) filas.push_back(fila("PASILLO", n % 2 ? "TIENDA" : "DEF", "A", i ? "2" : "1"));
    for (int vez = 0; vez < 3; ++vez)
      if (t.Cargar(filas, motivo) != R::Guardado) ++fallos;
  });
  EXPECT_EQ(fallos.load(), 0);
  // Per warehouse: 10 rows x 3 loads x 1, plus 10 rows x 3 loads x 2, gives 30 + 60 = 90.
  EXPECT_EQ(S(foto()), "DEF/PASILLO/DEF/A/UND/DEF=90 DEF/PASILLO/TIENDA/A/UND/DEF=90");
}

TEST_P(CargaTomas, MuchosArticulosSeCompruebanPorTandasSinPerderNinguno) {
  // More items than one check statement takes, in two units and mixed case:
  // each refused item is found wherever it falls, the last one included.
  constexpr int kArticulos = 430;
  QStringList items, unidades, inventario;
  for (int i = 0; i < kArticulos; ++i) {
    // Pads the number to three digits, so 7 gives M007 and the codes run from M000 to M429.
    const QString c = QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'));
    // One arg() call replaces both %1 marks, so the code also ends up in the description.
    items << QStringLiteral("('%1', 'ITEM %1', 0, 0, 0)").arg(c);
    unidades << QStringLiteral("('%1', 'UND', 1)").arg(c);
    inventario << QStringLiteral("('DEF', '%1', 'UND')").arg(c);
  }
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, RequiereSeriales, Oculto) VALUES ") +
      items.join(QStringLiteral(", ")));
  sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ") +
      unidades.join(QStringLiteral(", ")));
  // The unit must also be registered for inventory DEF, since a count in a unit without that
  // authorisation is refused.
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ") +
      inventario.join(QStringLiteral(", ")));
  std::vector<ConteoCargado> todas;
  for (int i = 0; i < kArticulos; ++i) {
    // Odd items are written with a small "m" and their second row has the unit as "und", while the
    // tables hold capitals. The check has to match them regardless of case.
    const QString c = QStringLiteral("%1%2").arg(i % 2 ? QStringLiteral("m") : QStringLiteral("M")).arg(i, 3, 10,
                                                                                                      QLatin1Char('0'));
    // Item i takes rows 2i+1 and 2i+2 of the load, counting from 1. Its two counts belong to
    // different warehouses, DEF and TIENDA, so they end as two stored rows; the totals further
    // down rely on that.
    todas.push_back({{QStringLiteral("P"), QStringLiteral("DEF"), c, QStringLiteral("UND")}, m("1")});
    // Every item twice: the second count adds to the first.
    todas.push_back({{QStringLiteral("P"), QStringLiteral("TIENDA"), c, QStringLiteral("und")}, m("0.5")});
  }
  todas.push_back({{QStringLiteral("P"), QStringLiteral("DEF"), QStringLiteral("B"), QStringLiteral("UND")}, m("2")});
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  // Tries the first item, two in between and the last one. The hidden item appears twice in the
  // load and the first appearance must be the one named: for 201 that is row 2 x 201 + 1 = 403,
  // for 429 it is row 859.
  for (const int malo : {0, 201, 399, kArticulos - 1}) {
    std::vector<ConteoCargado> filas = todas;
    const QString c = QStringLiteral("M%1").arg(malo, 3, 10, QLatin1Char('0'));
    sql(QStringLiteral("UPDATE Items SET Oculto = 1 WHERE idItem = '%1'").arg(c));
    EXPECT_EQ(t.Cargar(filas, motivo), R::Rechazado) << malo;
    EXPECT_TRUE(motivo.startsWith(QStringLiteral("Renglón %1 (").arg(2 * malo + 1))) << S(motivo);
    // Nothing has been stored yet at this point, so the table must still be empty after each
    // refusal.
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventarioTomas")), 0) << malo;
    // Shown again before the next pass, so that each load has one hidden item and the final load
    // has none.
    sql(QStringLiteral("UPDATE Items SET Oculto = 0 WHERE idItem = '%1'").arg(c));
  }
  ASSERT_EQ(t.Cargar(todas, motivo), R::Guardado) << S(motivo);
  // The extra row is item B, added after the loop.
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventarioTomas WHERE idDeposito = 'DEF'")), kArticulos + 1);
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventarioTomas WHERE idDeposito = 'TIENDA'")), kArticulos);
  // 430 x 1 + 430 x 0.5 + 2 = 430 + 215 + 2 = 647.
  EXPECT_EQ(t.TotalArea(QStringLiteral("P")), m("647"));
}

// Kills a station at three points of its load and expects the stored counts to be exactly as
// before each time.
TEST_P(CargaTomas, UnaEstacionMuertaAMitadDeLaCargaNoDejaNadaDeElla) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("PASILLO", "DEF", "A"), m("1"), motivo), R::Guardado) << S(motivo);
  const QString antes = foto();
  std::vector<ConteoCargado> filas;
  // Odd n goes to PASILLO and even n to FONDO, 20 rows each, so either area gains 20 x 1.5 = 30.
  // Keys repeat within the load, so it both creates rows and adds to them.
  for (int n = 0; n < 40; ++n)
    filas.push_back(fila(n % 2 ? "PASILLO" : "FONDO", n % 3 ? "DEF" : "TIENDA", n % 4 ? "A" : "B", "1.5"));
  // Stops after the first row, half way, and after the last. The last point matters most: with all
  // 40 rows done, the load must still not be visible to others.
  for (const size_t donde : {size_t(1), size_t(20), filas.size()}) {
    SCOPED_TRACE(donde);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      TomasInventario suya(db, QStringLiteral("DEF"));
      // The progress callback gets the number of rows done so far. It has to be set before Cargar,
      // because it is what halts the station in the middle of the load.
      suya.AlAvanzar([&](size_t hechas, size_t) {
        if (hechas == donde) detenerse();
      });
      QString porque;
      suya.Cargar(filas, porque);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(S(foto()), S(antes));
  }
  // The same load afterwards goes in whole.
  ASSERT_EQ(t.Cargar(filas, motivo), R::Guardado) << S(motivo);
  // The row of 1 stored at the start plus 30. Had a killed load left anything behind, the total
  // would be higher.
  EXPECT_EQ(t.TotalArea(QStringLiteral("PASILLO")), m("31"));
  EXPECT_EQ(t.TotalArea(QStringLiteral("FONDO")), m("30"));
}

VELMORA_EN_CADA_MOTOR(CargaTomas);

}  // namespace
