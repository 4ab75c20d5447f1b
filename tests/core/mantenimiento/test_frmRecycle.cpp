/*
 * Checks the window that lists hidden items and staff, with its refresh, export and event log
 * buttons. Rows are inserted before frmRecycle is built, because its constructor already loads the
 * list; the tests then read the model, the count in the title and the scripted prompts. Small
 * recording classes take the place of the services the window calls, and TearDown withdraws them.
 * The first fixture uses small hand-made tables. The second uses the full schema, once as new and
 * once taken back to an older shape and upgraded.
 */
#include <QAbstractItemModel>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "TablasMantenimiento.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "mantenimiento/ElementosOcultos.h"
#include "mantenimiento/IExportadorListas.h"
#include "IServicioReportes.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "ServiciosSeguridad.h"
#include "mantenimiento/ui/ModeloElementosOcultos.h"
#include "mantenimiento/ui/frmRecycle.h"

namespace {

// Keeps the last export request and the number of calls. The row count starts at -1 so that an
// export of an empty list, which would give 0, can be told from no export at all.
class ExportadorGrabado : public IExportadorListas {
 public:
  void ExportarListView(const QAbstractItemModel& lista, const QString& t, const QString& h) override {
    filas = lista.rowCount();
    titulo = t;
    hoja = h;
    ++llamadas;
  }
  int llamadas = 0;
  int filas = -1;
  QString titulo, hoja;
};

// Reports itself available and accepts each request, keeping them in order, so a test can check
// both that a report was asked for and with which settings.
class ReportesGrabados : public IServicioReportes {
 public:
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& p) override {
    pedidos.push_back(p);
    return true;
  }
  std::vector<Solicitud> pedidos;
};

// Grants any permission whatever the arguments, and writes nothing through the text pointer.
class SeguridadPermiteTodo : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
};

// Joins the display text of each column in order, so that tests compare what the user would see in
// the row.
QStringList fila(const QAbstractItemModel& m, int r) {
  QStringList t;
  for (int c = 0; c < m.columnCount(); ++c) t << m.index(r, c).data().toString();
  return t;
}

QPushButton* boton(QWidget& w, const char* nombre) { return w.findChild<QPushButton*>(QString::fromLatin1(nombre)); }

}  // namespace

class PruebaElementosOcultos : public PruebaMantenimiento {
 protected:
  void SetUp() override {
    PruebaMantenimiento::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    tablas::crearEstaciones(db());
    tablas::crearItems(db());
    tablas::crearPersonal(db());
    // The hidden rows refer to this station by its id in OcultoDesde, and the list shows its name,
    // CAJA 1, instead.
    sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('{E1}', 'CAJA 1')"));
  }
  void TearDown() override {
    // The lent services are locals of the test bodies and are already gone when TearDown runs.
    // Withdrawing them here keeps the next test from finding them. Tests that lent none pass
    // through here as well.
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<IExportadorListas>();
    RegistroServicios::Retirar<IServicioReportes>();
    PruebaMantenimiento::TearDown();
  }

  clsZelVuzazir zel;
};

TEST_P(PruebaElementosOcultos, EmptyDatabaseShowsNoRowsAndCountZero) {
  // With a visible item in the table, a count of zero shows that the list filters on Oculto and
  // not just that there was nothing to read.
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto) VALUES ('VISIBLE', 'a la vista', 0)"));
  frmRecycle w(cdb(), zel);
  EXPECT_EQ(w.Modelo().rowCount(), 0);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Elementos ocultos en la Base de Datos (0)"));
  EXPECT_EQ(mensajes->preguntas().size(), 0u);
}

