// The arithmetic of the office sales window's entry strip: what the
// quantity, price and discount boxes take into the line being entered.
#include <gtest/gtest.h>

#include <optional>

#include "backoffice/EntradaRenglonOficina.h"
#include "entorno/RegionalVelmora.h"
#include "lineas/LineaVenta.h"
#include "pos/EstadoEntradaPos.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

const QString kMascara = QStringLiteral("#,##0.00");

class EntradaRenglonOficinaPrueba : public ::testing::Test {
 protected:
  void SetUp() override { RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void TearDown() override { RegionalVelmora::restablecer(); }

  static LineaVenta linea(const char* precio, const char* cant = "1") {
    LineaVenta l;
    l.idItem = QStringLiteral("A");
    l.idLista = QStringLiteral("DEF");
    l.PrecioUnitario = M(precio);
    l.Cant = M(cant);
    return l;
  }
};

// A negative quantity needs the right, whether it was typed or pasted and
// whatever the quantity mode; a mode without decimals takes none.
TEST_F(EntradaRenglonOficinaPrueba, QuantitiesByModeAndRight) {
  struct Caso {
    const char* nombre;
    const char* texto;
    bool decimales;
    bool permiso;
    bool cancela;
    std::optional<const char*> cantidad;  // the line's quantity afterwards
    bool mensaje;
  };
  const Caso casos[] = {
      {"entera", "3", false, false, false, "3", false},
      {"decimal en modo decimal", "2.5", true, false, false, "2.5", false},
      {"decimal en modo entero", "2.5", false, false, true, std::nullopt, false},
      {"cero pasa a uno", "0", true, false, false, "1", false},
      {"negativo pegado sin derecho, modo entero", "-3", false, false, true, std::nullopt, true},
      {"negativo sin derecho, modo decimal", "-0.5", true, false, true, std::nullopt, true},
      {"negativo con derecho", "-3", false, true, false, "-3", false},
      {"texto", "abc", true, true, true, std::nullopt, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LineaVenta l = linea("10", "1");
    EstadoEntradaPos e;
    e.CantidadEditada = true;
    const auto r = EntradaRenglonOficina::ValidarCantidad(QString::fromLatin1(c.texto), c.decimales, c.permiso, e, l);
    EXPECT_EQ(r.Cancelar, c.cancela);
    EXPECT_EQ(!r.Mensaje.isEmpty(), c.mensaje);
    EXPECT_EQ(l.Cant, c.cantidad ? M(*c.cantidad) : M("1"));
    if (c.cantidad) {
      EXPECT_EQ(l.PrecioTotalNeto, M("10") * M(*c.cantidad));
    }
  }
}

// "+" turns a price with tax into the price without it, at the line's own
// rate, and the line keeps the price list's precision (not the box's two
// decimals).
TEST_F(EntradaRenglonOficinaPrueba, PriceWithTaxKeepsTheListPrecision) {
  struct Caso {
    const char* nombre;
    const char* texto;
    const char* alicuota;
    bool exento;
    int decimalesLista;
    const char* precio;
    const char* mostrado;
  };
  const Caso casos[] = {
      {"112 al 12%", "112", "0.12", false, 2, "100", "100.00"},
      {"exento", "112", "0.12", true, 2, "112", "112.00"},
      {"lista de 4 decimales", "100", "0.12", false, 4, "89.2857", "89.29"},
      {"lista de 3 decimales", "100", "0.12", false, 3, "89.286", "89.29"},
      {"tasa reducida del renglon", "108", "0.08", false, 2, "100", "100.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LineaVenta l = linea("1", "2");
    l.Exento = c.exento;
    EstadoEntradaPos e;
    e.PrecioEditado = true;
    const int dec = c.decimalesLista;
    const auto redondeo = [dec](const QString&, const Monto& p) { return p.redondear(dec); };
    const auto r = EntradaRenglonOficina::PrecioConImpuesto(QString::fromLatin1(c.texto), M(c.alicuota), redondeo,
                                                            kMascara, {}, false, e, l);
    ASSERT_TRUE(r.Aplicado);
    EXPECT_EQ(l.PrecioUnitario, M(c.precio));
    EXPECT_EQ(l.PrecioTotalNeto, M(c.precio) * M("2"));
    EXPECT_TRUE(l.PrecioModificadoManual);
    EXPECT_EQ(r.Texto.value_or(QString()), QString::fromLatin1(c.mostrado));
    // Leaving the box afterwards does not take the rounded text back.
    const auto salida = EntradaRenglonOficina::ValidarPrecio(*r.Texto, kMascara, {}, false, e, l);
    EXPECT_FALSE(salida.Cancelar);
    EXPECT_EQ(l.PrecioUnitario, M(c.precio));
  }
}

TEST_F(EntradaRenglonOficinaPrueba, PricesRefusedOrTakenInTheCurrencyView) {
  // A negative price is a negative line: refused without the right.
  {
    LineaVenta l = linea("10");
    EstadoEntradaPos e;
    e.PrecioEditado = true;
    const auto r = EntradaRenglonOficina::ValidarPrecio(QStringLiteral("-5"), kMascara, {}, false, e, l);
    EXPECT_TRUE(r.Cancelar);
    EXPECT_EQ(l.PrecioUnitario, M("10"));
    EXPECT_TRUE(EntradaRenglonOficina::ValidarPrecio(QStringLiteral("-5"), kMascara, {}, true, e, l).Aplicado);
    EXPECT_EQ(l.PrecioUnitario, M("-5"));
  }
  // Quoted abroad: a price typed in the local view gives the foreign one by
  // the factor, one typed in the foreign view gives the local one.
  struct Caso {
    qint32 modo;
    const char* local;
    const char* extranjero;
  };
  for (const Caso& c : {Caso{0, "50", "12.5"}, Caso{1, "200", "50"}}) {
    SCOPED_TRACE(c.modo);
    LineaVenta l = linea("10");
    EstadoEntradaPos e;
    e.PrecioEditado = true;
    EntradaRenglonOficina::Divisa d;
    d.CotizarEnDivisa = true;
    d.ModoMostrarDivisa = c.modo;
    d.FactorDeCambio = M("4");
    ASSERT_TRUE(EntradaRenglonOficina::ValidarPrecio(QStringLiteral("50"), kMascara, d, false, e, l).Aplicado);
    EXPECT_EQ(l.PrecioUnitario, M(c.local));
    EXPECT_EQ(l.Ext_PrecioUnitario, M(c.extranjero));
    // "+" means the local tax: refused in the foreign view.
    e.PrecioEditado = true;
    if (c.modo == 1) {
      EXPECT_TRUE(
          EntradaRenglonOficina::PrecioConImpuesto(QStringLiteral("50"), M("0.12"), {}, kMascara, d, false, e, l)
              .Pitido);
    }
  }
  // A zero factor never divides: the foreign price stays.
  LineaVenta l = linea("10");
  l.Ext_PrecioUnitario = M("3");
  EstadoEntradaPos e;
  e.PrecioEditado = true;
  EntradaRenglonOficina::Divisa d;
  d.CotizarEnDivisa = true;
  EXPECT_TRUE(EntradaRenglonOficina::ValidarPrecio(QStringLiteral("20"), kMascara, d, false, e, l).Aplicado);
  EXPECT_EQ(l.PrecioUnitario, M("20"));
  EXPECT_EQ(l.Ext_PrecioUnitario, M("3"));
}

TEST_F(EntradaRenglonOficinaPrueba, DiscountsAsPercentageOrAmountWithTax) {
  struct Caso {
    const char* nombre;
    const char* texto;
    bool porcentaje;
    const char* alicuota;  // the line's own rate
    const char* precio;
    bool cancela;
    const char* descuento;
  };
  const Caso casos[] = {
      {"10% de 50", "10", true, "0.12", "50", false, "5"},
      {"100% no es descuento", "100", true, "0.12", "50", false, "0"},
      {"porcentaje negativo", "-5", true, "0.12", "50", false, "0"},
      {"11.20 con el 12% del renglon", "11.20", false, "0.12", "100", false, "10"},
      {"10.80 con el 8% del renglon", "10.80", false, "0.08", "100", false, "10"},
      {"renglon exento", "10", false, "0", "100", false, "10"},
      {"mayor que el precio", "500", false, "0.12", "100", false, "100"},
      {"monto negativo", "-3", false, "0.12", "100", true, "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    LineaVenta l = linea(c.precio, "3");
    EstadoEntradaPos e;
    e.DescuentoEditado = true;
    const auto r =
        c.porcentaje
            ? EntradaRenglonOficina::DescuentoPorcentaje(QString::fromLatin1(c.texto), kMascara, e, l)
            : EntradaRenglonOficina::ValidarDescuento(QString::fromLatin1(c.texto), M(c.alicuota), kMascara, {}, e, l);
    EXPECT_EQ(r.Cancelar, c.cancela);
    EXPECT_EQ(l.DescuentoUnitario, M(c.descuento));
    EXPECT_EQ(l.DescuentoTotalNeto, M(c.descuento) * M("3"));
  }
  // In the currency view a typed amount is not taken.
  LineaVenta l = linea("100");
  EstadoEntradaPos e;
  e.DescuentoEditado = true;
  EntradaRenglonOficina::Divisa d;
  d.CotizarEnDivisa = true;
  const auto r = EntradaRenglonOficina::ValidarDescuento(QStringLiteral("10"), M("0.12"), kMascara, d, e, l);
  EXPECT_FALSE(r.Aplicado);
  EXPECT_EQ(l.DescuentoUnitario, Monto());
}

}  // namespace
