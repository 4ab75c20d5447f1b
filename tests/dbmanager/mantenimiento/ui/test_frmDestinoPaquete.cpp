// The transport file's destination window and the content database that
// uses it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "ArchivoZip.h"
#include "EjecutorGrabado.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "IDestinoPaquete.h"
#include "InstalacionTemporal.h"
#include "MensajesGuionados.h"
#include "archivos/CSIDL_VALUES.h"
#include "archivos/FileTool.h"
#include "clsNuevoMDB.h"
#include "ui/frmDestinoPaquete.h"

namespace {

// Runs the destination window through real clicks on its accept button, with its save dialog
// scripted, and then runs clsNuevoMDB with a scripted IDestinoPaquete in the window's place. The
// window tests check which folder the dialog starts in and what path comes out. The database tests
// create a content database, pack it with Finalizar and, in one case, bring it back with
// RecuperarMDB. The others check what is left on disk and what the user is told when sending fails
// or the database is locked.
class DestinoPaquete : public ::testing::Test {
 protected:
  void SetUp() override { EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora"); }

  // The window with a save dialog that records where it started and
  // answers with the next scripted file.
  QString aceptar(frmDestinoPaquete& f) {
    // Must be set before the click, because the click is what opens the dialog. Once respuestas_
    // runs out the answer is an empty path, which stands for a cancelled dialog.
    f.DialogoGuardar = [this](const QString& carpeta) {
      inicios_ << carpeta;
      return respuestas_.isEmpty() ? QString() : respuestas_.takeFirst();
    };
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
    return f.RutaArchivo();
  }

  EntornoTemporal entorno_;
  QTemporaryDir dir_;
  QStringList inicios_, respuestas_;
};

TEST_F(DestinoPaquete, GuardarEmpiezaEnDocumentosYRecuerdaLaCarpeta) {
  const QString documentos = FileTool().Ruta_RutaEspecial(0, CSIDL_PERSONAL);
  const QString carpeta = dir_.filePath(QStringLiteral("envios"));
  QDir().mkpath(carpeta);
  {
    // Each block builds a new window, so the folder chosen here can reach the next block only
    // through something that outlives the window.
    frmDestinoPaquete f;
    EXPECT_TRUE(f.Op(1)->isChecked());
    respuestas_ << carpeta + QStringLiteral("/a.velpak");
    EXPECT_EQ(aceptar(f), carpeta + QStringLiteral("/a.velpak"));
    EXPECT_EQ(f.Opcion(), 1);
  }
  {
    frmDestinoPaquete f;
    // Shown first, since a window that was never shown would be invisible anyway and the check
    // after the cancel would prove nothing.
    f.show();
    // Cancelling the dialog keeps the window open, with a beep.
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_TRUE(f.isVisible());
  }
  // The remembered folder went away: documents again.
  QDir(carpeta).removeRecursively();
  {
    frmDestinoPaquete f;
    aceptar(f);
  }
  // One entry for each aceptar call: nothing remembered yet, then the remembered folder, then
  // documents because that folder is gone. The assertion is fatal since the lines below index the
  // list.
  ASSERT_EQ(inicios_.size(), 3);
  EXPECT_EQ(inicios_[0], documentos);
  EXPECT_EQ(inicios_[1], carpeta);
  EXPECT_EQ(inicios_[2], documentos);
}

TEST_F(DestinoPaquete, CorreoNoPreguntaYCerrarEsCancelar) {
  frmDestinoPaquete f;
  f.Op(2)->setChecked(true);
  const QString ruta = aceptar(f);
  // Option 2 picks the path by itself: the dialog was not opened, yet the folder of the returned
  // path already exists.
  EXPECT_TRUE(inicios_.isEmpty());
  EXPECT_EQ(f.Opcion(), 2);
  EXPECT_TRUE(ruta.endsWith(QStringLiteral("/Transporte.velmora")));
  EXPECT_TRUE(QFileInfo(QFileInfo(ruta).absolutePath()).isDir());
  // rmdir deletes only an empty folder, so this cleanup cannot take files with it.
  QDir().rmdir(QFileInfo(ruta).absolutePath());

  frmDestinoPaquete g;
  g.show();
  g.close();
  EXPECT_FALSE(g.isVisible());
  EXPECT_TRUE(g.RutaArchivo().isEmpty());
}

// The destination as the test decides it.
class DestinoGuionado : public IDestinoPaquete {
 public:
  // An empty ruta counts as a cancelled window, so a new DestinoGuionado cancels until a test
  // gives it a path.
  bool Elegir(QString& r, int& o) override {
    r = ruta;
    o = opcion;
    return !r.isEmpty();
  }
  QString ruta;
  int opcion = 1;

