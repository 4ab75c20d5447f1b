// The picture viewer: its window sized and centred for a picture, Ctrl+C,
// and what a drag offers, with the item's photo written to a private file
// (both engines for the photo's query).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "dialogos/FotoItemTemporal.h"
#include "dialogos/GeometriaVerImagen.h"
#include "dialogos/ui/DatosArrastreImagen.h"
#include "dialogos/ui/frmVerImagen.h"

namespace {

// The extra dx and dy are added to the picture's size before centring. In the first case 4800+120
// gives a width of 4920 and a left edge of (19200-4920)/2 = 7140, while the height 3600+480 = 4080
// is centred in 10300 rather than 10800, which gives 3110.
TEST(GeometriaVerImagen, CentradaYNuncaMayorQueLaPantalla) {
  const struct {
    const char* nombre;
    int ancho, alto, dx, dy;
    int izquierda, arriba, anchoV, altoV;
  } casos[] = {
      {"fits", 4800, 3600, 120, 480, 7140, 3110, 4920, 4080},
      {"larger both ways", 30000, 20000, 120, 480, 0, 0, 19200, 10300},
      {"wider only", 30000, 3600, 120, 480, 0, 3110, 19200, 4080},
      // Nearly as high as the screen: kept on it, not above it.
      {"nearly as high", 4800, 10500, 0, 0, 7200, 0, 4800, 10500},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A height above the screen's 10800 is cut to 10300, but 10500 is below it and stays. Its top
    // edge would come out as (10300-10500)/2 = -100 and is held at 0.
    const auto r = GeometriaVerImagen::Centrar(c.ancho, c.alto, c.dx, c.dy, 19200, 10800);
    EXPECT_EQ(r.izquierda, c.izquierda);
    EXPECT_EQ(r.arriba, c.arriba);
    EXPECT_EQ(r.ancho, c.anchoV);
    EXPECT_EQ(r.alto, c.altoV);
  }
}

// Made anew on each call because a QPixmap needs the application object to exist, which rules out
// a global.
QPixmap dibujo() {
  QPixmap p(64, 48);
  p.fill(Qt::darkCyan);
  return p;
}

TEST(frmVerImagen, CtrlCCopiaYNadaMas) {
  MensajesGuionados mensajes;
  frmVerImagen v;
  v.EstablecerImagen(dibujo());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Ver imagen"));
  EXPECT_EQ(v.mImagen()->size(), QSize(64, 48));
  EXPECT_TRUE(v.mImagen()->toolTip().startsWith(QStringLiteral("Pulse Ctrl-C para copiar la imagen, o bien")));
  v.Centrar();
  EXPECT_EQ(v.size(), QSize(64, 48));
  // Emptied first, so the image found below can only come from the key press.
  QApplication::clipboard()->clear();
  // The modifiers must be Ctrl alone: neither Ctrl+Shift+C nor Alt+C may bring up the message that
  // follows a copy.
  QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(&v, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(mensajes.preguntas().empty());
  QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Imagen copiada al portapapeles"));
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(64, 48));

  // Esc and the close box only hide it.
  v.show();
  QTest::keyClick(&v, Qt::Key_Escape);
  EXPECT_FALSE(v.isVisible());
  v.show();
  // The viewer lives on the stack, so closing it must hide it and not delete it.
  v.close();
  EXPECT_FALSE(v.isVisible());
}

class PruebaFotoArrastrada : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    const bool sqlite = motor() == MotorPrueba::SQLite;
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20) NOT NULL PRIMARY KEY, "
                                               "TieneFoto SMALLINT NOT NULL, Foto %1 NULL)")
                                    .arg(sqlite ? QStringLiteral("BLOB") : QStringLiteral("LONGBLOB"))));
    // More than a few chunks, so the copy in pieces is seen whole.
    foto_.resize(3 * FotoItemTemporal::kTamanoTrozo + 17);
    // Stepping by 7 runs through all 256 byte values, zero included, so a copy that stops at a
    // zero byte would show. The 17 odd bytes leave a last piece shorter than the others.
    for (int i = 0; i < foto_.size(); ++i) foto_[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Items VALUES (?, ?, ?)"), nullptr,
                                     {QStringLiteral("TOR/10"), 1, foto_}));
    // The row has a byte in Foto but 0 in TieneFoto, so an empty result shows that the flag
    // decides and not the column's content.
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Items VALUES (?, ?, ?)"), nullptr,
                                     {QStringLiteral("SINFOTO"), 0, QByteArray("x")}));
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after SetUp was skipped or failed, so this runs too when db_
    // never got a connection.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsDB db_;
  QByteArray foto_;
};

TEST_P(PruebaFotoArrastrada, ElArchivoSeEscribeSoloCuandoSePide) {
  const QImage imagen = dibujo().toImage();
  DatosArrastreImagen sinCodigo(imagen, QString(), &db_);
  EXPECT_FALSE(sinCodigo.hasFormat(QStringLiteral("text/uri-list")));
  EXPECT_TRUE(sinCodigo.hasImage());
  EXPECT_EQ(qvariant_cast<QImage>(sinCodigo.imageData()).size(), imagen.size());

  DatosArrastreImagen datos(imagen, QStringLiteral("TOR/10"), &db_);
  EXPECT_TRUE(datos.hasFormat(QStringLiteral("text/uri-list")));
  // Asking which formats are offered must not write the file; urls() is what does.
  EXPECT_TRUE(datos.RutaArchivo().isEmpty());
  // The second round checks that asking again gives the whole file under the same name.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    const QList<QUrl> urls = datos.urls();
    ASSERT_EQ(urls.size(), 1);
    const QString ruta = urls.first().toLocalFile();
    // The slash in TOR/10 cannot stand in a file name and becomes an underscore.
    EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("TOR_10.jpg"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), foto_);
    // Only this user may read the folder the file lies in.
    EXPECT_EQ(QFileInfo(QFileInfo(ruta).path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  }

  DatosArrastreImagen sinFoto(imagen, QStringLiteral("SINFOTO"), &db_);
  EXPECT_TRUE(sinFoto.urls().isEmpty());
  // Here there is no row at all; like the item without a photo, it gives no URL and no message.
  DatosArrastreImagen noExiste(imagen, QStringLiteral("NADA"), &db_);
  EXPECT_TRUE(noExiste.urls().isEmpty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(PruebaFotoArrastrada);

}  // namespace
