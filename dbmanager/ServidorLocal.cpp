/*
 * Prepares this computer's own database server through a helper program, run directly to look and
 * through pkexec to make changes. The lines the helper prints are parsed into an Informe, which
 * carries what the later steps need: the socket and account for the administrator connection, and
 * the port for the daily connection string. PrepararServidor therefore comes before
 * PrepararBaseDeDatos and CadenaConexionDiaria, which take its report.
 */
#include "ServidorLocal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "ConstructorCadenaConexion.h"
#include "CuentaDiaria.h"
#include "DatosServidorSQL.h"
#include "EstadoDBCnxManager.h"
#include "ReconocimientoBaseDatos.h"
#include "RegistroDBCnxManager.h"
#include "UbicacionScripts.h"
#include "clsZelVuzazir.h"

namespace {

const QString kSeccion = QStringLiteral("ServidorLocal");
const QString kAyudante = QStringLiteral("velmora-servidor-local");
// Five minutes, or 300000 ms, counted from when the program has started; under pkexec the time a
// person takes to type the password is part of it.
constexpr int kEsperaMs = 5 * 60 * 1000;

QString Ajuste(const QString& nombre) {
  QVariant v;
  EstadoDBCnxManager::actual().Vuzazir().Registro_GetValor(kSeccion, nombre, v, eCadena, QString());
  return v.toString().trimmed();
}

// Atomic because Qt connection names are shared by the whole process, and two threads must not
// draw the same number.
std::atomic<int> contador{0};

// pkexec ends with this code when it cannot run the program it is given or
// the system does not authorise it; the helper never uses it.
constexpr int kSalidaPkexecFallido = 127;

QString TextoSinPkexec() {
  return QStringLiteral(
      "Este equipo no tiene pkexec (PolicyKit), el programa con el que el sistema operativo pide la contraseña de un "
      "administrador para preparar el servidor de base de datos. Instálelo y vuelva a intentarlo; en Debian y Ubuntu "
      "viene en el paquete policykit-1:\r\n\r\n     sudo apt install policykit-1");
}

QString TextoSinAyudante(const QString& ruta) {
  return QStringLiteral("No se encontró el programa auxiliar ") + kAyudante +
         QStringLiteral(", que prepara el servidor de base de datos con permisos de administrador (se buscó en ") +
         ruta + QStringLiteral("). Vuelva a instalar el programa en este equipo y vuelva a intentarlo.");
}

QString TextoNoAutorizado(const QString& motivo) {
  QString t = QStringLiteral(
      "El sistema operativo (PolicyKit) no autorizó la preparación del servidor de base de datos. Compruebe que el "
      "servicio PolicyKit está instalado y en marcha (en Debian y Ubuntu, el paquete policykit-1) y que escribe la "
      "contraseña de un administrador de este equipo cuando se le pida; luego vuelva a intentarlo.");
  if (!motivo.isEmpty()) t += QStringLiteral("\r\n\r\npkexec: ") + motivo;
  return t;
}

bool EsEjecutable(const QString& ruta) {
  const QFileInfo f(ruta);
  // Folders usually carry the execute permission as well, so isFile is needed to turn them down.
  return f.isFile() && f.isExecutable();
}

}  // namespace

QString ServidorLocal::RutaPkexec() {
  const QString ajuste = Ajuste(QStringLiteral("Pkexec"));
  if (!ajuste.isEmpty()) return ajuste;
  // Empty when the system has no pkexec; EsEjecutable then says no and PrepararServidor answers
  // with the installation text. A path from the settings is returned as it is and meets the same
  // test there.
  return QStandardPaths::findExecutable(QStringLiteral("pkexec"));
}

QString ServidorLocal::RutaAyudante() {
  const QString ajuste = Ajuste(QStringLiteral("Ayudante"));
  if (!ajuste.isEmpty()) return ajuste;
  // Installed beside the program (prefix/bin and prefix/libexec/velmora),
  // else where the system's packages put it, else beside a program run
  // from its build folder.
  const QStringList candidatos{
      QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../libexec/velmora/") + kAyudante),
      QStringLiteral("/usr/libexec/velmora/") + kAyudante, QStringLiteral("/usr/local/libexec/velmora/") + kAyudante,
      QCoreApplication::applicationDirPath() + u'/' + kAyudante};
  // The order is the preference: a helper installed with this program goes before one from the
  // system folders.
  for (const QString& c : candidatos)
    if (QFileInfo(c).isFile()) return c;
  // With no helper found the result is still a path, the one under /usr/libexec, so the error text
  // can name a place that was searched.
  return candidatos[1];
}

