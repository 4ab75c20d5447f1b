// The security profiles the service sends: the local rights become the
// staged ones (revoked, kept and new counted), only this answer's staged
// rows count, "ADMIN" keeps every right, an answer without staged rows
// keeps them all, the default user's new password is kept as the hash the
// login checks, users of local groups move to the service's default group,
// and the whole answer or nothing (a failing statement at any step, an
// answer not over TLS).
#include "PruebaPerfiles.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/HashClave.h"

namespace {

QString permisoTemp(const QString& grupo, int permiso) {
  return QStringLiteral("<PermisosTemp>") + campo(QStringLiteral("idGrupo"), QStringLiteral("nvarchar"), grupo) +
         campo(QStringLiteral("Permiso"), QStringLiteral("int"), QString::number(permiso)) +
         campo(QStringLiteral("idModulo"), QStringLiteral("nvarchar"), QStringLiteral("PRUEBA")) +
         campo(QStringLiteral("GrupoCliente"), QStringLiteral("nvarchar"), QStringLiteral("DEF")) +
         QStringLiteral("</PermisosTemp>");
}

QString grupo(const QString& id, const QString& servicio = QString()) {
  return QStringLiteral("<Grupos>") + campo(QStringLiteral("idGrupo"), QStringLiteral("nvarchar"), id) +
         (servicio.isNull() ? QString()
                            : campo(QStringLiteral("b2bGrupoSeguridad"), QStringLiteral("nvarchar"), servicio)) +
         QStringLiteral("</Grupos>");
}

class PerfilesSeguridad : public PruebaPerfiles {
 protected:
  void SetUp() override {
    PruebaPerfiles::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // S1 is the service's group, L1 a local one with a delegation.
    sql("INSERT INTO Grupos (idGrupo, Descripcion, b2bGrupoSeguridad) VALUES ('S1', 'servicio', 'X'), "
        "('L1', 'local', NULL)");
    sql("INSERT INTO Usuarios (idUsuario, idGrupo) VALUES ('U1', 'L1')");
    sql("INSERT INTO GruposPermisos (GrupoPunto, GrupoOrigen, GrupoDelegado) VALUES ('DEF', 'L1', 'S1')");
    for (const char* p : {"('S1', 'PRUEBA', 1)", "('S1', 'PRUEBA', 2)", "('S1', 'PRUEBA', 3)", "('ADMIN', 'PRUEBA', 9)"})
      sql(QStringLiteral("INSERT INTO Permisos (idGrupo, idModulo, Permiso) VALUES ") + QString::fromUtf8(p));
    claveDEF_ = valor("SELECT Contrasena FROM Usuarios WHERE idUsuario = 'DEF'").toString();
  }

  QStringList permisos() {
    return filas("SELECT idGrupo, Permiso FROM Permisos WHERE idModulo = 'PRUEBA' ORDER BY idGrupo, Permiso");
  }
  QStringList antes() const { return {"ADMIN|9", "S1|1", "S1|2", "S1|3"}; }
  // Nothing of an answer stayed: rights, delegations, users and groups.
  void nadaCambio() {
    EXPECT_EQ(permisos(), antes());
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GruposPermisos"), 1);
    EXPECT_EQ(valor("SELECT Contrasena FROM Usuarios WHERE idUsuario = 'DEF'").toString(), claveDEF_);
    EXPECT_EQ(valor("SELECT idGrupo FROM Usuarios WHERE idUsuario = 'U1'").toString(), QStringLiteral("L1"));
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Usuarios WHERE PermisosCambiados <> 0"), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Grupos WHERE idGrupo IN ('N1', 'L1')"), 1);
  }

  QString claveDEF_;
};

struct CasoPermisos {
  const char* nombre;
  QString predata;
  // Staged before the answer, by an earlier one that never finished.
  bool filaVieja;
  QStringList despues;
  // The three counts as logged; empty: no line.
  QStringList lineas;
};

