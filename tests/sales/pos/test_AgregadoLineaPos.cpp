/*
 * Adds lines to a sale through AgregadoLineaPos::Agregar and checks both the sale and the result
 * the window uses to repaint its list. A call may append a line, merge it into a listed one or
 * replace the line being edited, depending on the grouping argument, the entry state and the row
 * given last. The fixture's tests share one way of building lines. The last test makes its own
 * sales, because the rights of the seller change from case to case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "AyudaPos.h"
#include "MensajesGuionados.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "pos/AgregadoLineaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "venta/EntornoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

class AgregadoLineaPosPrueba : public ::testing::Test {
 protected:
  // The sale gets a function that makes its line collection, with the tax rates inside, and is
  // cleared before the test body adds anything.
  AgregadoLineaPosPrueba()
      : venta(std::make_shared<EntornoVenta>(), [] {
          return std::make_unique<clsRenglonFactura>(
              std::make_shared<ImpuestoLineasPorClase>(M("0.12"), M("0.08"), M("0.31")));
        }) {
    venta.Limpiar();
  }
  // Sets unit and warehouse as well as the item, so that two lines built for the same item and
  // price differ only in quantity and can be grouped.
  LineaVenta Linea(const char* item, const char* cant, const char* precio) {
    LineaVenta l = LineaPos(cant, precio);
    l.idItem = QString::fromLatin1(item);
    l.idUnidad = QStringLiteral("UND");
    l.idDeposito = QStringLiteral("DEF");
    return l;
  }
  clsRegistroVenta venta;
  EstadoEntradaPos estado;
};

TEST_F(AgregadoLineaPosPrueba, UnaLineaNuevaQuitaElDescuentoDelDocumento) {
  LineaVenta a = Linea("A", "2", "10");
  ASSERT_TRUE(AgregadoLineaPos::Agregar(venta, a, estado, QStringLiteral("D2"), false, 0, 0).Agregada);
  venta.DescuentoGlobal(M("5"));
  LineaVenta b = Linea("B", "1", "30");
  const auto r = AgregadoLineaPos::Agregar(venta, b, estado, QStringLiteral("D2"), false, 0, 0);
  EXPECT_TRUE(r.Agregada);
  EXPECT_EQ(r.Indice, 2);
  EXPECT_FALSE(r.RepintarTodo);
  // The 5 given before the second line is gone, so the total below is the plain 2 x 10 + 1 x 30 =
  // 50.
  EXPECT_EQ(venta.DescuentoGlobal(), Monto());
  ASSERT_EQ(venta.Renglones().Renglones(), 2);
  // The warehouse passed to Agregar replaces the DEF that the line came with.
  EXPECT_EQ(venta.Renglones().Linea(2).idDeposito, QStringLiteral("D2"));
  EXPECT_EQ(venta.TotalesVentaParaRepintar().TotalImporte, M("50"));
}

TEST_F(AgregadoLineaPosPrueba, ElDepartamentoFijaLaCantidad) {
  LineaVenta a = Linea("A", "5", "10");
  // The 1 after the grouping flag is the department's quantity: the 5 typed becomes 1, and the
  // total follows it, 10 and not 50.
  AgregadoLineaPos::Agregar(venta, a, estado, QString(), false, 1, 0);
  EXPECT_EQ(venta.Renglones().Linea(1).Cant, M("1"));
  EXPECT_EQ(venta.TotalesVentaParaRepintar().TotalImporte, M("10"));
}

TEST_F(AgregadoLineaPosPrueba, AgrupandoLaMismaLineaSeUneYSeRepintaTodo) {
  LineaVenta a = Linea("A", "1", "10");
  AgregadoLineaPos::Agregar(venta, a, estado, QString(), true, 0, 0);
  LineaVenta otra = Linea("A", "2", "10");
  const auto r = AgregadoLineaPos::Agregar(venta, otra, estado, QString(), true, 0, 0);
  EXPECT_TRUE(r.Agregada);
  EXPECT_TRUE(r.RepintarTodo);
  ASSERT_EQ(venta.Renglones().Renglones(), 1);
  // The quantities add up, 1 + 2 = 3, in the one row that remains.
  EXPECT_EQ(venta.Renglones().Linea(1).Cant, M("3"));
}

// A line appended at the end only adds its row, whether the window groups
// lines or not; a line merged into a listed one (the last or another)
// paints the list again whole.
TEST_F(AgregadoLineaPosPrueba, SoloUnaLineaUnidaRepintaTodaLaLista) {
  const struct {
    const char* caso;
    bool agrupar;
    const char* item;
    qint32 renglones;
    qint32 indice;
    bool repintarTodo;
  } casos[] = {
      {"a new item, one line per scan", false, "C", 3, 3, false},
      {"a new item, grouped", true, "C", 3, 3, false},
      {"a listed item, one line per scan", false, "A", 3, 3, false},
      {"merged into the last line", true, "B", 2, 2, true},
      {"merged into the first line", true, "A", 2, 1, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // All cases use the fixture's sale, so each starts by emptying it; otherwise row counts and
    // indexes would carry over.
    venta.Limpiar();
    for (const char* item : {"A", "B"}) {
      LineaVenta l = Linea(item, "1", "10");
      ASSERT_TRUE(AgregadoLineaPos::Agregar(venta, l, estado, QString(), c.agrupar, 0, 0).Agregada);
    }
    LineaVenta l = Linea(c.item, "2", "10");
    const auto r = AgregadoLineaPos::Agregar(venta, l, estado, QString(), c.agrupar, 0, 0);
    EXPECT_TRUE(r.Agregada);
    EXPECT_EQ(r.Indice, c.indice);
    EXPECT_EQ(r.RepintarTodo, c.repintarTodo);
    EXPECT_EQ(venta.Renglones().Renglones(), c.renglones);
    // Indice counts from 1 and names the row that took the line. When A is merged it is 1,
    // although B was added later.
    EXPECT_EQ(venta.Renglones().Linea(c.indice).idItem, QString::fromLatin1(c.item));
  }
}

TEST_F(AgregadoLineaPosPrueba, UnaLineaListadaSeReemplazaEnSuLugar) {
  LineaVenta a = Linea("A", "1", "10");
  LineaVenta b = Linea("B", "1", "20");
  AgregadoLineaPos::Agregar(venta, a, estado, QString(), false, 0, 0);
  AgregadoLineaPos::Agregar(venta, b, estado, QString(), false, 0, 0);
  LineaVenta editada;
  ASSERT_TRUE(venta.Renglones().DevolverLineaVentaT(1, editada));
  // The change is made on the test's own line; the sale sees it only when Agregar puts it back.
  editada.Cant = M("4");
  estado.EditandoLineaListada = true;
  // With EditandoLineaListada set, the last argument is the row to replace. Row 1 goes from 1 to 4
  // units, so the total is 4 x 10 + 20 = 60 with still two rows.
  const auto r = AgregadoLineaPos::Agregar(venta, editada, estado, QString(), false, 0, 1);
  EXPECT_TRUE(r.Agregada);
  EXPECT_EQ(r.Indice, 1);
  // Agregar ends the edit itself; with the flag left on, the next article would still count as an
  // edit.
  EXPECT_FALSE(estado.EditandoLineaListada);
  ASSERT_EQ(venta.Renglones().Renglones(), 2);
  EXPECT_EQ(venta.Renglones().Linea(1).idItem, QStringLiteral("A"));
  EXPECT_EQ(venta.Renglones().Linea(1).Cant, M("4"));
  EXPECT_EQ(venta.TotalesVentaParaRepintar().TotalImporte, M("60"));
}

// The rights of the seller: only those the test grants.
class EntornoConDerechos : public EntornoVenta {
 public:
  explicit EntornoConDerechos(std::set<qint32> d) : derechos(std::move(d)) {}
  // Answers from the set alone, ignoring the other two arguments.
  bool Permiso(qint32 permiso, bool, bool) override { return derechos.count(permiso) > 0; }
  std::set<qint32> derechos;
};

// Whatever box or device a negative quantity came from, the line goes in
// only with the negative-line right (264) or the return right (20059).
TEST(AgregadoLineaPosNegativa, UnaCantidadNegativaPideSuDerecho) {
  const struct {
    const char* caso;
    // Either right is enough alone, so each is tried without the other.
    std::set<qint32> derechos;
    bool agregada;
  } casos[] = {{"no right", {}, false}, {"negative lines", {264}, true}, {"returns", {20059}, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Made anew for each case and before the line is added, so the messages read below belong to
    // this case.
    MensajesGuionados mensajes;
    clsRegistroVenta venta(std::make_shared<EntornoConDerechos>(c.derechos), [] {
      return std::make_unique<clsRenglonFactura>(
          std::make_shared<ImpuestoLineasPorClase>(M("0.12"), M("0.08"), M("0.31")));
    });
    venta.Limpiar();
    EstadoEntradaPos estado;
    LineaVenta l = LineaPos("-5", "10");
    l.idUnidad = QStringLiteral("UND");
    EXPECT_EQ(AgregadoLineaPos::Agregar(venta, l, estado, QStringLiteral("DEF"), false, 0, 0).Agregada, c.agregada);
    // A refused line must leave no row behind, not just report failure.
    EXPECT_EQ(venta.Renglones().Renglones(), c.agregada ? 1 : 0);
    if (c.agregada) {
      EXPECT_TRUE(mensajes.preguntas().empty());
    } else {
      // Exactly one message: the seller is told once, and the check also guards the read of the
      // last one.
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No tiene permiso para introducir renglones negativos"));
    }
  }
}

}  // namespace
