/*
 * Checks which rights are requested when a price or discount was changed by hand, and how long
 * those changes count. The table test sets the two flags directly and compares the answer and the
 * requests made to a scripted supervisor. The other tests reach the flags through CamposEntradaPos
 * and the focus calls of EstadoEntradaPos, in the order a user would move between boxes.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "AyudaPos.h"
#include "pos/AutorizacionEntradaPos.h"
#include "pos/CamposEntradaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "venta/EntornoVenta.h"

namespace {

// A supervisor who authorises the rights listed; every request is kept.
struct EntornoSupervisor : EntornoVenta {
  std::set<qint32> autoriza;
  std::vector<qint32> pedidos;
  bool Permiso(qint32 p, bool autorizacion, bool mensaje) override {
    // Each request must allow a supervisor to authorise it and must show its message, so both
    // arguments are checked on every call.
    EXPECT_TRUE(autorizacion);
    EXPECT_TRUE(mensaje);
    // Kept before the answer is known, so refused requests are listed too.
    pedidos.push_back(p);
    return autoriza.count(p) > 0;
  }
};

struct CasoAutorizacion {
  const char* nombre;
  bool precioCambiado, descuentoCambiado;
  // Rights the user already holds; a change covered by one of them causes no request.
  bool tiene154, tiene266;
  std::set<qint32> supervisorAutoriza;
  bool esperado;
  std::vector<qint32> pedidos;
};

// A price change needs 154. A discount change is covered by 266, but without it the right
// requested is 257. Price goes first and a refusal ends the run: with both changed and only 257
// authorised, 154 is asked and refused, and 257 is never asked.
const CasoAutorizacion kCasos[] = {
    {"nada_cambiado", false, false, false, false, {}, true, {}},
    {"con_ambos_derechos_nunca_pregunta", true, true, true, true, {}, true, {}},
    {"precio_sin_derecho_pide_154", true, false, false, true, {154}, true, {154}},
    {"precio_negado", true, false, false, true, {}, false, {154}},
    {"descuento_sin_266_pide_257", false, true, true, false, {257}, true, {257}},
    {"descuento_negado", false, true, true, false, {}, false, {257}},
    // Each changed value asks for its own right.
    {"ambos_cambiados_pide_ambos", true, true, false, false, {154, 257}, true, {154, 257}},
    {"ambos_cambiados_descuento_negado", true, true, false, false, {154}, false, {154, 257}},
    {"ambos_cambiados_precio_negado_no_sigue", true, true, false, false, {257}, false, {154}},
    {"ambos_cambiados_solo_falta_266", true, true, true, false, {257}, true, {257}},
    {"ambos_cambiados_solo_falta_154", true, true, false, true, {154}, true, {154}},
};

class AutorizacionEntradaPosTabla : public ::testing::TestWithParam<CasoAutorizacion> {};

TEST_P(AutorizacionEntradaPosTabla, CadaCambioSuDerecho) {
  const CasoAutorizacion& c = GetParam();
  EstadoEntradaPos estado;
  estado.PrecioCambiadoManual = c.precioCambiado;
  estado.DescuentoCambiadoManual = c.descuentoCambiado;
  EntornoSupervisor entorno;
  entorno.autoriza = c.supervisorAutoriza;
  EXPECT_EQ(AutorizacionEntradaPos::Autorizar(estado, c.tiene154, c.tiene266, entorno), c.esperado);
  // Compares the order as well as the codes.
  EXPECT_EQ(entorno.pedidos, c.pedidos);
}

INSTANTIATE_TEST_SUITE_P(Derechos, AutorizacionEntradaPosTabla, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The flags that the addition's rights read live from the accepted typing
// until the article box gets the focus; moving between the other boxes
// keeps them.
TEST_F(PruebaRegionalPos, LosCambiosAManoDuranHastaVolverAlArticulo) {
  EstadoEntradaPos estado;
  estado.SerialObtenido = QStringLiteral("S-1");
  LineaVenta linea = LineaPos("1", "100");
  estado.AlEnfocarPrecio();
  // 112 with tax at 12 % is a price of 100, so the 10 % typed next is a discount of 10.
  CamposEntradaPos::PrecioConImpuesto(QStringLiteral("112"), true, M("0.12"), {}, mascara, estado, linea);
  estado.AlEnfocarDescuento();
  CamposEntradaPos::DescuentoPorcentaje(QStringLiteral("10"), M("0.12"), mascara, estado, linea);
  estado.AlEnfocarCantidad();
  EXPECT_TRUE(estado.PrecioCambiadoManual);
  EXPECT_TRUE(estado.DescuentoCambiadoManual);

  EntornoSupervisor entorno;
  // This supervisor authorises nothing, so the refusal shows that the changes still count after
  // the move to the quantity box.
  EXPECT_FALSE(AutorizacionEntradaPos::Autorizar(estado, false, false, entorno));

  estado.AlEnfocarArticulo();
  EXPECT_FALSE(estado.PrecioCambiadoManual || estado.DescuentoCambiadoManual);
  EXPECT_TRUE(estado.SerialObtenido.isEmpty());
  // Drops the request left by the refusal above; the list must stay empty from here on.
  entorno.pedidos.clear();
  EXPECT_TRUE(AutorizacionEntradaPos::Autorizar(estado, false, false, entorno));
  EXPECT_TRUE(entorno.pedidos.empty());
}

// A percentage typed in the discount box is not converted again when the
// box is left afterwards; typing again in the box starts a plain amount.
TEST_F(PruebaRegionalPos, ElDescuentoDePorcentajeNoSeConvierteDosVeces) {
  EstadoEntradaPos estado;
  LineaVenta linea = LineaPos("1", "100");
  estado.AlEnfocarDescuento();
  const auto r = CamposEntradaPos::DescuentoPorcentaje(QStringLiteral("10"), M("0.12"), mascara, estado, linea);
  // 10 % of 100. If the box were converted again on leaving, the line would drop to 10 / 1.12,
  // about 8.93.
  EXPECT_EQ(linea.DescuentoUnitario, M("10"));
  // The window validates the box again when the focus leaves it.
  CamposEntradaPos::ValidarDescuento(*r.Texto, M("0.12"), mascara, estado, linea);
  EXPECT_EQ(linea.DescuentoUnitario, M("10"));
  estado.AlEnfocarDescuento();
  // Stands for typing in the box. The amount now includes tax, so 11.20 / 1.12 gives 10.
  estado.DescuentoEditado = true;
  CamposEntradaPos::ValidarDescuento(QStringLiteral("11.20"), M("0.12"), mascara, estado, linea);
  EXPECT_EQ(linea.DescuentoUnitario, M("10"));
  // The accepted amount cleared this flag, and a box not marked as edited is ignored, so it is set
  // again before 22.40 / 1.12 = 20.
  estado.DescuentoEditado = true;
  CamposEntradaPos::ValidarDescuento(QStringLiteral("22.40"), M("0.12"), mascara, estado, linea);
  EXPECT_EQ(linea.DescuentoUnitario, M("20"));
}

}  // namespace
