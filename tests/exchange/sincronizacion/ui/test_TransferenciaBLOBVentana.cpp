// The database object's large fields to and from files, with the program's
// transfer window installed as the running program installs it: above
// 1,048,576 bytes behind frmDescargaBLOB, up to it directly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "MensajesGuionados.h"
#include "PruebaDBExterna.h"
#include "TransferenciaBLOB.h"
#include "clsRecordset.h"
#include "sincronizacion/ui/TransferenciaBLOBVentana.h"
#include "sincronizacion/ui/frmDescargaBLOB.h"

namespace {

// Watches, while a transfer runs, whether its window showed and how far its
// bar went.
class VigiaVentana {
 public:
  // The 2 ms timer fires only while an event loop runs on this thread, so samples are taken only
  // if the transfer keeps processing events. What is seen stays seen: vista is never reset, barra
  // keeps the highest value and texto the last label, so all three can be read after the window
  // has gone.
  VigiaVentana() {
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<frmDescargaBLOB*>(w);
        if (!f || !f->isVisible()) continue;
        vista = true;
        barra = qMax(barra, f->ProgressBar1()->value());
        texto = f->Label1()->text();
      }
    });
    reloj_.start(2);
  }
  bool vista = false;
  // Stays at -1 until a visible window is sampled, which tells "no window" apart from a bar still
  // at 0.
  int barra = -1;
  QString texto;

 private:
  QTimer reloj_;
};

// Byte i is (i * 13 + 7) % 256: 7, 20, 33 and so on, and 0 at i = 157 (2048 % 256). As 13 is odd,
// each run of 256 bytes holds every value once, so a copy cut at a zero byte, or a block shifted
// by anything but a multiple of 256, no longer matches.
QByteArray contenido(qint64 tamano) {
  QByteArray d(tamano, '\0');
  for (qint64 i = 0; i < tamano; ++i) d[i] = static_cast<char>((i * 13 + 7) % 256);
  return d;
}

class TransferenciaVentana : public PruebaDBExterna {
 protected:
  // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
  // checked here before going on.
  void SetUp() override {
    PruebaDBExterna::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TransferenciaBLOB::Instalar(&ventana_);
  }
  // GoogleTest calls TearDown before the fixture's members are destroyed, so the installed pointer
  // is withdrawn while ventana_ still exists.
  void TearDown() override {
    TransferenciaBLOB::Instalar(nullptr);
    PruebaDBExterna::TearDown();
  }
  // WriteOnly empties a file that already exists, and the QFile destructor closes it before the
  // path is returned. The check is EXPECT because ASSERT cannot be used in a function that returns
  // a value.
  QString archivo(const QString& nombre, const QByteArray& datos) {
    const QString ruta = carpeta_.filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    return ruta;
  }
  // A file that cannot be opened reads as empty, so callers compare the size or the content with
  // what they expect.
  QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A picture row of its own, by its owner's code.
  void agregarImagen(const char* codigo, const QVariant& imagen = QVariant(QMetaType::fromType<QByteArray>())) {
    sql(QStringLiteral("INSERT INTO Imagenes (Modulo, Origen, idOrigen, Formato, Imagen) VALUES ('PRUEBA', 2, ?, "
                       "'jpg', ?)"),
        {codigo, imagen});
  }
  // True only when the query opened and found a row; rs is then on that row, ready for a transfer.
  bool abrirImagen(clsRecordset& rs, const char* codigo) {
    return estacionDB_.AbrirRs(rs, QStringLiteral("SELECT idImagen, idOrigen, Formato, Imagen FROM Imagenes WHERE "
                                                  "idOrigen = ") +
                                       estacionDB_.Sintaxis().Strg(QString::fromLatin1(codigo))) &&
           !rs.Eof();
  }

  MensajesGuionados mensajes_;
  TransferenciaBLOBVentana ventana_;
  QTemporaryDir carpeta_;
};

