// "I have a backup file": the wizard sets this computer up as the server
// (through the root helper's stand-ins) and restores into the new database
// a backup the program made of another shop's database, with the logins
// the set-up makes, never the server's root.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include "AperturaConexion.h"
#include "../respaldos/BaseRespaldable.h"
#include "CadenaConexion.h"
#include "ConfiguracionServidorSQL.h"
#include "CuentaDiaria.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "InstalacionTemporal.h"
#include "MensajesGuionados.h"
#include "RespuestasAsistente.h"
#include "ServidorLocalDePrueba.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "ValidadorConexionRespaldo.h"
#include "clsManejadorRespaldo.h"
#include "clsZelDBCnxManager.h"
#include "ui/frmPropiedadesConexion.h"

namespace {

using F = frmPropiedadesConexion;
// Each DatosCompania call in these tests gets this same pair: the wizard's manager, the handler
// that makes the source backup and the one that backs up the new server.
const QString kCompania = QStringLiteral("Velmora Systems");
const QString kProducto = QStringLiteral("Velmora");

// ASSERT_TRUE ends only this function: a hidden or disabled button is recorded as a failure and
// not clicked, yet the calling test runs on. The tests therefore check PaginaActual() after the
// clicks they build on.
void clic(F& f, F::Boton b) {
  ASSERT_TRUE(f.boton(b)->isVisible() && f.boton(b)->isEnabled()) << "button " << b << " on page " << f.PaginaActual();
  QTest::mouseClick(f.boton(b), Qt::LeftButton);
}

class AsistenteRestaura : public PruebaConEntorno {
 protected:
  // Finishes the source shop before any wizard exists: its database, one extra row, a fingerprint
  // and the backup file. Only then is the empty target made. If this ends early, googletest skips
  // the test body but still calls TearDown, so TearDown looks at administracion_ and base_ before
  // using them.
  void SetUp() override {
    VELMORA_REQUIERE_MARIADB();
    RespuestasAsistente::actual() = RespuestasAsistente();
    manejador_.DatosCompania(kCompania, kProducto);
    administracion_ = std::make_unique<AdministracionDePrueba>();
    // The counter outlives the fixture object and, joined to the process id, keeps the source
    // names apart on the shared server: in process 4321 the first SetUp gives origen_4321_1 with
    // login caja_origen_4321_1, the next one origen_4321_2.
    static int n = 0;
    // The other shop's database, made by the program's set-up, and its
    // backup made by its daily connection.
    origen_.BaseDatos = QStringLiteral("origen_%1_%2").arg(getpid()).arg(++n);
    origen_.Servidor = QStringLiteral("127.0.0.1");
    origen_.Puerto = ServidorMariaDB::compartido().puerto();
    origen_.Login = QStringLiteral("caja_") + origen_.BaseDatos;
    // The apostrophe would break any account SQL that put the password between quotes without
    // escaping it.
    origen_.Clave = QStringLiteral("Otra'clave");
    mensajes_.responder(vb::Yes);
    const auto r = ConfiguracionServidorSQL::ConfigurarServidorLocal(administracion_->db(), origen_,
                                                                     QStringLiteral("127.0.0.1"), UbicacionScripts::Carpeta());
    ASSERT_TRUE(r.exito) << r.error.toStdString();
    QSqlDatabase db;
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(db, QStringLiteral("origen_asistente"), r.cadena, &e));
    ejecutarPrueba(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('R1', 'RESPALDADO')"));
    // Taken after the insert and before the backup, so it describes exactly the rows the file has
    // to bring back.
    huellaOrigen_ = huellaDe(db);
    db.close();
    // Qt counts a connection as in use while a QSqlDatabase copy refers to it, so the handle is
    // emptied before its name is removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("origen_asistente"));
    clsManejadorRespaldo m;
    m.DatosCompania(kCompania, kProducto);
    m.SetPermisos(true, false);
    ASSERT_TRUE(m.SetCadenaConexion(r.cadena, origen_.BaseDatos));
    archivo_ = entorno.ruta(QStringLiteral("Respaldo_Velmora_MARIADB_2025_02_01_090503.zip"));
    ASSERT_TRUE(m.Respaldar(archivo_)) << m.UltimoError().toStdString();
    mensajes_.limpiar();

    QString error;
    base_ = ServidorMariaDB::compartido().crearBaseDeDatos(&error);
    ASSERT_FALSE(base_.isEmpty()) << error.toStdString();
    login_ = ServidorLocalDePrueba::loginNuevo(QStringLiteral("caja_"));
    // No account has this name yet; the wizard has to make it. Noting it now is harmless, because
    // the clean-up uses DROP USER IF EXISTS, and it also covers a test that stops halfway.
    administracion_->olvidarAlFinal(login_);
  }
  // The backup logins, the source login and the source database go while the administrator's
  // connection is open. The reset then drops login_ for % and localhost in the destructor, and the
  // target database goes through the shared server object, which does not need that connection.
  void TearDown() override {
    if (administracion_) {
      for (const QString& h : CuentaDiaria::HostsRespaldo())
        for (const QString& u : {CuentaDiaria::LoginRespaldo(login_), CuentaDiaria::LoginRespaldo(origen_.Login)})
          administracion_->exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(u, h));
      administracion_->exec(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(origen_.Login));
      administracion_->exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(origen_.BaseDatos));
    }
    administracion_.reset();
    if (!base_.isEmpty()) ServidorMariaDB::compartido().eliminarBaseDeDatos(base_);
    RespuestasAsistente::actual() = RespuestasAsistente();
  }

  clsZelDBCnxManager manejador_;
  MensajesGuionados mensajes_;
  std::unique_ptr<AdministracionDePrueba> administracion_;
  DatosServidorSQL origen_;
  Huella huellaOrigen_;
  QString archivo_;
  QString base_;
  QString login_;
};

