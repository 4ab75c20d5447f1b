// The grid widget over its model: what it shows of the columns, the empty
// texts, and one selection for the user and the helpers alike.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "ImpresionQt.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"
#include "reportes/ui/ReportGrid.h"

namespace {

class ReportGridPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.EstablecerModelo(&modelo);
    ListadoReport::PrepararReport(modelo);
    grid.resize(500, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }
  void llenar(int n) {
    modelo.AgregarColumna(0, QStringLiteral("Clave"), 60, false).visible = false;
    modelo.AgregarColumna(1, QStringLiteral("Nombre"), 180, true);
    ListadoReport::ColumnaMoneda(modelo.AgregarColumna(2, QStringLiteral("Monto"), 90, false));
    for (int i = 0; i < n; ++i) {
      RegistroReport& r = modelo.AgregarRegistro();
      r.AgregarItem(QStringLiteral("K%1").arg(i));
      r.AgregarItem(QStringLiteral("Nombre %1").arg(i));
      r.AgregarItem(QStringLiteral("%1,00").arg(i));
    }
    modelo.Reconstruir();
  }
  QPoint centroFila(int fila) { return grid.visualRect(modelo.index(fila, 1)).center(); }

  ModeloReport modelo;
  ReportGrid grid;
};

TEST_F(ReportGridPrueba, MuestraLasColumnasComoElModeloDice) {
  EXPECT_EQ(grid.TextoVacio(), QStringLiteral("(Sin columnas)"));
  llenar(0);
  EXPECT_EQ(grid.TextoVacio(), QStringLiteral("(Lista sin elementos)"));
  llenar(3);
  EXPECT_EQ(grid.TextoVacio(), QString());
  EXPECT_TRUE(grid.isColumnHidden(0));
  EXPECT_FALSE(grid.isColumnHidden(1));
  EXPECT_EQ(grid.columnWidth(1), 180);
  EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
  EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(2), QHeaderView::Fixed);
  EXPECT_TRUE(modelo.data(modelo.index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);

  // Changes through the helpers reach the view once the events run.
  modelo.ColumnaEditable(1).visible = false;
  modelo.AjustesEditables().tamanoFuente = 14;
  QCoreApplication::processEvents();
  EXPECT_TRUE(grid.isColumnHidden(1));
  EXPECT_EQ(grid.font().pointSize(), 14);
}

TEST_F(ReportGridPrueba, LaSeleccionEsUnaSola) {
  llenar(5);
  // The user's click is the model's selection.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centroFila(3));
  EXPECT_EQ(modelo.FilasSeleccionadas(), QList<int>{3});
  EXPECT_EQ(ListadoReport::ValorFilaSeleccionada(modelo, false), QStringLiteral("K3"));
  // And the helpers' selection is the view's.
  ListadoReport::SeleccionarFila(modelo, 1, false);
  ASSERT_EQ(grid.selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(grid.selectionModel()->selectedRows().front().row(), 1);
  // A refill leaves nothing selected on either side.
  ListadoReport::FilaSeleccionada(modelo);
  EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
}

TEST_F(ReportGridPrueba, EnterODobleClicEligenYEscapeCancela) {
  llenar(3);
  QSignalSpy elegida(&grid, &ReportGrid::filaElegida);
  QSignalSpy escape(&grid, &ReportGrid::escapePresionado);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centroFila(2));
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centroFila(2));
  EXPECT_EQ(elegida.count(), 1);
  EXPECT_EQ(modelo.FilasSeleccionadas(), QList<int>{2});
  QTest::keyClick(&grid, Qt::Key_Return);
  EXPECT_EQ(elegida.count(), 2);
  QTest::keyClick(&grid, Qt::Key_Escape);
  EXPECT_EQ(escape.count(), 1);
}

TEST_F(ReportGridPrueba, OrdenarMueveFilasSinPerderLaSeleccion) {
  llenar(12);
  ListadoReport::SeleccionarFila(modelo, 2, false);
  grid.sortByColumn(1, Qt::DescendingOrder);
  // "Nombre 9" sorts first as text; the selected record keeps its selection.
  EXPECT_EQ(modelo.TextoCelda(0, 1), QStringLiteral("Nombre 9"));
  EXPECT_EQ(ListadoReport::ValorFilaSeleccionada(modelo, false), QStringLiteral("K2"));
  // The records themselves keep their order (the export follows it).
  EXPECT_EQ(modelo.Registro(0).ItemEn(0)->valor.toString(), QStringLiteral("K0"));
}

}  // namespace

namespace {

// A column fitted to its texts is never narrower than the widest of them
// as the font draws it (kerning, marks, other scripts), and a plain one is
// not much wider either.
TEST(AjusteColumnas, NoTextIsCutAndPlainTextsFitClosely) {
  const struct {
    const char* nombre;
    QString texto;
  } casos[] = {
      {"plain", QStringLiteral("GARCIA 1234, CLIENTE")},
      {"accented", QStringLiteral("ÑANDÚ ÁVILA, José María")},
      {"kerning pairs", QStringLiteral("AVAVAVAV To Ty Wa LT")},
      {"combining marks", QStringLiteral("Jose\u0301 Mari\u0301a Pen\u0303a")},
      {"other scripts", QStringLiteral("Ωμέγα 東京 Москва")},
      {"wide letters", QStringLiteral("WWWWWWWWWWWWWWWWWW")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ModeloReport m;
    m.AgregarColumna(0, QString(), 10, true);
    for (const QString& t : {QStringLiteral("i"), c.texto, QStringLiteral("corto")})
      m.AgregarRegistro().AgregarItem(t);
    m.Reconstruir();
    m.AjustarColumnaAlContenido(0);
    const int dibujado = QFontMetrics(m.FuenteTexto()).horizontalAdvance(c.texto) + 12;
    EXPECT_GE(m.Columna(0).ancho, dibujado);
    EXPECT_LE(m.Columna(0).ancho, dibujado + c.texto.size());
  }
}

}  // namespace
