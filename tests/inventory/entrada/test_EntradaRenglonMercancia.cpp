// The line entry of the goods window without a window: an item loaded with
// its proposed cost, the quantity, cost and discount rules, the line stored
// new, merged or in place of the one being edited, and nothing of one line
// left in the next.
#include <gtest/gtest.h>

#include "FuenteRenglonFija.h"
#include "MensajesGuionados.h"
#include "mercancia/EntradaRenglonMercancia.h"
#include "mercancia/clsRenglonESInventario.h"

namespace {

// Runs the line entry against an item source in memory. The entry reads items and costs from
// fuente_, asks estado_ about the document, and stores finished lines in coleccion_. Tests steer
// it by changing fuente_ or estado_ before a call, then look at the current line, the stored
// lines, the beeps and the messages in mensajes_.
class EntradaRenglon : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemFijo a;
    a.costos[QStringLiteral("UND")] = Mt("10");
    fuente_.items[QStringLiteral("A")] = a;
    ItemFijo b;
    b.clase = 1;
    // CJ comes first and is therefore the unit proposed for B; the costs 120 and 12.5 show which
    // unit was really used.
    b.unidades = {QStringLiteral("CJ"), QStringLiteral("UND")};
    b.costos[QStringLiteral("CJ")] = Mt("120");
    b.costos[QStringLiteral("UND")] = Mt("12.5");
    fuente_.items[QStringLiteral("B")] = b;
    ItemFijo p;
    // Mode 1 makes the source replace the quantity with cantidadModo, here 1.25.
    p.modo = 1;
    p.cantidadModo = Mt("1.25");
    p.costos[QStringLiteral("UND")] = Mt("4");
    fuente_.items[QStringLiteral("PESO")] = p;
    // It keeps the default unit UND but has no cost for it, so the source's cost read returns
    // false.
    ItemFijo sc;
    fuente_.items[QStringLiteral("SINCOSTO")] = sc;
    ItemFijo su;
    // The default list holds UND, so it has to be emptied explicitly.
    su.unidades = {};
    fuente_.items[QStringLiteral("SINUNIDAD")] = su;
    ItemFijo sq;
    // It has a unit and a cost, so the load gets as far as the quantity step before it fails.
    sq.sinCantidad = true;
    sq.costos[QStringLiteral("UND")] = Mt("1");
    fuente_.items[QStringLiteral("SINCANT")] = sq;
    ItemFijo pt;
    pt.patron = QStringLiteral("TALLAS");
    pt.costos[QStringLiteral("UND")] = Mt("3");
    fuente_.items[QStringLiteral("ZAPATO")] = pt;
    // The barcode fixes UND, which is not B's first unit. VIEJO names no unit, so A's own first
    // unit applies.
    fuente_.codigos[QStringLiteral("7591234")] = {QStringLiteral("B"), QStringLiteral("UND")};
    fuente_.codigos[QStringLiteral("VIEJO")] = {QStringLiteral("A"), QString()};
    estado_.inventario = QStringLiteral("DEF");
    entrada_.EstablecerDeposito(QStringLiteral("PRINCIPAL"));
  }

  // Loads the item and stores the line as it came.
  EntradaRenglonMercancia::Agregado agregar(const char* codigo) {
    // A load returns true when the item is refused, so false is the good answer here.
    EXPECT_FALSE(entrada_.CargarItemTecleado(QString::fromLatin1(codigo))) << codigo;
    const auto a = entrada_.AgregarRenglonActual();
    // The line is cleared after storing, so each call starts from an empty one. The result is kept
    // in a first because it describes the line just stored.
    entrada_.PrepararNuevoRenglon();
    return a;
  }

  MensajesGuionados mensajes_;
  // Declared ahead of the collection, whose queries hold a reference to it; members are built in
  // this order and destroyed in reverse.
  FuenteRenglonFija fuente_;
  EstadoVentanaMercanciaFijo estado_;
  clsRenglonESInventario coleccion_{impuestosDePrueba(), std::make_shared<ConsultasFijas>(fuente_),
                                    QStringLiteral("DEF")};
  // Comes last because it is built from the three members above it.
  EntradaRenglonMercancia entrada_{coleccion_, fuente_, estado_};
};

}  // namespace

