// The items and warehouses question with a cut-off date, answered by its
// window once installed: the field opens on the day given, the listing's
// settings are on the window when it shows, and the accepted filter and
// day come back; a cancel, an express run and a run without the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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
#include "dialogs/PeticionDepositosCorte.h"
#include "dialogs/ui/PeticionDepositosCorteQt.h"
#include "dialogs/ui/frmQryDepositos.h"

namespace {

// Queues the answer to a window before that window exists. The zero timer fires in the next event
// loop to run, which is the modal window's own loop inside Pedir, so each test must call this
// before Pedir; afterwards would be too late, since Pedir does not return until the window closes.
// The lambda holds a copy of the function, because the caller's temporary is gone by then.
void alMostrarse(std::function<void(frmQryDepositos&)> mano) {
  QTimer::singleShot(0, [mano] {
    auto* v = qobject_cast<frmQryDepositos*>(QApplication::activeModalWidget());
    // A different modal window also ends here. It is closed as well as reported, because its loop
    // would otherwise keep the test waiting.
    if (!v) {
      ADD_FAILURE() << "no modal window";
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    mano(*v);
  });
}

class CorteEnMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // looked at again before touching the database.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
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
      // ASSERT leaves SetUp at the first statement that fails, with the engine's own error text,
      // before the window is installed.
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    PeticionDepositosCorteQt::Instalar();
    // The stock listing at a cut-off day's settings.
    p.agruparPorDepositosFijo = true;
    // Disabled and unchecked together: the user cannot turn the zero quantities on, so both the
    // window and the express run must answer false.
    p.habilitarIncluirCantidadCero = false;
    p.incluirCantidadCeroInicial = false;
    p.habilitarInventariar = true;
    p.habilitarSoloExento = true;
  }
  void TearDown() override {
    // The installed window is shared by the process, so it is replaced with an empty one here;
    // then db_ lets go of the connection before the base class takes it down.
    PeticionDepositosCorte::Instalar({});
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
  MensajesGuionados mensajes;
  PeticionDepositos::Preparacion p;
  // A fixed day rather than the clock's, so the expected values do not depend on when the test
  // runs.
  const QDate hoy{2026, 3, 15};
};

TEST_P(CorteEnMotor, ElCorteSeAbreEnElDiaDadoYVuelveConLoElegido) {
  alMostrarse([this](frmQryDepositos& f) {
    EXPECT_TRUE(f.dtFechaCorte()->isEnabled());
    EXPECT_EQ(f.dtFechaCorte()->date(), hoy);
    EXPECT_TRUE(f.chkAgruparPorDepositos()->isChecked());
    EXPECT_FALSE(f.chkAgruparPorDepositos()->isEnabled());
    EXPECT_FALSE(f.chkIncluirCantidadCero()->isChecked());
    EXPECT_FALSE(f.chkIncluirCantidadCero()->isEnabled());
    EXPECT_FALSE(f.chkMostrarSeriales()->isEnabled());
    EXPECT_TRUE(f.cmbInventariar()->isEnabled());
    EXPECT_TRUE(f.chkMostrarSoloExento()->isEnabled());
    // A day other than hoy (15 March), so the 28 February read back below can only have come from
    // the field.
    f.dtFechaCorte()->setDate(QDate(2026, 2, 28));
    f.cmbMarca()->setCurrentText("M1");
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  PeticionDepositosCorte::Respuesta r;
  ASSERT_TRUE(PeticionDepositosCorte::Pedir(db_, "I1", false, p, hoy, r));
  EXPECT_EQ(r.corte, QDate(2026, 2, 28));
  EXPECT_EQ(r.filtro.marca.texto, "M1");
  EXPECT_TRUE(r.filtro.agruparPorDepositos);
  EXPECT_FALSE(r.filtro.incluirCantidadCero);
}

TEST_P(CorteEnMotor, CanceladoExpresoYSinVentanas) {
  PeticionDepositosCorte::Respuesta antes;
  // A marker day that is neither hoy nor a day typed in the window: finding it again proves that
  // the answer was left untouched.
  antes.corte = QDate(2020, 1, 1);
  alMostrarse([](frmQryDepositos& f) { QTest::mouseClick(f.bCancelar(), Qt::LeftButton); });
  PeticionDepositosCorte::Respuesta r = antes;
  EXPECT_FALSE(PeticionDepositosCorte::Pedir(db_, "I1", false, p, hoy, r));
  EXPECT_EQ(r.corte, antes.corte);

  // Express: no window, the defaults with the settings and the day given.
  const int ventanas = QApplication::topLevelWidgets().size();
  // No hand is queued for this run, so a window would have nobody to close it. The cancelled call
  // left r at 1 January 2020, which means hoy in r.corte was written by this call.
  ASSERT_TRUE(PeticionDepositosCorte::Pedir(db_, "I1", true, p, hoy, r));
  EXPECT_EQ(QApplication::topLevelWidgets().size(), ventanas);
  EXPECT_EQ(r.corte, hoy);
  EXPECT_TRUE(r.filtro.agruparPorDepositos);
  EXPECT_FALSE(r.filtro.incluirCantidadCero);

  // Until the window is installed nothing is chosen.
  PeticionDepositosCorte::Instalar({});
  // The express run left hoy in r, so the marker day is put back before checking that nothing is
  // written.
  r = antes;
  EXPECT_FALSE(PeticionDepositosCorte::Pedir(db_, "I1", false, p, hoy, r));
  EXPECT_EQ(r.corte, antes.corte);
}

VELMORA_EN_CADA_MOTOR(CorteEnMotor);

}  // namespace
