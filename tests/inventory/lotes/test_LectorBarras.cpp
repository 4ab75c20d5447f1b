// The barcode readers' characters made into readings: the line ends, the
// control characters of a reader's frame, the readings that wait while the
// data event is off, and the serial reader on a port of the test.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "mercancia/ColaLecturasBarras.h"
#include "mercancia/LectorBarrasSerie.h"
#include "perifericos/ISerialPort.h"

namespace {

struct CasoCola {
  const char* nombre;
  QStringList trozos;
  QStringList lecturas;
  const char* parcial;
};

TEST(ColaLecturasBarras, LasLecturasTerminanEnCadaFinDeLinea) {
  const CasoCola casos[] = {
      {"CR", {"A1\r"}, {"A1"}, ""},
      {"LF", {"A1\n"}, {"A1"}, ""},
      {"CR LF es un solo fin", {"A1\r\nB2\r\n"}, {"A1", "B2"}, ""},
      {"CR LF partido en dos llegadas", {"A1\r", "\nB2\r"}, {"A1", "B2"}, ""},
      {"dos CR son una lectura vacia", {"A1\r\r"}, {"A1", ""}, ""},
      {"LF CR son dos fines", {"A1\n\r"}, {"A1", ""}, ""},
      {"sin fin queda a medias", {"A1", "2"}, {}, "A12"},
      {"marcos STX ETX fuera", {"\x02" "7701\x03\r"}, {"7701"}, ""},
      {"acentos y espacios", {QString::fromUtf8("Ñ 1\r")}, {QString::fromUtf8("Ñ 1")}, ""},
  };
  for (const CasoCola& c : casos) {
    SCOPED_TRACE(c.nombre);
    QStringList r;
    ColaLecturasBarras cola([&](const QString& l) {
      r << l;
      // The window enables the next event after each reading.
      return;
    });
    cola.Habilitar();
    for (const QString& t : c.trozos) {
      cola.Agregar(t);
      while (cola.Pendientes() > 0) cola.Habilitar();
    }
    EXPECT_EQ(r, c.lecturas);
    EXPECT_EQ(cola.Parcial(), QString::fromUtf8(c.parcial));
  }
}

TEST(ColaLecturasBarras, MientrasElEventoEstaApagadoLasLecturasEsperanEnOrden) {
  QStringList r;
  ColaLecturasBarras* propia = nullptr;
  bool reactivar = false;
  ColaLecturasBarras cola([&](const QString& l) {
    r << l;
    // Enabling again from inside a delivery hands the next one over only
    // after this one ends.
    if (reactivar) propia->Habilitar();
  });
  propia = &cola;
  cola.Agregar(QStringLiteral("A\rB\rC\r"));
  EXPECT_TRUE(r.isEmpty());
  EXPECT_EQ(cola.Pendientes(), 3);
  cola.Habilitar();
  EXPECT_EQ(r, QStringList({"A"}));
  EXPECT_FALSE(cola.Habilitada());
  reactivar = true;
  cola.Habilitar();
  EXPECT_EQ(r, QStringList({"A", "B", "C"}));
  EXPECT_TRUE(cola.Habilitada());
}

// A port of the test: bytes handed in by the test come out of Leer.
class PuertoDePrueba : public ISerialPort {
 public:
  bool abre = true;
  bool abierto = false;
  QByteArray entrante;
  QString puerto;

  bool Abrir(const QString& p, const QString&) override {
    puerto = p;
    return abierto = abre;
  }
  void Cerrar() override { abierto = false; }
  bool Abierto() const override { return abierto; }
  bool Escribir(const QByteArray&, int) override { return abierto; }
  QByteArray Leer(int) override {
    QByteArray r;
    r.swap(entrante);
    return r;
  }
  qint64 Pendientes() override { return entrante.size(); }
  void Descartar() override { entrante.clear(); }
  QString Ruta() const override { return puerto; }
  QString Error() const override { return {}; }
};

TEST(LectorBarrasSerie, CadaLineaDelPuertoEsUnaLectura) {
  auto puerto = std::make_unique<PuertoDePrueba>();
  PuertoDePrueba* p = puerto.get();
  LectorBarrasSerie lector(std::move(puerto), QStringLiteral("COM3"), QStringLiteral("9600,n,8,1"));
  QSignalSpy lecturas(&lector, &ILectorBarras::LecturaOK);
  QSignalSpy errores(&lector, &ILectorBarras::LecturaError);
  EXPECT_EQ(p->puerto, QStringLiteral("COM3"));
  ASSERT_TRUE(lector.DispositivoActivo());
  ASSERT_TRUE(lector.HabilitarDataEvent());
  p->entrante = QByteArray("7701\r\nACRI-0");
  lector.Sondear();
  p->entrante = QByteArray("21\r\n");
  lector.Sondear();
  ASSERT_EQ(lecturas.size(), 1);
  EXPECT_EQ(lecturas[0][0].toString(), QStringLiteral("7701"));
  lector.HabilitarDataEvent();
  ASSERT_EQ(lecturas.size(), 2);
  EXPECT_EQ(lecturas[1][0].toString(), QStringLiteral("ACRI-021"));
  // The line lost: one error, then silence.
  p->abierto = false;
  lector.Sondear();
  lector.Sondear();
  EXPECT_EQ(errores.size(), 1);
  EXPECT_FALSE(lector.HabilitarDataEvent());
}

TEST(LectorBarrasSerie, UnPuertoQueNoAbreNoEstaActivo) {
  auto puerto = std::make_unique<PuertoDePrueba>();
  puerto->abre = false;
  LectorBarrasSerie lector(std::move(puerto), QStringLiteral("/dev/ttyS9"), QString());
  EXPECT_FALSE(lector.DispositivoActivo());
  EXPECT_FALSE(lector.HabilitarDataEvent());
}

}  // namespace
