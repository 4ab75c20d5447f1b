// The start-up update check and the installation of the published program,
// on a database made from the shipped scripts, on every engine.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>
#include <optional>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "EjecutorGrabado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "actualizacion/ClavePublicador.h"
#include "actualizacion/ILanzadorActualizador.h"
#include "actualizacion/LanzadorVelmoraUpdater.h"
#include "actualizacion/UpdateEngine.h"
#include "actualizacion/VerificadorFirma.h"
#include "cifrado/clsEncriptor.h"
#include "cifrado/clsMD5File.h"
#include "clsZelVuzazir.h"
#include "ILecturaAsincrona.h"
#include "ITransferenciaBLOB.h"
#include "LecturaAsincrona.h"
#include "TransferenciaBLOB.h"
#include "clsDB.h"

namespace {
// Stands in for the updater program: keeps what it was handed.
class LanzadorGrabado : public ILanzadorActualizador {
 public:
  Resultado Lanzar(const QString& p, const QString& f) override {
    ++lanzamientos;
    paquete = p;
    rutaFirma = f;
    QFile archivo(p);
    if (archivo.open(QIODevice::ReadOnly)) contenido = archivo.readAll();
    firma = VerificadorFirma::LeerArchivoFirma(f);
    return resultado;
  }
  QString RutaActualizador() const override { return QStringLiteral("/opt/velmora/VelmoraUpdater"); }

  Resultado resultado = Resultado::Iniciado;
  int lanzamientos = 0;
  QString paquete;
  QString rutaFirma;
  QByteArray contenido;
  QByteArray firma;
};

bool contiene(const MensajesGuionados& m, const QString& parte) {
  for (const auto& p : m.preguntas())
    if (p.texto.contains(parte)) return true;
  return false;
}
}  // namespace

class MotorActualizacion : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(VerificadorFirma::GenerarParClaves(publica, secreta));
    ASSERT_TRUE(zel.Registro_SetValor(QString(), ClavePublicador::kValorRegistro,
                                      QString::fromLatin1(publica.toBase64()), eCadena));
    motor = std::make_unique<UpdateEngine>(zel, db_, VersionPrograma{1, 2, 9});
    motor->EstablecerLanzador(&lanzador);
    motor->EstablecerEsperaCierre([this] {
      ++esperas;
      return cerrados;
    });
  }

  // firma: nullopt stores Null; md5De: the package whose digest is published.
  void publicar(const VersionPrograma& v, const QByteArray& binario, const std::optional<QByteArray>& firma,
                const std::optional<QByteArray>& md5De = std::nullopt) {
    const QByteArray origenMD5 = md5De.value_or(binario);
    const QString md5 = clsMD5File().DigestStrToHexStr(QString::fromLatin1(origenMD5));
    QSqlQuery q(db());
    q.exec(QStringLiteral("DELETE FROM BinariosAct"));
    ASSERT_TRUE(q.prepare(QStringLiteral(
        "INSERT INTO BinariosAct (Producto, Major, Minor, Revision, MD5Hash, Firma, Binario) VALUES (?, ?, ?, ?, ?, ?, ?)")));
    q.addBindValue(QStringLiteral("Velmora"));
    q.addBindValue(v.Major);
    q.addBindValue(v.Minor);
    q.addBindValue(v.Revision);
    q.addBindValue(clsEncriptor().Encrypt(md5));
    q.addBindValue(firma ? QVariant(QString::fromLatin1(firma->toBase64())) : QVariant(QMetaType::fromType<QString>()));
    q.addBindValue(binario);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  void publicarFirmado(const VersionPrograma& v) { publicar(v, paquete, VerificadorFirma::Firmar(paquete, secreta)); }

  void pendiente(int valor) { ASSERT_TRUE(zel.Registro_SetValor(QString(), UpdateEngine::kValorPendiente, valor, eNumerico)); }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
  LanzadorGrabado lanzador;
  std::unique_ptr<UpdateEngine> motor;
  QByteArray publica, secreta;
  QByteArray paquete = QByteArray("paquete de instalación ") + QByteArray(3000, '\x7f') + "\x01\x00\x02";
  int esperas = 0;
  bool cerrados = true;
};

