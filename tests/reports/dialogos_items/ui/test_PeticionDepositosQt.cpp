// The items and warehouses question of the price listings, answered by
// its window once the dialogs are installed: the listing's settings are on
// the window when it shows, and what the user accepted comes back whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <functional>

#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "dialogs/PeticionDepositos.h"
#include "dialogs/ui/PeticionDepositosQt.h"
#include "dialogs/ui/frmQryDepositos.h"

namespace {

// Queues the test's hand for the next dialog, so it has to be called before Pedir, which blocks
// while its window is modal. The zero timer fires once an event loop runs, here the dialog's own,
// and by then the window is the active modal one. The lambda holds a copy of mano because this
// function has returned long before the timer fires.
void alMostrarse(std::function<void(frmQryDepositos&)> mano) {
  QTimer::singleShot(0, [mano] {
    auto* v = qobject_cast<frmQryDepositos*>(QApplication::activeModalWidget());
    if (!v) {
      ADD_FAILURE() << "no modal window";
      // A modal window of another type is closed too, or its loop would keep the test waiting
      // instead of failing.
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    mano(*v);
  });
}

class PeticionDepositosEnMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A return in the base SetUp only leaves that method, so a skip or a fatal failure there has
    // to be checked before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    // Both items carry brand M1, which gives the brand box something to choose. The tables of
    // groups, classes, departments and suppliers stay empty but must exist for their lists to be
    // read.
    for (const char* s :
         {"CREATE TABLE Depositos (idDeposito VARCHAR(20) NOT NULL PRIMARY KEY, Inv VARCHAR(20), Tipo INT)",
          "INSERT INTO Depositos VALUES ('D1','I1',0), ('D2','I1',0)",
          "CREATE TABLE GruposDepositos (idGrupo VARCHAR(20) NOT NULL PRIMARY KEY, Inv VARCHAR(20))",
          "CREATE TABLE Marcas (idMarca VARCHAR(20) NOT NULL PRIMARY KEY)", "INSERT INTO Marcas VALUES ('M1')",
          "CREATE TABLE ClasesDepartamentos (idClaseDepartamento VARCHAR(20) NOT NULL PRIMARY KEY)",
          "CREATE TABLE Departamentos (idDepartamento VARCHAR(20) NOT NULL PRIMARY KEY, ClaseDepartamento "
          "VARCHAR(20))",
          "CREATE TABLE ProveedoresItem (idItem VARCHAR(20), idProveedor VARCHAR(20), Inv VARCHAR(20))",
          "CREATE TABLE Items (idItem VARCHAR(20) NOT NULL PRIMARY KEY, Oculto INT NOT NULL, idDepartamento "
          "VARCHAR(20), idMarca VARCHAR(20))",
          "INSERT INTO Items VALUES ('A1', 0, NULL, 'M1'), ('A2', 0, NULL, 'M1')"}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    // Connects the windowed answer to PeticionDepositos::Pedir. The installation outlives the test
    // object, so TearDown undoes it with an empty one.
    PeticionDepositosQt::Instalar();
  }
  void TearDown() override {
    PeticionDepositos::Instalar({});
    // db_ is handed an invalid connection before the base class tears down, so it no longer refers
    // to the test's database by then.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
  MensajesGuionados mensajes;
};

// Follows the settings both ways: Preparacion decides what is checked, enabled or fixed on the
// window, and the controls touched by the hand come back as fields of FiltroItems.
TEST_P(PeticionDepositosEnMotor, LaVentanaMuestraLoQueElListadoFijaYDevuelveLoElegido) {
  PeticionDepositos::Preparacion p;
  p.agruparPorDepositosFijo = true;
  p.habilitarExistencia = false;
  p.todosLosDepositosFijo = true;
  p.habilitarInventariar = true;
  p.habilitarSoloExento = true;
  alMostrarse([](frmQryDepositos& f) {
    EXPECT_TRUE(f.chkAgruparPorDepositos()->isChecked());
    EXPECT_FALSE(f.chkAgruparPorDepositos()->isEnabled());
    EXPECT_FALSE(f.cmbExistencia()->isEnabled());
    // Fixing all the warehouses shows as entry 0, the one for all, with the box disabled. That
    // entry comes back as a warehouse not chosen.
    EXPECT_EQ(f.cmbDeposito()->currentIndex(), 0);
    EXPECT_FALSE(f.cmbDeposito()->isEnabled());
    EXPECT_TRUE(f.cmbInventariar()->isEnabled());
    EXPECT_TRUE(f.Etiqueta(f.cmbInventariar())->isEnabled());
    EXPECT_TRUE(f.chkMostrarSoloExento()->isEnabled());
    EXPECT_TRUE(f.chkIncluirCantidadCero()->isEnabled());
    f.cmbMarca()->setCurrentText("M1");
    // The index itself is what travels: entry 2 here is inventariar == 2 in the filter below.
    f.cmbInventariar()->setCurrentIndex(2);
    f.chkMostrarSoloExento()->setChecked(true);
    // The click ends the modal loop, and with it Pedir returns true to the test body.
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  FiltroItems filtro;
  ASSERT_TRUE(PeticionDepositos::Pedir(db_, "I1", false, p, filtro));
  EXPECT_TRUE(filtro.marca.Elegida());
  EXPECT_EQ(filtro.marca.texto, "M1");
  EXPECT_EQ(filtro.inventariar, 2);
  EXPECT_TRUE(filtro.soloExento);
  EXPECT_TRUE(filtro.agruparPorDepositos);
  EXPECT_FALSE(filtro.deposito.Elegida());
  EXPECT_FALSE(filtro.ReporteLibre());
}

TEST_P(PeticionDepositosEnMotor, CanceladoExpresoYSinVentanas) {
  PeticionDepositos::Preparacion p;
  p.agruparPorDepositosFijo = false;
  FiltroItems antes;
  // Serves as a marker: if a cancelled question wrote its defaults into the filter, this flag
  // would be lost.
  antes.soloActivos = true;

  alMostrarse([](frmQryDepositos& f) { QTest::mouseClick(f.bCancelar(), Qt::LeftButton); });
  FiltroItems filtro = antes;
  EXPECT_FALSE(PeticionDepositos::Pedir(db_, "I1", false, p, filtro));
  EXPECT_TRUE(filtro.soloActivos);

  // Express: no window, the defaults with the listing's settings.
  const int ventanas = QApplication::topLevelWidgets().size();
  ASSERT_TRUE(PeticionDepositos::Pedir(db_, "I1", true, p, filtro));
  // An express answer must leave the number of top level widgets as it was, so no form is left
  // behind by it.
  EXPECT_EQ(QApplication::topLevelWidgets().size(), ventanas);
  EXPECT_TRUE(filtro.ReporteLibre());
  EXPECT_FALSE(filtro.agruparPorDepositos);

  // Until the dialogs are installed nothing is chosen.
  PeticionDepositos::Instalar({});
  // The express call has written into filtro, so the marker is put back before checking that a
  // refused question leaves it alone.
  filtro = antes;
  EXPECT_FALSE(PeticionDepositos::Pedir(db_, "I1", false, p, filtro));
  EXPECT_TRUE(filtro.soloActivos);
}

// Enabled state and value are separate settings: a box can be disabled and still checked, and its
// value still reaches the filter.
TEST_P(PeticionDepositosEnMotor, LosSerialesSeOfrecenYLasCasillasSeFijanComoPideElListado) {
  PeticionDepositos::Preparacion p;
  p.agruparPorDepositosFijo = true;
  p.habilitarSeriales = true;
  p.habilitarMostrarCantidad = false;
  p.incluirCantidadCeroInicial = false;
  alMostrarse([](frmQryDepositos& f) {
    EXPECT_TRUE(f.chkMostrarSeriales()->isEnabled());
    EXPECT_FALSE(f.chkMostrarCantidad()->isEnabled());
    // Disabled by the listing but checked, so mostrarCantidad comes back true although the user
    // could not touch it.
    EXPECT_TRUE(f.chkMostrarCantidad()->isChecked());
    EXPECT_FALSE(f.chkIncluirCantidadCero()->isChecked());
    EXPECT_TRUE(f.chkIncluirCantidadCero()->isEnabled());
    f.chkMostrarSeriales()->setChecked(true);
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  FiltroItems filtro;
  ASSERT_TRUE(PeticionDepositos::Pedir(db_, "I1", false, p, filtro));
  EXPECT_TRUE(filtro.mostrarSeriales);
  EXPECT_TRUE(filtro.habilitarBotonSeriales);
  EXPECT_TRUE(filtro.mostrarCantidad);
  EXPECT_FALSE(filtro.incluirCantidadCero);

  // Serials not offered: the box stays off even when grouped.
  PeticionDepositos::Preparacion sin;
  sin.agruparPorDepositosFijo = true;
  alMostrarse([](frmQryDepositos& f) {
    EXPECT_FALSE(f.chkMostrarSeriales()->isEnabled());
    EXPECT_TRUE(f.chkMostrarCantidad()->isEnabled());
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  // The same filtro is reused on purpose of the check: mostrarSeriales was left true by the first
  // answer and has to be overwritten with false.
  ASSERT_TRUE(PeticionDepositos::Pedir(db_, "I1", false, sin, filtro));
  EXPECT_FALSE(filtro.mostrarSeriales);

  // Express: the defaults with the zero box as the listing sets it.
  ASSERT_TRUE(PeticionDepositos::Pedir(db_, "I1", true, p, filtro));
  EXPECT_FALSE(filtro.incluirCantidadCero);
  EXPECT_TRUE(filtro.agruparPorDepositos);
  // Express mode carries over habilitarSeriales as well, although there was no box to show it on.
  EXPECT_TRUE(filtro.habilitarBotonSeriales);
}

// gtest runs no TEST_P body until its suite is instantiated with parameters, which this line does.
VELMORA_EN_CADA_MOTOR(PeticionDepositosEnMotor);

}  // namespace
