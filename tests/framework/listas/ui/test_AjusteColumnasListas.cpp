// Lists show their texts: once the framework is installed, a column whose
// text is cut while the list has room to its right is widened, the last
// column reaches the right edge, and what the window sized itself or the
// user set wider is kept. The lists are plain Qt lists of a window, filled
// after the window is on screen as the program's windows fill theirs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

#include "ServiciosFichas.h"
#include "RegistroServicios.h"
#include "fichas/ui/ServiciosFichasFramework.h"
#include "listas/ui/AjusteColumnasListas.h"

namespace {

const QString kHarina = QStringLiteral("HARINA DE MAIZ PRECOCIDA BLANCA 1KG");
const QString kFecha = QStringLiteral("02-ene-2027 10:15");

class AjusteListas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The program's own installation of the framework's window services.
    ServiciosFichasFramework::Instalar();
  }
  static void TearDownTestSuite() { ServiciosFichasFramework::Desinstalar(); }

  void SetUp() override {
    ventana_ = std::make_unique<QWidget>();
    ventana_->resize(900, 300);
    auto* l = new QVBoxLayout(ventana_.get());
    arbol_ = new QTreeWidget(ventana_.get());
    arbol_->setColumnCount(4);
    arbol_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Fecha"),
                             QStringLiteral("Cant")});
    for (int i = 0; i < 4; ++i) arbol_->header()->resizeSection(i, 50);
    l->addWidget(arbol_);
  }

  void llenar() {
    for (int i = 0; i < 3; ++i)
      arbol_->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("0001"), kHarina, kFecha, QStringLiteral("12")}));
  }

  void mostrar() {
    ventana_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_.get()));
    QCoreApplication::processEvents();
  }

  bool cortada(int columna) const {
    return arbol_->header()->sectionSize(columna) < static_cast<QAbstractItemView*>(arbol_)->sizeHintForColumn(columna);
  }

  std::unique_ptr<QWidget> ventana_;
  QTreeWidget* arbol_ = nullptr;
};

TEST_F(AjusteListas, LaRegistracionDelProgramaLoInstala) { EXPECT_TRUE(AjusteColumnasListas::Instalado()); }

TEST_F(AjusteListas, UnaListaLlenadaYaEnPantallaMuestraSusTextos) {
  mostrar();
  llenar();
  QCoreApplication::processEvents();
  EXPECT_FALSE(cortada(1)) << arbol_->header()->sectionSize(1);
  EXPECT_FALSE(cortada(2)) << arbol_->header()->sectionSize(2);
  // The stretched last column still reaches the right edge.
  EXPECT_EQ(arbol_->header()->length(), arbol_->viewport()->width());
}

TEST_F(AjusteListas, UnaListaLlenadaAntesDeMostrarseTambien) {
  llenar();
  mostrar();
  EXPECT_FALSE(cortada(1));
  EXPECT_FALSE(cortada(2));
}

TEST_F(AjusteListas, LoQueLaVentanaOElUsuarioFijaronSeRespeta) {
  arbol_->header()->setSectionResizeMode(2, QHeaderView::Fixed);
  arbol_->header()->resizeSection(2, 40);
  arbol_->header()->resizeSection(0, 200);
  mostrar();
  llenar();
  QCoreApplication::processEvents();
  EXPECT_EQ(arbol_->header()->sectionSize(2), 40);
  // Wider than its text: never shrunk.
  EXPECT_EQ(arbol_->header()->sectionSize(0), 200);
  EXPECT_FALSE(cortada(1));
}

TEST_F(AjusteListas, SinEspacioNoSeDesbordaLaVentana) {
  ventana_->resize(260, 300);
  mostrar();
  llenar();
  QCoreApplication::processEvents();
  // The cut columns take only the room there is.
  EXPECT_LE(arbol_->header()->length(), arbol_->viewport()->width() + arbol_->header()->sectionSize(3));
}

// A grid (table view) has no stretched last column: the gap to its right is
// given to the last column.
TEST_F(AjusteListas, UnaRejillaLlegaAlBordeDerecho) {
  QTableView tabla(ventana_.get());
  ventana_->layout()->addWidget(&tabla);
  QStandardItemModel modelo(0, 3);
  tabla.setModel(&modelo);
  for (int i = 0; i < 3; ++i) tabla.horizontalHeader()->resizeSection(i, 40);
  mostrar();
  modelo.appendRow({new QStandardItem(QStringLiteral("0001")), new QStandardItem(kHarina), new QStandardItem(kFecha)});
  // The row header appears with the row and narrows the grid's room.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_GE(tabla.horizontalHeader()->sectionSize(1), static_cast<QAbstractItemView&>(tabla).sizeHintForColumn(1));
  EXPECT_EQ(tabla.horizontalHeader()->length(), tabla.viewport()->width());
}

}  // namespace