TEST_F(AsistenteRestaura, TheChosenBackupBecomesTheNewServersDatabase) {
  ServidorLocalDePrueba ayudante;
  ValidadorConexionRespaldo validador;
  InstalacionTemporal<IValidadorConexion> instalado(validador);
  const QString clave = QStringLiteral("Cl'a\\ve; x");

  F f;
  f.ElegirArchivoRespaldo = [this](QWidget*) { return archivo_; };
  f.show();
  clic(f, F::bSiguiente);
  clic(f, F::bSiguiente);
  f.opcion(RespuestasAsistente::kServidor)->setChecked(true);
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), 6);
  f.opcion(RespuestasAsistente::kRestaurar)->setChecked(true);
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), 11);
  f.txtBaseDatos()->setText(base_);
  f.txtSQLLogin()->setText(login_);
  f.txtSQLPassword()->setText(clave);
  f.txtSQLPassword2()->setText(clave);
  // Both answers are queued before the click, since that one click runs the set-up and the restore
  // and returns only when they are over.
  mensajes_.responder(vb::Yes).responder(vb::Yes);
  clic(f, F::bSiguiente);
  ASSERT_EQ(f.PaginaActual(), F::kFinal) << (mensajes_.preguntas().empty() ? std::string()
                                                                          : mensajes_.ultima().texto.toStdString());
  // The last page says which login backs up.
  EXPECT_TRUE(f.lblDescripcionPresentacion()->text().contains(CuentaDiaria::LoginRespaldo(login_)))
      << f.lblDescripcionPresentacion()->text().toStdString();

  // The daily connection the wizard kept reads the backup's every row.
  const QString cadena = EstadoDBCnxManager::actual().Conexiones.Lista.first().CadenaConexion;
  EXPECT_EQ(CadenaConexion::leer(cadena).valor(QStringLiteral("User ID")), login_);
  {
    QSqlDatabase db;
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(db, QStringLiteral("destino_asistente"), cadena, &e))
        << AperturaConexion::textoError(e).toStdString();
    // Equal fingerprints mean that the new daily login reads the same content the source's login
    // read, the RESPALDADO row included.
    EXPECT_EQ(huellaDe(db), huellaOrigen_);
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("destino_asistente"));

  // And the new server backs itself up with the login the wizard named.
  clsManejadorRespaldo m;
  m.DatosCompania(kCompania, kProducto);
  m.SetPermisos(true, true);
  ASSERT_TRUE(m.SetCadenaConexion(cadena, base_));
  EXPECT_TRUE(m.Respaldar(entorno.ruta(QStringLiteral("nuevo.zip")))) << m.UltimoError().toStdString();
}

// The wizard's file chooser opens where this computer keeps the server's
// backups.
class SelectorDeRespaldo : public PruebaConEntorno {};

TEST_F(SelectorDeRespaldo, OpensInTheBackupFolder) {
  const QString carpeta = entorno.ruta(QStringLiteral("mis respaldos"));
  QDir().mkpath(carpeta);
  EstadoDBCnxManager::actual().Vuzazir().Registro_SetValor(QStringLiteral("Respaldo"),
                                                           QStringLiteral("MARIADB_RutaRespaldo"), carpeta, eCadena);
  F f;
  QString abierta;
  int intentos = 0;
  QTimer reloj;
  reloj.setInterval(20);
  // ElegirArchivoRespaldo does not return while its dialog is open, so only this timer can act
  // meanwhile. It notes the dialog's folder and rejects it, which gives the empty result expected
  // below. At one tick every 20 ms, the 251st tick without a file dialog, after about 5 seconds,
  // starts closing whatever modal window is active.
  QObject::connect(&reloj, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
        abierta = d->directory().absolutePath();
        d->reject();
        return;
      }
    // Whatever else opened is closed, so the test never hangs.
    if (++intentos > 250)
      if (QWidget* m = QApplication::activeModalWidget()) m->close();
  });
  reloj.start();
  EXPECT_TRUE(f.ElegirArchivoRespaldo(&f).isEmpty());
  reloj.stop();
  EXPECT_EQ(abierta, QDir(carpeta).absolutePath());
}

}  // namespace
