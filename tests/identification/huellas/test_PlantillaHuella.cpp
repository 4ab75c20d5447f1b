// Stored fingerprint templates: what libfprint wrote reads back; damaged
// bytes from a row are refused before libfprint's own reader sees them (it
// ends the process on some of them), and the finger enrolled travels with
// the template.
#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#pragma push_macro("signals")
#undef signals
#include <fprint.h>
#pragma pop_macro("signals")

#include "huellas/PlantillaHuella.h"

namespace {

// A print of libfprint's virtual reader for the scan "ana", as
// fp_print_serialize wrote it.
const QByteArray kAna = QByteArray::fromHex(
    "465033010000007669727475616c5f6465766963650030000006000000008000000000616e6100007300762017171513");

TEST(PlantillaHuella, SoloLeeLoQueLibfprintEscribe) {
  const QByteArray corta = kAna.left(30);  // ends inside the print: libfprint aborts on it
  // The print's own data as a plain string instead of a wrapped value:
  // libfprint aborts indexing it.
  const QByteArray noContenedor = QByteArray::fromHex(
      "465033010000007669727475616c5f646576696365003000000600d0420b00000000006e6f20657320636f6e74656e65646f72000073"
      "2017171513");
  QByteArray otroTipo = kAna;
  otroTipo[3] = 7;  // no kind of print libfprint knows
  QByteArray dedoFuera = kAna;
  const qsizetype posDedo = kAna.indexOf(QByteArray("0\0\0", 3)) + 2;  // after the device id "0"
  dedoFuera[posDedo + 1] = char(42);
  const std::vector<std::pair<const char*, QByteArray>> casos = {
      {"vacia", QByteArray()},
      {"solo cabecera", QByteArray("FP3")},
      {"cabecera y un byte", QByteArray("FP3\x01", 4)},
      {"otra cabecera", QByteArray("FP2") + kAna.mid(3)},
      {"cortada", corta},
      {"datos propios no contenedor", noContenedor},
      {"tipo desconocido", otroTipo},
      {"dedo fuera de la mano", dedoFuera},
      {"demasiado grande", QByteArray("FP3") + QByteArray(PlantillaHuella::kTamanoMaximo, '\0')},
  };
  ASSERT_TRUE(PlantillaHuella::Valida(kAna));
  for (const auto& [nombre, bytes] : casos) {
    EXPECT_FALSE(PlantillaHuella::Valida(bytes)) << nombre;
    EXPECT_EQ(PlantillaHuella::Leer(bytes), nullptr) << nombre;
  }
  FpPrint* ana = PlantillaHuella::Leer(kAna);
  ASSERT_NE(ana, nullptr);
  QByteArray otra;
  ASSERT_TRUE(PlantillaHuella::Serializar(ana, otra));
  EXPECT_EQ(otra, kAna);
  g_object_unref(ana);
  QByteArray nada("x");
  EXPECT_FALSE(PlantillaHuella::Serializar(nullptr, nada));
  EXPECT_TRUE(nada.isEmpty());
}

}  // namespace
