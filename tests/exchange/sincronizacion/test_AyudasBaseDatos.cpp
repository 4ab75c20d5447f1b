// The database helpers: a query opened on a worker thread for the caller's
// connection, the piecewise copy of large fields to and from files, and the
// server edition that only SQL Server has.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "PruebaDBExterna.h"
#include "clsRecordset.h"
#include "sincronizacion/AperturaAsincrona.h"
#include "sincronizacion/CopiaBLOB.h"
#include "sincronizacion/SQLAzure.h"

namespace {

class AyudasBaseDatos : public PruebaDBExterna {
 protected:
  void SetUp() override {
    PruebaDBExterna::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const bool maria = motor() == MotorPrueba::MariaDB;
    sql(QStringLiteral("CREATE TABLE Adjuntos (id INT NOT NULL PRIMARY KEY, Datos %1 NULL, Notas %2 NULL, "
                       "Corto VARCHAR(10) NULL)")
            .arg(maria ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB"),
                 maria ? QStringLiteral("LONGTEXT") : QStringLiteral("TEXT")));
  }

  // Runs the caller's events until the open ends; false when it never does.
  bool esperar(AperturaAsincrona& a, int* vueltas = nullptr) {
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (!a.Terminada() && t.elapsed() < 20000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      ++n;
    }
    if (vueltas) *vueltas = n;
    return a.Terminada();
  }

  // A query that takes a while on the engine.
  QString lenta() const {
    return motor() == MotorPrueba::MariaDB
               ? QStringLiteral("SELECT SLEEP(1)")
               : QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE "
                                "x < 3000000) SELECT COUNT(*) FROM c");
  }

  static QByteArray aleatorio(qsizetype n) {
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) b[i] = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return b;
  }

  bool abrir(clsRecordset& rs) {
    if (!estacionDB_.AbrirRs(rs, QStringLiteral("SELECT id, Datos, Notas, Corto FROM Adjuntos WHERE id = 1")))
      return false;
    rs.EstablecerTabla(QStringLiteral("Adjuntos"), {QStringLiteral("id")});
    return !rs.Eof();
  }
};

TEST_P(AyudasBaseDatos, UnCampoMayorQueUnaPiezaVaYVuelveIgual) {
  const QByteArray datos = aleatorio(CopiaBLOB::kMinimoVentana + 1);
  sql(QStringLiteral("INSERT INTO Adjuntos (id, Datos) VALUES (1, ?)"), {datos});
  const QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath(QStringLiteral("descarga.bin"));
  clsRecordset rs;
  ASSERT_TRUE(abrir(rs));
  QList<int> avance;
  QString error;
  ASSERT_TRUE(CopiaBLOB::Descargar(rs, QStringLiteral("Datos"), archivo, [&](int p) { avance << p; }, &error))
      << error.toStdString();
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), datos);
  // 17 pieces: the last one of one byte fills the bar.
  EXPECT_EQ(avance.size(), 17);
  EXPECT_EQ(avance.last(), 100);
  EXPECT_TRUE(std::is_sorted(avance.begin(), avance.end()));

  // And back into the binary field and a long text field (a character of
  // two bytes cut by a piece's border comes whole).
  QString texto = QString(CopiaBLOB::kPieza - 1, u'a') + QStringLiteral("ñandú") + QString(70000, u'z');
  const QString archivoTexto = carpeta.filePath(QStringLiteral("notas.txt"));
  QFile t(archivoTexto);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write(texto.toUtf8());
  t.close();
  clsRecordset otra;
  ASSERT_TRUE(abrir(otra));
  ASSERT_TRUE(CopiaBLOB::Cargar(otra, QStringLiteral("Datos"), archivo));
  ASSERT_TRUE(CopiaBLOB::Cargar(otra, QStringLiteral("Notas"), archivoTexto));
  EXPECT_EQ(otra.Bytes(QStringLiteral("Datos")), datos);
  EXPECT_EQ(otra.Texto(QStringLiteral("Notas")), texto);
  // A short text field is not a long one: left alone.
  EXPECT_FALSE(CopiaBLOB::Cargar(otra, QStringLiteral("Corto"), archivoTexto, {}, &error));
  EXPECT_FALSE(error.isEmpty());
  // A file that is not there changes nothing.
  EXPECT_FALSE(CopiaBLOB::Cargar(otra, QStringLiteral("Datos"), carpeta.filePath(QStringLiteral("no"))));
  EXPECT_EQ(otra.Bytes(QStringLiteral("Datos")), datos);
}

