// The taxpayer register category of the options window: the file it asks
// for, the import it runs beside the window and the one summary it shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "AyudaOpciones.h"
#include "BaseDePruebas.h"
#include "EsquemaDePrueba.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsImpExp.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "nucleo/Core.h"
#include "opciones/clsOpcionManager.h"
#include "ui/frmOpciones.h"

using impexp::frmOpciones;

namespace {
// Fixture that puts a real SQLite database behind the window. The window is not handed the
// connection: SetUp registers principal with Core as the application's database and installs the
// fiscal identity service, and TearDown withdraws both. The test's own queries use the same
// database, so they see what the import wrote. Each test then presses Aceptar and checks the
// messages and the number of customers added.
class VentanaRNC : public PruebaOpciones {
 protected:
  VentanaRNC() : opciones(zel), impexp(opciones, QDate(2026, 3, 5), QStringLiteral("/datos")) {}

  void SetUp() override {
    ASSERT_TRUE(base.abrir()) << base.error().toStdString();
    ASSERT_TRUE(crearEsquemaDePrueba(base.db(), MotorPrueba::SQLite));
    // Has to follow base.abrir(), which provides the connection that principal passes on.
    principal.Conexion(base.db());
    Core::EstablecerAplicacion(&principal, nullptr);
    RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
    QSqlQuery q(base.db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Clientes")) && q.next());
    // The schema may bring customers of its own, so clientes() counts from this figure and not
    // from zero.
    previos = q.value(0).toLongLong();
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
    // Core holds a pointer to principal, a member of this fixture; it is cleared before the
    // connection goes and principal is destroyed.
    Core::EstablecerAplicacion(nullptr, nullptr);
    principal.Conexion(QSqlDatabase());
  }

  std::unique_ptr<frmOpciones> abrir() {
    auto v = std::make_unique<frmOpciones>(impexp);
    // Notes the filter of each request, which shows both that the window asked for a file and
    // which kind.
    v->EstablecerElegirArchivo([this](const QString& filtro, const QString&) {
      filtros << filtro;
      return archivoElegido;
    });
    v->Cargar();
    // The taxpayer register is the tree's fifth node.
    auto* tv = v->findChild<QTreeWidget*>(QStringLiteral("tvOpciones"));
    emit tv->itemClicked(tv->topLevelItem(4), 0);
    EXPECT_EQ(v->CategoriaActual(), 6);
    return v;
  }
  qint64 clientes() {
    QSqlQuery q(base.db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Clientes")) && q.next());
    return q.value(0).toLongLong() - previos;
  }

  BaseDePruebas base{MotorPrueba::SQLite};
  clsDB principal;
  clsOpcionManager opciones;
  clsImpExp impexp;
  QString archivoElegido;
  QStringList filtros;
  QTemporaryDir carpeta;
  qint64 previos = 0;
};

TEST_F(VentanaRNC, SinArchivoLoPideYCanceladoFallaConSuMotivo) {
  auto v = abrir();
  // No panel button was pressed, so Aceptar itself opens the chooser; the empty archivoElegido
  // plays a cancelled dialog.
  v->bGuardar_Click();
  EXPECT_EQ(filtros, QStringList{QStringLiteral("Archivo de Texto RNC|*.txt")});
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Ocurrió uno o más errores en la operación:\nDebe seleccionar primero el archivo de texto"));
  EXPECT_EQ(clientes(), 0);
}

TEST_F(VentanaRNC, AceptarImportaYMuestraUnSoloResumen) {
  const QString ruta = carpeta.filePath(QStringLiteral("rnc.txt"));
  {
    QFile f(ruta);
    // The text written below is split after \xCD because a hexadecimal escape takes every hex
    // digit that follows, and the A would become part of it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Good lines, bad ones and a short one: one summary for them all.
    f.write("130000001|EMPRESA UNO\r\n130000002|MALO\r\n1300000|CORTO\r\n401000016|COMPA\xD1\xCD" "A\r\nSOLO\r\n"
            "130000001|OTRA VEZ\r\n");
  }
  archivoElegido = ruta;
  auto v = abrir();
  v->bAbrirArchivo_Click(6);
  EXPECT_EQ(v->ArchivoSeleccionado(6), ruta);
  v->bGuardar_Click();
  // Two messages in a fixed order: the import's summary first, then the general one of
  // bGuardar_Click.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  const auto& resumen = mensajes.preguntas().front();
  EXPECT_EQ(resumen.titulo, QStringLiteral("Operación finalizada"));
  // The figures do not add up to the lines read: 2 + 1 + 2 is 5 out of 6, so one line counts only
  // in the total.
  EXPECT_EQ(resumen.texto, QStringLiteral("Operación finalizada. \n\nNuevos clientes registrados: 2\nClientes no "
                                          "registrados: 1\nLineas con errores: 2\nLineas leídas: 6"));
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("La operación finalizó con éxito."));
  EXPECT_EQ(clientes(), 2);
  // Afterwards the window takes commands again and the progress is gone.
  EXPECT_FALSE(v->Importando());
  EXPECT_TRUE(v->findChild<QPushButton*>(QStringLiteral("bGuardar"))->isEnabled());
  EXPECT_TRUE(v->findChild<QPushButton*>(QStringLiteral("bCancelar"))->isEnabled());
  EXPECT_FALSE(v->findChild<QWidget*>(QStringLiteral("pbProgreso"))->isVisible());
  // The bar ran over the file's bytes.
  EXPECT_EQ(v->findChild<QProgressBar*>(QStringLiteral("pb01"))->maximum(), QFileInfo(ruta).size());
  EXPECT_EQ(v->findChild<QProgressBar*>(QStringLiteral("pb01"))->value(), QFileInfo(ruta).size());

  // A file that went away fails with no detail.
  QFile::remove(ruta);
  mensajes.limpiar();
  v->bGuardar_Click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  // The heading with nothing after its line break: the comparison is exact, so any reason added
  // here would fail it. The single message also means that no summary was shown.
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Ocurrió uno o más errores en la operación:\n"));
}

TEST_F(VentanaRNC, MientrasImportaLaVentanaNoSeCierraNiTomaOtraOrden) {
  const QString ruta = carpeta.filePath(QStringLiteral("rnc.txt"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The same taxpayer 5000 times: a long run for the window, yet a single new customer, as
    // counted below.
    for (int i = 0; i < 5000; ++i) f.write("130000001|LA MISMA EMPRESA\r\n");
  }
  archivoElegido = ruta;
  auto v = abrir();
  bool rechazada = false;
  // QDialog emits rejected only when reject() really goes through, so the flag tells a refused
  // close from an accepted one.
  QObject::connect(v.get(), &QDialog::rejected, [&] { rechazada = true; });
  // This flag and the next start at the opposite of what is expected, so the test fails if the
  // timer never fires during the import.
  bool importando = false;
  bool aceptarActivo = true;
  // A zero timer fires once events are processed, and bGuardar_Click does not return until the
  // import is over. The lambda therefore runs in the middle of it only because the window keeps
  // handling events meanwhile.
  QTimer::singleShot(0, v.get(), [&] {
    importando = v->Importando();
    aceptarActivo = v->findChild<QPushButton*>(QStringLiteral("bGuardar"))->isEnabled();
    v->reject();
  });
  v->bGuardar_Click();
  EXPECT_TRUE(importando);
  EXPECT_FALSE(aceptarActivo);
  EXPECT_FALSE(rechazada);
  EXPECT_EQ(clientes(), 1);
  // Once it has ended, the window closes again.
  v->reject();
  EXPECT_TRUE(rechazada);
}

TEST_F(VentanaRNC, SinConexionAbiertaNoEmpieza) {
  const QString ruta = carpeta.filePath(QStringLiteral("rnc.txt"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("130000001|EMPRESA UNO\r\n");
  }
  // Takes away only the application's database; base stays open, so clientes() can still confirm
  // that nothing was written.
  Core::EstablecerAplicacion(nullptr, nullptr);
  archivoElegido = ruta;
  auto v = abrir();
  // The file exists and the chooser returns it, so the missing connection is the only reason left
  // to fail.
  v->bGuardar_Click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Ocurrió uno o más errores en la operación:\nNo hay una conexión "
                                                    "abierta con la base de datos."));
  EXPECT_EQ(clientes(), 0);
}
}  // namespace
