// Publishing a program installer into BinariosAct: only a newer, signed
// installer goes in, and a publication that fails keeps the old one.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <thread>

#include "EstacionEnHilo.h"
#include "ConexionDePrueba.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "IVerificadorPublicacion.h"
#include "InstalacionTemporal.h"
#include "PruebaConMotor.h"
#include "MensajesGuionados.h"
#include "PublicadorActualizacion.h"
#include "UbicacionScripts.h"
#include "clsZelDBCnxManager.h"
#include "clsZelVuzazir.h"

namespace {

using R = PublicadorActualizacion::Resultado;
// The row seeded in SetUp spells this name out as a literal, so the two must change together: the
// tests expect a publication to replace that row, and fila() reports a second row as an error.
const QString kProducto = QStringLiteral("Velmora");

// Accepts exactly the signature it was given.
class VerificadorDePrueba : public IVerificadorPublicacion {
 public:
  // Two stations may ask at once.
  bool Verificar(const QString&, const QByteArray& firma, QString& motivo) override {
    // Held until the call returns, so the append to vistas and the comparison finish for one
    // thread before another thread starts them.
    const std::lock_guard<std::mutex> cerrojo(mutex_);
    vistas.append(firma);
    // The whole signature is compared byte by byte; the path is ignored, and motivo is written
    // only on a refusal.
    if (firma == aceptada) return true;
    motivo = QStringLiteral("otra clave");
    return false;
  }
  QByteArray aceptada = QByteArray(64, '\x5a');
  QList<QByteArray> vistas;

 private:
  std::mutex mutex_;
  // Declared last, so it is built when the signature, the list and the mutex already exist, and
  // destroyed before they are. Moving it up would let the double be reached while its members are
  // not ready.
  InstalacionTemporal<IVerificadorPublicacion> instalado_{*this};
};

// Each test starts from one published row, 1.2.3 without signature or hash. instalador() makes the
// files, publicar() sends them to the database behind db(), and fila() turns the resulting table
// into one string that can be compared.
class Publicacion : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, not this one; without
    // this return the code below would use a database that may not be there.
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = kProducto;
    // MariaDB's BLOB ends at 65,535 bytes, too little for a real installer, so that engine gets
    // LONGBLOB.
    const QString blob = motor() == MotorPrueba::MariaDB ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB");
    QSqlQuery q(db());
    // The check stands for any refusal of the new row by the database.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE BinariosAct (Producto VARCHAR(50) NOT NULL PRIMARY KEY, "
                                      "Major INT NOT NULL DEFAULT 0, Minor INT NOT NULL DEFAULT 0, Revision INT NOT "
                                      "NULL DEFAULT 0, MD5Hash VARCHAR(200) NULL, Firma VARCHAR(200) NULL, Binario ") +
                       blob + QStringLiteral(" NULL, CONSTRAINT ck_prueba CHECK (Major < 100))")))
        << q.lastError().text().toStdString();
    // Firma and MD5Hash stay NULL here, so the untouched row reads "1.2.3 viejo", while a replaced
    // one gains " firmado md5".
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO BinariosAct (Producto, Major, Minor, Revision, Binario) VALUES "
                                      "('Velmora', 1, 2, 3, 'viejo')")));
  }

  // Writes the same content under whatever name is asked, with the signature in a second file at
  // the path RutaFirma gives.
  QString instalador(const QString& nombre, const QByteArray& firma) {
    const QString ruta = dir_.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write("instalador nuevo");
    f.close();
    // Null and empty differ here: QByteArray() means no signature file at all, while an empty but
    // non-null array would create an empty one.
    if (!firma.isNull()) {
      QFile s(PublicadorActualizacion::RutaFirma(ruta));
      s.open(QIODevice::WriteOnly);
      // Written as base64 text: the 64 bytes of aceptada become 88 characters. The file is closed
      // at the end of this block, before the path is returned.
      s.write(firma.toBase64());
    }
    return ruta;
  }

  R publicar(const QString& ruta, int a, int b, int c) {
    return PublicadorActualizacion::Publicar(cadenaConexionDePrueba(motor(), db()).texto(), QString(), kProducto, ruta,
                                             a, b, c);
  }

  // Gives "major.minor.revision content" plus a suffix for each of the signature and hash that is
  // not empty. A failed query or an empty table gives an empty string, which matches no expected
  // value.
  QString fila() {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT Major, Minor, Revision, Binario, Firma, MD5Hash FROM BinariosAct")) || !q.next())
      return {};
    QString r = QStringLiteral("%1.%2.%3 %4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
                    .arg(QString::fromLatin1(q.value(3).toByteArray()));
    if (!q.value(4).toString().isEmpty()) r += QStringLiteral(" firmado");
    if (!q.value(5).toString().isEmpty()) r += QStringLiteral(" md5");
    // The values of the first row are already in r when the cursor moves on, so this step only
    // finds out whether a second row exists.
    return q.next() ? QStringLiteral("más de una fila") : r;
  }

  QTemporaryDir dir_;
  VerificadorDePrueba verificador_;
};