TEST_P(PruebaElementosOcultos, ListsItemsThenStaffWithTheirOwnColumns) {
  // A4 here and V2 below are not hidden, so four of the six rows are expected: three items and one
  // member of staff.
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto, OcultoPor, OcultoDesde, OcultoFecha) VALUES "
                     "('A1', 'Tornillo', 1, 'ANA', '{E1}', '2024-03-05 14:30:00'), "
                     "('A2', 'Arandela', 1, 'LUIS', '{BORRADA}', '2024-03-06 09:00:00'), "
                     "('A3', 'Limpieza', 1, NULL, NULL, NULL), "
                     "('A4', 'A la vista', 0, 'ANA', '{E1}', '2024-03-05 14:30:00')"));
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Oculto, OcultoPor, OcultoDesde, OcultoFecha) VALUES "
                     "('V1', 'Pedro Pérez', 1, 'ANA', '{E1}', '2024-01-02 08:15:00'), "
                     "('V2', 'Activo', 0, NULL, NULL, NULL)"));
  frmRecycle w(cdb(), zel);
  const auto& m = w.Modelo();
  ASSERT_EQ(m.rowCount(), 4);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Elementos ocultos en la Base de Datos (4)"));

  // The expected date is built with the same formatter and mask that the list should use, so the
  // test does not depend on what the mask is.
  const QString fecha = FormatoValores::formatear(QDateTime(QDate(2024, 3, 5), QTime(14, 30)),
                                                  zel.sDefaultMascaraFecha);
  QStringList items;
  // Items must come before staff, but their order among themselves is left open. The first three
  // rows are therefore sorted before comparing, while the staff row is checked at position 3.
  for (int r = 0; r < 3; ++r) items << fila(m, r).join(u'|');
  items.sort();
  // The columns, joined by bars, are kind, code, description, who hid it, when, and the station
  // name. A missing date shows as one space, while a missing person or station shows as empty
  // text.
  EXPECT_EQ(items, (QStringList{
                       QStringLiteral("Item|A1|Tornillo|ANA|") + fecha + QStringLiteral("|CAJA 1"),
                       // The station that hid it is gone: nothing to name.
                       QStringLiteral("Item|A2|Arandela|LUIS|") +
                           FormatoValores::formatear(QDateTime(QDate(2024, 3, 6), QTime(9, 0)),
                                                     zel.sDefaultMascaraFecha) +
                           QStringLiteral("|"),
                       // Hidden by the clean-up: no one, nowhere, a blank date.
                       QStringLiteral("Item|A3|Limpieza|| |"),
                   }));
  EXPECT_EQ(fila(m, 3), (QStringList{QStringLiteral("Vendedor"), QStringLiteral("V1"), QStringLiteral("Pedro Pérez"),
                                     QStringLiteral("ANA"),
                                     FormatoValores::formatear(QDateTime(QDate(2024, 1, 2), QTime(8, 15)),
                                                               zel.sDefaultMascaraFecha),
                                     QStringLiteral("CAJA 1")}));
  // If the mask gave blank text, the date comparisons above would match without proving anything.
  EXPECT_FALSE(fecha.trimmed().isEmpty());
}

TEST_P(PruebaElementosOcultos, RefreshKeepsKeysUniqueAndTheCountTrue) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto) VALUES ('A1', 'x', 1), ('A2', 'y', 1)"));
  frmRecycle w(cdb(), zel);
  w.show();
  QSet<QString> claves;
  // Adds the keys of the current rows to the same set without clearing it, so the set ends up
  // holding the keys of all three loads.
  const auto recoger = [&] {
    for (int r = 0; r < w.Modelo().rowCount(); ++r)
      claves.insert(w.Modelo().index(r, 0).data(ModeloElementosOcultos::RolClave).toString());
  };
  recoger();
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Oculto) VALUES ('V1', 'z', 1)"));
  QTest::mouseClick(boton(w, "Command3"), Qt::LeftButton);
  recoger();
  QTest::mouseClick(boton(w, "Command3"), Qt::LeftButton);
  recoger();
  // Three rows, not eight: a refresh replaces the list instead of adding to it.
  EXPECT_EQ(w.Modelo().rowCount(), 3);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Elementos ocultos en la Base de Datos (3)"));
  // The loads hold 2, 3 and 3 rows, and all 8 keys must differ. The same item therefore gets a new
  // key at each refresh, and a key cannot be used to find a row again after one.
  EXPECT_EQ(claves.size(), 2 + 3 + 3) << "keys repeat across refreshes";
  EXPECT_TRUE(w.findChild<QTableView*>(QStringLiteral("lvRecycle"))->isVisible());
}