TEST_P(TransferenciaVentana, UnCampoGrandeVaYVuelvePorLaVentanaYUnoDeUnMegaDirecto) {
  struct Caso {
    const char* codigo;
    qint64 tamano;
    bool ventana;
  };
  // The two sizes sit on either side of the limit: 1,048,577 bytes must show the window and
  // 1,048,576 must not.
  const Caso casos[] = {{"GRANDE", TransferenciaBLOB::kMaximoDirecto + 1, true},
                        {"JUSTO", TransferenciaBLOB::kMaximoDirecto, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    agregarImagen(c.codigo);
    const QByteArray datos = contenido(c.tamano);
    const QString origen = archivo(QStringLiteral("origen.bin"), datos);
    {
      // This scope ends the first recordset and its watcher before the field is read back, so the
      // second half sees what the database stored and not a value still held in rs.
      clsRecordset rs;
      ASSERT_TRUE(abrirImagen(rs, c.codigo));
      VigiaVentana vigia;
      ASSERT_TRUE(estacionDB_.Archivo_A_BLOB(rs, QStringLiteral("Imagen"), origen));
      EXPECT_EQ(vigia.vista, c.ventana);
      if (c.ventana) {
        EXPECT_EQ(vigia.barra, 100);
        EXPECT_EQ(vigia.texto, QStringLiteral("Favor espere a que se complete la carga..."));
      }
      // Archivo_A_BLOB only fills the field of the current record; the row is written here.
      ASSERT_TRUE(rs.Update()) << (mensajes_.preguntas().empty() ? std::string() : mensajes_.preguntas()[0].texto.toStdString());
    }
    clsRecordset rs;
    ASSERT_TRUE(abrirImagen(rs, c.codigo));
    VigiaVentana vigia;
    QString destino = carpeta_.filePath(QStringLiteral("destino.bin"));
    // The destination already holds a short text, so a download that appended to it would fail the
    // size check below.
    archivo(QStringLiteral("destino.bin"), "un archivo anterior, reemplazado");
    ASSERT_TRUE(estacionDB_.BLOB_a_Archivo(rs, QStringLiteral("Imagen"), destino));
    EXPECT_EQ(vigia.vista, c.ventana);
    if (c.ventana) {
      EXPECT_EQ(vigia.barra, 100);
      EXPECT_EQ(vigia.texto, QStringLiteral("Favor espere hasta que se complete la descarga..."));
    }
    const QByteArray escrito = leer(destino);
    EXPECT_EQ(escrito.size(), c.tamano);
    // Compared inside EXPECT_TRUE, so a mismatch prints one line and not two arrays of a megabyte.
    EXPECT_TRUE(escrito == datos);
  }
}

TEST_P(TransferenciaVentana, LosFallosDanFalsoSinDarPorHechoLoAMedias) {
  agregarImagen("P", contenido(TransferenciaBLOB::kMaximoDirecto + 1));
  // Five bytes over the limit, where the stored field is one over: the size alone tells whether
  // this file was overwritten by the field.
  const QString grande = archivo(QStringLiteral("grande.bin"), contenido(TransferenciaBLOB::kMaximoDirecto + 5));
  clsRecordset rs;
  ASSERT_TRUE(abrirImagen(rs, "P"));

  // A field that is neither long text nor long binary takes no file, in the
  // database object and in the window alike.
  EXPECT_FALSE(estacionDB_.Archivo_A_BLOB(rs, QStringLiteral("Formato"), grande));
  // The window is driven directly here. It works on rs through a pointer, and ModoCarga selects
  // the direction from file to field.
  frmDescargaBLOB carga;
  carga.Registro = &rs;
  carga.Campo = QStringLiteral("Formato");
  carga.NombreArchivo = grande;
  carga.ModoCarga = true;
  carga.exec();
  EXPECT_FALSE(carga.OK);
  EXPECT_EQ(rs.Texto(QStringLiteral("Formato")), QStringLiteral("jpg"));

  // A file that cannot be written: false, and nothing left where it was to go.
  const QString imposible = grande + QStringLiteral("/paquete.bin");
  QString destino = imposible;
  EXPECT_FALSE(estacionDB_.BLOB_a_Archivo(rs, QStringLiteral("Imagen"), destino));
  EXPECT_FALSE(QFile::exists(imposible));
  EXPECT_EQ(leer(grande).size(), TransferenciaBLOB::kMaximoDirecto + 5);
}

TEST_P(TransferenciaVentana, EnUnHiloDeTrabajoSeCopiaSinVentana) {
  agregarImagen("H", contenido(TransferenciaBLOB::kMaximoDirecto + 1));
  clsRecordset rs;
  ASSERT_TRUE(abrirImagen(rs, "H"));
  QString destino = carpeta_.filePath(QStringLiteral("hilo.bin"));
  // Written by the worker and read only after wait(), so the two threads never touch it at once.
  bool ok = false;
  VigiaVentana vigia;
  // The lambda holds references to locals of this test, so the thread must end before they go out
  // of scope.
  QThread* hilo = QThread::create([&] { ok = estacionDB_.BLOB_a_Archivo(rs, QStringLiteral("Imagen"), destino); });
  // This thread keeps processing events while the worker copies; otherwise the watcher's timer
  // could not fire and vista would be false even if a window had shown.
  hilo->start();
  while (!hilo->isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // A QThread must not be destroyed while it runs; wait() returns once it has fully ended, and the
  // delete is the caller's job after QThread::create.
  hilo->wait();
  delete hilo;
  EXPECT_TRUE(ok);
  EXPECT_FALSE(vigia.vista);
  EXPECT_EQ(leer(destino), contenido(TransferenciaBLOB::kMaximoDirecto + 1));
}

VELMORA_EN_CADA_MOTOR(TransferenciaVentana);

}  // namespace