TEST_P(AyudasBaseDatos, UnaDescargaQueNoPuedeEscribirFallaSinDejarMedioArchivo) {
  sql(QStringLiteral("INSERT INTO Adjuntos (id, Datos) VALUES (1, ?)"), {aleatorio(100)});
  clsRecordset rs;
  ASSERT_TRUE(abrir(rs));
  const QTemporaryDir carpeta;
  QString error;
  EXPECT_FALSE(CopiaBLOB::Descargar(rs, QStringLiteral("Datos"), carpeta.filePath(QStringLiteral("no/hay/carpeta")),
                                    {}, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_P(AyudasBaseDatos, LaAperturaEnSegundoPlanTraeLasFilasSinDetenerAlQueEspera) {
  for (int i = 1; i <= 3; ++i) sql(QStringLiteral("INSERT INTO Adjuntos (id, Corto) VALUES (?, ?)"), {i, QString::number(i * 10)});
  struct Caso {
    const char* sql;
    bool ok;
    qint64 filas;
  };
  const Caso casos[] = {
      {"SELECT id, Corto FROM Adjuntos ORDER BY id", true, 3},
      {"SELECT id FROM Adjuntos WHERE id > 100", true, 0},  // no rows: a count of 0
      {"SELECT id FROM NoHayTabla", false, -1},
  };
  for (const Caso& c : casos) {
    AperturaAsincrona a(conexion_, QString::fromUtf8(c.sql));
    bool avisada = false;
    QObject::connect(&a, &AperturaAsincrona::Terminado, [&](bool ok) { avisada = ok == c.ok; });
    a.Iniciar();
    // It returned before the rows came: the news arrives through the events.
    EXPECT_FALSE(a.Terminada()) << c.sql;
    ASSERT_TRUE(esperar(a)) << c.sql;
    EXPECT_TRUE(avisada) << c.sql;
    EXPECT_EQ(a.TodoOK(), c.ok) << c.sql;
    EXPECT_EQ(a.numeroRegistros(), c.filas) << c.sql;
    if (!c.ok) EXPECT_FALSE(a.Error().isEmpty()) << c.sql;
  }
  AperturaAsincrona a(conexion_, QStringLiteral("SELECT Corto FROM Adjuntos WHERE id = ?"), {2});
  a.Iniciar();
  ASSERT_TRUE(esperar(a));
  ASSERT_EQ(a.Filas().size(), 1);
  EXPECT_EQ(a.Columnas(), QStringList{"Corto"});
  EXPECT_EQ(a.Filas()[0][0].toString(), QStringLiteral("20"));
}

TEST_P(AyudasBaseDatos, UnaConsultaLargaDejaCorrerLosEventosYUnaConexionPerdidaFalla) {
  AperturaAsincrona a(conexion_, lenta());
  int ticks = 0;
  QTimer reloj;
  QObject::connect(&reloj, &QTimer::timeout, [&] { ++ticks; });
  reloj.start(5);
  a.Iniciar();
  ASSERT_TRUE(esperar(a));
  EXPECT_TRUE(a.TodoOK()) << a.Error().toStdString();
  EXPECT_GT(ticks, 3) << "the caller's timer ran while the query did";

  // A connection name nobody has: the open fails and says so.
  QSqlDatabase ninguna;
  AperturaAsincrona b(ninguna, QStringLiteral("SELECT 1"));
  b.Iniciar();
  ASSERT_TRUE(esperar(b));
  EXPECT_FALSE(b.TodoOK());
  EXPECT_EQ(b.numeroRegistros(), -1);
  EXPECT_FALSE(b.Error().isEmpty());

  // Dropped before its end (the user closed the wait): nothing is delivered.
  {
    AperturaAsincrona c(conexion_, lenta());
    c.Iniciar();
  }
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Queries left running, their waits closed, end before the program does:
// the program waits for them as it ends, and then none of their connections
// is left in the SQL module's registry.
TEST_P(AyudasBaseDatos, LasAperturasAbandonadasTerminanAntesQueElPrograma) {
  const auto abiertas = [] {
    int n = 0;
    for (const QString& c : QSqlDatabase::connectionNames()) n += c.startsWith(QStringLiteral("apertura-")) ? 1 : 0;
    return n;
  };
  for (int i = 0; i < 2; ++i) {
    AperturaAsincrona a(conexion_, lenta());
    a.Iniciar();
  }
  // Both queries run on their own connections, their objects gone.
  QElapsedTimer t;
  t.start();
  while (abiertas() < 2 && t.elapsed() < 20000) QThread::msleep(5);
  ASSERT_EQ(abiertas(), 2);
  AperturaAsincrona::EsperarTrabajadores();
  EXPECT_EQ(abiertas(), 0);
}

TEST_P(AyudasBaseDatos, SoloSQLServerTieneEdicion) {
  SQLAzure::Olvidar();
  const qint64 antes = estacionDB_.SentenciasEnviadas();
  EXPECT_EQ(SQLAzure::EdicionServidorSQL(estacionDB_), QString());
  EXPECT_FALSE(SQLAzure::EsSQLAzure(estacionDB_));
  EXPECT_EQ(estacionDB_.SentenciasEnviadas(), antes) << "nothing asked of the server";
  struct Caso {
    const char* edicion;
    bool azure;
  };
  const Caso casos[] = {{"SQL Azure", true},         {"azure sql edge", true}, {"Enterprise Edition (64-bit)", false},
                        {"", false},                 {"AZURE", true},          {"Express Edition", false}};
  for (const Caso& c : casos) EXPECT_EQ(SQLAzure::EsEdicionAzure(QString::fromUtf8(c.edicion)), c.azure) << c.edicion;
}

VELMORA_EN_CADA_MOTOR(AyudasBaseDatos);

}  // namespace
