// Pictures from SANE's virtual scanner ("test" backend) in each of its
// modes, the device list, cancelling and the failures of a device.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>

#include <chrono>
#include <memory>
#include <thread>

#include "ConfiguracionSANE.h"
#include "EscanerSANE.h"

namespace {
// The dll layer puts the backend's name before the device's own, with a colon between them.
const QString kPrueba0 = QStringLiteral("test:0");
}

TEST(EscanerSANE, ListaLosDispositivosDeLaCapa) {
  // The settings are declared before the scanner here and in the other tests: the files must exist
  // when the layer starts, and the scanner, declared later, is destroyed first.
  ConfiguracionSANE config({QStringLiteral("test")}, ConfiguracionSANE::Prueba());
  EscanerSANE escaner;
  ASSERT_TRUE(escaner.Iniciado());
  EXPECT_TRUE(escaner.Version().startsWith(QLatin1String("1.")));
  // Fatal, since the entries are indexed below.
  ASSERT_EQ(escaner.Dispositivos().size(), 2);
  EXPECT_EQ(escaner.Dispositivos()[0].nombre, kPrueba0);
  EXPECT_EQ(escaner.Dispositivos()[1].nombre, QStringLiteral("test:1"));
  EXPECT_FALSE(escaner.Dispositivos()[0].fabricante.isEmpty());
  EXPECT_FALSE(escaner.Dispositivos()[0].modelo.isEmpty());
}

TEST(EscanerSANE, SinBackendsNoHayDispositivos) {
  // An empty dll.conf names no backend, so the layer starts with nothing to offer.
  ConfiguracionSANE config({});
  EscanerSANE escaner;
  EXPECT_TRUE(escaner.Dispositivos().isEmpty());
  QImage imagen;
  // A name that nobody serves is a failure with a message, not a cancel, and the picture stays
  // null.
  EXPECT_EQ(escaner.Adquirir(QStringLiteral("ninguno:0"), imagen), EscanerSANE::Resultado::Fallo);
  EXPECT_TRUE(imagen.isNull());
  EXPECT_FALSE(escaner.UltimoError().isEmpty());
}