TEST_P(MotorActualizacion, StartUpDecisions) {
  struct Caso {
    const char* nombre;
    std::optional<VersionPrograma> publicada;  // nullopt: no row
    VersionPrograma programa;
    const char* lineaComandos;
    const char* scriptPendiente;
    int marcaAntes;
    int respuesta;  // to the install prompt; 0 none scripted
    bool continuar;
    bool encontrada;
    ResultadoInstalacion instalacion;
    int lanzamientos;
    int marcaDespues;
    const char* mensaje;  // part of a message that must be shown; "" none at all
  };
  const Caso casos[] = {
      {"nada publicado", std::nullopt, {1, 2, 0}, "", "", 1, 0, true, false, ResultadoInstalacion::NoIntentada, 0, 0, ""},
      {"misma version", VersionPrograma{1, 2, 0}, {1, 2, 0}, "", "", 1, 0, true, false,
       ResultadoInstalacion::NoIntentada, 0, 0, ""},
      {"nueva, cancelada", VersionPrograma{1, 3, 0}, {1, 2, 9}, "", "", 0, vb::Cancel, false, true,
       ResultadoInstalacion::Cancelada, 0, 0, "necesita actualizarse"},
      {"nueva, aceptada", VersionPrograma{1, 3, 0}, {1, 2, 9}, "", "", 0, vb::OK, false, true,
       ResultadoInstalacion::Iniciada, 1, 1, "necesita actualizarse"},
      {"nueva, desatendida", VersionPrograma{1, 3, 0}, {1, 2, 9}, "", "", 0, 0, false, true,
       ResultadoInstalacion::Cancelada, 0, 0, "necesita actualizarse"},
      {"nueva con linea de comandos", VersionPrograma{1, 3, 0}, {1, 2, 9}, "/actualizarlan", "", 0, 0, false, true,
       ResultadoInstalacion::NoIntentada, 0, 0, ""},
      {"instalacion anterior inconclusa", VersionPrograma{1, 3, 0}, {1, 2, 9}, "", "", 1, 0, false, true,
       ResultadoInstalacion::ReinicioRequerido, 0, 0, "Parece que la última actualización"},
      {"programa mas reciente", VersionPrograma{1, 2, 0}, {1, 2, 1}, "", "", 0, 0, false, false,
       ResultadoInstalacion::NoIntentada, 0, 0, "(v1.2.1) es mas reciente que la base de datos (v1.2.0)."},
      {"mas reciente con script", VersionPrograma{1, 2, 0}, {1, 2, 1}, "", "/tmp/act.sql", 0, 0, true, false,
       ResultadoInstalacion::NoIntentada, 0, 0, "es mas reciente"},
      {"mas reciente en lote con script", VersionPrograma{1, 2, 0}, {1, 2, 1}, "/lote", "/tmp/act.sql", 0, 0, true,
       false, ResultadoInstalacion::NoIntentada, 0, 0, ""},
      {"mas reciente en lote", VersionPrograma{1, 2, 0}, {1, 2, 1}, "/lote", "", 0, 0, false, false,
       ResultadoInstalacion::NoIntentada, 0, 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QSqlQuery(db()).exec(QStringLiteral("DELETE FROM BinariosAct"));
    if (c.publicada) publicarFirmado(*c.publicada);
    pendiente(c.marcaAntes);
    mensajes.limpiar();
    if (c.respuesta) mensajes.responder(c.respuesta);
    lanzador.lanzamientos = 0;
    UpdateEngine m(zel, db_, c.programa);
    m.EstablecerLanzador(&lanzador);
    m.EstablecerEsperaCierre([] { return true; });

    const ResultadoActualizacionInicio r =
        m.VerificarActualizacionInicio(QString::fromLatin1(c.lineaComandos), QString::fromLatin1(c.scriptPendiente));
    EXPECT_EQ(r.continuar, c.continuar);
    EXPECT_EQ(r.actualizacionEncontrada, c.encontrada);
    EXPECT_EQ(r.instalacion, c.instalacion);
    EXPECT_EQ(lanzador.lanzamientos, c.lanzamientos);
    EXPECT_EQ(m.ValorActualizacionPendiente(), c.marcaDespues);
    if (*c.mensaje)
      EXPECT_TRUE(contiene(mensajes, QString::fromUtf8(c.mensaje)));
    else
      EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

TEST_P(MotorActualizacion, UnfinishedInstallationIsRefusedOnceThenOfferedAgain) {
  publicarFirmado({1, 3, 0});
  pendiente(1);
  EXPECT_EQ(motor->VerificarActualizacionInicio(QString(), QString()).instalacion,
            ResultadoInstalacion::ReinicioRequerido);
  EXPECT_EQ(motor->ValorActualizacionPendiente(), 0);
  mensajes.limpiar();
  mensajes.responder(vb::Cancel);
  EXPECT_EQ(motor->VerificarActualizacionInicio(QString(), QString()).instalacion, ResultadoInstalacion::Cancelada);
  EXPECT_TRUE(contiene(mensajes, QStringLiteral("necesita actualizarse")));
  EXPECT_EQ(lanzador.lanzamientos, 0);
}

TEST_P(MotorActualizacion, PublishedVersionThatCannotBeReadIsNoUpdate) {
  ASSERT_TRUE(QSqlQuery(db()).exec(QStringLiteral("DROP TABLE BinariosAct")));
  pendiente(0);
  const ResultadoActualizacionInicio r = motor->VerificarActualizacionInicio(QString(), QString());
  EXPECT_TRUE(r.continuar);
  EXPECT_FALSE(r.actualizacionEncontrada);
  EXPECT_EQ(lanzador.lanzamientos, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_FALSE(motor->LeerVersionPublicada().hayActualizacion());
}

TEST_P(MotorActualizacion, AcceptedUpdateHandsTheVerifiedPackageAndItsSignatureToTheUpdater) {
  publicarFirmado({1, 3, 0});
  mensajes.responder(vb::OK);
  const ResultadoActualizacionInicio r = motor->VerificarActualizacionInicio(QString(), QString());
  EXPECT_FALSE(r.continuar);
  EXPECT_TRUE(r.terminarPrograma());
  EXPECT_EQ(esperas, 1);
  ASSERT_EQ(lanzador.lanzamientos, 1);
  EXPECT_EQ(lanzador.paquete, motor->RutaInstalador());
  EXPECT_TRUE(lanzador.paquete.endsWith(QStringLiteral("/DB/Velmora_Act.exe")));
  EXPECT_EQ(lanzador.contenido, paquete);
  EXPECT_EQ(VerificadorFirma::VerificarDatos(lanzador.contenido, lanzador.firma, publica),
            VerificadorFirma::Resultado::Valida);
  EXPECT_EQ(lanzador.rutaFirma, UpdateEngine::RutaFirma(motor->RutaInstalador()));
  EXPECT_EQ(motor->ValorActualizacionPendiente(), 1);
  // The updater takes them over: they stay until the helper holds its copy.
  EXPECT_TRUE(QFile::exists(lanzador.paquete));
  EXPECT_TRUE(QFile::exists(lanzador.rutaFirma));
  UpdateEngine::BorrarPaqueteEntregado(lanzador.paquete);
  EXPECT_FALSE(QFile::exists(lanzador.paquete));
  EXPECT_FALSE(QFile::exists(lanzador.rutaFirma));
}

TEST_P(MotorActualizacion, PackageNobodyWillInstallIsDeleted) {
  struct Caso {
    const char* nombre;
    bool sinDigest;
    bool cerrados;
    ILanzadorActualizador::Resultado lanzado;
    ResultadoInstalacion esperado;
    int lanzamientos;
  };
  const Caso casos[] = {
      {"sin digest publicado", true, true, ILanzadorActualizador::Resultado::Iniciado,
       ResultadoInstalacion::Rechazada, 0},
      {"otros programas abiertos", false, false, ILanzadorActualizador::Resultado::Iniciado,
       ResultadoInstalacion::Cancelada, 0},
      {"actualizador no iniciado", false, true, ILanzadorActualizador::Resultado::NoIniciado,
       ResultadoInstalacion::Fallida, 1},
      {"actualizador ausente", false, true, ILanzadorActualizador::Resultado::NoEncontrado,
       ResultadoInstalacion::ActualizadorNoDisponible, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    publicarFirmado({1, 3, 0});
    if (c.sinDigest) ASSERT_TRUE(QSqlQuery(db()).exec(QStringLiteral("UPDATE BinariosAct SET MD5Hash = NULL")));
    cerrados = c.cerrados;
    lanzador.resultado = c.lanzado;
    lanzador.lanzamientos = 0;
    mensajes.limpiar();
    mensajes.responder(vb::OK);
    EXPECT_EQ(motor->InstalarActualizacion(false), c.esperado);
    EXPECT_EQ(lanzador.lanzamientos, c.lanzamientos);
    EXPECT_FALSE(QFile::exists(motor->RutaInstalador()));
    EXPECT_FALSE(QFile::exists(UpdateEngine::RutaFirma(motor->RutaInstalador())));
    EXPECT_EQ(motor->ValorActualizacionPendiente(), 0);
  }
}

TEST_P(MotorActualizacion, PackageWithoutTheValidSignatureIsDeletedAndTheProgramGoesOn) {
  QByteArray otraPublica, otraSecreta;
  ASSERT_TRUE(VerificadorFirma::GenerarParClaves(otraPublica, otraSecreta));
  QByteArray alterado = paquete;
  alterado[10] = 'X';
  struct Caso {
    const char* nombre;
    QByteArray binario;
    std::optional<QByteArray> firma;
    const char* mensaje;
  };
  // The tampered package is published with its own MD5, so only the
  // signature can catch it.
  const Caso casos[] = {
      {"alterado", alterado, VerificadorFirma::Firmar(paquete, secreta), "no es válida"},
      {"otra clave", paquete, VerificadorFirma::Firmar(paquete, otraSecreta), "no es válida"},
      {"sin firma", paquete, std::nullopt, "no trae la firma"},
      {"firma vacia", paquete, QByteArray(), "no trae la firma"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    publicar({1, 3, 0}, c.binario, c.firma);
    mensajes.limpiar();
    mensajes.responder(vb::OK);
    const ResultadoActualizacionInicio r = motor->VerificarActualizacionInicio(QString(), QString());
    EXPECT_TRUE(r.continuar);
    EXPECT_EQ(r.instalacion, ResultadoInstalacion::Rechazada);
    EXPECT_EQ(lanzador.lanzamientos, 0);
    EXPECT_FALSE(QFile::exists(motor->RutaInstalador()));
    EXPECT_FALSE(QFile::exists(UpdateEngine::RutaFirma(motor->RutaInstalador())));
    EXPECT_EQ(motor->ValorActualizacionPendiente(), 0);
    EXPECT_TRUE(contiene(mensajes, QString::fromUtf8(c.mensaje)));
    EXPECT_TRUE(contiene(mensajes, QStringLiteral("Velmora seguirá funcionando con la versión instalada")));
  }
}

TEST_P(MotorActualizacion, PublishedDigestIsStillChecked) {
  // Signed by the publisher, but the database publishes the digest of
  // another file.
  publicar({1, 3, 0}, paquete, VerificadorFirma::Firmar(paquete, secreta), QByteArray("otro archivo"));
  mensajes.responder(vb::OK);
  EXPECT_EQ(motor->InstalarActualizacion(false), ResultadoInstalacion::Rechazada);
  EXPECT_TRUE(contiene(mensajes, QStringLiteral("No se pudo verificar la autenticidad del archivo de actualización.")));
  EXPECT_FALSE(QFile::exists(motor->RutaInstalador()));
  EXPECT_EQ(lanzador.lanzamientos, 0);

  // A package with no digest at all is never run either, and is not left
  // behind; nothing is said.
  const QString ruta = motor->RutaInstalador();
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(paquete);
  f.close();
  ASSERT_TRUE(VerificadorFirma::EscribirArchivoFirma(UpdateEngine::RutaFirma(ruta), VerificadorFirma::Firmar(paquete, secreta)));
  mensajes.limpiar();
  EXPECT_FALSE(motor->VerificarInstalador(ruta, QString(), QString::fromLatin1(VerificadorFirma::Firmar(paquete, secreta).toBase64()), false));
  EXPECT_FALSE(QFile::exists(ruta));
  EXPECT_FALSE(QFile::exists(UpdateEngine::RutaFirma(ruta)));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(MotorActualizacion, MissingUpdaterIsSaidPlainlyAndTheProgramGoesOn) {
  publicarFirmado({1, 3, 0});
  LanzadorVelmoraUpdater ausente(entorno.ruta(QStringLiteral("programa")));
  motor->EstablecerLanzador(&ausente);
  mensajes.responder(vb::OK);
  const ResultadoActualizacionInicio r = motor->VerificarActualizacionInicio(QString(), QString());
  EXPECT_TRUE(r.continuar);
  EXPECT_EQ(r.instalacion, ResultadoInstalacion::ActualizadorNoDisponible);
  EXPECT_TRUE(contiene(mensajes, QStringLiteral("No se encontró el programa de actualización ") +
                                     entorno.ruta(QStringLiteral("programa/VelmoraUpdater"))));
  // Nothing was started, so the next start has nothing to confirm.
  EXPECT_EQ(motor->ValorActualizacionPendiente(), 0);
}

TEST_P(MotorActualizacion, OtherProgramsLeftOpenOrNoPackageStopTheAttempt) {
  publicarFirmado({1, 3, 0});
  cerrados = false;
  mensajes.responder(vb::OK);
  EXPECT_EQ(motor->InstalarActualizacion(false), ResultadoInstalacion::Cancelada);
  EXPECT_EQ(lanzador.lanzamientos, 0);

  QSqlQuery(db()).exec(QStringLiteral("DELETE FROM BinariosAct"));
  mensajes.limpiar();
  mensajes.responder(vb::OK);
  EXPECT_EQ(motor->InstalarActualizacion(false), ResultadoInstalacion::SinPaquete);
  EXPECT_TRUE(contiene(mensajes, QStringLiteral("No se encuentra el paquete de actualización")));
}

TEST_P(MotorActualizacion, SilentInstallationHandsThePackageBackWithoutAsking) {
  publicarFirmado({1, 3, 0});
  // A leftover package of an earlier attempt is replaced.
  QDir().mkpath(QFileInfo(motor->RutaInstalador()).absolutePath());
  QFile viejo(motor->RutaInstalador());
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("viejo");
  viejo.close();
  QString ruta, firma;
  EXPECT_EQ(motor->InstalarActualizacion(true, &ruta, &firma), ResultadoInstalacion::EntregadaAlLlamador);
  EXPECT_EQ(ruta, motor->RutaInstalador());
  EXPECT_EQ(firma, UpdateEngine::RutaFirma(ruta));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), paquete);
  EXPECT_EQ(VerificadorFirma::VerificarDatos(paquete, VerificadorFirma::LeerArchivoFirma(firma), publica),
            VerificadorFirma::Resultado::Valida);
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(esperas, 0);
  EXPECT_EQ(lanzador.lanzamientos, 0);
}

TEST_P(MotorActualizacion, AdministratorCredentialsAreNeverReadNorStored) {
  // Values an older installation may have left in the database.
  const clsEncriptor cifra;
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("EXU"), 0, cifra.Encrypt(QStringLiteral("DOMINIO\\Administrador"))));
  ASSERT_TRUE(db_.Set_Variable(QStringLiteral("EXC"), 0, cifra.Encrypt(QStringLiteral("Secreta123"))));
  publicarFirmado({1, 3, 0});
  EjecutorGrabado ejecutor;
  mensajes.responder(vb::OK);
  motor->VerificarActualizacionInicio(QString(), QString());

  QString usuario = QStringLiteral("x"), clave = QStringLiteral("y");
  motor->ObtenerCredencialesAdministrador(usuario, clave);
  EXPECT_TRUE(usuario.isEmpty());
  EXPECT_TRUE(clave.isEmpty());
  for (const char* valor : {"RAUse", "RACon"}) {
    QVariant v;
    zel.Registro_GetValor(QString(), QString::fromLatin1(valor), v, eCadena, QString(), HKEY_LOCAL_MACHINE, true);
    EXPECT_TRUE(v.toString().isEmpty()) << valor;
  }
  // Running something as administrator hands no account to anybody.
  const QString programa = entorno.ruta(QStringLiteral("instalador"));
  QFile p(programa);
  ASSERT_TRUE(p.open(QIODevice::WriteOnly));
  p.close();
  QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
  EXPECT_EQ(motor->EjecutarComoAdministrador(programa, 0, QStringLiteral("/SILENT")), std::optional<bool>(true));
  ASSERT_FALSE(ejecutor.llamadas().empty());
  for (const auto& l : ejecutor.llamadas())
    for (const QString& a : l.argumentos) {
      EXPECT_FALSE(a.contains(QStringLiteral("Secreta123")));
      EXPECT_FALSE(a.contains(QStringLiteral("Administrador")));
    }
  for (const auto& pr : mensajes.preguntas()) EXPECT_FALSE(pr.texto.contains(QStringLiteral("Secreta123")));
}

TEST_P(MotorActualizacion, DevelopmentEnvironmentShowsWhatWouldRunAndRunsNothing) {
  EjecutorGrabado ejecutor;
  motor->EnEntornoDesarrollo = true;
  EXPECT_EQ(motor->EjecutarComoAdministrador(QStringLiteral("/opt/x/setup"), 0, QStringLiteral("/SILENT")),
            std::nullopt);
  EXPECT_TRUE(ejecutor.llamadas().empty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("/opt/x/setup\n/SILENT\n")));

  publicarFirmado({1, 3, 0});
  mensajes.limpiar();
  mensajes.responder(vb::OK);
  EXPECT_EQ(motor->InstalarActualizacion(false), ResultadoInstalacion::NoEjecutadaEnDesarrollo);
  EXPECT_EQ(lanzador.lanzamientos, 0);
  EXPECT_EQ(motor->ValorActualizacionPendiente(), 0);
}

VELMORA_EN_CADA_MOTOR(MotorActualizacion);

namespace {

// Stands in for the waiting window of the package's read: keeps what it was
// asked and reads it on the caller's connection, or gives up.
class LecturaGrabada : public ILecturaAsincrona {
 public:
  bool Leer(clsDB& db, const QString& sql, Resultado& r) override {
    consultas << sql;
    return responde && LecturaAsincrona::LeerSincrono(db, sql, r);
  }
  QStringList consultas;
  bool responde = true;
};

// Stands in for the progress window of a large package.
class TransferenciaGrabada : public ITransferenciaBLOB {
 public:
  bool Descargar(const QByteArray& datos, const QString& archivo) override {
    ++descargas;
    if (!completa) return false;
    QSaveFile f(archivo);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size() && f.commit();
  }
  bool Cargar(clsRecordset&, const QString&, const QString&, const QString&) override { return false; }
  int descargas = 0;
  bool completa = true;
};

}  // namespace

// The engine on a station of the database under a daily login, with the
// installed read and transfer in place of the windows.
class MotorActualizacionEstacion : public MotorActualizacion {
 protected:
  void SetUp() override {
    MotorActualizacion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), PruebaConMotor::motor() == MotorPrueba::MariaDB, QStringLiteral("act"), conexion_, error))
        << error.toStdString();
    estacionDB_.Conexion(conexion_);
    motor = std::make_unique<UpdateEngine>(zel, estacionDB_, VersionPrograma{1, 2, 9});
    motor->EstablecerLanzador(&lanzador);
    LecturaAsincrona::Instalar(&lectura_);
    TransferenciaBLOB::Instalar(&transferencia_);
  }
  void TearDown() override {
    LecturaAsincrona::Instalar(nullptr);
    TransferenciaBLOB::Instalar(nullptr);
    motor.reset();
    estacionDB_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    MotorActualizacion::TearDown();
  }
  QByteArray instalado() {
    QFile f(motor->RutaInstalador());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB estacionDB_;
  LecturaGrabada lectura_;
  TransferenciaGrabada transferencia_;
};