 private:
  // Declared after ruta and opcion, so it is built once they hold their defaults and is destroyed
  // before them.
  InstalacionTemporal<IDestinoPaquete> instalado_{*this};
};

TEST_F(DestinoPaquete, LaBaseDeContenidoViajaYVuelve) {
  MensajesGuionados mensajes;
  DestinoGuionado destino;
  QString paquete;
  {
    clsNuevoMDB n;
    const QString cadena = n.ConexionNuevoMDB();
    ASSERT_FALSE(cadena.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(n.NombreMDB()));
    // Cancelled: nothing packed, the database stays until the object goes.
    EXPECT_FALSE(n.Finalizar());
    EXPECT_TRUE(QFileInfo::exists(n.NombreMDB()));
    // Sets both variables: destino steers the next Finalizar, and paquete keeps the path for the
    // half of the test after this block.
    destino.ruta = paquete = dir_.filePath(QStringLiteral("contenido.velpak"));
    ASSERT_TRUE(n.Finalizar());
    // A successful Finalizar clears the name, so a caller that still needs the path has to read it
    // beforehand.
    EXPECT_TRUE(n.NombreMDB().isEmpty());
  }
  QStringList entradas;
  ASSERT_EQ(ArchivoZip().Examinar(paquete, &entradas), ArchivoZip::kExito);
  EXPECT_EQ(entradas, QStringList{QStringLiteral("Contenido.db")});

  clsNuevoMDB r;
  QString conexion;
  ASSERT_TRUE(r.RecuperarMDB(paquete, &conexion));
  EXPECT_TRUE(conexion.contains(r.NombreMDB()));
  const QString extraida = r.NombreMDB();
  {
    // The connection and its query live in this block because removeDatabase must run when no
    // object uses the connection any more.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("contenido_prueba"));
    db.setDatabaseName(extraida);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Valores")) && q.next() && q.value(0).toInt() > 0);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("contenido_prueba"));
  // No message so far, so the single one counted at the end can come only from the failed
  // recovery.
  EXPECT_TRUE(mensajes.preguntas().empty());

  // A transport file without the database in it.
  const QString vacio = dir_.filePath(QStringLiteral("x.txt"));
  // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
  // the statement.
  QFile(vacio).open(QIODevice::WriteOnly);
  ASSERT_EQ(ArchivoZip().Comprimir(dir_.filePath(QStringLiteral("otro.velpak")),
                                   {ArchivoZip::Entrada{QStringLiteral("x.txt"), vacio, {}}}),
            ArchivoZip::kExito);
  clsNuevoMDB otro;
  EXPECT_FALSE(otro.RecuperarMDB(dir_.filePath(QStringLiteral("otro.velpak"))));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Error en la operación de restauración"));
}

TEST_F(DestinoPaquete, UnEnvioFallidoNoBorraLaUnicaCopia) {
  MensajesGuionados mensajes;
  EjecutorGrabado ejecutor;
  ejecutor.instalados.clear();  // no mail program at all
  DestinoGuionado destino;
  const QString carpeta = dir_.filePath(QStringLiteral("envio"));
  QDir().mkpath(carpeta);
  destino.ruta = carpeta + QStringLiteral("/Transporte.velmora");
  destino.opcion = 2;
  clsNuevoMDB n;
  ASSERT_FALSE(n.ConexionNuevoMDB().isEmpty());
  EXPECT_FALSE(n.Finalizar());
  // Finalizar returned false, but the package is still on disk, and both PaqueteConservado and the
  // message give its path so that the user can find it.
  EXPECT_TRUE(QFileInfo::exists(destino.ruta));
  EXPECT_EQ(n.PaqueteConservado(), destino.ruta);
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_TRUE(mensajes.ultima().texto.contains(destino.ruta));
}

TEST_F(DestinoPaquete, UnaBaseEnUsoNoSeEmpaqueta) {
  MensajesGuionados mensajes;
  DestinoGuionado destino;
  destino.ruta = dir_.filePath(QStringLiteral("uso.velpak"));
  clsNuevoMDB n;
  ASSERT_FALSE(n.ConexionNuevoMDB().isEmpty());
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("en_uso"));
    db.setDatabaseName(n.NombreMDB());
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and the update that follows changes no
    // value. The lock is held from a second connection while Finalizar runs.
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Valores SET Tipo = Tipo")));
    EXPECT_FALSE(n.Finalizar());
    // A refused database must not leave a package behind, not even a partial one.
    EXPECT_FALSE(QFileInfo::exists(destino.ruta));
    q.exec(QStringLiteral("ROLLBACK"));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("en_uso"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("en uso")));
  // With the lock released the same object packs normally, so the refusal did not use up its
  // database.
  EXPECT_TRUE(n.Finalizar());
}

}  // namespace