ServidorLocal::Informe ServidorLocal::Ejecutar(const QString& programa, const QStringList& argumentos,
                                               const QByteArray& entrada, QString* errores) {
  Informe informe;
  QProcess p;
  // Keeps diagnostics out of the standard output, which is parsed line by line below.
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(programa, argumentos);
  if (!p.waitForStarted(10000)) {
    informe.error = QStringLiteral("No se pudo iniciar ") + programa;
    return informe;
  }
  p.write(entrada);
  // Gives the program its end of input once entrada is written; one that reads to the end would
  // otherwise wait until the time limit.
  p.closeWriteChannel();
  if (!p.waitForFinished(kEsperaMs)) {
    // The short wait lets the killed process be collected before the QProcess object goes away.
    p.kill();
    p.waitForFinished(2000);
    informe.error = QStringLiteral("El programa auxiliar no terminó a tiempo");
    return informe;
  }
  // exitCode means something just for a normal exit, so a crash becomes -1 and cannot pass for a
  // 0.
  informe.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  if (errores) *errores = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  const QStringList lineas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  for (const QString& linea : lineas) {
    // The split is at the first blank: "PUERTO 3306" gives the key PUERTO and the value 3306, and
    // a value with blanks, such as a list of packages, stays whole. A line without a blank is a
    // key with an empty value. Unknown keys are ignored, and a repeated key keeps its last value.
    const qsizetype blanco = linea.indexOf(u' ');
    const QString clave = blanco < 0 ? linea : linea.left(blanco);
    const QString valor = blanco < 0 ? QString() : linea.mid(blanco + 1).trimmed();
    if (clave == u"INSTALADO") informe.instalado = valor == u"1";
    else if (clave == u"FALTAN") informe.paquetesFaltantes = valor;
    else if (clave == u"SOCKET") informe.socket = valor;
    else if (clave == u"PUERTO") informe.puerto = static_cast<quint16>(valor.toUInt());
    else if (clave == u"CUENTA") informe.cuenta = valor;
    else if (clave == u"TABLAS") informe.tablas = valor.toInt();
    else if (clave == u"CORTAFUEGOS") informe.reglaCortafuegos = valor;
    else if (clave == u"ERROR") informe.error = valor;
  }
  // Missing packages explain a non-zero code by themselves, so the general text is added when
  // neither they nor an ERROR line came.
  if (informe.codigo != 0 && informe.error.isEmpty() && informe.paquetesFaltantes.isEmpty())
    informe.error = QStringLiteral("El programa auxiliar terminó con el código %1").arg(informe.codigo);
  return informe;
}

ServidorLocal::Informe ServidorLocal::DetectarInstanciaLocal() {
  const QString ayudante = RutaAyudante();
  if (!EsEjecutable(ayudante)) {
    Informe informe;
    informe.error = TextoSinAyudante(ayudante);
    return informe;
  }
  // Runs without pkexec, so looking at the server does not ask anyone for a password.
  return Ejecutar(ayudante, {QStringLiteral("--comprobar")}, {});
}

ServidorLocal::Informe ServidorLocal::PrepararServidor(const QString& base, const QString& login,
                                                       const QString& clave) {
  Informe informe;
  // Both names become arguments of a program run with administrator rights, so invalid ones stop
  // here, before a password is asked for.
  if (!ConstructorCadenaConexion::EsNombreBaseValido(base) || !ConstructorCadenaConexion::EsLoginValido(login)) {
    informe.error = QStringLiteral("El nombre de la base de datos o del usuario no es válido");
    return informe;
  }
  // What is missing is said before asking for anything: pkexec alone
  // would only end with its code.
  const QString ayudante = RutaAyudante();
  const QString pkexec = RutaPkexec();
  if (!EsEjecutable(ayudante)) {
    informe.error = TextoSinAyudante(ayudante);
  } else if (!EsEjecutable(pkexec)) {
    informe.error = TextoSinPkexec();
  } else {
    QString errores;
    // The arguments go as a list without a shell, so they need no quoting. The password goes
    // through standard input, ended by a line break, because other processes on the computer can
    // usually read an argument list.
    informe = Ejecutar(pkexec,
                       {ayudante, QStringLiteral("--preparar"), QStringLiteral("--base"), base,
                        QStringLiteral("--usuario"), login},
                       clave.toUtf8() + '\n', &errores);
    // Replaces the text with the bare code that Ejecutar put in for a run that printed no ERROR
    // line.
    if (informe.codigo == kSalidaPkexecFallido) {
      // pkexec's own failure: the helper gone since it was looked for, or
      // no authorisation (no PolicyKit service, no agent, refused).
      informe.error = errores.contains(QLatin1String("Cannot run program"))
                          ? TextoSinAyudante(ayudante)
                          : TextoNoAutorizado(errores.section(u'\n', 0, 0).trimmed());
    }
  }
  if (informe.ok())
    RegistroDBCnxManager::RegistrarInformacion(QStringLiteral("Servidor de base de datos preparado para ") + base);
  else
    RegistroDBCnxManager::RegistrarError(QStringLiteral("No se pudo preparar el servidor de base de datos: ") +
                                             informe.error,
                                         QString(), false);
  return informe;
}