// The cases share one row and run in order: both refusals must leave 1.2.3 in place for 1.2.4 to
// be the next version up. 0.9.9 loses because the major number decides before the others are
// looked at.
TEST_P(Publicacion, SoloUnaVersionMasAltaReemplazaLaPublicada) {
  struct Caso {
    int major, minor, revision;
    R esperado;
  } casos[] = {
      {1, 2, 3, R::NoEsNueva},  // the same version twice
      {0, 9, 9, R::NoEsNueva},  // a lower major with higher minor
      {1, 2, 4, R::Publicado},  // a higher revision
  };
  const QString ruta = instalador(QStringLiteral("setup.exe"), verificador_.aceptada);
  for (const Caso& c : casos)
    EXPECT_EQ(publicar(ruta, c.major, c.minor, c.revision), c.esperado) << c.major << '.' << c.minor << '.' << c.revision;
  EXPECT_EQ(fila(), QStringLiteral("1.2.4 instalador nuevo firmado md5"));
}

TEST_P(Publicacion, LoQueNoSePublicaDejaElInstaladorAnterior) {
  // As long as the accepted signature but with other bytes, so it is refused for its content and
  // not for its length.
  const QByteArray otraFirma(64, '\x01');
  struct Caso {
    const char* nombre;
    QByteArray firma;
    int major;
    R esperado;
  } casos[] = {
      {"setup.msi", verificador_.aceptada, 2, R::ArchivoInvalido},
      {"sinfirma.exe", QByteArray(), 2, R::SinFirma},
      {"ajeno.exe", otraFirma, 2, R::FirmaRechazada},
      // The database refuses the new row after the old one was deleted in
      // the same transaction.
      {"rechazado.exe", verificador_.aceptada, 100, R::Fallo},
  };
  // Versions 2.0.0 and 100.0.0 are both above 1.2.3, so none of these refusals can be explained by
  // the version. Only 100 breaks the table's Major < 100 check.
  for (const Caso& c : casos) {
    EXPECT_EQ(publicar(instalador(QString::fromLatin1(c.nombre), c.firma), c.major, 0, 0), c.esperado) << c.nombre;
    // Compared after every case, so a lost or changed row is blamed on the case that caused it.
    EXPECT_EQ(fila(), QStringLiteral("1.2.3 viejo")) << c.nombre;
  }
  // An installer named in capitals is still an installer.
  EXPECT_EQ(publicar(instalador(QStringLiteral("SETUP.EXE"), verificador_.aceptada), 2, 0, 0), R::Publicado);
  EXPECT_EQ(fila(), QStringLiteral("2.0.0 instalador nuevo firmado md5"));
}