TEST_F(EntradaRenglon, UnArticuloAceptadoLlenaLaLineaConSuCostoYSuAlicuota) {
  // The blanks and the lower case are deliberate: the code must still resolve to B.
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral(" b ")));
  const LineaMovimientoInventario& l = entrada_.LineaActual();
  EXPECT_TRUE(entrada_.RenglonCargado());
  EXPECT_EQ(l.idItem, QStringLiteral("B"));
  EXPECT_EQ(l.Descripcion, QStringLiteral("ITEM B"));
  EXPECT_EQ(l.idUnidad, QStringLiteral("CJ"));  // the principal unit
  EXPECT_EQ(l.CostoUnitario, Mt("120"));
  EXPECT_EQ(l.CostoTotal, Mt("120"));
  EXPECT_EQ(l.Cant, Mt("1"));
  EXPECT_EQ(l.idDeposito, QStringLiteral("PRINCIPAL"));
  // B is of class 1, so the line carries the reduced rate, not the general 0.16.
  EXPECT_EQ(l.AlicuotaImpuesto, Mt("0.08"));
  EXPECT_TRUE(l.Entrada);
  EXPECT_EQ(entrada_.Unidades(), (QStringList{QStringLiteral("CJ"), QStringLiteral("UND")}));
  EXPECT_EQ(entrada_.CodigoMostrado(), QStringLiteral("B"));
}

TEST_F(EntradaRenglon, UnCodigoDeBarrasDeUnaUnidadEligeEsaUnidad) {
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("7591234")));
  EXPECT_EQ(entrada_.LineaActual().idItem, QStringLiteral("B"));
  EXPECT_EQ(entrada_.LineaActual().idUnidad, QStringLiteral("UND"));
  // 12.5 is the cost of UND; 120 would mean that the barcode's unit had been ignored.
  EXPECT_EQ(entrada_.LineaActual().CostoUnitario, Mt("12.5"));
  EXPECT_EQ(entrada_.CodigoMostrado(), QStringLiteral("B"));
  // The second load needs no clearing in between: it replaces the line that was never stored.
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("viejo")));
  EXPECT_EQ(entrada_.CodigoMostrado(), QStringLiteral("A"));
}

TEST_F(EntradaRenglon, LosArticulosQueNoPuedenSerRenglonSeRechazan) {
  struct Caso {
    const char* codigo;
    bool rota;
    const char* mensaje;  // empty: refused with a beep and no message
  };
  const Caso casos[] = {
      {"NOEXISTE", false, "No se encuentra este artículo: NOEXISTE"},
      {"A", true, "No se puede abrir tabla de artículos"},
      {"SINUNIDAD", false, "Este Item no tiene unidades o presentaciones autorizadas para este tipo de transacción"},
      {"SINCOSTO", false, ""},
      {"SINCANT", false, ""},
  };
  for (const Caso& c : casos) {
    mensajes_.limpiar();
    // Set anew for each case, so the broken table of one case does not reach the next. While it is
    // true the source answers with an error before it looks for the item, which is why A, a good
    // item, can be used.
    fuente_.tablaRota = c.rota;
    const qint32 pitidos = entrada_.Pitidos();
    // This is the load by program, with its quantity given, and it reports a refusal with true
    // just like the typed one.
    EXPECT_TRUE(entrada_.CargarItemRenglon(QString::fromLatin1(c.codigo), Mt("1"))) << c.codigo;
    EXPECT_FALSE(entrada_.RenglonCargado()) << c.codigo;
    if (*c.mensaje) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u) << c.codigo;
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.mensaje)) << c.codigo;
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty()) << c.codigo;
    }
    // Of these refusals only SINCANT raises the beep count, by one; SINCOSTO gives neither a
    // message nor a beep.
    EXPECT_EQ(entrada_.Pitidos() - pitidos, QString::fromLatin1(c.codigo) == QStringLiteral("SINCANT") ? 1 : 0)
        << c.codigo;
  }
  EXPECT_EQ(coleccion_.Renglones(), 0);
}

