// Labels of a label scale scanned into the code box, on each engine.
#include <gtest/gtest.h>

#include "PruebaBalanza.h"
#include "archivos/FileTool.h"
#include "balanza/clsEtiquetaBalanza.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

// The 13 digits of 12 with their check digit, worked out here on its own.
QString conDigito(const QString& doce) {
  int suma = 0;
  for (int i = 0; i < 12; ++i) suma += (doce.at(i).unicode() - '0') * (i % 2 ? 3 : 1);
  return doce + QString::number((10 - suma % 10) % 10);
}

}  // namespace

TEST(EtiquetaBalanzaDigito, DigitoDeControl) {
  const struct {
    const char* codigo;
    bool valido;
  } casos[] = {
      {"2000150012500", true},  {"2000150012501", false}, {"4006381333931", true},  // a maker's code
      {"4006381333932", false}, {"200015001250", false},  {"20001500125000", false}, {"200015001250O", false},
      {"+000150012500", false}, {"20001500125.0", false}, {" 000150012500", false},  {"", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(clsEtiquetaBalanza::EsEan13(QString::fromLatin1(c.codigo)), c.valido) << c.codigo;
  EXPECT_EQ(clsEtiquetaBalanza::DigitoControl(QStringLiteral("200015001250")), 0);
}

// A scanned text shorter than a label, or not digits, has no check digit
// (it was read past its end).
TEST(EtiquetaBalanzaDigito, SinDoceDigitosNoHayDigitoDeControl) {
  for (const char* t : {"", "2", "20001500125", "20001500125O", "+00015001250"})
    EXPECT_EQ(clsEtiquetaBalanza::DigitoControl(QString::fromLatin1(t)), -1) << t;
  EXPECT_EQ(clsEtiquetaBalanza::DigitoControl(QStringLiteral("4006381333931")), 1);
}

class EtiquetasBalanza : public PruebaBalanza {};

TEST_P(EtiquetasBalanza, TablaDeEtiquetas) {
  itemPesable(QStringLiteral("QUESO"), 1, 15);
  itemPesable(QStringLiteral("JAMON"), 1, 42);
  itemPesable(QStringLiteral("INACTIVO"), 1, 77, false);
  itemPesable(QStringLiteral("OCULTO"), 1, 78, true, true);
  itemPesable(QStringLiteral("PIEZA"), 0, 16);
  itemPesable(QStringLiteral("MEDIDO"), 4, 17);
  const struct {
    QString codigo;
    QStringList prefijos;
    const char* item;  // empty: refused
    qint64 precioDiezmilesimas;
  } casos[] = {
      {conDigito("200015001250"), {"2"}, "QUESO", 125000},
      {conDigito("299042000001"), {"2"}, "JAMON", 100},       // 0.01
      {conDigito("200042999999"), {"2"}, "JAMON", 99999900},  // 9999.99
      {QStringLiteral("2000150012501"), {"2"}, "", 0},        // check digit
      {conDigito("200015000000"), {"2"}, "", 0},              // no price
      {conDigito("400015001250"), {"2"}, "", 0},              // a maker's code with the same digits
      {conDigito("700015001250"), {"2"}, "", 0},
      {conDigito("290015001250"), {"29", "28"}, "QUESO", 125000},  // a prefix of its own
      {conDigito("280015001250"), {"29", "28"}, "QUESO", 125000},
      {conDigito("200015001250"), {"29", "28"}, "", 0},
      {conDigito("200015001250"), {}, "", 0},                           // labels turned off
      {conDigito("200099001250"), {"2"}, "", 0},                        // no item with that number
      {conDigito("200077001250"), {"2"}, "", 0},                        // inactive
      {conDigito("200078001250"), {"2"}, "", 0},                        // hidden
      {conDigito("200016001250"), {"2"}, "", 0},                        // sold by the piece
      {conDigito("200017001250"), {"2"}, "", 0},                        // sold by area
      {QStringLiteral("200015001250"), {"2"}, "", 0},                   // 12 digits
      {conDigito("200015001250") + QStringLiteral("0"), {"2"}, "", 0},  // 14 digits
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo.toStdString());
    Balanza b = balanza(1, c.prefijos);
    QString codigo = c.codigo;
    QString unidad = QStringLiteral("CAJA");
    Monto precio = Monto(3);
    b.InterpretarEtiquetaBalanza(codigo, unidad, precio);
    if (*c.item) {
      EXPECT_EQ(codigo, QString::fromLatin1(c.item));
      EXPECT_EQ(unidad, QStringLiteral("DEF"));
      EXPECT_EQ(precio.diezmilesimas(), c.precioDiezmilesimas);
    } else {
      // The box goes on with the text as typed; only the label price is cleared.
      EXPECT_EQ(codigo, c.codigo);
      EXPECT_EQ(unidad, QStringLiteral("CAJA"));
      EXPECT_EQ(precio, Monto());
    }
  }
  // A label never reads the scale.
  EXPECT_TRUE(dialogos.puertosLeidos.isEmpty());
  EXPECT_EQ(dialogos.preguntasGramos, 0);
}

TEST_P(EtiquetasBalanza, LaLineaConPrecioDeEtiquetaSeAgregaSinBalanza) {
  // Scan, then add the line the way the code box does.
  itemPesable(QStringLiteral("QUESO"), 1, 15);
  Balanza b = balanza();
  QString codigo = conDigito("200015001250");
  QString unidad;
  Monto precio;
  b.InterpretarEtiquetaBalanza(codigo, unidad, precio);
  ASSERT_EQ(codigo, QStringLiteral("QUESO"));
  Monto cantidad;
  bool fijada = false;
  DatosModoCantidad info;
  EXPECT_TRUE(b.ObtenerCantidadSegunModo(codigo, unidad, cantidad, fijada, precio, info));
  EXPECT_TRUE(fijada);
  EXPECT_EQ(info.UtilizaBalanzaVenta, 1);
  EXPECT_TRUE(dialogos.puertosLeidos.isEmpty());
}

TEST_P(EtiquetasBalanza, ElPrefijoSaleDelRegistro) {
  AjustesBalanza a = AjustesBalanza::Leer();
  EXPECT_EQ(a.puerto, 0);
  EXPECT_EQ(a.prefijosEtiqueta, QStringList{QStringLiteral("2")});
  ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(
      FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado, AjustesBalanza::kSeccion,
      AjustesBalanza::kValorPrefijo, QStringLiteral(" 29, ,28 "), eCadena));
  ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                        FileTool::kProductoPredeterminado, AjustesBalanza::kSeccion,
                                                        AjustesBalanza::kValorPuerto, 3, eNumerico));
  a = AjustesBalanza::Leer();
  EXPECT_EQ(a.puerto, 3);
  EXPECT_EQ(a.prefijosEtiqueta, (QStringList{QStringLiteral("29"), QStringLiteral("28")}));

  // The quantity modes read the same settings: the scale on its port, the
  // labels by their prefix.
  itemPesable(QStringLiteral("QUESO"), 1, 15);
  dialogos.balanza = 400;
  Balanza b(db_, &dialogos);
  Monto cantidad;
  bool fijada = false;
  DatosModoCantidad info;
  ASSERT_TRUE(
      b.ObtenerCantidadSegunModo(QStringLiteral("QUESO"), QStringLiteral("DEF"), cantidad, fijada, Monto(), info));
  EXPECT_EQ(dialogos.puertosLeidos, QList<QString>{QStringLiteral("COM3")});
  EXPECT_EQ(cantidad, Monto::desdeDiezmilesimas(4000));
  clsEtiquetaBalanza e(b);
  EXPECT_TRUE(e.Validar(conDigito("290015001250")));
  EXPECT_FALSE(e.Validar(conDigito("200015001250")));
}

VELMORA_EN_CADA_MOTOR(EtiquetasBalanza);