TEST_P(PerfilesSeguridad, LosPermisosLocalesPasanASerLosPreparados) {
  const QStringList sinLineas;
  const CasoPermisos casos[] = {
      {"revocados 1, se mantienen 2, nuevos 1",
       permisoTemp("S1", 1) + permisoTemp("S1", 2) + permisoTemp("S1", 4), false,
       {"ADMIN|9", "S1|1", "S1|2", "S1|4"},
       {"Permisos revocados: 1", "Permisos que se mantienen: 2", "Nuevos Permisos: 1"}},
      {"sin filas preparadas se conservan todos", grupo("N1"), false, {"ADMIN|9", "S1|1", "S1|2", "S1|3"}, sinLineas},
      {"ADMIN nunca pierde un permiso", permisoTemp("S1", 1), false, {"ADMIN|9", "S1|1"},
       {"Permisos revocados: 2", "Permisos que se mantienen: 1", "Nuevos Permisos: 0"}},
      {"ADMIN recibe uno nuevo", permisoTemp("ADMIN", 8) + permisoTemp("S1", 1) + permisoTemp("S1", 2) +
                                     permisoTemp("S1", 3),
       false, {"ADMIN|8", "ADMIN|9", "S1|1", "S1|2", "S1|3"},
       {"Permisos revocados: 0", "Permisos que se mantienen: 3", "Nuevos Permisos: 1"}},
      {"las filas viejas preparadas no se aplican", permisoTemp("S1", 1) + permisoTemp("S1", 2) + permisoTemp("S1", 3),
       true, {"ADMIN|9", "S1|1", "S1|2", "S1|3"},
       {"Permisos revocados: 0", "Permisos que se mantienen: 3", "Nuevos Permisos: 0"}},
      {"un grupo nuevo con sus permisos", grupo("N1", "X") + permisoTemp("N1", 5), false, {"ADMIN|9", "N1|5"},
       {"Permisos revocados: 3", "Permisos que se mantienen: 0", "Nuevos Permisos: 1"}},
  };
  for (const CasoPermisos& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM Permisos WHERE idModulo = 'PRUEBA'");
    for (const char* p : {"('S1', 'PRUEBA', 1)", "('S1', 'PRUEBA', 2)", "('S1', 'PRUEBA', 3)", "('ADMIN', 'PRUEBA', 9)"})
      sql(QStringLiteral("INSERT INTO Permisos (idGrupo, idModulo, Permiso) VALUES ") + QString::fromUtf8(p));
    sql("UPDATE Usuarios SET PermisosCambiados = 0");
    sql("DELETE FROM GruposPermisos");
    sql("INSERT INTO GruposPermisos (GrupoPunto, GrupoOrigen, GrupoDelegado) VALUES ('DEF', 'L1', 'S1')");
    if (c.filaVieja)
      sql("INSERT INTO PermisosTemp (idGrupo, Permiso, idModulo, GrupoCliente) VALUES ('S1', 7, 'PRUEBA', 'DEF')");
    const ResultadoRespuestaVWEB r =
        aplicar(QStringLiteral("3"), QStringLiteral("<proceder>1</proceder><predata>") + c.predata +
                                         QStringLiteral("</predata>"));
    ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
    EXPECT_EQ(permisos(), c.despues);
    for (const QString& l : c.lineas) {
      EXPECT_TRUE(r.actividad.contains(l)) << l.toStdString() << "\n" << r.actividad.toStdString();
    }
    if (c.lineas.isEmpty()) {
      EXPECT_FALSE(r.actividad.contains(QStringLiteral("Permisos revocados")));
    }
    EXPECT_EQ(numero("SELECT COUNT(*) FROM PermisosTemp"), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM GruposPermisos"), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Usuarios WHERE PermisosCambiados = 0"), 0);
  }
}