QString ServidorLocal::CadenaAdministrador(const Informe& informe, const QString& base) {
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  // MySQL clients take localhost as the Unix socket and not TCP. No password is written, so the
  // login depends on the server accepting informe.cuenta through that socket.
  c.establecer(QStringLiteral("Server"), QStringLiteral("localhost"));
  c.establecer(QStringLiteral("Socket"), informe.socket);
  c.establecer(QStringLiteral("Database"), base);
  c.establecer(QStringLiteral("User ID"), informe.cuenta);
  return c.texto();
}

QSqlDatabase ServidorLocal::AbrirComoAdministrador(const Informe& informe, const QString& base,
                                                   const QString& nombreQt, QString* error) {
  QSqlDatabase db;
  QSqlError e;
  if (!AperturaConexion::abrir(db, nombreQt, CadenaAdministrador(informe, base), &e)) {
    if (error) *error = AperturaConexion::textoError(e);
    // An invalid object, so the caller's isOpen() is false and no second flag is needed.
    return QSqlDatabase();
  }
  return db;
}

bool ServidorLocal::PrepararBaseDeDatos(const Informe& informe, const QString& base, const QString& login,
                                        QString* error) {
  const QString nombreQt = QStringLiteral("zel_dbcnx_servidor_%1").arg(++contador);
  bool ok = false;
  {
    // db lives in this inner block because its last copy has to be gone before removeDatabase
    // runs; Qt warns about a connection still in use otherwise. The removal runs whether or not
    // the opening succeeded.
    QSqlDatabase db = AbrirComoAdministrador(informe, base, nombreQt, error);
    if (db.isOpen()) {
      bool creada = false;
      // A failure here, or in the first round of rights, skips what follows through ok &&, so a
      // later call does not overwrite the error text. The server treats the login at % and at
      // localhost as two accounts, hence two rounds.
      ok = ReconocimientoBaseDatos::Preparar(db, base, UbicacionScripts::Carpeta(), &creada, error);
      // The helper made the login for both ways in; the rights follow the
      // tables the database has now.
      for (const QString& host : {QStringLiteral("%"), QStringLiteral("localhost")})
        ok = ok && CuentaDiaria::ActualizarPermisos(db, base, login, host, error);
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nombreQt);
  return ok;
}

QString ServidorLocal::CadenaConexionDiaria(const Informe& informe, const QString& base, const QString& login,
                                            const QString& clave) {
  DatosServidorSQL d;
  // The address makes the client use TCP and with it the reported port; localhost would go through
  // the socket, where the port has no effect.
  d.Servidor = QStringLiteral("127.0.0.1");
  d.Puerto = informe.puerto;
  d.BaseDatos = base;
  d.Login = login;
  d.Clave = clave;
  QString cadena;
  // An empty string means the data were refused, so the caller has to test for it before saving
  // the connection.
  return ConstructorCadenaConexion::Servidor(d, cadena) ? cadena : QString();
}

// Goes from what blocks most to what blocks least: packages to install, then the failure, then a
// firewall rule to add after a preparation that succeeded. An empty text means there is nothing
// left to tell the person.
QString ServidorLocal::TextoResultado(const Informe& informe) {
  if (!informe.paquetesFaltantes.isEmpty() && !informe.instalado)
    return QStringLiteral("El servidor de base de datos no está instalado en este equipo. Instale los paquetes:\r\n\r\n"
                          "     sudo apt install ") +
           informe.paquetesFaltantes;
  if (!informe.ok()) return QStringLiteral("No se pudo preparar el servidor de base de datos:\r\n\r\n") + informe.error;
  if (!informe.reglaCortafuegos.isEmpty())
    return QStringLiteral("Este equipo tiene un cortafuegos activo. Para que los demás equipos lleguen a la base "
                          "de datos, agregue esta regla:\r\n\r\n     ") +
           informe.reglaCortafuegos;
  return QString();
}
