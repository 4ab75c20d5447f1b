/*
 * Checks the sale controller's own state without a database: buttons, rights, options, header and
 * clearing. Rights, options and the current user come from a fake environment, which a test fills
 * before it creates the controller, since they are read at creation; rights are read again when
 * the user changes. The header is read as a copy, edited and set back whole, and the buttons and
 * the return check follow from it together with the lines.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FalsosVenta.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "opciones/enumIndiceOpcionesSistema.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The environment is shared with the controllers made from it, so a test can change the user or
// the rights after creation and the controller sees it.
class RegistroVenta : public ::testing::Test {
 protected:
  std::shared_ptr<EntornoFalso> entorno = std::make_shared<EntornoFalso>();

  // Passes a factory and not a ready collection, because clearing the sale needs a fresh one. Its
  // lines are taxed at fixed rates of 16, 8 and 31 %, so no rate table is needed.
  std::unique_ptr<clsRegistroVenta> Crear() {
    return std::make_unique<clsRegistroVenta>(entorno, [] {
      return std::make_unique<clsRenglonFactura>(
          std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31")));
    });
  }
  static void Agregar(clsRegistroVenta& r, const LineaVenta& l) {
    bool condensar = false;
    r.Renglones().AgregarLinea(l, condensar);
  }
};

TEST_F(RegistroVenta, UnControladorNuevoNoTieneFilaNiBotonesDeVentaGuardada) {
  // The same two rights with which the next test enables the buttons, so here they are off for
  // lack of a stored sale and lines, not for lack of rights.
  entorno->conceder({471, 617});
  auto r = Crear();
  EXPECT_EQ(r->Encabezado().idVenta, 0);
  EXPECT_FALSE(r->CargadoDB());
  EXPECT_FALSE(r->BotonAnularEnabled());
  EXPECT_FALSE(r->BotonClonarEnabled());
  EXPECT_FALSE(r->BotonAbonoClienteEnabled());
  EXPECT_FALSE(r->BotonValidarEnabled());  // no lines yet
  EXPECT_TRUE(r->BotonRetencionesEnabled());
  EXPECT_FALSE(r->ReAbrirOK());
  EXPECT_FALSE(r->AnularPreguntarUsuario());
}

// Walks one sale through its states, keeping the flags already set: stored with a client, then
// completed, then annulled. Completing it ends validation, client payments and withholdings but
// still lets it be annulled; only the annulled flag turns that button off.
TEST_F(RegistroVenta, LosBotonesSiguenLasLineasYElEstadoDeLaVenta) {
  entorno->conceder({471, 617});
  auto r = Crear();
  Agregar(*r, Linea("A", "1", "10"));
  EncabezadoVenta e = r->Encabezado();
  e.idVenta = 12;
  e.idCliente = QStringLiteral("C001");
  r->Encabezado(e);
  EXPECT_TRUE(r->BotonValidarEnabled());
  EXPECT_TRUE(r->BotonSerialesEnabled());
  EXPECT_TRUE(r->BotonAnularEnabled());
  EXPECT_TRUE(r->BotonAbonoClienteEnabled());
  EXPECT_TRUE(r->BotonClonarEnabled());

  e.VentaRealizada = true;
  r->Encabezado(e);
  EXPECT_FALSE(r->BotonValidarEnabled());
  EXPECT_FALSE(r->BotonAbonoClienteEnabled());
  EXPECT_FALSE(r->BotonRetencionesEnabled());
  EXPECT_TRUE(r->BotonAnularEnabled());

  e.Anulado = true;
  r->Encabezado(e);
  EXPECT_FALSE(r->BotonAnularEnabled());
}

// The walk-in code is matched whole and in any mix of capitals: "def" is no client, but "DEFA" is
// one although it begins the same way.
TEST_F(RegistroVenta, TieneClienteSoloConUnCodigoQueNoEsElDeMostrador) {
  auto r = Crear();
  const struct {
    const char* codigo;
    bool tiene;
  } casos[] = {{"", false}, {"DEF", false}, {"def", false}, {"Def", false}, {"DEFA", true}, {"C001", true}};
  for (const auto& c : casos) {
    EncabezadoVenta e;
    e.idCliente = QString::fromLatin1(c.codigo);
    r->Encabezado(e);
    EXPECT_EQ(r->TieneCliente(), c.tiene) << c.codigo;
  }
}

TEST_F(RegistroVenta, ElEncabezadoSeEntregaComoCopia) {
  auto r = Crear();
  EncabezadoVenta copia = r->Encabezado();
  copia.idCliente = QStringLiteral("C001");
  copia.GranTotal = M("10");
  // Changes to the copy must not show in the sale until the header is set back.
  EXPECT_TRUE(r->Encabezado().idCliente.isEmpty());
  r->Encabezado(copia);
  EXPECT_EQ(r->Encabezado().idCliente, QStringLiteral("C001"));
  EXPECT_EQ(r->Encabezado().GranTotal, M("10"));
}

TEST_F(RegistroVenta, DevolucionPorElSignoDelTotalGuardadoOPorLasLineasAntesDeGuardar) {
  auto r = Crear();
  Agregar(*r, Linea("A", "-1", "10"));
  EXPECT_TRUE(r->EsDevolucion());  // new: the lines decide

  EncabezadoVenta e = r->Encabezado();
  // The line of -1 is still in the sale, so if the lines had a say the total of 5 would not be
  // enough to make this an ordinary sale.
  e.idVenta = 3;
  e.GranTotal = M("5");
  r->Encabezado(e);
  EXPECT_FALSE(r->EsDevolucion());  // stored: only the total's sign

  // One ten-thousandth below zero is enough: the sign is taken from the exact amount, not from one
  // rounded to cents, which would be 0.
  e.GranTotal = M("-0.0001");
  r->Encabezado(e);
  EXPECT_TRUE(r->EsDevolucion());
}

// Clearing replaces the line collection, so settings kept on the lines, such as window type and
// tax in the amount, have to be applied again to the new one. The last three checks would fail if
// the controller kept them but did not pass them on.
TEST_F(RegistroVenta, LimpiarVaciaElDocumentoPeroConservaDerechosOpcionesYTipo) {
  entorno->conceder({266});
  entorno->numeros[ePuntoDeVentaIncluirImpuestoEnRenglon] = 1;
  entorno->textos[ePuntoDeVentaDepositoPredeterminado] = QStringLiteral("ALM2");
  auto r = Crear();
  r->TipoVentanaVenta(2);
  Agregar(*r, Linea("A", "2", "10"));
  r->DescuentoGlobal(M("3"));
  EncabezadoVenta e = r->Encabezado();
  e.idVenta = 8;
  r->Encabezado(e);
  clsRenglonFactura* antes = &r->Renglones();

  r->Limpiar();
  EXPECT_EQ(r->Encabezado().idVenta, 0);
  EXPECT_EQ(r->Renglones().Renglones(), 0);
  EXPECT_EQ(r->DescuentoGlobal(), Monto());
  EXPECT_FALSE(r->Sello().Capturado());
  EXPECT_NE(&r->Renglones(), antes);  // a new collection, not the old one emptied
  EXPECT_TRUE(r->PDesG());
  EXPECT_EQ(r->DepositoPredeterminado(), QStringLiteral("ALM2"));
  EXPECT_EQ(r->mTipoVentanaVenta, 2);
  EXPECT_TRUE(r->Renglones().EsBotonera());
  EXPECT_TRUE(r->Renglones().esPOS());
  EXPECT_TRUE(r->Renglones().SumarImpuestoAImporte());
}

// The controller has no database, so opening sale 40 cannot succeed. The line entered before is
// dropped all the same: a failed opening does not leave the former sale on screen.
TEST_F(RegistroVenta, AbrirUnaVentaQueNoSePuedeLeerDejaElDocumentoVacio) {
  auto r = Crear();
  Agregar(*r, Linea("A", "1", "10"));
  EXPECT_FALSE(r->Abrir(40, false));
  EXPECT_EQ(r->Renglones().Renglones(), 0);
  EXPECT_FALSE(r->CargadoDB());
}

// Each right by its number; the combined ones from their parts.
TEST_F(RegistroVenta, CadaDerechoSaleDeSuNumero) {
  // Pairs a right's number with the property it must switch on, held as a pointer to member so
  // that one loop can call them all.
  struct Caso {
    qint32 permiso;
    bool (clsRegistroVenta::*propiedad)() const;
  };
  // A property listed more than once is granted by any one of its rights: 266, 257 or 258 each
  // allow a discount, and 264 or 20059 a negative line.
  const Caso casos[] = {
      {266, &clsRegistroVenta::PDesG},
      {257, &clsRegistroVenta::PDesP},
      {258, &clsRegistroVenta::PDesR},
      {266, &clsRegistroVenta::PermitirAplicarDescuento},
      {257, &clsRegistroVenta::PermitirAplicarDescuento},
      {258, &clsRegistroVenta::PermitirAplicarDescuento},
      {264, &clsRegistroVenta::PermisoRenglonNegativo},
      {20059, &clsRegistroVenta::PermisoRenglonNegativo},
      {20059, &clsRegistroVenta::PermitirDevolucion},
      {620, &clsRegistroVenta::PermisoCobroAdelantado},
      {168, &clsRegistroVenta::PermisoVenderADef},
      {154, &clsRegistroVenta::PermitirCambiarPrecio},
      {176, &clsRegistroVenta::PermitirVentaCredito},
      {289, &clsRegistroVenta::PermitirValidar},
      {288, &clsRegistroVenta::PermitirDobleMoneda},
      {290, &clsRegistroVenta::PermitirCambiarBorrador},
      {471, &clsRegistroVenta::PermitirNuevaVenta},
      {173, &clsRegistroVenta::PermisoValidarVendedorDef},
      {20071, &clsRegistroVenta::PermisoMostrarCxC},
      {408, &clsRegistroVenta::PermisoRevisarTodo},
  };
  for (const Caso& c : casos) {
    // Starts each case without rights and then grants just one, so a property that came on through
    // another right would fail. A new controller is made each time because the rights are read at
    // creation.
    entorno->concedidos.clear();
    auto sin = Crear();
    EXPECT_FALSE(((*sin).*c.propiedad)()) << c.permiso;
    entorno->conceder({c.permiso});
    auto con = Crear();
    EXPECT_TRUE(((*con).*c.propiedad)()) << c.permiso;
  }
  // Every check is silent: no prompt, no refusal message.
  for (const auto& p : entorno->pedidos) {
    EXPECT_FALSE(p.autorizacion) << p.permiso;
    EXPECT_FALSE(p.mensaje) << p.permiso;
  }
}

// Rights that need something besides their own number, and 20059, which brings the negative line
// along with the return.
TEST_F(RegistroVenta, DerechosQueDependenDeOtraCosa) {
  entorno->conceder({20059});
  auto soloDevolucion = Crear();
  EXPECT_TRUE(soloDevolucion->PermitirDevolucion());
  EXPECT_TRUE(soloDevolucion->PermisoRenglonNegativo());

  // Cloning needs the right to make a new sale too.
  entorno->concedidos.clear();
  // 617 is the right to clone; 471, the right to make a new sale, is missing, so the button stays
  // off even for a stored sale.
  entorno->conceder({617});
  auto r = Crear();
  EncabezadoVenta e;
  e.idVenta = 5;
  r->Encabezado(e);
  EXPECT_FALSE(r->BotonClonarEnabled());

  // Validating needs sales enabled at this workstation.
  entorno->conceder({289});
  entorno->ventasHabilitadas = false;
  EXPECT_FALSE(Crear()->PermitirValidar());
}

// Type 1 is a till window, type 2 a till window with buttons, and type 0 neither. Right 405 allows
// reviewing everything only in the two till types, whereas 408, in the table of rights above, does
// so with no type set. Type 2 alone always issues the invoice by itself.
TEST_F(RegistroVenta, ElTipoDeVentanaConfiguraLasLineasYElDerechoDeRevisar) {
  entorno->conceder({405});
  const struct {
    qint32 tipo;
    bool pos, botonera, revisar;
  } casos[] = {{0, false, false, false}, {1, true, false, true}, {2, true, true, true}};
  for (const auto& c : casos) {
    auto r = Crear();
    r->TipoVentanaVenta(c.tipo);
    EXPECT_EQ(r->Renglones().esPOS(), c.pos) << c.tipo;
    EXPECT_EQ(r->Renglones().EsBotonera(), c.botonera) << c.tipo;
    EXPECT_EQ(r->PermisoRevisarTodo(), c.revisar) << c.tipo;
    EXPECT_EQ(r->EmitirFacturaAutoSiempre(), c.tipo == 2) << c.tipo;
  }
}

TEST_F(RegistroVenta, AutorizacionDeDescuentoDeLinea) {
  entorno->conceder({257});
  auto con = Crear();
  // Drops the requests made while the controller was created, so that those counted next come from
  // the authorisation call itself.
  entorno->pedidos.clear();
  EXPECT_TRUE(con->AutorizacionDescuentoRenglonOK());
  EXPECT_TRUE(entorno->pedidos.empty());  // granted at creation: never asked again

  entorno->concedidos.clear();
  auto sin = Crear();
  entorno->pedidos.clear();
  EXPECT_FALSE(sin->AutorizacionDescuentoRenglonOK());
  // Without the right, the call asks once more for 257, this time with authorisation and message
  // turned on, unlike the silent reads at creation.
  ASSERT_EQ(entorno->pedidos.size(), 1u);
  EXPECT_EQ(entorno->pedidos[0].permiso, 257);
  EXPECT_TRUE(entorno->pedidos[0].autorizacion);
  EXPECT_TRUE(entorno->pedidos[0].mensaje);
}

// A window stays open across a log-out and log-in: what it allows must be
// what the user selling now may do.
TEST_F(RegistroVenta, LosDerechosSiguenAlUsuarioQueEntraSinCerrarLaVentana) {
  entorno->conceder({176, 168});
  auto r = Crear();
  r->TipoVentanaVenta(1);
  entorno->conceder({405});
  EXPECT_TRUE(r->PermitirVentaCredito());

  // Grants belong to the user who is current when they are given. LUIS does not get the 176 and
  // 168 granted earlier, and they are there again when ANA returns at the end.
  entorno->usuario = QStringLiteral("LUIS");
  entorno->conceder({405, 20059});
  EXPECT_FALSE(r->PermitirVentaCredito());
  EXPECT_FALSE(r->PermisoVenderADef());
  EXPECT_TRUE(r->PermitirDevolucion());
  EXPECT_TRUE(r->PermisoRevisarTodo());  // read for the window type set earlier

  // The checks above have already loaded the rights of LUIS, so asking again must add no request
  // to the count.
  const size_t pedidos = entorno->pedidos.size();
  EXPECT_TRUE(r->PermitirDevolucion());
  EXPECT_EQ(entorno->pedidos.size(), pedidos);  // same user: not read again

  entorno->usuario = QStringLiteral("ANA");
  EXPECT_TRUE(r->PermitirVentaCredito());
}

// The window can hide the account while the user holds the right. That choice lasts until another
// user enters, when the right is read afresh and replaces it.
TEST_F(RegistroVenta, LaCuentaPorCobrarQueLaVentanaOcultaVuelveConOtroUsuario) {
  entorno->conceder({20071});
  auto r = Crear();
  r->PermisoMostrarCxC(false);
  EXPECT_FALSE(r->PermisoMostrarCxC());
  entorno->usuario = QStringLiteral("LUIS");
  entorno->conceder({20071});
  EXPECT_TRUE(r->PermisoMostrarCxC());
}

TEST_F(RegistroVenta, OpcionesDeLaEstacion) {
  entorno->numeros[ePuntoDeVentaEmitirFacturaAutomaticamente] = 1;
  entorno->numeros[ePuntoDeVentaIncluirImpuestoEnRenglon] = 1;
  // 0, 2 and 0 all differ from the initial value of 1 that the next test checks, so these settings
  // must really have been read.
  entorno->numeros[ePuntoDeVentaConfirmacion_ValidarVenta] = 0;
  entorno->numeros[ePuntoDeVentaConfirmacion_ValidarVentaEfectivo] = 2;
  entorno->numeros[ePuntoDeVentaConfirmacion_TransaccionRealizada] = 0;
  entorno->textos[ePuntoDeVentaDepositoPredeterminado] = QStringLiteral("ALM2");
  entorno->locales[QStringLiteral("POS: Mostrar Precios en VPO")] = 1;
  entorno->locales[QStringLiteral("POS: Buscar Solo Por Codigo")] = 1;
  auto r = Crear();
  EXPECT_TRUE(r->EmitirFacturaAuto());
  EXPECT_TRUE(r->SumarImpuestoAImporte);
  EXPECT_TRUE(r->Renglones().SumarImpuestoAImporte());
  EXPECT_EQ(r->MensajeValidar, 0);
  EXPECT_EQ(r->MensajeValidarEfectivo, 2);
  EXPECT_EQ(r->MensajeTransaccionRealizadaConExito, 0);
  EXPECT_EQ(r->DepositoPredeterminado(), QStringLiteral("ALM2"));
  EXPECT_TRUE(r->MostrarPreciosBusqueda);
  EXPECT_TRUE(r->BuscarDirectoCliente);

  // Values other than 1 do not switch a flag on.
  entorno->numeros[ePuntoDeVentaEmitirFacturaAutomaticamente] = 2;
  entorno->locales[QStringLiteral("POS: Mostrar Precios en VPO")] = 2;
  auto otro = Crear();
  EXPECT_FALSE(otro->EmitirFacturaAuto());
  EXPECT_FALSE(otro->MostrarPreciosBusqueda);
}

// The environment is given no options here, so each setting keeps its starting value: the three
// messages at 1, the flags off and the warehouse empty.
TEST_F(RegistroVenta, OpcionesQueNoSePuedenLeerConservanSuValorInicial) {
  auto r = Crear();
  EXPECT_EQ(r->MensajeValidar, 1);
  EXPECT_EQ(r->MensajeValidarEfectivo, 1);
  EXPECT_EQ(r->MensajeTransaccionRealizadaConExito, 1);
  EXPECT_FALSE(r->EmitirFacturaAuto());
  EXPECT_FALSE(r->SumarImpuestoAImporte);
  EXPECT_TRUE(r->DepositoPredeterminado().isEmpty());
  EXPECT_FALSE(r->MostrarPreciosBusqueda);
}

}  // namespace