TEST_F(EntradaRenglon, FueraDeComposicionNadaSeCargaNiSeQuita) {
  ASSERT_EQ(agregar("A").Indice, 1);
  estado_.agregar = false;
  // False here does not mean that the item was loaded: outside composition the call does nothing
  // but beep. RenglonCargado is what tells the two apart.
  EXPECT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  EXPECT_FALSE(entrada_.RenglonCargado());
  EXPECT_FALSE(entrada_.EliminarRenglon(1));
  // One beep for the load and one for the removal.
  EXPECT_EQ(entrada_.Pitidos(), 2);
  EXPECT_EQ(coleccion_.Renglones(), 1);
}

TEST_F(EntradaRenglon, PorProgramaLaCantidadDadaSeRespeta) {
  ASSERT_FALSE(entrada_.CargarItemRenglon(QStringLiteral("A"), Mt("2.5")));
  EXPECT_EQ(entrada_.LineaActual().Cant, Mt("2.5"));
  // 2.5 units at 10 give 25, so the total follows the given quantity and not the usual 1.
  EXPECT_EQ(entrada_.LineaActual().CostoTotal, Mt("25"));
  const auto a = entrada_.AgregarRenglonActual();
  EXPECT_TRUE(a.Guardado);
  EXPECT_EQ(coleccion_.Linea(1).Cant, Mt("2.5"));
}

TEST_F(EntradaRenglon, LaCantidadTecleadaNuncaQuedaBajoUnaPiezaSalvoEnModosDecimales) {
  struct Caso {
    const char* item;
    const char* texto;
    bool aceptada;
    const char* cant;
    const char* mostrado;
  };
  // A has mode 0, PESO mode 1. In both, zero and negative figures become 1, but PESO keeps 0.5.
  // PESO is loaded with 1.25, so the 1 it gets for "0" is the minimum and not the earlier weight.
  // Text that is no number is refused and the quantity stays.
  const Caso casos[] = {
      {"A", "0", true, "1", "1"},        {"A", "-3", true, "1", "1"},     {"A", "3", true, "3", "3"},
      {"A", "abc", false, "1", "1"},     {"PESO", "0.5", true, "0.5", "0.5"},
      {"PESO", "2.5", true, "2.5", "2.5"}, {"PESO", "0", true, "1", "1"},  {"PESO", "-3", true, "1", "1"},
  };
  for (const Caso& c : casos) {
    ASSERT_FALSE(entrada_.CargarItemTecleado(QString::fromLatin1(c.item))) << c.item;
    // The text is passed by reference and rewritten to what the field must show, so it needs a
    // variable of its own.
    QString texto = Tx(c.texto);
    EXPECT_EQ(entrada_.ValidarCantidad(texto, true), c.aceptada) << c.item << " " << c.texto;
    EXPECT_EQ(texto, Tx(c.mostrado)) << c.item << " " << c.texto;
    EXPECT_EQ(entrada_.LineaActual().Cant, Mt(c.cant)) << c.item << " " << c.texto;
  }
}

TEST_F(EntradaRenglon, UnaUnidadPesadaTomaElPesoDeLaBalanza) {
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("PESO")));
  EXPECT_EQ(entrada_.LineaActual().Cant, Mt("1.25"));
  // 1.25 units at 4 give 5: the total is worked out after the weight is known.
  EXPECT_EQ(entrada_.LineaActual().CostoTotal, Mt("5"));
  EXPECT_TRUE(entrada_.PermiteDecimales());
}

TEST_F(EntradaRenglon, ElCostoConImpuestoUsaLaAlicuotaDelArticuloNuncaLaDeOtroRenglon) {
  // A line of the reduced rate is put back for editing and abandoned; the
  // next item is of the general rate.
  ASSERT_EQ(agregar("B").Indice, 1);
  // Unlike an item load, putting a stored line back returns true on success.
  ASSERT_TRUE(entrada_.CargarRenglonEnCampos(1, false));
  EXPECT_EQ(entrada_.LineaActual().AlicuotaImpuesto, Mt("0.08"));
  entrada_.Abandonar();
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  // At the general rate 116 / 1.16 gives 100. Had B's 0.08 stayed behind, the result would be
  // 107.41.
  ASSERT_TRUE(entrada_.CostoConImpuesto(QStringLiteral("116"), true));
  EXPECT_EQ(entrada_.LineaActual().CostoUnitario, Mt("100"));
  EXPECT_TRUE(entrada_.LineaActual().CostoModificadoManual);
  // Rounded to the field's two decimals: 100 / 1.16.
  ASSERT_TRUE(entrada_.CostoConImpuesto(QStringLiteral("100"), true));
  // 100 / 1.16 is 86.2068..., which rounds up to 86.21.
  EXPECT_EQ(entrada_.LineaActual().CostoUnitario, Mt("86.21"));
}