TEST_P(PruebaElementosOcultos, ASourceThatCannotBeReadLeavesTheOthersListed) {
  // Items is the first source read, so this shows that loading goes on to the staff after a source
  // fails.
  sql(QStringLiteral("DROP TABLE Items"));
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Oculto) VALUES ('V1', 'z', 1)"));
  frmRecycle w(cdb(), zel);
  ASSERT_EQ(w.Modelo().rowCount(), 1);
  EXPECT_EQ(w.Modelo().index(0, 0).data().toString(), QStringLiteral("Vendedor"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Elementos ocultos en la Base de Datos (1)"));
  // A table not installed is no error to show.
  EXPECT_EQ(mensajes->preguntas().size(), 0u);
}

TEST_P(PruebaElementosOcultos, AStaffTableNotInstalledIsLeftOutSilentlyAndABrokenOneIsShown) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto) VALUES ('A1', 'x', 1)"));
  sql(QStringLiteral("DROP TABLE Personal"));
  {
    // This window lives only inside the block, so it is gone before the staff table is made again,
    // and the next window does its own load.
    frmRecycle w(cdb(), zel);
    EXPECT_EQ(w.Modelo().rowCount(), 1);
    EXPECT_EQ(mensajes->preguntas().size(), 0u);
  }
  // Installed but not readable: that is an error worth showing.
  sql(QStringLiteral("CREATE TABLE Personal (idPersonal VARCHAR(12))"));
  // The table now exists but lacks the name and hidden columns, so reading it fails. That gives
  // one prompt, and the item is still listed.
  frmRecycle w(cdb(), zel);
  EXPECT_EQ(w.Modelo().rowCount(), 1);
  EXPECT_EQ(mensajes->preguntas().size(), 1u);
}

TEST_P(PruebaElementosOcultos, EventLogNeedsTheRightAndSecurityDeniesUntilInstalled) {
  ReportesGrabados reportes;
  PrestarServicio<IServicioReportes>(&reportes);
  frmRecycle w(cdb(), zel);
  w.show();

  // No checker installed: refused, and the user is told why.
  QTest::mouseClick(boton(w, "Command4"), Qt::LeftButton);
  // The report service is installed by now, so an empty list of requests means that the permission
  // check stopped the click before it got there.
  EXPECT_TRUE(reportes.pedidos.empty());
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_TRUE(mensajes->ultima().texto.contains(QStringLiteral("seguridad del sistema no está disponible")));

  SeguridadPermiteTodo todo;
  // Installed after the window was built, yet the next click succeeds. The window must look the
  // checker up when it is needed and not keep what it found in its constructor.
  PrestarServicio<ServiciosSeguridad>(&todo);
  QTest::mouseClick(boton(w, "Command4"), Qt::LeftButton);
  ASSERT_EQ(reportes.pedidos.size(), 1u);
  EXPECT_EQ(reportes.pedidos[0].Numero, 67);
  EXPECT_EQ(reportes.pedidos[0].Titulo, QStringLiteral("Registro de Eventos"));
  EXPECT_TRUE(reportes.pedidos[0].VistaPrevia);
  EXPECT_FALSE(reportes.pedidos[0].EmailGerencial);
}

TEST_P(PruebaElementosOcultos, ExportGoesToTheInstalledExporterElseSaysNotAvailable) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto) VALUES ('A1', 'x', 1)"));
  frmRecycle w(cdb(), zel);
  w.show();
  QTest::mouseClick(boton(w, "Command1"), Qt::LeftButton);
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  // Without an exporter the click must end in a notice; the same window then exports once one is
  // installed.
  EXPECT_TRUE(mensajes->ultima().texto.contains(QStringLiteral("no está disponible")));

  ExportadorGrabado exportador;
  PrestarServicio<IExportadorListas>(&exportador);
  QTest::mouseClick(boton(w, "Command1"), Qt::LeftButton);
  EXPECT_EQ(exportador.llamadas, 1);
  EXPECT_EQ(exportador.filas, 1);
  EXPECT_EQ(exportador.titulo, QStringLiteral("Elementos Ocultos"));
  EXPECT_EQ(exportador.hoja, QStringLiteral("ElementosOcultos"));
}

VELMORA_EN_CADA_MOTOR(PruebaElementosOcultos);

// The recycle bin on a database made from the shipped scripts, as a new
// shop has it: every hidden item and staff member with who hid it, when and
// from where, and no error.
class PapeleraEnBaseNueva : public PruebaConEsquema {
 protected:
  void sql(const QString& s) { tablas::ejecutar(db(), s); }
  clsZelVuzazir zel;
  MensajesGuionados mensajes;
};