TEST_P(MotorActualizacionEstacion, ThePackageIsReadThroughTheInstalledReadAndWrittenThroughTheTransfer) {
  struct Caso {
    const char* nombre;
    qint64 tamano;
    bool responde;
    bool completa;
    ResultadoInstalacion esperado;
    int descargas;
  };
  const qint64 grande = TransferenciaBLOB::kMaximoDirecto + 1;
  const Caso casos[] = {
      {"small package, written directly", 4000, true, true, ResultadoInstalacion::EntregadaAlLlamador, 0},
      {"large package, through the transfer", grande, true, true, ResultadoInstalacion::EntregadaAlLlamador, 1},
      {"read closed before its end", grande, false, true, ResultadoInstalacion::Fallida, 0},
      {"transfer not run to its end", grande, true, false, ResultadoInstalacion::Fallida, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    paquete = QByteArray(c.tamano, 'Z');
    paquete[0] = 'P';
    publicarFirmado({1, 3, 0});
    lectura_ = LecturaGrabada();
    lectura_.responde = c.responde;
    transferencia_ = TransferenciaGrabada();
    transferencia_.completa = c.completa;
    QString ruta, argumentos;
    EXPECT_EQ(motor->InstalarActualizacion(true, &ruta, &argumentos), c.esperado);
    ASSERT_EQ(lectura_.consultas.size(), 1);
    EXPECT_TRUE(lectura_.consultas[0].contains(QStringLiteral("BinariosAct")));
    EXPECT_EQ(transferencia_.descargas, c.descargas);
    if (c.esperado == ResultadoInstalacion::EntregadaAlLlamador) {
      EXPECT_EQ(instalado(), paquete);
    } else {
      EXPECT_TRUE(ruta.isEmpty());
      EXPECT_FALSE(QFile::exists(motor->RutaInstalador()));
    }
    EXPECT_EQ(lanzador.lanzamientos, 0);
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(MotorActualizacionEstacion);

TEST(ComparacionesPrograma, AgainstTheProgramOrAGivenVersion) {
  EntornoTemporal entorno;
  clsZelVuzazir zel;
  clsDB db;
  UpdateEngine m(zel, db, {1, 10, 0});
  EXPECT_TRUE(m.ProgramaEsMasReciente({1, 9, 99}));
  EXPECT_FALSE(m.ProgramaEsMasReciente({1, 10, 0}));
  EXPECT_FALSE(m.CompararVersionPrograma({1, 10, 0}));
  EXPECT_TRUE(m.CompararVersionPrograma({2, 0, 0}));
  EXPECT_FALSE(m.CompararVersionPrograma({2, 0, 0}, VersionPrograma{2, 0, 1}));
  EXPECT_TRUE(m.ProgramaEsMasReciente({2, 0, 0}, VersionPrograma{2, 0, 1}));
}

TEST(LanzadorActualizador, StartsTheUpdaterBesideTheProgramUnelevatedWithFixedArguments) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  EjecutorGrabado ejecutor;
  const QString carpeta = entorno.ruta(QStringLiteral("bin"));
  QDir().mkpath(carpeta);
  LanzadorVelmoraUpdater lanzador(carpeta, ejecutor);
  EXPECT_EQ(lanzador.Lanzar(QStringLiteral("/d/p.exe"), QStringLiteral("/d/p.exe.sig")),
            ILanzadorActualizador::Resultado::NoEncontrado);
  EXPECT_TRUE(ejecutor.llamadas().empty());

  const QString programa = carpeta + QStringLiteral("/VelmoraUpdater");
  QFile f(programa);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
  // A name with blanks and shell characters stays one argument; no pkexec,
  // no Inno switches: the updater runs as the user.
  const QString paquete = QStringLiteral("/d/mi paquete;$(x).exe");
  EXPECT_EQ(lanzador.Lanzar(paquete, paquete + QStringLiteral(".sig")), ILanzadorActualizador::Resultado::Iniciado);
  ASSERT_EQ(ejecutor.llamadas().size(), 1u);
  EXPECT_EQ(ejecutor.ultima().tipo, EjecutorGrabado::Tipo::Iniciar);
  EXPECT_EQ(ejecutor.ultima().programa, QFileInfo(programa).absoluteFilePath());
  EXPECT_EQ(ejecutor.ultima().argumentos, (QStringList{QStringLiteral("--instalar"), paquete, QStringLiteral("--firma"),
                                                       paquete + QStringLiteral(".sig")}));

  ejecutor.responder(ResultadoComando::noIniciado(QStringLiteral("sin memoria")));
  EXPECT_EQ(lanzador.Lanzar(paquete, paquete + QStringLiteral(".sig")), ILanzadorActualizador::Resultado::NoIniciado);
}