TEST_F(EntradaRenglon, ElCostoConImpuestoSinTeclearOSinNumeroEsUnPitido) {
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  // The second argument says whether the user typed the figure; without that a valid number is
  // turned down too, and the proposed cost of 10 stays.
  EXPECT_FALSE(entrada_.CostoConImpuesto(QStringLiteral("116"), false));
  EXPECT_FALSE(entrada_.CostoConImpuesto(QStringLiteral("x"), true));
  EXPECT_EQ(entrada_.Pitidos(), 2);
  EXPECT_EQ(entrada_.LineaActual().CostoUnitario, Mt("10"));
}

TEST_F(EntradaRenglon, UnCostoExentoNoSeDivide) {
  // Changed before the load, because the exemption is read together with the cost.
  fuente_.items[QStringLiteral("A")].exento = true;
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  ASSERT_TRUE(entrada_.CostoConImpuesto(QStringLiteral("116"), true));
  // With the tax taken out it would be 100; for an exempt item the typed figure is the cost
  // itself.
  EXPECT_EQ(entrada_.LineaActual().CostoUnitario, Mt("116"));
}

TEST_F(EntradaRenglon, ElDescuentoPorPorcentajeOMontoSigueSusLimites) {
  struct Caso {
    const char* costo;
    const char* cant;
    const char* texto;
    bool monto;
    const char* unitario;
    const char* total;
  };
  // A percentage applies to the unit cost, while an amount covers the whole line and is divided by
  // the quantity. Thus 40 over 4 units is 10 each. An amount may reach the line's full cost, 4 x
  // 12.5 = 50, but 60 exceeds it and gives no discount. With 10 over 3 units the unit figure is
  // rounded first, to 3.33, so the total is 9.99 and not 10.
  const Caso casos[] = {
      {"10", "3", "50", false, "5", "15"},         // 50 % of 10, three units
      {"10", "3", "100", false, "0", "0"},         // above 99 %: none
      {"10", "3", "99", false, "9.9", "29.7"},     // the highest percentage
      {"12.5", "4", "40", true, "10", "40"},       // 40 for the whole line
      {"12.5", "4", "60", true, "0", "0"},         // above the line's 50
      {"12.5", "4", "50", true, "12.5", "50"},     // the whole line
      {"10", "3", "10", true, "3.33", "9.99"},     // per unit to the field's decimals
      {"10", "3", "-5", false, "0", "0"},          // below 0: none
  };
  for (const Caso& c : casos) {
    ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
    // Cost and quantity go in before the discount, since its limits are computed from both.
    ASSERT_TRUE(entrada_.ValidarCosto(Tx(c.costo), true));
    QString cant = QString::fromLatin1(c.cant);
    ASSERT_TRUE(entrada_.ValidarCantidad(cant, true));
    // A figure outside the limits still counts as calculated; it only yields a discount of zero.
    EXPECT_EQ(entrada_.CalcularDescuentoRenglon(Tx(c.texto), c.monto),
              EntradaRenglonMercancia::Descuento::Calculado)
        << c.texto;
    EXPECT_EQ(entrada_.LineaActual().DescuentoUnitario, Mt(c.unitario)) << c.costo << " " << c.texto;
    EXPECT_EQ(entrada_.LineaActual().DescuentoTotal, Mt(c.total)) << c.costo << " " << c.texto;
  }
}