// Each mode must arrive in its own QImage format. One-bit grey is tried in white and in black,
// because a swapped meaning of the bit would show in both. One-bit and three-pass colour end in
// the same RGB888 as plain colour.
TEST(EscanerSANE, CadaModoDelEscanerDaSuImagen) {
  // The options of a case go after the common ones, so a repeated name takes the later value. In
  // the case of small blocks a line has 157 x 3 = 471 bytes, which reads of 100 split in the
  // middle of lines and even of pixels. The rows that name no test picture expect black.
  const struct {
    const char* nombre;
    QStringList opciones;
    QImage::Format formato;
    QSize tamano;
    QRgb esquina;
  } casos[] = {
      {"gris de 8 bits", {"mode Gray", "depth 8", "test-picture \"Solid white\""}, QImage::Format_Grayscale8,
       {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(255, 255, 255)},
      {"gris de 1 bit", {"mode Gray", "depth 1", "test-picture \"Solid white\""}, QImage::Format_Mono,
       {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(255, 255, 255)},
      {"gris de 1 bit, negro", {"mode Gray", "depth 1", "test-picture \"Solid black\""}, QImage::Format_Mono,
       {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(0, 0, 0)},
      {"gris de 16 bits", {"mode Gray", "depth 16", "test-picture \"Solid white\""}, QImage::Format_Grayscale16,
       {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(255, 255, 255)},
      {"color de 8 bits", {"mode Color", "depth 8", "test-picture \"Solid white\""}, QImage::Format_RGB888,
       {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(255, 255, 255)},
      {"color de 16 bits", {"mode Color", "depth 16", "test-picture \"Solid white\""}, QImage::Format_RGBX64,
       {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(255, 255, 255)},
      {"color de 1 bit", {"mode Color", "depth 1", "test-picture \"Solid white\""}, QImage::Format_RGB888,
       {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(255, 255, 255)},
      {"color en tres pasadas", {"mode Color", "depth 8", "three-pass true", "test-picture \"Solid white\""},
       QImage::Format_RGB888, {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(255, 255, 255)},
      {"color en tres pasadas, azul primero",
       {"mode Color", "depth 8", "three-pass true", "three-pass-order BGR", "test-picture \"Solid white\""},
       QImage::Format_RGB888, {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(255, 255, 255)},
      // A hand scanner does not know its lines until it ends.
      {"escáner de mano", {"mode Gray", "depth 8", "hand-scanner true"}, QImage::Format_Grayscale8, {216, 334},
       qRgb(0, 0, 0)},
      // Small blocks: the picture is made of many reads.
      {"bloques pequeños", {"mode Color", "depth 8", "read-limit true", "read-limit-size 100"}, QImage::Format_RGB888,
       {ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto}, qRgb(0, 0, 0)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Settings and scanner are made anew in each turn. The scanner of the turn before is already
    // gone, so the layer starts again and reads the new files.
    ConfiguracionSANE config({QStringLiteral("test")}, ConfiguracionSANE::Prueba(c.opciones));
    EscanerSANE escaner;
    QImage imagen;
    int llamadas = 0;
    qint64 ultimoLeido = 0;
    // The callback returns true to go on; its first argument is the bytes read so far.
    const auto r = escaner.Adquirir(kPrueba0, imagen, [&](qint64 leidos, qint64) {
      ++llamadas;
      // The count must not go back, not even when a new pass begins in a scan of three.
      EXPECT_GE(leidos, ultimoLeido);
      ultimoLeido = leidos;
      return true;
    });
    ASSERT_EQ(r, EscanerSANE::Resultado::Correcto) << escaner.UltimoError().toStdString();
    EXPECT_EQ(imagen.format(), c.formato);
    EXPECT_EQ(imagen.size(), c.tamano);
    EXPECT_EQ(imagen.pixel(0, 0), c.esquina);
    // The last pixel as well as the first, so that a picture filled only in part does not pass.
    EXPECT_EQ(imagen.pixel(imagen.width() - 1, imagen.height() - 1), c.esquina);
    EXPECT_GT(llamadas, 0);
  }
}

TEST(EscanerSANE, ElColorDeTresPasadasLlegaACadaCanal) {
  // The colour pattern has red, green and blue stripes: three separate
  // frames must give the picture one scan in one pass gives.
  const QStringList patron{"mode Color", "depth 8", "test-picture \"Color pattern\""};
  QImage unaPasada, tresPasadas;
  {
    // Each scan has its own block: the first scanner must be gone before the settings are
    // rewritten, or the layer would still be running with the old ones.
    ConfiguracionSANE config({QStringLiteral("test")}, ConfiguracionSANE::Prueba(patron));
    EscanerSANE escaner;
    ASSERT_EQ(escaner.Adquirir(kPrueba0, unaPasada), EscanerSANE::Resultado::Correcto);
  }
  {
    // Green arrives first and red last, so frames placed by order of arrival would give exchanged
    // colours.
    ConfiguracionSANE config({QStringLiteral("test")},
                             ConfiguracionSANE::Prueba(patron + QStringList{"three-pass true", "three-pass-order GBR"}));
    EscanerSANE escaner;
    ASSERT_EQ(escaner.Adquirir(kPrueba0, tresPasadas), EscanerSANE::Resultado::Correcto);
  }
  EXPECT_EQ(unaPasada, tresPasadas);
  // Guards the comparison above: if the pattern were grey, exchanged channels would still compare
  // equal. One pixel with different channels in the middle row is enough.
  bool hayColor = false;
  for (int x = 0; x < unaPasada.width(); ++x) {
    const QRgb p = unaPasada.pixel(x, unaPasada.height() / 2);
    hayColor = hayColor || qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
  }
  EXPECT_TRUE(hayColor);
}

TEST(EscanerSANE, CancelarDejaLaImagenComoEstaba) {
  // A picture larger than what the backend's reader can write ahead: the
  // cancel comes while it is still reading.
  ConfiguracionSANE config({QStringLiteral("test")},
                           ConfiguracionSANE::Prueba({"resolution 300.0", "read-limit true", "read-limit-size 1000"}));
  EscanerSANE escaner;
  // Starts with a picture of its own, so that any change made by a cancelled scan can be seen.
  QImage imagen(3, 3, QImage::Format_RGB32);
  imagen.fill(Qt::red);
  const QImage antes = imagen;
  int llamadas = 0;
  // Returns true twice and false on the third call, which cancels the scan.
  const auto r = escaner.Adquirir(kPrueba0, imagen, [&](qint64, qint64) { return ++llamadas < 3; });
  EXPECT_EQ(r, EscanerSANE::Resultado::Cancelado);
  EXPECT_GE(llamadas, 3);
  // The caller's picture is replaced only by a finished scan; the lines already read are thrown
  // away.
  EXPECT_EQ(imagen, antes);

  // Cancelling from inside the progress callback, as a window's Cancel does.
  llamadas = 0;
  EXPECT_EQ(escaner.Adquirir(kPrueba0, imagen,
                             [&](qint64, qint64) {
                               // Here the callback still returns true, so the only thing that can
                               // stop the scan is Cancelar, called while Adquirir is running on
                               // this same thread.
                               if (++llamadas == 2) escaner.Cancelar();
                               return true;
                             }),
            EscanerSANE::Resultado::Cancelado);
  EXPECT_GE(llamadas, 2);
  EXPECT_EQ(imagen, antes);

  // The device is free again afterwards.
  EXPECT_EQ(escaner.Adquirir(kPrueba0, imagen), EscanerSANE::Resultado::Correcto);
  // 80 mm at 300 dpi are 944.9 pixels and 100 mm are 1181.1 lines; both are cut to whole numbers.
  EXPECT_EQ(imagen.size(), QSize(944, 1181));
}

TEST(EscanerSANE, LosFallosDelDispositivoNoDanImagen) {
  // The first case fails on a device outside the two configured, while the others open a good
  // device and fail when its data are read. All of them must end as Fallo with a message and no
  // picture.
  const struct {
    const char* nombre;
    QStringList opciones;
    QString dispositivo;
  } casos[] = {
      {"un dispositivo que no existe", {}, QStringLiteral("test:9")},
      {"un error de entrada y salida al leer", {"enable-test-options true", "read-status-code \"SANE_STATUS_IO_ERROR\""},
       kPrueba0},
      {"un escáner atascado", {"enable-test-options true", "read-status-code \"SANE_STATUS_JAMMED\""}, kPrueba0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ConfiguracionSANE config({QStringLiteral("test")}, ConfiguracionSANE::Prueba(c.opciones));
    EscanerSANE escaner;
    QImage imagen;
    EXPECT_EQ(escaner.Adquirir(c.dispositivo, imagen), EscanerSANE::Resultado::Fallo);
    EXPECT_TRUE(imagen.isNull());
    EXPECT_FALSE(escaner.UltimoError().isEmpty());
  }
}

TEST(EscanerSANE, DosObjetosCompartenLaCapa) {
  ConfiguracionSANE config({QStringLiteral("test")}, ConfiguracionSANE::Prueba());
  // Held by pointer so that it can be destroyed before the second object, which must not lose the
  // layer with it.
  auto primero = std::make_unique<EscanerSANE>();
  EscanerSANE segundo;
  primero.reset();
  // The layer stays up while one object lives.
  QImage imagen;
  EXPECT_EQ(segundo.Adquirir(kPrueba0, imagen), EscanerSANE::Resultado::Correcto);
}

// A device whose reads and cancel never return (its backend's reader is
// stuck) is cancelled all the same, from the progress callback or from
// another thread, and the program goes on: the device is read in a process
// of its own that is killed.
TEST(EscanerSANE, UnDispositivoColgadoSeCancelaSinColgarAlPrograma) {
  // Kept to be put back at the end, since the environment belongs to the whole test program.
  const QByteArray antes = qgetenv("LD_LIBRARY_PATH");
  // SANE's dll layer looks for backends in this path too, so the folder has to be in it before the
  // scanner is made. It goes first, and the earlier folders follow.
  qputenv("LD_LIBRARY_PATH", QByteArray(VELMORA_SANE_COLGADO_DIR) + (antes.isEmpty() ? "" : ":" + antes));
  ConfiguracionSANE config({QStringLiteral("colgado")});
  {
    EscanerSANE escaner;
    ASSERT_EQ(escaner.Dispositivos().size(), 1);
    // Taken from the list, because the dll layer adds its prefix to the name the backend gives.
    const QString colgado = escaner.Dispositivos()[0].nombre;
    QElapsedTimer reloj;
    // One clock for both cancels, so the bound at the end covers the two together.
    reloj.start();
    QImage imagen;
    int llamadas = 0;
    // The first call compares 1 > 1 and returns false: the scan is cancelled after the only block
    // the device gives.
    EXPECT_EQ(escaner.Adquirir(colgado, imagen, [&](qint64, qint64) { return ++llamadas > 1; }),
              EscanerSANE::Resultado::Cancelado);
    // Once the callback has said no it is not called again.
    EXPECT_EQ(llamadas, 1);

    std::thread otro;
    EXPECT_EQ(escaner.Adquirir(colgado, imagen,
                               [&](qint64, qint64) {
                                 // The thread is started by the first call only; assigning to a
                                 // std::thread that is still joinable would end the program.
                                 if (!otro.joinable())
                                   otro = std::thread([&] {
                                     // The wait gives Adquirir time to be inside the second read,
                                     // the one that never returns, when the cancel arrives.
                                     std::this_thread::sleep_for(std::chrono::milliseconds(200));
                                     escaner.Cancelar();
                                   });
                                 return true;
                               }),
              EscanerSANE::Resultado::Cancelado);
    // Joined before the block ends: the thread uses `escaner`, and destroying a joinable
    // std::thread ends the program.
    if (otro.joinable()) otro.join();
    EXPECT_TRUE(imagen.isNull());
    // Each hung reader is killed after a few seconds, never waited for.
    EXPECT_LT(reloj.elapsed(), 30000);
  }
  // Put back after the scanner's block has closed, so the layer has been using the longer path for
  // its whole life.
  qputenv("LD_LIBRARY_PATH", antes);
}
