/*
 * Drives the report dialogs through clsZelIntervalos on each database engine, using small tables
 * created for every test. In express mode the service must answer with defaults or decline without
 * opening anything. Otherwise a test first queues a function that will operate the window, then
 * makes the call, which blocks in the modal dialog until that function closes it. The unattended
 * flag and the installed follow-up provider are shared by the whole process, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <functional>

#include "AplicacionReportesDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "dialogs/PeticionSeguimientoServicios.h"
#include "dialogs/ui/PeticionSeguimientoServiciosQt.h"
#include "dialogs/ui/clsZelIntervalos.h"
#include "dialogs/ui/frmOpcionesListadoVentas.h"
#include "dialogs/ui/frmQryDepositos.h"
#include "dialogs/ui/frmQrySeguimientoServicios.h"
#include "dialogs/ui/frmQryServicio.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Call this before the code that opens the dialog. The zero timer fires on the next pass of an
// event loop, which is the one the modal window runs while its caller is blocked; queued
// afterwards, it would come too late.
template <class Ventana>
void alMostrarse(std::function<void(Ventana&)> mano) {
  QTimer::singleShot(0, [mano] {
    auto* v = qobject_cast<Ventana*>(QApplication::activeModalWidget());
    // A null result means either no modal window or one of another type. The latter is closed
    // after recording the failure, since otherwise its caller would stay blocked.
    if (!v) {
      ADD_FAILURE() << "no modal window";
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    // The function must end by accepting or cancelling the window, because nothing here closes it
    // afterwards.
    mano(*v);
  });
}

// The service over a test application on each engine, with the tables its
// dialogs read.
class IntervalosEnMotor : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The dialogs are meant to open in most tests; the one that needs unattended mode switches it
    // on itself.
    ServicioMensajes::establecerDesatendido(false);
    db_.Conexion(db());
    // Warehouses are listed for this inventory, so D1 is offered and DX, which belongs to I2, is
    // not.
    app_.Compania_().Inventario = "I1";
    // The rows come in contrasting pairs: service and ordinary departments, serving and inactive
    // staff, items with and without a brand. The doubled quotes store M'1 and O'NEIL, so an
    // unescaped value would break the queries built from them.
    for (const char* s : {
             "CREATE TABLE Depositos (idDeposito VARCHAR(20), Inv VARCHAR(20), Tipo INT)",
             "INSERT INTO Depositos VALUES ('D1','I1',0), ('DX','I2',0)",
             "CREATE TABLE GruposDepositos (idGrupo VARCHAR(20), Inv VARCHAR(20))",
             "CREATE TABLE Marcas (idMarca VARCHAR(20))",
             "INSERT INTO Marcas VALUES ('M''1')",
             "CREATE TABLE ClasesDepartamentos (idClaseDepartamento VARCHAR(20))",
             "CREATE TABLE Departamentos (idDepartamento VARCHAR(20), ClaseDepartamento VARCHAR(20), EsServicio INT)",
             "INSERT INTO Departamentos VALUES ('CONS', NULL, 1), ('CTRL', NULL, 1), ('ROPA', NULL, 0)",
             "CREATE TABLE ProveedoresItem (idProveedor VARCHAR(20), Inv VARCHAR(20))",
             "CREATE TABLE Items (idItem VARCHAR(20), Oculto INT, idDepartamento VARCHAR(20), idMarca VARCHAR(20))",
             "INSERT INTO Items VALUES ('A1',0,'ROPA','M''1'), ('A2',0,'ROPA',NULL), ('A3',0,'ROPA','M''1')",
             "CREATE TABLE Personal (idPersonal VARCHAR(20), Estado_Servicio INT)",
             "INSERT INTO Personal VALUES ('O''NEIL', 1), ('BAJA', 0)",
             "CREATE TABLE RolesServicio (idRol VARCHAR(20), Activo INT)",
             "CREATE TABLE Ambientes (idAmbiente VARCHAR(20))",
             "INSERT INTO Ambientes VALUES ('SALON')",
         }) {
      QSqlQuery q(db());
      // A fatal failure in SetUp keeps the test body from running on half-built tables.
      ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
    }
  }
  // Undoes the process-wide settings first, then gives db_ an empty connection before the base
  // class tears down its part.
  void TearDown() override {
    PeticionSeguimientoServicios::Instalar({});
    ServicioMensajes::establecerDesatendido(false);
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  // Each request for a connector makes a new one over the fixture's application. The lambda
  // captures the fixture, so the service must not outlive the test.
  std::unique_ptr<clsZelIntervalos> servicio() {
    return std::make_unique<clsZelIntervalos>(
        [this]() -> std::shared_ptr<IConectorModulos> { return std::make_shared<ConectorReportesDePrueba>(&app_); });
  }
  clsDB db_;
  // Declared after db_ because it is built from its address; members are destroyed in reverse, so
  // the application goes before the database object it points to.
  AplicacionReportesDePrueba app_{&db_};
};

TEST_P(IntervalosEnMotor, ExpresoSinVentanaDaValoresInicialesODeclina) {
  MensajesGuionados mensajes;
  auto i = servicio();
  i->ModoReporteExpreso(true);
  // Compared with the count at the end to show that none of these calls left a window behind.
  const int antes = QApplication::topLevelWidgets().size();

  // The sales listing options: their defaults under each lock.
  struct CasoVentas {
    bool agrupar, resumen, categoria;
    qint32 agruparEsperado;
  };
  // Only the grouping lock changes a default, from 1 to 4; the summary and category locks leave
  // the same answers.
  for (const CasoVentas& c : {CasoVentas{false, false, false, 1}, CasoVentas{true, false, false, 4},
                              CasoVentas{false, true, true, 1}}) {
    // The outputs start with values different from the expected ones, so an output that was never
    // written fails the check.
    qint32 agrupar = 0, ordenar = 0;
    bool categoria = true, resumen = true;
    QString ambiente = "previo";
    ASSERT_TRUE(i->fQryListadoVentas(agrupar, ordenar, categoria, resumen, c.agrupar, c.resumen, c.categoria,
                                     ambiente));
    EXPECT_EQ(agrupar, c.agruparEsperado);
    EXPECT_EQ(ordenar, 1);
    EXPECT_FALSE(categoria);
    EXPECT_FALSE(resumen);
    EXPECT_EQ(ambiente, "");
  }

  // The items filter: its defaults with the caller's boxes.
  bool libre = false, grupo = true;
  QString condicion;
  QList<bool> hl, hc, vc;
  QStringList vl;
  // With the last argument true the call prepares the arrays, which arrive empty; the value list
  // leaves with its nine positions.
  ASSERT_TRUE(i->formQryItems(libre, condicion, hl, vl, hc, vc, true));
  EXPECT_EQ(vl.size(), 9);
  // The third box is false, so zero quantities are excluded. That alone makes the report
  // restricted and gives the descriptor its single part.
  vc = {true, false, false, false};
  ASSERT_TRUE(i->formQryItems(libre, condicion, hl, vl, hc, vc, false, true, &grupo));
  EXPECT_FALSE(libre);
  EXPECT_EQ(condicion, "No se incluyen Items con cantidad Cero. ");
  EXPECT_EQ(vl, (QStringList{"0", "", "", "", "", "", "", "(Todas)", ""}));
  EXPECT_EQ(vc, (QList<bool>{true, false, false, false}));
  EXPECT_FALSE(grupo);

  // The customers and services filters have no answer without the user.
  QString descriptor = "previo", cadena = "previa";
  // The three sevens are replaced by two zeros even though the call declines: the check list is
  // reset, while both texts keep their previous values.
  QList<qint16> checks{7, 7, 7};
  EXPECT_FALSE(i->form_qryCliente("C", cadena, descriptor, checks));
  EXPECT_EQ(checks, (QList<qint16>{0, 0}));
  IIntervalos::CamposServicios campos;
  EXPECT_FALSE(i->FormQueryServicios(descriptor, cadena, QDateTime(QDate(2026, 1, 1), QTime()),
                                     QDateTime(QDate(2026, 1, 31), QTime()), campos));
  EXPECT_EQ(descriptor, "previo");
  EXPECT_EQ(cadena, "previa");

  // The follow-up question is not asked unattended.
  PeticionSeguimientoServicios::Respuesta r;
  r.descriptor = "previo";
  // No provider is installed yet, so the request is refused. The second attempt has the window
  // installed and is refused because of unattended mode.
  EXPECT_FALSE(PeticionSeguimientoServicios::PedirSeguimientoServicios(db_, QDate(2026, 12, 31), r));
  PeticionSeguimientoServiciosQt::Instalar();
  ServicioMensajes::establecerDesatendido(true);
  EXPECT_FALSE(PeticionSeguimientoServicios::PedirSeguimientoServicios(db_, QDate(2026, 12, 31), r));
  EXPECT_EQ(r.descriptor, "previo");

  EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(IntervalosEnMotor, FiltroDeItemsIdaYVuelta) {
  MensajesGuionados mensajes;
  auto i = servicio();
  alMostrarse<frmQryDepositos>([](frmQryDepositos& f) {
    // Only the visible codes of the report inventory's lists.
    EXPECT_EQ(f.cmbDeposito()->count(), 2);
    // Choosing the brand leaves A1 and A3, the items that carry it, and the upper end of the range
    // stands at A3.
    f.cmbMarca()->setCurrentText("M'1");
    EXPECT_EQ(f.cmbDesdeHasta(1)->currentText(), "A3");
    // Disabled by the first entry of hc, which the caller passes as false below.
    EXPECT_FALSE(f.chkMostrarCantidad()->isEnabled());
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  bool libre = true;
  QString condicion;
  // Parentheses give nine enabled filters, whereas braces would build a two-element list. The
  // third value of vc is true, so zero quantities stay included and the brand is the only part of
  // the descriptor.
  QList<bool> hl(9, true), hc{false, true, true, true}, vc{true, false, true, false};
  QStringList vl;
  ASSERT_TRUE(i->formQryItems(libre, condicion, hl, vl, hc, vc));
  EXPECT_FALSE(libre);
  EXPECT_EQ(condicion, "Marca: M'1. ");
  EXPECT_EQ(vl.at(FiltroItems::kMarca), "M'1");
  EXPECT_EQ(vc, (QList<bool>{true, false, true, false}));
  // The restriction the report then builds from those values.
  EXPECT_EQ(i->CadenaRestriccionItems(libre, QVariantList(vl.begin(), vl.end())),
            " (SELECT idItem FROM Items WHERE (idMarca=" + db_.Sintaxis().Strg("M'1") + ")) ");
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(IntervalosEnMotor, OpcionesDeVentasIdaYVueltaYCancelar) {
  auto i = servicio();
  alMostrarse<frmOpcionesListadoVentas>([](frmOpcionesListadoVentas& f) {
    // Rows count from 0 and the answer from 1, so row 2 comes back as grouping 3. The order list
    // is not touched and returns 1, its first option.
    f.l(0)->setCurrentRow(2);
    f.cmbFiltrarAmbiente()->setCurrentText("SALON");
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  qint32 agrupar = 0, ordenar = 0;
  bool categoria = true, resumen = true;
  QString ambiente;
  ASSERT_TRUE(i->fQryListadoVentas(agrupar, ordenar, categoria, resumen, false, false, false, ambiente));
  EXPECT_EQ(agrupar, 3);
  EXPECT_EQ(ordenar, 1);
  EXPECT_EQ(ambiente, "SALON");

  alMostrarse<frmOpcionesListadoVentas>(
      [](frmOpcionesListadoVentas& f) { QTest::mouseClick(f.bCancelar(), Qt::LeftButton); });
  // A value that no answer here produces, to show that cancelling leaves the caller's variable
  // alone.
  agrupar = 9;
  EXPECT_FALSE(i->fQryListadoVentas(agrupar, ordenar, categoria, resumen, false, false, false, ambiente));
  EXPECT_EQ(agrupar, 9);
}

TEST_P(IntervalosEnMotor, FiltroDeServiciosIdaYVuelta) {
  MensajesGuionados mensajes;
  auto i = servicio();
  alMostrarse<frmQryServicio>([](frmQryServicio& f) {
    // Its lists come from the database, first column: the staff that serves.
    QComboBox* servidor = f.C(FiltroServicios::kServidor);
    // One entry precedes the staff, and only O'NEIL has an Estado_Servicio of 1; BAJA is left out.
    // Index 1 is therefore O'NEIL.
    ASSERT_EQ(servidor->count(), 2);
    servidor->setCurrentIndex(1);
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  QString descriptor, cadena;
  IIntervalos::CamposServicios campos;
  ASSERT_TRUE(i->FormQueryServicios(descriptor, cadena, QDateTime(QDate(2026, 1, 1), QTime()),
                                    QDateTime(QDate(2026, 1, 31), QTime()), campos));
  // The condition carries the name as an escaped literal of the current engine, while the
  // descriptor shows it as the user reads it.
  EXPECT_TRUE(cadena.contains("P.idPersonal = " + db_.Sintaxis().Strg("O'NEIL"))) << cadena.toStdString();
  EXPECT_TRUE(descriptor.contains("O'NEIL")) << descriptor.toStdString();
  EXPECT_TRUE(campos.FiltroFechaCampoCuotas);

  alMostrarse<frmQryServicio>([](frmQryServicio& f) { QTest::mouseClick(f.bCancelar(), Qt::LeftButton); });
  descriptor = "previo";
  EXPECT_FALSE(i->FormQueryServicios(descriptor, cadena, QDateTime(QDate(2026, 1, 1), QTime()),
                                     QDateTime(QDate(2026, 1, 31), QTime()), campos));
  EXPECT_EQ(descriptor, "previo");
}

TEST_P(IntervalosEnMotor, SeguimientoDeServiciosPorSuVentana) {
  PeticionSeguimientoServiciosQt::Instalar();
  alMostrarse<frmQrySeguimientoServicios>([](frmQrySeguimientoServicios& f) {
    // The service departments only.
    EXPECT_EQ(f.CmbDepartamento(0)->count(), 2);
    f.CmbDepartamento(0)->setCurrentText("CONS");
    f.CmbDepartamento(1)->setCurrentText("CTRL");
    f.bAceptar()->click();
  });
  PeticionSeguimientoServicios::Respuesta r;
  ASSERT_TRUE(PeticionSeguimientoServicios::PedirSeguimientoServicios(db_, QDate(2026, 12, 31), r));
  EXPECT_EQ(r.departamentoInicial, "CONS");
  EXPECT_EQ(r.departamentoSeguimiento, "CTRL");
  // The test never sets this date, so it is the one the window proposes: 90 days before 31
  // December 2026, which is 2 October.
  EXPECT_EQ(r.fechaCorte, QDate(2026, 10, 2));
}

// Cases written with TEST_P run only for an instantiated suite, so every test above depends on
// this line.
VELMORA_EN_CADA_MOTOR(IntervalosEnMotor);

}  // namespace