TEST_F(EntradaRenglon, UnDescuentoConEnterEsPorUnidadYNuncaSuperaElCosto) {
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  ASSERT_TRUE(entrada_.ValidarCosto(QStringLiteral("12"), true));
  // Here 15 is cut down to the cost, 12. CalcularDescuentoRenglon treats an excess differently and
  // sets the discount to zero.
  ASSERT_TRUE(entrada_.ValidarDescuento(QStringLiteral("15"), true));
  EXPECT_EQ(entrada_.LineaActual().DescuentoUnitario, Mt("12"));
  ASSERT_TRUE(entrada_.ValidarDescuento(QStringLiteral("2"), true));
  EXPECT_EQ(entrada_.LineaActual().DescuentoUnitario, Mt("2"));
  // Text that is no number is refused and the earlier discount of 2 is kept, whereas the emptied
  // field below is accepted as zero.
  EXPECT_FALSE(entrada_.ValidarDescuento(QStringLiteral("dos"), true));
  EXPECT_EQ(entrada_.LineaActual().DescuentoUnitario, Mt("2"));
  // An emptied field is no discount.
  ASSERT_TRUE(entrada_.ValidarDescuento(QString(), true));
  EXPECT_EQ(entrada_.LineaActual().DescuentoUnitario, Mt("0"));
}

TEST_F(EntradaRenglon, UnDescuentoEnMontoSobreCantidadCeroNoSeCalcula) {
  // The load by program keeps a quantity of 0, which typing could not produce because
  // ValidarCantidad raises it to 1.
  ASSERT_FALSE(entrada_.CargarItemRenglon(QStringLiteral("A"), Mt("0")));
  // An amount is divided by the quantity, so zero units must be caught before the division.
  EXPECT_EQ(entrada_.CalcularDescuentoRenglon(QStringLiteral("5"), true),
            EntradaRenglonMercancia::Descuento::CantidadCero);
  EXPECT_EQ(entrada_.LineaActual().DescuentoUnitario, Mt("0"));
  EXPECT_EQ(entrada_.CalcularDescuentoRenglon(QStringLiteral("cinco"), false),
            EntradaRenglonMercancia::Descuento::NoNumero);
  // Both refusals beep, one for the zero quantity and one for the text.
  EXPECT_EQ(entrada_.Pitidos(), 2);
}

TEST_F(EntradaRenglon, EnImportacionElDescuentoNoSeToca) {
  estado_.importacion = true;
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  // The call succeeds although it changes nothing, so the caller does not take it for a wrong
  // figure.
  ASSERT_TRUE(entrada_.ValidarDescuento(QStringLiteral("3"), true));
  EXPECT_EQ(entrada_.LineaActual().DescuentoUnitario, Mt("0"));
}

TEST_F(EntradaRenglon, OtraUnidadProponeSuCostoYBorraElDescuento) {
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("B")));
  QString cant = QStringLiteral("2");
  // Two units make the recalculation visible: after the change the total is 2 x 12.5 = 25, so the
  // quantity survives while the cost and the discount do not.
  ASSERT_TRUE(entrada_.ValidarCantidad(cant, true));
  ASSERT_TRUE(entrada_.ValidarDescuento(QStringLiteral("10"), true));
  ASSERT_TRUE(entrada_.CambiarUnidad(QStringLiteral("UND")));
  EXPECT_EQ(entrada_.LineaActual().idUnidad, QStringLiteral("UND"));
  EXPECT_EQ(entrada_.LineaActual().CostoUnitario, Mt("12.5"));
  EXPECT_EQ(entrada_.LineaActual().CostoTotal, Mt("25"));
  EXPECT_EQ(entrada_.LineaActual().DescuentoUnitario, Mt("0"));
  EXPECT_EQ(entrada_.LineaActual().DescuentoTotal, Mt("0"));
  // Filling the list by program is not the user's pick.
  entrada_.EstablecerLlenandoUnidades(true);
  // While the flag is up a change of unit is turned down. Otherwise filling the list would replace
  // the cost and wipe the discount with no action by the user.
  EXPECT_FALSE(entrada_.CambiarUnidad(QStringLiteral("CJ")));
  entrada_.EstablecerLlenandoUnidades(false);
  EXPECT_EQ(entrada_.LineaActual().idUnidad, QStringLiteral("UND"));
}