// Two stations publish at the same moment: the check and the replacement
// of each are one transaction, so the newer installer ends up published,
// in one row, whichever commits first.
TEST_P(Publicacion, DosEstacionesALaVezDejanLaVersionMasNueva) {
  // Taken as text before the threads start: a Qt SQL connection belongs to the thread that created
  // it, so the stations must not touch db().
  const QString cadena = cadenaConexionDePrueba(motor(), db()).texto();
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    const QString ruta = instalador(QStringLiteral("setup%1.exe").arg(vuelta), verificador_.aceptada);
    // Rounds publish 10 and 11, then 20 and 21, then 30 and 31: always above what the round before
    // left, and below the 100 the table refuses.
    const int base = 10 * (vuelta + 1);
    std::atomic<int> listos{0};
    R resultados[2];
    auto estacion = [&](int i) {
      // Each thread counts itself in and waits for the other, so that both calls to Publicar start
      // as close together as possible.
      ++listos;
      while (listos < 2) std::this_thread::yield();
      // Each thread writes only its own element, so the array needs no lock; it is read after
      // EnHilosALaVez returns.
      resultados[i] = PublicadorActualizacion::Publicar(cadena, QString(), kProducto, ruta, base + i, 0, 0);
    };
    EnHilosALaVez(2, estacion);
    // Station 1 carries the higher version and must succeed in either order. Station 0 publishes
    // if it goes first and gets NoEsNueva if it goes second.
    EXPECT_EQ(resultados[1], R::Publicado) << vuelta;
    EXPECT_TRUE(resultados[0] == R::Publicado || resultados[0] == R::NoEsNueva) << vuelta;
    EXPECT_EQ(fila(), QStringLiteral("%1.0.0 instalador nuevo firmado md5").arg(base + 1)) << vuelta;
  }
}

// Through the whole run: a connection marked remote asks first, and only
// Yes publishes; an empty list empties the pending update.
TEST_P(Publicacion, UnaConexionRemotaPreguntaAntesDePublicar) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  QTemporaryDir scripts;
  {
    // The inner braces close the file, so its text is on disk before ActualizarDB runs.
    QFile f(scripts.filePath(QStringLiteral("updates.cm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("/*_____000*/\nGO\n");
  }
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INT NOT "
                                    "NULL DEFAULT 0, ValorTexto VARCHAR(255) NULL, ValorLargo INT NOT NULL DEFAULT 0)")));
  UbicacionScripts::EstablecerCarpeta(scripts.path());
  auto& estado = EstadoDBCnxManager::actual();
  // The connection list is shared state; this copy is put back below, before the one ASSERT that
  // could leave the test early.
  const auto anterior = estado.Conexiones.Lista;
  typeConexion remota;
  remota.Nombre = QStringLiteral("Sucursal");
  remota.CadenaConexion = cadenaConexionDePrueba(motor(), db()).texto();
  remota.OptimizarConexionRemota = true;
  const QString ruta = instalador(QStringLiteral("setup.exe"), verificador_.aceptada);
  clsZelDBCnxManager m;
  estado.Conexiones.Lista = {remota};
  mensajes.responder(vb::No);
  // Answering No still returns true: declining is not a failure, and only the row shows that
  // nothing was published.
  EXPECT_TRUE(m.ActualizarDB(ruta, 5, 0, 0));
  const QString trasNo = fila();
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(m.ActualizarDB(ruta, 5, 0, 0));
  const QString trasSi = fila();

  // A value is stored first, because an entry that was empty from the start would prove nothing
  // about the run clearing it.
  estado.Vuzazir().Registro_SetValor(QString(), QStringLiteral("ActualizadorSQLPendiente"), QStringLiteral("p"), eCadena);
  estado.Conexiones.Lista.clear();
  // With no connection in the list the run returns false, yet it must still empty the entry set
  // above.
  EXPECT_FALSE(m.ActualizarDB(ruta, 6, 0, 0));
  QVariant pendiente;
  estado.Vuzazir().Registro_GetValor(QString(), QStringLiteral("ActualizadorSQLPendiente"), pendiente, eCadena, QString());
  estado.Conexiones.Lista = anterior;
  UbicacionScripts::EstablecerCarpeta(QString());

  EXPECT_EQ(trasNo, QStringLiteral("1.2.3 viejo"));
  EXPECT_EQ(trasSi, QStringLiteral("5.0.0 instalador nuevo firmado md5"));
  // One question for each of the two remote runs and none for the empty list. It has to be an
  // ASSERT because the next line indexes the list.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  // The mask keeps only the default-button part of the style, so buttons and icon may change
  // freely while the second button stays the default.
  EXPECT_EQ(mensajes.preguntas()[0].estilo & 0xF00, vb::DefaultButton2);
  EXPECT_TRUE(pendiente.toString().isEmpty());
}

// TEST_P bodies run only for the parameters instantiated here; without this line none of the tests
// above would run.
VELMORA_EN_CADA_MOTOR(Publicacion);

}  // namespace
