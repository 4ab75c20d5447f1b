// The two waits of the database helpers, shown modally as their callers
// show them: the query read behind its window, and a large field moved to a
// file with its bar.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include "PruebaDBExterna.h"
#include "clsRecordset.h"
#include "nucleo/Core.h"
#include "sincronizacion/CopiaBLOB.h"
#include "sincronizacion/ui/basRSAsync.h"
#include "sincronizacion/ui/frmAbrirRsFetch.h"
#include "sincronizacion/ui/frmDescargaBLOB.h"

namespace {

// Makes the test database the application's one in Core while each test runs, because the
// asynchronous read is given no database of its own. The tests then drive the windows in their two
// ways: through basRSAsync, which fills the caller's rows, count and column names, or by setting
// up the form and calling exec(), which returns when the work ends or the window is closed. Core
// is cleared before the base class takes the database down.
class VentanasEspera : public PruebaDBExterna {
 protected:
  void SetUp() override {
    PruebaDBExterna::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&estacionDB_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaDBExterna::TearDown();
  }
};

TEST_P(VentanasEspera, LaConsultaSeLeeDetrasDeSuVentana) {
  for (const char* id : {"A", "B", "C"}) fila(id);
  struct Caso {
    const char* sql;
    bool ok;
    qint64 numero;
  };
  // An empty result is a success with 0 rows; only a failed query gives -1.
  const Caso casos[] = {{"SELECT idDBExterna FROM DBExterna ORDER BY idDBExterna", true, 3},
                        {"SELECT idDBExterna FROM DBExterna WHERE idDBExterna = 'Z'", true, 0},
                        {"SELECT x FROM NoHayTabla", false, -1}};
  for (const Caso& c : casos) {
    // One old row and a count of 99 go in, so the checks can tell what was replaced: a failure
    // sets the count to -1 but keeps the old row.
    QVector<QVector<QVariant>> filas{{QStringLiteral("antes")}};
    qint64 numero = 99;
    QStringList columnas;
    EXPECT_EQ(basRSAsync::AbrirRsAsincrono(filas, QString::fromUtf8(c.sql), numero, &columnas), c.ok) << c.sql;
    EXPECT_EQ(numero, c.numero) << c.sql;
    if (c.ok) {
      EXPECT_EQ(filas.size(), c.numero);
      EXPECT_EQ(columnas, QStringList{"idDBExterna"});
    } else {
      EXPECT_EQ(filas.size(), 1) << "a failed reading leaves the caller's rows";
    }
  }
  frmAbrirRsFetch f;
  EXPECT_TRUE(f.windowTitle().isEmpty());
  EXPECT_EQ(f.Label1()->text(),
            QStringLiteral("Leyendo Base de Datos. Favor espere a que se complete la operación:"));
}

TEST_P(VentanasEspera, CerrarLaEsperaAntesDelFinEsUnaLecturaFallida) {
  // Both queries must still be running when the close comes 100 ms later: one sleeps two seconds,
  // the other counts six million generated rows.
  const QString lenta = motor() == MotorPrueba::MariaDB
                            ? QStringLiteral("SELECT SLEEP(2)")
                            : QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE "
                                             "x < 6000000) SELECT COUNT(*) FROM c");
  frmAbrirRsFetch f;
  f.PrepararApertura(lenta);
  // Started before exec(), whose event loop is what lets it fire. With f as its context, the call
  // is dropped if the form is destroyed first.
  QTimer::singleShot(100, &f, [&f] { f.close(); });
  f.exec();
  EXPECT_FALSE(f.TodoOK());
  EXPECT_EQ(f.numeroRegistros(), -1);
}

TEST_P(VentanasEspera, UnCampoGrandeVaAlArchivoConLaBarraLlena) {
  // One byte over the window's minimum. The different first character shows a lost or misplaced
  // beginning, and plain ASCII keeps one byte per character on the way through the text column.
  QByteArray datos(CopiaBLOB::kMinimoVentana + 1, 'v');
  datos[0] = 'x';
  sql(QStringLiteral("INSERT INTO DBExterna (idDBExterna, Descripcion, CadenaConexion) VALUES ('B', 'X', ?)"),
      {QString::fromLatin1(datos)});
  clsRecordset rs;
  ASSERT_TRUE(estacionDB_.AbrirRs(rs, QStringLiteral("SELECT CadenaConexion FROM DBExterna WHERE idDBExterna = 'B'")));
  ASSERT_FALSE(rs.Eof());
  const QTemporaryDir carpeta;
  frmDescargaBLOB f;
  f.Registro = &rs;
  f.Campo = QStringLiteral("CadenaConexion");
  f.NombreArchivo = carpeta.filePath(QStringLiteral("campo.txt"));
  // ModoCarga was left alone, so the download text is already there before exec().
  EXPECT_EQ(f.Label1()->text(), QStringLiteral("Favor espere hasta que se complete la descarga..."));
  f.exec();
  EXPECT_TRUE(f.OK) << f.Error.toStdString();
  EXPECT_EQ(f.ProgressBar1()->value(), 100);
  QFile a(f.NombreArchivo);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), datos);
}

VELMORA_EN_CADA_MOTOR(VentanasEspera);

}  // namespace