TEST_F(EntradaRenglon, EnUnaSalidaElLoteDelCostoPasaALaLinea) {
  // For an exit the entry must ask for the lot along with the cost; the source answers L1 only
  // when asked, so finding L1 on the line proves the request.
  estado_.entrada = false;
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  EXPECT_EQ(entrada_.LineaActual().ItemCapaCodigo, QStringLiteral("L1"));
  EXPECT_FALSE(entrada_.LineaActual().Entrada);
  ASSERT_TRUE(entrada_.AgregarRenglonActual().Guardado);
  EXPECT_EQ(coleccion_.Linea(1).ItemCapaCodigo, QStringLiteral("L1"));
  EXPECT_FALSE(coleccion_.Linea(1).Entrada);
}

TEST_F(EntradaRenglon, EnImportacionElCostoDeImportacionSePreparaParaElDocumento) {
  estado_.importacion = true;
  estado_.moneda = QStringLiteral("USD");
  // The rate is kept as text in the program's locale, hence Tx; the currency factor below is a
  // number.
  estado_.tasaCambio = Tx("36.5");
  estado_.factorMoneda = *TasaImpuesto::leerInvariante(u"0.5");
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  const typeCostoImportacion& c = entrada_.LineaActual().CostoImportacion;
  EXPECT_EQ(c.Ext_CostoModalidad, 0);
  // The source gives a unit cost of 7.5 made up of 6, 1 and 0.5. The whole 7.5 becomes the FOB
  // cost, and freight and insurance go to zero, or they would be counted twice.
  EXPECT_EQ(c.Ext_CostoUnitarioFOB, Mt("7.5"));
  EXPECT_EQ(c.Ext_CostoUnitarioFlete, Mt("0"));
  EXPECT_EQ(c.Ext_CostoUnitarioSeguro, Mt("0"));
  EXPECT_EQ(c.Ext_ModoCalculoFlete, 0);
  EXPECT_EQ(c.Ext_Moneda, QStringLiteral("USD"));
  EXPECT_EQ(c.Ext_FactorCambio, *TasaImpuesto::leerInvariante(u"36.5"));
  EXPECT_EQ(c.Ext_FactorCambioDEF, *TasaImpuesto::leerInvariante(u"0.5"));
  EXPECT_TRUE(c.EsImportado);
  estado_.tasaCambio = QStringLiteral("n/d");
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  // A rate that cannot be read becomes 1, a neutral factor, and the load still succeeds.
  EXPECT_EQ(entrada_.LineaActual().CostoImportacion.Ext_FactorCambio, TasaImpuesto::desdeEntero(1));
}

TEST_F(EntradaRenglon, LaEdicionCaeEnElRenglonRecordadoNoEnElSeleccionadoDespues) {
  for (const char* i : {"A", "B", "PESO"}) ASSERT_TRUE(agregar(i).Guardado);
  // The lines are A, B and PESO in that order, so row 2 is B.
  estado_.seleccionado = 2;
  ASSERT_TRUE(entrada_.CargarRenglonEnCampos(estado_.seleccionado, false));
  EXPECT_TRUE(entrada_.EditandoRenglon());
  EXPECT_EQ(entrada_.RenglonEditado(), 2);
  estado_.seleccionado = 3;  // the user clicked another row meanwhile
  QString cant = QStringLiteral("7");
  ASSERT_TRUE(entrada_.ValidarCantidad(cant, true));
  const auto a = entrada_.AgregarRenglonActual();
  ASSERT_TRUE(a.Guardado);
  // The index remembered when the line was put back decides, not the current selection. Reading
  // the selection again would overwrite PESO in row 3.
  EXPECT_EQ(a.Indice, 2);
  // Only one row changed, so the list need not be drawn again as a whole.
  EXPECT_FALSE(a.RepintarTodo);
  EXPECT_EQ(coleccion_.Renglones(), 3);
  EXPECT_EQ(coleccion_.Linea(2).idItem, QStringLiteral("B"));
  EXPECT_EQ(coleccion_.Linea(2).Cant, Mt("7"));
  EXPECT_EQ(coleccion_.Linea(3).idItem, QStringLiteral("PESO"));
  EXPECT_EQ(coleccion_.Linea(3).Cant, Mt("1.25"));
  // Storing ends the edit; otherwise the next line would replace row 2 as well.
  EXPECT_FALSE(entrada_.EditandoRenglon());
}

