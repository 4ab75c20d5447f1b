#pragma once
// What the security tests share: the security module on a fresh database
// made from the shipped scripts (on each engine), its own VELMORA_HOME (the
// installation key), scripted prompts and scripted security windows.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "EsquemaDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "cambios/UsuarioActual.h"
#include "seguridad/HashClave.h"
#include "seguridad/IVentanasSeguridad.h"
#include "seguridad/LoginUsuario.h"
#include "seguridad/Seguridad.h"
#include "seguridad/VendedorAsignado.h"

// One try at the login dialog: the user types an id and a password.
struct IntentoLogin {
  QString usuario;
  QString clave;
};

// Login dialogs and new-permission windows whose users act from a script.
// A login dialog whose scripted tries all fail (or that has no script) ends
// cancelled, as a user who gives up would end it.
class VentanasGuionadas : public IVentanasSeguridad {
 public:
  Seguridad* seguridad = nullptr;
  std::deque<std::vector<IntentoLogin>> dialogos;
  std::deque<std::optional<QString>> clavesDEF;  // nullopt: the window is cancelled
  std::vector<bool> loginsMostrados;             // the mode of each dialog shown
  std::vector<QString> textosPermiso;

  QString MostrarLogin(bool soloAutenticar) override {
    loginsMostrados.push_back(soloAutenticar);
    if (dialogos.empty()) return {};
    const std::vector<IntentoLogin> intentos = dialogos.front();
    dialogos.pop_front();
    LoginUsuario login(*seguridad, soloAutenticar);
    for (const IntentoLogin& i : intentos)
      if (login.ValidarUsuario(i.usuario.trimmed(), i.clave.trimmed()))
        return soloAutenticar ? login.UsuarioIdentificado() : UsuarioActual::nombre();
    return {};
  }

  // Does what the new-permission window does: prepares it (not shown for a
  // user without a group), then the scripted password is typed and accepted.
  void MostrarNuevoPermiso(const QString& usuario, qint32 permiso, const QString& modulo) override {
    QString grupo;
    QString texto;
    if (!seguridad->PrepararNuevoPermiso(usuario, permiso, modulo, grupo, texto)) return;
    textosPermiso.push_back(texto);
    if (clavesDEF.empty()) return;
    const std::optional<QString> c = clavesDEF.front();
    clavesDEF.pop_front();
    if (!c || c->isEmpty()) return;
    seguridad->ConcederPermisoConClaveDEF(usuario, permiso, modulo, *c);
  }
};

class PruebaSeguridad : public PruebaConEsquema {
 protected:
  void SetUp() override {
    // Hashes at libsodium's floor: the checks are the same, only cheaper.
    HashClave::EstablecerLimites(HashClave::LimitesMinimos());
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    UsuarioActual::establecer(QString());
    VendedorAsignado::establecer(QString());
    // Each test is a station starting afresh: no failed log-ins of an earlier one.
    LoginUsuario::OlvidarTodosLosFallos();
    seguridad_ = std::make_unique<Seguridad>(db_);
    seguridad_->EstablecerVentanas(&ventanas_);
    ventanas_.seguridad = seguridad_.get();
  }

  void TearDown() override {
    seguridad_.reset();
    UsuarioActual::establecer(QString());
    VendedorAsignado::establecer(QString());
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int entero(const QString& texto) { return valor(texto).toInt(); }

  void grupo(const QString& id) {
    sql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('%1', 'GRUPO %1')").arg(id));
  }
  // A user of a group, with a password when one is given.
  void usuario(const QString& id, const QString& grupoUsuario, const QString& clave = {}, bool permitirAcceso = true) {
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo, PermitirAcceso) VALUES ('%1', 'USUARIO "
                       "%1', '%2', %3)")
            .arg(id, grupoUsuario, permitirAcceso ? QStringLiteral("1") : QStringLiteral("0")));
    if (!clave.isEmpty()) {
      ASSERT_TRUE(seguridad_->Credenciales().EstablecerClave(id, clave));
    }
  }
  void conceder(const QString& g, int permiso, const QString& modulo = QStringLiteral("VELMORA"),
                const QString& puntos = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO Permisos (GrupoCliente, idGrupo, idModulo, Permiso) VALUES ('%1', '%2', '%3', %4)")
            .arg(puntos, g, modulo)
            .arg(permiso));
  }
  void delegar(const QString& origen, const QString& delegado, const QString& puntos = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO GruposPermisos (GrupoPunto, GrupoOrigen, GrupoDelegado) VALUES ('%1', '%2', '%3')")
            .arg(puntos, origen, delegado));
  }
  // The companies table belongs to another area of the schema; the log-in
  // only asks whether it has a row.
  // A new database holds one unnamed company; a set-up one has a name.
  void tablaCompanias(bool conFila) {
    if (conFila) sql(QStringLiteral("UPDATE Companias SET Descripcion = 'C1'"));
  }
  // The staff table comes with the customer tables; made here when the
  // scripts of this build do not make it.
  void tablaPersonal() {
    if (!db_.ExisteTabla(QStringLiteral("Personal")))
      sql(QStringLiteral("CREATE TABLE Personal (idPersonal VARCHAR(10) NOT NULL PRIMARY KEY, Estado_Venta INT)"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Estado_Venta) VALUES ('V1', 1), ('V2', 0)"));
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  VentanasGuionadas ventanas_;
  std::unique_ptr<Seguridad> seguridad_;
};
