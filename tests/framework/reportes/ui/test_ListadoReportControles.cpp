// The grid helpers that act on widgets: stored lists into a combo or list
// box on each engine, and the export with its window kept disabled only
// while it runs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QSqlQuery>

#include "AbridorGuionado.h"
#include "EntornoTemporal.h"
#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "reportes/ListadoReport.h"
#include "reportes/ModeloReport.h"
#include "reportes/ui/ListadoReportControles.h"
#include "reportes/ui/ReportGrid.h"

namespace {

// Fills a combo and a list box from stored lists on each engine, then exports a grid from inside a
// window and checks when that window is enabled. The first fixture creates the list table on the
// base fixture's connection and lends that connection to the helper through a clsDB. The second
// needs no database, just the doubles for messages and opened files.
class ListasGuardadas : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base returns from the base method alone, so it must be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    QSqlQuery q(db());
    ASSERT_TRUE(
        q.exec(QStringLiteral("CREATE TABLE ListadosDetalle (id INTEGER NOT NULL PRIMARY KEY, "
                              "idListado INTEGER NOT NULL, Texto VARCHAR(60))")));
    // A row of list 5 sits between those of list 4, so the filter on idListado is really
    // exercised.
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO ListadosDetalle VALUES (1, 4, 'Contado'), (2, 4, 'Crédito'), "
                              "(3, 5, 'Otro'), (4, 4, 'Consignación')")));
  }
  void TearDown() override {
    // Lets go of the connection before the base fixture tears it down.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
};

TEST_P(ListasGuardadas, LlenaLaListaPedidaDesdeCero) {
  QComboBox combo;
  combo.addItem(QStringLiteral("viejo"));
  ASSERT_TRUE(ListadoReportControles::LlenarListado(4, &combo, true, &db_));
  // Three and not four: the entry added beforehand is cleared.
  ASSERT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("Contado"));
  EXPECT_EQ(combo.currentIndex(), 0);
  QListWidget lista;
  ASSERT_TRUE(ListadoReportControles::LlenarListado(5, &lista, false, &db_));
  ASSERT_EQ(lista.count(), 1);
  EXPECT_EQ(lista.item(0)->text(), QStringLiteral("Otro"));
  // A list without rows is still a success, and it empties the box that held "Otro".
  ASSERT_TRUE(ListadoReportControles::LlenarListado(9, &lista, false, &db_));
  EXPECT_EQ(lista.count(), 0);
}

VELMORA_EN_CADA_MOTOR(ListasGuardadas);

class ExportarDesdeVentana : public PruebaConEntorno {
 protected:
  MensajesGuionados mensajes;
  AbridorGuionado abridor;
};

TEST_F(ExportarDesdeVentana, LaVentanaVuelveAQuedarHabilitada) {
  QWidget ventana;
  auto* grid = new ReportGrid(&ventana);
  ModeloReport modelo;
  grid->EstablecerModelo(&modelo);
  modelo.AgregarColumna(0, QStringLiteral("Código"), 80, true);
  bool habilitadaDurante = true;
  // The opener runs while the export holds the window.
  struct Espia : AbridorGuionado {
    QWidget* v = nullptr;
    bool* durante = nullptr;
    // Samples the window's state at the moment of opening, then passes on to the base so that the
    // path is still recorded.
    bool Abrir(const QString& ruta) override {
      *durante = v->isEnabled();
      return AbridorGuionado::Abrir(ruta);
    }
  } espia;
  espia.v = &ventana;
  espia.durante = &habilitadaDurante;

  // Empty: told, and the window is back as it was.
  EXPECT_FALSE(ListadoReportControles::ExportarExcel(grid, QStringLiteral("Lista")));
  EXPECT_TRUE(ventana.isEnabled());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);

  modelo.AgregarRegistro().AgregarItem(QStringLiteral("007"));
  EXPECT_TRUE(ListadoReportControles::ExportarExcel(grid, QStringLiteral("Lista")));
  // The flag started as true, so false proves both that the spy ran and that the window was
  // disabled at that point.
  EXPECT_FALSE(habilitadaDurante);
  EXPECT_TRUE(ventana.isEnabled());
  EXPECT_EQ(espia.abiertos.size(), 1);
  // The spy, created later, takes the place of the fixture's opener, which therefore receives
  // nothing.
  EXPECT_TRUE(abridor.abiertos.isEmpty());
}

}  // namespace