TEST_F(EntradaRenglon, UnArticuloNuevoTrasEditarEsUnRenglonNuevo) {
  ASSERT_TRUE(agregar("A").Guardado);
  ASSERT_TRUE(entrada_.CargarRenglonEnCampos(1, false));
  // Accepting another item forgets the edited row. If it did not, storing B would overwrite A in
  // row 1 instead of adding row 2.
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("B")));
  EXPECT_FALSE(entrada_.EditandoRenglon());
  const auto a = entrada_.AgregarRenglonActual();
  EXPECT_EQ(a.Indice, 2);
  EXPECT_EQ(coleccion_.Linea(1).idItem, QStringLiteral("A"));
}

TEST_F(EntradaRenglon, ElRenglonNuevoNoHeredaLoteVencimientoNiEtiquetaDelAnterior) {
  ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("A")));
  // A reference to the entry's own line, so the lot, expiry and label below are set directly on
  // what will be stored.
  LineaMovimientoInventario& l = entrada_.LineaActual();
  l.ItemCapaCodigo = QStringLiteral("LOTE7");
  l.CapaVence = QDate(2027, 3, 1);
  l.ImprimirEtiqueta = LineaMovimientoInventario::kEtiquetaTodas;
  l.EstadoCapa = LineaMovimientoInventario::kCapaNueva;
  ASSERT_TRUE(entrada_.AgregarRenglonActual().Guardado);
  // Marks the stored line as well, so that putting it back would bring the label setting along.
  coleccion_.CambiarImpresionEtiq(1, LineaMovimientoInventario::kEtiquetaTodas);
  // Put back (only the record) and then a new item, as the scanner does.
  ASSERT_TRUE(entrada_.CargarRenglonEnCampos(1, true));
  ASSERT_FALSE(entrada_.CargarItemRenglon(QStringLiteral("A"), Mt("1")));
  // The new line has the same item as the old one, so a lot left here could only come from the
  // previous line.
  EXPECT_TRUE(entrada_.LineaActual().ItemCapaCodigo.isEmpty());
  EXPECT_FALSE(entrada_.LineaActual().CapaVence.isValid());
  EXPECT_EQ(entrada_.LineaActual().ImprimirEtiqueta, LineaMovimientoInventario::kEtiquetaNinguna);
  EXPECT_EQ(entrada_.LineaActual().EstadoCapa, LineaMovimientoInventario::kCapaSinRevisar);
  ASSERT_TRUE(entrada_.AgregarRenglonActual().Guardado);
  // The collection may store a line without a lot either way, so both forms pass; LOTE7 would not.
  EXPECT_TRUE(coleccion_.Linea(2).ItemCapaCodigo.isEmpty() ||
              coleccion_.Linea(2).ItemCapaCodigo == QStringLiteral("DEF"));
  EXPECT_EQ(coleccion_.Linea(2).ImprimirEtiqueta, LineaMovimientoInventario::kEtiquetaNinguna);
  entrada_.PrepararNuevoRenglon();
  EXPECT_TRUE(entrada_.LineaActual().idItem.isEmpty());
  EXPECT_TRUE(entrada_.LineaActual().ItemCapaCodigo.isEmpty());
}

TEST_F(EntradaRenglon, AgruparFundeElRenglonIgualYPideRepintarTodo) {
  estado_.agrupar = true;
  ASSERT_EQ(agregar("A").Indice, 1);
  ASSERT_EQ(agregar("B").Indice, 2);
  // The second A joins row 1, giving 1 + 1 = 2 units, and no third row appears. The result names
  // the row that took it.
  const auto a = agregar("A");
  EXPECT_EQ(a.Indice, 1);
  EXPECT_TRUE(a.RepintarTodo);
  EXPECT_EQ(coleccion_.Renglones(), 2);
  EXPECT_EQ(coleccion_.Linea(1).Cant, Mt("2"));
  estado_.agrupar = false;
  const auto b = agregar("A");
  // With grouping off an equal item gets a row of its own, the third.
  EXPECT_EQ(b.Indice, 3);
  EXPECT_FALSE(b.RepintarTodo);
}

