#include <gtest/gtest.h>

#include <vector>

#include "AyudaPos.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "pos/CamposEntradaPos.h"
#include "pos/EstadoEntradaPos.h"

namespace {

// What the user does in one box of the entry row.
enum class Accion {
  CantidadArriba,
  CantidadAbajo,
  SalirCantidad,       // quantity box left after typing
  PrecioConImpuesto,   // "%" or "+" after the number in the price box
  SalirPrecio,         // price box left after typing
  DescuentoPorcentaje, // "%" or "+" after the number in the discount box
  SalirDescuento,      // discount box left after typing an amount
};

struct CasoCampo {
  const char* nombre;
  Accion accion;
  const char* texto;
  LineaVenta linea;
  bool permitirCambiarPrecio = true;
  // Expected.
  bool pitido = false;
  bool cancelar = false;
  const char* textoCaja = nullptr;  // nullptr: the box keeps what was typed
  const char* cant = nullptr;       // for the steps: the value shown
  const char* precio = nullptr;
  const char* descuento = nullptr;
  const char* importe = nullptr;
  const char* mensaje = nullptr;  // nullptr: nothing is said on the box
  bool sinNegativos = false;      // the user lacks the negative-line right
};

// The document's rates: 12 % general, 8 % reduced, 31 % additional.
const std::vector<CasoCampo>& Casos() {
  static const std::vector<CasoCampo> c = {
      // Steps of the quantity box.
      {"abajo_de_7_da_6", Accion::CantidadAbajo, "7", LineaPos("7", "10"), true, false, false, "6"},
      {"abajo_en_1_pita_y_queda_en_1", Accion::CantidadAbajo, "1", LineaPos("1", "10"), true, true, false, "1"},
      {"abajo_sobre_texto_da_1", Accion::CantidadAbajo, "abc", LineaPos("1", "10"), true, false, false, "1"},
      {"arriba_sobre_texto_da_1", Accion::CantidadArriba, "abc", LineaPos("1", "10"), true, false, false, "1"},
      {"arriba_de_7_da_8", Accion::CantidadArriba, "7", LineaPos("1", "10"), true, false, false, "8"},
      {"arriba_de_menos_1_da_0", Accion::CantidadArriba, "-1", LineaPos("1", "10"), true, false, false, "0"},
      // Leaving the quantity box.
      {"cantidad_tecleada_recalcula", Accion::SalirCantidad, "3", LineaPos("1", "80", "20"), true, false, false,
       nullptr, "3", "80", "20", "180"},
      {"cantidad_cero_es_uno", Accion::SalirCantidad, "0", LineaPos("5", "80"), true, false, false, "1", "1", "80",
       "0", "80"},
      {"cantidad_vacia_se_rechaza", Accion::SalirCantidad, "", LineaPos("5", "80"), true, true, true, "1", "5", "80",
       "0", "400"},
      {"cantidad_no_numerica_se_rechaza", Accion::SalirCantidad, "x", LineaPos("5", "80"), true, true, true, "1",
       "5"},
      {"cantidad_negativa", Accion::SalirCantidad, "-2", LineaPos("1", "80"), true, false, false, nullptr, "-2", "80",
       "0", "-160"},
      // However it got into the box (pasted, a keypad), a negative quantity
      // needs the right: the line keeps its quantity.
      {"cantidad_negativa_sin_derecho", Accion::SalirCantidad, "-2", LineaPos("1", "80"), true, true, true, nullptr,
       "1", "80", "0", "80", "No tiene permiso para introducir renglones negativos", true},
      // "+" or "%" in the price box: a price with tax at the line's own rate.
      {"precio_con_impuesto_general", Accion::PrecioConImpuesto, "112", LineaPos("2", "50"), true, false, false,
       "100.00", "2", "100", "0", "200"},
      {"precio_con_impuesto_reducido", Accion::PrecioConImpuesto, "108", LineaPos("1", "50", "0", 1), true, false,
       false, "100.00", "1", "100", "0", "100"},
      {"precio_con_impuesto_exento", Accion::PrecioConImpuesto, "112", LineaPos("1", "50", "0", 0, true), true,
       false, false, "112.00", "1", "112", "0", "112"},
      // The box shows two decimals and the line takes what the box shows.
      {"precio_con_impuesto_a_dos_decimales", Accion::PrecioConImpuesto, "100", LineaPos("1", "50"), true, false,
       false, "89.29", "1", "89.29", "0", "89.29"},
      {"precio_con_impuesto_sin_derecho", Accion::PrecioConImpuesto, "112", LineaPos("1", "50"), false, true, false,
       nullptr, "1", "50", "0", "50"},
      {"precio_con_impuesto_sobre_texto", Accion::PrecioConImpuesto, "abc", LineaPos("1", "50"), true, true, false,
       nullptr, "1", "50", "0", "50"},
      {"precio_tecleado", Accion::SalirPrecio, "75.5", LineaPos("2", "50", "5"), true, false, false, nullptr, "2",
       "75.5", "5", "141"},
      {"precio_no_numerico_se_rechaza", Accion::SalirPrecio, "x", LineaPos("2", "50"), true, false, true, nullptr,
       "2", "50", "0", "100"},
      // "%" in the discount box: a percentage of the unit price.
      {"descuento_25_por_ciento", Accion::DescuentoPorcentaje, "25", LineaPos("3", "80"), true, false, false,
       "20.00", "3", "80", "20", "180"},
      {"descuento_99_por_ciento", Accion::DescuentoPorcentaje, "99", LineaPos("1", "80"), true, false, false,
       "79.20", "1", "80", "79.2", "0.8"},
      // Outside 0 to 99 the line keeps no discount and the box says the range.
      {"descuento_100_por_ciento_es_cero_y_dice_el_limite", Accion::DescuentoPorcentaje, "100",
       LineaPos("1", "80", "5"), true, true, true, "0.00", "1", "80", "0", "80",
       "El porcentaje de descuento debe estar entre 0 y 99"},
      {"descuento_porcentaje_negativo_es_cero_y_dice_el_limite", Accion::DescuentoPorcentaje, "-5",
       LineaPos("1", "80", "5"), true, true, true, "0.00", "1", "80", "0", "80",
       "El porcentaje de descuento debe estar entre 0 y 99"},
      // A percentage is never converted for the tax, whatever the class.
      {"descuento_porcentaje_exento", Accion::DescuentoPorcentaje, "10", LineaPos("1", "80", "0", 0, true), true,
       false, false, "8.00", "1", "80", "8", "72"},
      {"descuento_porcentaje_sobre_texto", Accion::DescuentoPorcentaje, "diez", LineaPos("1", "80", "5"), true,
       true, false, nullptr, "1", "80", "5", "75"},
      // A typed discount is taken on the price with the line's own tax.
      {"descuento_tecleado_general", Accion::SalirDescuento, "11.20", LineaPos("1", "100"), true, false, false,
       nullptr, "1", "100", "10", "90"},
      {"descuento_tecleado_reducido", Accion::SalirDescuento, "10.80", LineaPos("1", "100", "0", 1), true, false,
       false, nullptr, "1", "100", "10", "90"},
      {"descuento_tecleado_exento", Accion::SalirDescuento, "11.20", LineaPos("2", "100", "0", 0, true), true, false,
       false, nullptr, "2", "100", "11.2", "177.6"},
      // A typed amount goes up to the price with tax, and says so beyond.
      {"descuento_tecleado_mas_que_el_precio_dice_el_limite", Accion::SalirDescuento, "500", LineaPos("1", "100"),
       true, true, true, nullptr, "1", "100", "0", "100", "Monto debe ser menor o igual a 112.00"},
      {"descuento_tecleado_igual_al_precio_con_impuesto", Accion::SalirDescuento, "112", LineaPos("1", "100"), true,
       false, false, nullptr, "1", "100", "100", "0"},
      {"descuento_tecleado_negativo_dice_el_limite", Accion::SalirDescuento, "-5", LineaPos("1", "100", "3"), true,
       true, true, nullptr, "1", "100", "3", "97", "Monto debe ser mayor o igual a 0.00"},
  };
  return c;
}

class CamposEntradaPosTabla : public PruebaRegionalPos, public ::testing::WithParamInterface<CasoCampo> {};

TEST_P(CamposEntradaPosTabla, TeclaYSalida) {
  const CasoCampo& c = GetParam();
  const ImpuestoLineasPorClase tasas(M("0.12"), M("0.08"), M("0.31"));
  LineaVenta linea = c.linea;
  EstadoEntradaPos estado;
  const Monto alicuota = CamposEntradaPos::AlicuotaLinea(linea, tasas);
  CamposEntradaPos::Resultado r;
  switch (c.accion) {
    case Accion::CantidadArriba:
    case Accion::CantidadAbajo: {
      bool pitido = false;
      const qint32 v = CamposEntradaPos::PasoCantidad(QString::fromLatin1(c.texto),
                                                      c.accion == Accion::CantidadArriba, pitido);
      EXPECT_EQ(pitido, c.pitido);
      EXPECT_EQ(QString::number(v), QString::fromLatin1(c.textoCaja));
      return;
    }
    case Accion::SalirCantidad:
      estado.CantidadEditada = true;
      r = CamposEntradaPos::ValidarCantidad(QString::fromLatin1(c.texto), !c.sinNegativos, estado, linea);
      break;
    case Accion::PrecioConImpuesto:
      r = CamposEntradaPos::PrecioConImpuesto(QString::fromLatin1(c.texto), c.permitirCambiarPrecio, alicuota, {},
                                              mascara, estado, linea);
      break;
    case Accion::SalirPrecio:
      estado.PrecioEditado = true;
      r = CamposEntradaPos::ValidarPrecio(QString::fromLatin1(c.texto), mascara, estado, linea);
      break;
    case Accion::DescuentoPorcentaje:
      r = CamposEntradaPos::DescuentoPorcentaje(QString::fromLatin1(c.texto), alicuota, mascara, estado, linea);
      break;
    case Accion::SalirDescuento:
      estado.DescuentoEditado = true;
      r = CamposEntradaPos::ValidarDescuento(QString::fromLatin1(c.texto), alicuota, mascara, estado, linea);
      break;
  }
  EXPECT_EQ(r.Pitido, c.pitido);
  EXPECT_EQ(r.Cancelar, c.cancelar);
  if (c.textoCaja)
    EXPECT_EQ(r.Texto.value_or(QString()), QString::fromLatin1(c.textoCaja));
  else
    EXPECT_FALSE(r.Texto.has_value()) << r.Texto->toStdString();
  if (c.mensaje) EXPECT_EQ(r.Mensaje, QString::fromUtf8(c.mensaje));
  if (c.cant) EXPECT_EQ(linea.Cant, M(c.cant));
  if (c.precio) EXPECT_EQ(linea.PrecioUnitario, M(c.precio));
  if (c.descuento) EXPECT_EQ(linea.DescuentoUnitario, M(c.descuento));
  if (c.importe) EXPECT_EQ(linea.PrecioTotalNeto - linea.DescuentoTotalNeto, M(c.importe));
  // A refused key or box leaves nothing marked as changed by hand; an
  // accepted one marks its own value and clears its edit flags.
  const bool aceptado = !r.Pitido && !r.Cancelar;
  const bool dePrecio = c.accion == Accion::PrecioConImpuesto || c.accion == Accion::SalirPrecio;
  const bool deDescuento = c.accion == Accion::DescuentoPorcentaje || c.accion == Accion::SalirDescuento;
  EXPECT_EQ(estado.PrecioCambiadoManual, dePrecio && aceptado);
  EXPECT_EQ(linea.PrecioModificadoManual, dePrecio && aceptado);
  EXPECT_EQ(estado.DescuentoCambiadoManual, deDescuento && aceptado);
  if (aceptado) {
    EXPECT_FALSE(estado.CantidadEditada || estado.PrecioEditado || estado.DescuentoEditado ||
                 estado.DescuentoDePorcentaje);
  }
}

INSTANTIATE_TEST_SUITE_P(CajasDeEntrada, CamposEntradaPosTabla, ::testing::ValuesIn(Casos()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The price list's rounding runs on the price without tax, before the box
// shows it; the box's two decimals then decide what the line takes.
TEST_F(PruebaRegionalPos, PrecioConImpuestoPasaPorElRedondeoDeLaLista) {
  EstadoEntradaPos estado;
  LineaVenta linea = LineaPos("1", "10");
  QString listaVista;
  const auto redondeo = [&](const QString& lista, const Monto& precio) {
    listaVista = lista;
    return precio.redondear(0);
  };
  const auto r = CamposEntradaPos::PrecioConImpuesto(QStringLiteral("113"), true, M("0.12"), redondeo, mascara,
                                                     estado, linea);
  EXPECT_EQ(listaVista, QStringLiteral("1"));
  EXPECT_EQ(r.Texto.value_or(QString()), QStringLiteral("101.00"));  // 100.8929 to the list's whole units
  EXPECT_EQ(linea.PrecioUnitario, M("101"));
}

// A box left without typing changes nothing of the line and marks nothing.
TEST_F(PruebaRegionalPos, CajaSinTeclearNoCambiaLaLinea) {
  EstadoEntradaPos estado;
  LineaVenta linea = LineaPos("2", "50", "5");
  EXPECT_FALSE(CamposEntradaPos::ValidarCantidad(QStringLiteral("9"), true, estado, linea).Aplicado);
  EXPECT_FALSE(CamposEntradaPos::ValidarPrecio(QStringLiteral("70"), mascara, estado, linea).Aplicado);
  EXPECT_FALSE(CamposEntradaPos::ValidarDescuento(QStringLiteral("7"), M("0.12"), mascara, estado, linea).Aplicado);
  EXPECT_EQ(linea.Cant, M("2"));
  EXPECT_EQ(linea.PrecioUnitario, M("50"));
  EXPECT_EQ(linea.DescuentoUnitario, M("5"));
  EXPECT_FALSE(estado.PrecioCambiadoManual || estado.DescuentoCambiadoManual || linea.PrecioModificadoManual);
}

struct CasoDepartamento {
  const char* cant;
  qint32 maximo;
  bool pesado;
  const char* esperada;
};

TEST(CantidadDepartamentoPos, FijaLaCantidadConSuSigno) {
  const CasoDepartamento casos[] = {
      {"5", 1, false, "1"}, {"-5", 1, false, "-1"}, {"2", 6, false, "6"},
      {"5", 0, false, "5"}, {"2.5", 1, true, "2.5"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CamposEntradaPos::CantidadDepartamento(M(c.cant), c.maximo, c.pesado), M(c.esperada))
        << c.cant << " max " << c.maximo;
}

TEST(ContadorPos, RenglonesYPiezas) {
  EXPECT_EQ(CamposEntradaPos::Contador(3, M("7")), QStringLiteral("R:3 / P:7"));
  EXPECT_EQ(CamposEntradaPos::Contador(0, Monto()), QStringLiteral("R:0 / P:0"));
  EXPECT_EQ(CamposEntradaPos::Contador(1, M("2.5")), QStringLiteral("R:1 / P:2.5"));
}

TEST(AlicuotaLineaPos, LaDeSuClaseYCeroSiEsExenta) {
  const ImpuestoLineasPorClase tasas(M("0.12"), M("0.08"), M("0.31"));
  EXPECT_EQ(CamposEntradaPos::AlicuotaLinea(LineaPos("1", "1", "0", 0), tasas), M("0.12"));
  EXPECT_EQ(CamposEntradaPos::AlicuotaLinea(LineaPos("1", "1", "0", 1), tasas), M("0.08"));
  EXPECT_EQ(CamposEntradaPos::AlicuotaLinea(LineaPos("1", "1", "0", 2), tasas), M("0.31"));
  EXPECT_EQ(CamposEntradaPos::AlicuotaLinea(LineaPos("1", "1", "0", 1, true), tasas), Monto());
}

}  // namespace
