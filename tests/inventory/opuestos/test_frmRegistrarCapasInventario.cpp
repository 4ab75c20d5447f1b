// The lots window: one row per line kept in lots, the lot typed as it is
// stored, the expiry checked to be a date, and on "&Aceptar" every row
// recorded through the collection or refused with the grid filled again.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "MensajesGuionados.h"
#include "OpuestosFijos.h"
#include "mercancia/ui/frmRegistrarCapasInventario.h"

namespace {

using F = frmRegistrarCapasInventario;

struct VentanaDePrueba : OpuestosDePrueba {
  MensajesGuionados mensajes;
  F f;
  VentanaDePrueba() {
    consultas->capas.insert(QStringLiteral("L"), {true, false});
    consultas->capas.insert(QStringLiteral("P"), {true, true});
    // The one lot already stored, for L in unit UND; typing "viejo" for L runs into it once the
    // cell turns it into capitals.
    opuestos->capasGuardadas << QStringLiteral("L/UND/VIEJO");
    agregar(lineaDe("L", "2", "3.5"));
    agregar(lineaDe("A", "1"));
    agregar(lineaDe("P", "1.5"));
    // The entry check reads the departments; the window is not shown.
    c.EstablecerVentanaCapas([](clsRenglonESInventario&, const QString&, bool) { return false; });
    c.CapasOK(true, QStringLiteral("DEF"));
    f.PrepararFormEsInventario(c, QStringLiteral("DEF"), true);
  }
  QString celda(int fila, int columna) { return f.Rejilla()->item(fila, columna)->text(); }
  // Setting the item's text stands in for typing: the window tidies the cell on that change, so
  // the tests read it back at once. The row must exist, since item() gives null outside the grid.
  void escribir(int fila, int columna, const QString& t) { f.Rejilla()->item(fila, columna)->setText(t); }
};

TEST(frmRegistrarCapasInventario, MuestraLosRenglonesConLotes) {
  VentanaDePrueba v;
  EXPECT_EQ(v.f.windowTitle(), QStringLiteral("Registrar Información de Capas"));
  QTableWidget* g = v.f.Rejilla();
  const QStringList titulos{"Renglon", "Código", "Unidad", "Descripcion", "Cant", "Costo", "Num. Lote", "Vencimiento"};
  const int anchos[] = {80, 120, 80, 200, 50, 100, 100, 100};
  ASSERT_EQ(g->columnCount(), titulos.size());
  for (int i = 0; i < titulos.size(); ++i) {
    EXPECT_EQ(g->horizontalHeaderItem(i)->text(), titulos[i]);
    EXPECT_EQ(g->columnWidth(i), anchos[i]);
    // Only the lot and its expiry are typed.
    EXPECT_EQ(bool(g->item(0, i)->flags() & Qt::ItemIsEditable), i >= F::kLote) << i;
  }
  ASSERT_EQ(g->rowCount(), 2);
  EXPECT_EQ(v.celda(0, F::kRenglon), QStringLiteral("1"));
  EXPECT_EQ(v.celda(1, F::kRenglon), QStringLiteral("3"));
  EXPECT_EQ(v.celda(0, F::kCodigo), QStringLiteral("L"));
  EXPECT_EQ(v.celda(0, F::kDescripcion), QStringLiteral("ITEM L"));
  // A line still on the stock without lots offers no lot.
  EXPECT_TRUE(v.celda(0, F::kLote).isEmpty());
}

TEST(frmRegistrarCapasInventario, LasCeldasSeAcomodan) {
  VentanaDePrueba v;
  // The outer blanks go, the inner one becomes an underscore and the letters become capitals.
  v.escribir(0, F::kLote, QStringLiteral("  ab 12 "));
  EXPECT_EQ(v.celda(0, F::kLote), QStringLiteral("AB_12"));
  // Fifteen letters are cut to the twelve a lot may have.
  v.escribir(0, F::kLote, QStringLiteral("abcdefghijklmno"));
  EXPECT_EQ(v.celda(0, F::kLote), QStringLiteral("ABCDEFGHIJKL"));
  // February has no day 31, so the cell is emptied instead of moving on to March.
  v.escribir(1, F::kVencimiento, QStringLiteral("31/02/2027"));
  EXPECT_TRUE(v.celda(1, F::kVencimiento).isEmpty());
  v.escribir(1, F::kVencimiento, QStringLiteral("28/02/2027"));
  // Compared as a date through LeerFecha, so the test does not depend on how the cell writes it.
  EXPECT_EQ(F::LeerFecha(v.celda(1, F::kVencimiento)), std::optional<QDate>(QDate(2027, 2, 28)))
      << v.celda(1, F::kVencimiento).toStdString();
}

TEST(frmRegistrarCapasInventario, AceptarRegistraOVuelveALlenar) {
  const struct Caso {
    const char* caso;
    const char* loteL;
    const char* loteP;
    const char* venceP;
    int respuesta;
    bool acepta;
    const char* mensaje;
    const char* queda;
  } casos[] = {
      {"both new, with the expiry the perishable lot needs", "n1", "n2", "01/06/2027", vb::Yes, true, "", "N1"},
      {"an empty lot", "", "n2", "", vb::Yes, false, "Favor complete todos los renglones", "DEF"},
      {"No to the confirmation records nothing", "n1", "n2", "01/06/2027", vb::No, false, "¿Seguro desea continuar?",
       "DEF"},
      {"a stored lot is refused and the row shows the line's lot again", "viejo", "n2", "01/06/2027", vb::Yes, false,
       "Algunos renglones tiene lotes duplicados o sin fecha de vencimiento", "DEF"},
      {"a perishable lot without expiry is refused", "n1", "n2", "", vb::Yes, false,
       "Algunos renglones tiene lotes duplicados o sin fecha de vencimiento", "N1"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    // A new window for each case, because recorded lots stay in the collection.
    VentanaDePrueba v;
    v.escribir(0, F::kLote, QString::fromLatin1(k.loteL));
    v.escribir(1, F::kLote, QString::fromLatin1(k.loteP));
    v.escribir(1, F::kVencimiento, QString::fromLatin1(k.venceP));
    // The answer has to be queued before Aceptar asks its question.
    v.mensajes.responder(k.respuesta);
    v.f.Aceptar();
    EXPECT_EQ(v.f.SeAcepto, k.acepta);
    if (*k.mensaje) {
      EXPECT_EQ(v.mensajes.ultima().texto, QString::fromUtf8(k.mensaje));
    }
    EXPECT_EQ(v.c.Linea(1).ItemCapaCodigo, QString::fromLatin1(k.queda));
    // Refilled, a refused row shows the line's lot again (none for the
    // stock without lots).
    if (!k.acepta && std::string_view(k.mensaje).starts_with("Algunos")) {
      // DEF is shown as an empty cell, while N1, recorded before the refusal of P, is shown as it
      // is. The string_view makes this a comparison of text, not of pointers.
      EXPECT_EQ(v.celda(0, F::kLote), k.queda == std::string_view("DEF") ? QString() : QString::fromLatin1(k.queda));
    }
    if (k.acepta) {
      EXPECT_EQ(v.c.Linea(3).CapaVence, QDate(2027, 6, 1));
    }
  }
}

}  // namespace