TEST_F(EntradaRenglon, ElPatronSeDesglosaAntesDeGuardar) {
  struct Caso {
    bool acepta;
    std::vector<std::pair<int, int>> celdas;  // (cell, quantity)
    bool guardado;
    const char* cant;
  };
  // The first case fills a cell but is declined, so the answer outweighs the cells. The second is
  // accepted with nothing in them, and a sum of zero is not stored. In the third 2 + 3 units give
  // the line its quantity of 5.
  const Caso casos[] = {
      {false, {{1, 4}}, false, "0"},
      {true, {}, false, "0"},
      {true, {{2, 2}, {3, 3}}, true, "5"},
  };
  for (const Caso& c : casos) {
    // The function captures the case by reference, which holds because it is called within the
    // same turn of the loop and replaced in the next.
    entrada_.EstablecerDesglosePatron([&c](LineaMovimientoInventario& l) {
      EXPECT_EQ(l.Patron.Cantidad, 1);
      l.Patron.C.fill(0);
      // Cells are counted from 1 and the array from 0, so cell 2 lands in C[1] and cell 3 in C[2].
      for (const auto& [celda, n] : c.celdas) l.Patron.C[celda - 1] = n;
      return c.acepta;
    });
    const qint32 antes = coleccion_.Renglones();
    ASSERT_FALSE(entrada_.CargarItemTecleado(QStringLiteral("ZAPATO")));
    const auto a = entrada_.AgregarRenglonActual();
    EXPECT_EQ(a.Guardado, c.guardado);
    if (!c.guardado) {
      EXPECT_EQ(coleccion_.Renglones(), antes);
      continue;
    }
    EXPECT_EQ(coleccion_.Linea(a.Indice).Cant, Mt(c.cant));
    EXPECT_EQ(coleccion_.Linea(a.Indice).Patron.C[1], 2);
    EXPECT_EQ(coleccion_.Linea(a.Indice).Patron.C[2], 3);
  }
}

TEST_F(EntradaRenglon, QuitarPideUnaSeleccionYAbandonaLaLineaEnCurso) {
  ASSERT_TRUE(agregar("A").Guardado);
  ASSERT_TRUE(agregar("B").Guardado);
  // Row 0 means that nothing is selected, and it is answered with a message.
  EXPECT_FALSE(entrada_.EliminarRenglon(0));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
  // B in row 2 is under edit when row 1 is removed. B then moves to row 1, so the remembered index
  // 2 would name no row; dropping the edit avoids storing over a wrong one.
  ASSERT_TRUE(entrada_.CargarRenglonEnCampos(2, false));
  EXPECT_TRUE(entrada_.EliminarRenglon(1));
  EXPECT_FALSE(entrada_.EditandoRenglon());
  ASSERT_EQ(coleccion_.Renglones(), 1);
  EXPECT_EQ(coleccion_.Linea(1).idItem, QStringLiteral("B"));
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);  // removed without asking
}

TEST_F(EntradaRenglon, UnaCargaCanceladaNoDejaNadaQueGuardar) {
  for (const char* codigo : {"NOEXISTE", "SINCOSTO", "SINCANT", "SINUNIDAD"}) {
    EXPECT_TRUE(entrada_.CargarItemRenglon(QString::fromLatin1(codigo), Mt("1"))) << codigo;
    EXPECT_TRUE(entrada_.LineaActual().idItem.isEmpty()) << codigo;
    // Storing after a refused load must add nothing, even if the caller ignores the result of the
    // load.
    EXPECT_FALSE(entrada_.AgregarRenglonActual().Guardado) << codigo;
  }
  EXPECT_EQ(coleccion_.Renglones(), 0);
  // A refused item while a line is being edited leaves that line as it was.
  ASSERT_TRUE(agregar("A").Guardado);
  ASSERT_TRUE(entrada_.CargarRenglonEnCampos(1, false));
  // SINCANT fails at the last step, after its unit and cost were found, so this shows that the
  // line in the fields is not touched until the whole load succeeds. An accepted item would have
  // ended the edit.
  EXPECT_TRUE(entrada_.CargarItemRenglon(QStringLiteral("SINCANT"), Mt("1")));
  EXPECT_EQ(entrada_.LineaActual().idItem, QStringLiteral("A"));
  EXPECT_TRUE(entrada_.EditandoRenglon());
}