TEST_P(PerfilesSeguridad, SinOrdenDeProcederNadaCambia) {
  const struct {
    const char* nombre;
    QString proceder;
  } casos[] = {
      {"proceder 0", QStringLiteral("<proceder>0</proceder>")},
      {"proceder vacío", QStringLiteral("<proceder/>")},
      {"sin proceder", QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ResultadoRespuestaVWEB r =
        aplicar(QStringLiteral("3"), c.proceder + QStringLiteral("<def>Nueva1</def><predata>") + grupo("N1") +
                                         permisoTemp("S1", 1) + QStringLiteral("</predata>"));
    EXPECT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
    nadaCambio();
  }
}

TEST_P(PerfilesSeguridad, UnaListaVaciaSoloQuitaLasDelegacionesYCambiaLaClave) {
  sql("UPDATE Usuarios SET idGrupo = 'L1' WHERE idUsuario = 'DEF'");
  const ResultadoRespuestaVWEB r =
      aplicar(QStringLiteral("3"), QStringLiteral("<proceder>1</proceder><def> Nueva1 </def><predata/>"));
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  EXPECT_EQ(permisos(), antes());
  EXPECT_EQ(numero("SELECT COUNT(*) FROM GruposPermisos"), 0);
  // DEF logs in with the password sent, kept only as its hash.
  const QString guardada = valor("SELECT Contrasena FROM Usuarios WHERE idUsuario = 'DEF'").toString();
  EXPECT_FALSE(guardada.contains(QStringLiteral("Nueva1"), Qt::CaseInsensitive));
  EXPECT_TRUE(HashClave::EsHash(guardada));
  CredencialesUsuario credenciales(db_);
  EXPECT_EQ(credenciales.ComprobarClave(QStringLiteral("DEF"), QStringLiteral("Nueva1")),
            CredencialesUsuario::Comprobacion::Correcta);
  EXPECT_EQ(credenciales.ComprobarClave(QStringLiteral("DEF"), QStringLiteral("Otra")),
            CredencialesUsuario::Comprobacion::Incorrecta);
  EXPECT_EQ(valor("SELECT idGrupo FROM Usuarios WHERE idUsuario = 'DEF'").toString(), QStringLiteral("ADMIN"));
}

TEST_P(PerfilesSeguridad, ElGrupoPredeterminadoRecibeALosUsuariosDeGruposLocales) {
  sql("INSERT INTO Grupos (idGrupo, b2bGrupoSeguridad) VALUES ('S2', 'Y'), ('L2', NULL), ('L3', NULL)");
  sql("INSERT INTO Usuarios (idUsuario, idGrupo) VALUES ('U2', 'S2'), ('U3', 'ADMIN'), ('U4', 'L2')");
  // S3 arrives with the answer as a group of the service.
  const ResultadoRespuestaVWEB r = aplicar(
      QStringLiteral("3"), QStringLiteral("<proceder>1</proceder><grupopredeterminado>S3</grupopredeterminado><predata>") +
                               grupo("S3", "Z") + permisoTemp("S3", 1) + QStringLiteral("</predata>"));
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  EXPECT_EQ(filas("SELECT idUsuario, idGrupo FROM Usuarios WHERE idUsuario LIKE 'U%' ORDER BY idUsuario"),
            QStringList({"U1|S3", "U2|S2", "U3|ADMIN", "U4|S3"}));
  EXPECT_EQ(valor("SELECT idGrupo FROM Usuarios WHERE idUsuario = 'DEF'").toString(), QStringLiteral("ADMIN"));
  // The local groups left without users went; ADMIN and the service's stay.
  EXPECT_EQ(filas("SELECT idGrupo FROM Grupos ORDER BY idGrupo"), QStringList({"ADMIN", "S1", "S2", "S3"}));
}

TEST_P(PerfilesSeguridad, UnaSentenciaQueFallaNoDejaNada) {
  const struct {
    const char* nombre;
    const char* tabla;
    const char* operacion;
    QString extra;
  } casos[] = {
      {"vaciar las filas preparadas", "PermisosTemp", "DELETE", QString()},
      {"la clave de DEF", "Usuarios", "UPDATE", QStringLiteral("<def>Nueva1</def>")},
      {"un registro de los datos", "Grupos", "INSERT", QString()},
      {"las delegaciones", "GruposPermisos", "DELETE", QString()},
      {"revocar", "Permisos", "DELETE", QString()},
      {"conceder", "Permisos", "INSERT", QString()},
      {"marcar los usuarios", "Usuarios", "UPDATE", QString()},
      {"quitar los grupos locales", "Grupos", "DELETE",
       QStringLiteral("<grupopredeterminado>S1</grupopredeterminado>")},
  };
  // A staged row of an earlier answer stays where it was too.
  sql("INSERT INTO PermisosTemp (idGrupo, Permiso, idModulo, GrupoCliente) VALUES ('S1', 7, 'PRUEBA', 'DEF')");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString tabla = QString::fromUtf8(c.tabla), operacion = QString::fromUtf8(c.operacion);
    fallarCambiosDe(tabla, operacion);
    const ResultadoRespuestaVWEB r =
        aplicar(QStringLiteral("3"), QStringLiteral("<proceder>1</proceder>") + c.extra + QStringLiteral("<predata>") +
                                         grupo("N1") + permisoTemp("S1", 1) + permisoTemp("S1", 4) +
                                         QStringLiteral("</predata>"));
    quitarFalla(tabla, operacion);
    EXPECT_FALSE(r.resultadoTransaccion) << r.actividad.toStdString();
    nadaCambio();
    EXPECT_EQ(filas("SELECT idGrupo, Permiso FROM PermisosTemp"), QStringList({"S1|7"}));
  }
}

TEST_P(PerfilesSeguridad, SoloUnaRespuestaEnLineaCambiaLosPerfiles) {
  const ResultadoRespuestaVWEB r =
      aplicar(QStringLiteral("3"),
              QStringLiteral("<proceder>1</proceder><def>Nueva1</def><predata>") + permisoTemp("S1", 1) +
                  QStringLiteral("</predata>"),
              false);
  EXPECT_FALSE(r.resultadoTransaccion);
  EXPECT_TRUE(r.actividad.contains(QStringLiteral("solo se reciben en línea"))) << r.actividad.toStdString();
  nadaCambio();
}

VELMORA_EN_CADA_MOTOR(PerfilesSeguridad);

}  // namespace