TEST_P(PapeleraEnBaseNueva, ListaLosItemsYVendedoresOcultosSinErrores) {
  sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('{E1}', 'CAJA 1')"));
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto, OcultoPor, OcultoDesde, OcultoFecha) VALUES "
                     "('A1', 'Tornillo', 1, 'ANA', '{E1}', '2024-03-05 14:30:00')"));
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Oculto, OcultoPor, OcultoDesde, OcultoFecha) VALUES "
                     "('V1', 'Pedro Pérez', 1, 'LUIS', '{E1}', '2024-01-02 08:15:00'), ('V2', 'Activo', 0, NULL, "
                     "NULL, NULL)"));
  frmRecycle w(db_, zel);
  // The constructor has already read both tables, so a column the queries need but the schema
  // lacks would have raised a prompt by now.
  EXPECT_TRUE(mensajes.preguntas().empty()) << mensajes.ultima().texto.toStdString();
  const auto& m = w.Modelo();
  ASSERT_EQ(m.rowCount(), 2);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Elementos ocultos en la Base de Datos (2)"));
  // Only the first four columns are compared, which leaves out the date and the station. The
  // station is checked separately on the staff row.
  EXPECT_EQ(fila(m, 0).mid(0, 4), (QStringList{QStringLiteral("Item"), QStringLiteral("A1"), QStringLiteral("Tornillo"),
                                              QStringLiteral("ANA")}));
  EXPECT_EQ(fila(m, 1).mid(0, 4), (QStringList{QStringLiteral("Vendedor"), QStringLiteral("V1"),
                                              QStringLiteral("Pedro Pérez"), QStringLiteral("LUIS")}));
  EXPECT_EQ(fila(m, 1).last(), QStringLiteral("CAJA 1"));
}


// A database made before the staff kept who hid them and before the
// permission tree shipped (version 10), once upgraded: the recycle bin
// opens and the tree is there, on both engines.
TEST_P(PapeleraEnBaseNueva, UnaBaseAnteriorActualizadaAbreLaPapeleraYTraeElArbolDePermisos) {
  // Takes the new database back to the older shape: these columns go, the permission tree is
  // emptied, and the stored version is set to 10 so that the upgrade has work to do.
  for (const char* c : {"OcultoPor", "OcultoFecha", "OcultoDesde"})
    sql(QStringLiteral("ALTER TABLE Personal DROP COLUMN ") + QString::fromLatin1(c));
  sql(QStringLiteral("DELETE FROM DetalleArbol"));
  sql(QStringLiteral("UPDATE Valores SET ValorLargo = 10 WHERE idVariable = 'DBVERSION'"));
  EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
  // SQLite runs with an empty database name; the other engine gets the name of the connected
  // database.
  e.NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
  ASSERT_TRUE(e.ActualizarBaseDeDatos()) << e.Log().toStdString() << e.UltimoError().toStdString();
  // A lower bound, so that the test still holds when later versions are added.
  EXPECT_GE(e.LeerVersionDB(), 11);
  // Run again, the upgrade finds nothing left to do.
  sql(QStringLiteral("UPDATE Valores SET ValorLargo = 10 WHERE idVariable = 'DBVERSION'"));
  // The stored version is 10 again, but the columns and tree rows are already there. The steps
  // must cope with that and still succeed.
  ASSERT_TRUE(e.ActualizarBaseDeDatos()) << e.Log().toStdString() << e.UltimoError().toStdString();

  // Naming OcultoPor makes this insert fail unless the upgrade has put the column back.
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Oculto, OcultoPor) VALUES ('V1', 'Pedro', 1, 'ANA')"));
  frmRecycle w(db_, zel);
  EXPECT_TRUE(mensajes.preguntas().empty()) << mensajes.ultima().texto.toStdString();
  ASSERT_EQ(w.Modelo().rowCount(), 1);
  EXPECT_EQ(fila(w.Modelo(), 0).mid(0, 4), (QStringList{QStringLiteral("Vendedor"), QStringLiteral("V1"),
                                                       QStringLiteral("Pedro"), QStringLiteral("ANA")}));
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM DetalleArbol WHERE idModulo = 'SEGURIDAD' AND idCategoria = "
                                    "20051")));
  ASSERT_TRUE(q.next());
  // Exactly one: the upgrade restored the row, and running it twice did not duplicate it.
  EXPECT_EQ(q.value(0).toInt(), 1);
}

VELMORA_EN_CADA_MOTOR(PapeleraEnBaseNueva);
