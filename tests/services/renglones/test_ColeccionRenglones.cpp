// The collection in memory and its guards: amounts of a line, positions
// after adding and removing, the answers about its lines, the refusals of
// a bound line with paid or invoiced instalments, and the line editor
// that is not installed yet.
#include "PruebaRenglones.h"
#include "RegistroServicios.h"
#include "ordenes/IFabricaRenglonesOrdenServicio.h"
#include "renglones/IEditorLineaServicio.h"
#include "renglones/RegistroRenglonesServicio.h"

namespace {

// Adds nothing to the fixture; a type of its own gives these tests their own suite name to
// instantiate.
class ColeccionRenglones : public PruebaRenglones {};

TEST_P(ColeccionRenglones, ImporteDeUnaLinea) {
  // A second rate beside the 16 % of class 0, so the cases can tell that the class of the line
  // picks the tax.
  sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
      "VALUES ('IVA_8.0', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)");
  struct Caso {
    const char *precio, *descuento, *cant;
    qint32 clase;
    bool exento;
    const char* importe;
  };
  // (100 - 10) x 2 is 180, which gives 208.8 at 16 % and 194.4 at 8 %; an exempt line and class 7,
  // which has no tax, stay at 180. The 0.3333 case fixes where rounding happens: 0.9999 x 1.16 is
  // 1.159884, so 1.1599, while rounding the taxed unit price first would give 1.1598.
  const Caso casos[] = {
      {"100", "10", "2", 0, false, "208.8"}, {"100", "10", "2", 0, true, "180"},
      {"100", "10", "2", 1, false, "194.4"}, {"100", "10", "2", 7, false, "180"},
      {"100", "0", "0", 0, false, "0"},      {"0.3333", "0", "3", 0, false, "1.1599"},
      {"19.99", "0", "2.5", 0, false, "57.971"},
  };
  auto c = coleccion();
  for (const Caso& k : casos) {
    SCOPED_TRACE(::testing::Message() << k.precio << " - " << k.descuento << " x " << k.cant << " class " << k.clase);
    typeLineaServicio l;
    l.PrecioUnitario = m(k.precio);
    l.DescuentoUnitario = m(k.descuento);
    l.Cant = m(k.cant);
    l.ClaseI = k.clase;
    l.Exento = k.exento;
    // Works on the line passed in and fills its CAL_Importe; the collection itself stays empty.
    EXPECT_TRUE(c->CompletarRenglonT(l));
    EXPECT_EQ(l.CAL_Importe, m(k.importe)) << l.CAL_Importe.toString().toStdString();
  }
}

TEST_P(ColeccionRenglones, PosicionesYPreguntas) {
  auto c = coleccion();
  // Removing from an empty collection answers true. Once there are lines, a position outside them,
  // such as 0 or 5 of 4, answers false further down.
  EXPECT_TRUE(c->EliminarItem33(1, false));
  c->idPacientePrecargar(QStringLiteral("P1"));
  c->AgregarT(otra(typeLineaServicio::kElementosOcupar, "SILLA", "SILLA"));
  // The chair is a line but not a service, so without right 539 the order is refused; with the
  // flag set the same lines pass.
  EXPECT_FALSE(c->TieneRenglonesParaValidarOK(true));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Esta Orden de Servicios debe tener al menos un renglón de servicios"));
  entorno_->permisoSinServicios = true;
  EXPECT_TRUE(c->TieneRenglonesParaValidarOK(true));
  typeLineaServicio p2 = reparacion();
  p2.idPaciente = QStringLiteral("P2");
  c->AgregarT(p2);
  // Adding a line with a patient replaces the preloaded P1 by P2, and setting an empty text
  // afterwards does not clear it.
  EXPECT_EQ(c->idPacientePrecargar(), QStringLiteral("P2"));
  c->idPacientePrecargar(QString());
  EXPECT_EQ(c->idPacientePrecargar(), QStringLiteral("P2"));
  c->AgregarT(otra(typeLineaServicio::kSuministrosVenta, "CABLE", "CABLE"));
  c->AgregarT(otra(typeLineaServicio::kInsumos, "GRASA", "GRASA"));
  EXPECT_EQ(c->Renglones(), 4);
  EXPECT_TRUE(c->HayFinanciamiento());
  EXPECT_TRUE(c->HayInsumos());
  EXPECT_TRUE(c->HayVenta());
  EXPECT_TRUE(c->HayElementoOcupar());
  EXPECT_EQ(c->NumeroRenglonesServicios(), 1);
  EXPECT_EQ(c->NumeroRenglonesFacturables(), 2);
  Monto total;
  EXPECT_TRUE(c->Totales(typeLineaServicio::kSuministrosVenta, total, false));
  EXPECT_EQ(total, Monto(29));
  EXPECT_TRUE(c->Totales(0, total, true));
  // Type 0 adds up all four lines: the repair at 1044 and three lines of 29 make 1131.
  EXPECT_EQ(total, m("1131"));
  // The labour supply PULIDO has no final cost yet. Taking it out further down is what turns this
  // answer to true.
  EXPECT_FALSE(c->TieneCostosDefinidosOK());
  EXPECT_EQ(c->TextoPiezasInstalacion(2), QStringLiteral("VIDRIO 6MM, MARCO ALUMINIO"));
  EXPECT_EQ(clsRenglonServicio::ClaveItemInsumo(2, 1), QStringLiteral("_2_1"));
  const auto t = c->TotalesFinanciamiento();
  // The two instalments of 348, without the initial payment; nothing has been paid, so the
  // remainder is the same.
  EXPECT_EQ(t.Total, Monto(696));
  EXPECT_EQ(t.Resta, Monto(696));

  // The flag goes in and comes out by reference: a refusal leaves it true, an accepted question
  // sets it to false.
  bool unico = true;
  EXPECT_FALSE(c->FacturarRenglonUnicoOK(unico, false));
  EXPECT_TRUE(unico);
  // The answer has to be scripted before the call that asks for it.
  mensajes_.responder(vb::Yes);
  EXPECT_TRUE(c->FacturarRenglonUnicoOK(unico, true));
  EXPECT_FALSE(unico);

  // Supplies in memory: the same item, unit and warehouse add up.
  EXPECT_EQ(c->AgregarInsumo(2, QStringLiteral("TORNILLO"), QString(), QStringLiteral("UND"), QStringLiteral("DEF"),
                             Monto(1), Monto(3), true),
            1);
  // The screws were already there with 4, so one more makes 5 on the same supply instead of a
  // second entry.
  EXPECT_EQ(c->DevolverLineaServicioT(2).Insumos[0].Cant, Monto(5));
  EXPECT_EQ(c->AgregarInsumo(1, QStringLiteral("TORNILLO"), QString(), QStringLiteral("UND"), QStringLiteral("DEF"),
                             Monto(1), Monto(3), true),
            0);
  c->QuitarInsumo(2, QStringLiteral("PULIDO"), QStringLiteral("UND"), QStringLiteral("DEF"));
  EXPECT_TRUE(c->TieneCostosDefinidosOK());

  // Removing moves the later lines down.
  EXPECT_FALSE(c->EliminarItem33(0, false));
  EXPECT_FALSE(c->EliminarItem33(5, false));
  // Takes out the repair, so the cable moves from position 3 to 2.
  EXPECT_TRUE(c->EliminarItem33(2, false));
  EXPECT_EQ(c->DevolverLineaServicioT(2).idItem, QStringLiteral("CABLE"));
  EXPECT_EQ(c->Renglones(), 3);
  c->idClientePrecargar(QStringLiteral("C1"));
  for (qint32 i = 1; i <= 3; ++i) EXPECT_TRUE(c->DevolverLineaServicioT(i).idPaciente.isEmpty());
  c->Limpiar();
  EXPECT_EQ(c->Renglones(), 0);
  // Emptying the collection removes its lines but keeps the preloaded patient.
  EXPECT_EQ(c->idPacientePrecargar(), QStringLiteral("P2"));
  EXPECT_TRUE(c->TieneRenglonesParaValidarOK(false) == false);
}

TEST_P(ColeccionRenglones, GuardiasDeUnaLineaGuardada) {
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  // Unbound the guards ask nothing.
  QString por;
  EXPECT_TRUE(c->VerificarCuotasAbonadas(1));
  // The row key is known here because guardarNueva lets the lines adopt their keys after the
  // commit.
  const qint32 k = c->DevolverLineaServicioT(1).idOrdenServicioDetalle;
  struct Caso {
    const char* marca;
    bool abonadas, facturadas;
  };
  // The two flags are what the guards answer, true meaning that the line may change. An account
  // movement alone counts as paid but not as invoiced; a sale counts as both.
  const Caso casos[] = {
      {"idMovimientoCuenta = 3", false, true},
      {"idVenta = 8", false, false},
      {"idVenta = NULL, idMovimientoCuenta = NULL", true, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.marca);
    // Clears the marks of the case before, so only instalment 1 of the repair carries the mark
    // under test.
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = NULL, idMovimientoCuenta = NULL"));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET %1 WHERE idOrdenServicioDetalle = %2 AND idCuota = 1")
            .arg(QLatin1String(caso.marca))
            .arg(k));
    // Loaded after the mark is written, so that the collection starts from the marked rows.
    auto d = coleccion();
    ASSERT_TRUE(d->CargarRenglones(encabezado()));
    mensajes_.limpiar();
    EXPECT_EQ(d->VerificarCuotasAbonadas(1), caso.abonadas);
    if (!caso.abonadas) {
      EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Este servicio REPARA: REPARACION DE EQUIPO") +
                                              clsRenglonServicio::TextoCuotasAbonadas());
    }
    EXPECT_EQ(d->VerificarCuotasFacturadas(1, 0, por), caso.facturadas);
    if (!caso.facturadas) {
      EXPECT_TRUE(mensajes_.ultima().texto.endsWith(clsRenglonServicio::TextoCuotasFacturadas()));
    }
    // With the right, another user may let an invoiced line change.
    EXPECT_TRUE(d->VerificarCuotasFacturadas(1, 542, por));
    // The name is filled only when an authorisation was needed. As por outlives the loop's turns,
    // the last case also shows that the name left by the one before it is cleared.
    EXPECT_EQ(por, caso.facturadas ? QString() : QStringLiteral("SUPERVISOR"));
    EXPECT_TRUE(d->VerificarCuotasCubiertas(1));
    EXPECT_TRUE(d->VerificarCuotasAbonadas(2));
  }
}

// Until the windows' library installs the line editor, the prompts say
// so and change nothing.
TEST_P(ColeccionRenglones, SinEditorLosPromptsSeNieganDiciendolo) {
  auto c = ordenDePrueba();
  clsRenglonServicio::OpcionesAgregar o;
  // The answer is the position of the new line, so 0 means that none was added.
  EXPECT_EQ(c->PromptAgregar(o), 0);
  EXPECT_EQ(mensajes_.ultima().texto, IEditorLineaServicio::TextoNoDisponible());
  EXPECT_FALSE(c->PromptEditar(1, false, false));
  EXPECT_EQ(c->Renglones(), 5);
  // The builder uses fixed values, so an order built anew serves as the picture of the untouched
  // line.
  EXPECT_TRUE(c->DevolverLineaServicioT(1) == ordenDePrueba()->DevolverLineaServicioT(1));
}

// An installed editor that accepts: a bound collection stores the line
// before it adds it, and a line the database refuses is not added.
TEST_P(ColeccionRenglones, ElEditorInstaladoAgregaYGuarda) {
  // Accepts at once with the line held in aceptar and keeps in visto what it was asked, so a test
  // can check both directions of the call.
  class Editor : public IEditorLineaServicio {
   public:
    typeLineaServicio aceptar;
    Preparacion visto;
    bool Disponible() const override { return true; }
    bool Editar(const Preparacion& p, typeLineaServicio& r) override {
      visto = p;
      r = aceptar;
      return true;
    }
  };
  // The test keeps its own pointer, so it can change the line to accept after the editor is
  // installed.
  auto editor = std::make_shared<Editor>();
  editor->aceptar = otra(typeLineaServicio::kSuministrosVenta, "CABLE", "CABLE HDMI");
  RegistroServicios::Instalar<IEditorLineaServicio>(editor);
  auto c = ordenDePrueba();
  ASSERT_TRUE(guardarNueva(*c));
  auto d = coleccion();
  ASSERT_TRUE(d->CargarRenglones(encabezado()));
  clsRenglonServicio::OpcionesAgregar o;
  o.Tipo = typeLineaServicio::kSuministrosVenta;
  o.QuitarFinanciamiento = true;
  // The order was loaded with five lines, so the stored one takes position 6. Its key above zero
  // and the count of rows show that it went to the table as well.
  EXPECT_EQ(d->PromptAgregar(o), 6);
  EXPECT_FALSE(editor->visto.PermitirFinanciamiento);
  EXPECT_EQ(editor->visto.TipoRenglonServicio, typeLineaServicio::kSuministrosVenta);
  EXPECT_GT(d->DevolverLineaServicioT(6).idOrdenServicioDetalle, 0);
  EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 6);
  // An item the database does not know is refused with the reason told.
  editor->aceptar.idItem = QStringLiteral("NOEXISTE");
  editor->aceptar.Tipo = typeLineaServicio::kServicios;
  // The supply names an unknown item too. The prompt answers 0, and both memory and table stay at
  // six lines, so neither runs ahead of the other.
  editor->aceptar.Insumos = {insumo("NOEXISTE", "", "1", "1", true, true)};
  mensajes_.limpiar();
  EXPECT_EQ(d->PromptAgregar(o), 0);
  EXPECT_EQ(d->Renglones(), 6);
  EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 6);
  EXPECT_FALSE(mensajes_.preguntas().empty());
  // The registry is shared through static calls, so the editor is taken out again; the test
  // without an editor depends on finding none.
  RegistroServicios::Retirar<IEditorLineaServicio>();
}

// The sales floor makes its order lines through the factory the services
// floor installs; without it there are none.
TEST_P(ColeccionRenglones, LaFabricaDeLaOrdenDaLaColeccion) {
  // Without an installation the lookup still gives an object to call, and its Crear answers null.
  EXPECT_EQ(Servicio<IFabricaRenglonesOrdenServicio>()->Crear(estacion_), nullptr);
  RegistroRenglonesServicio::Instalar();
  auto r = Servicio<IFabricaRenglonesOrdenServicio>()->Crear(estacion_);
  // Taken out before the assertions, so a failed one cannot leave the factory installed for later
  // tests. The collection already made is used after that.
  RegistroRenglonesServicio::Retirar();
  ASSERT_NE(r, nullptr);
  // The factory returns the interface of the order's lines; the cast shows that the service-line
  // collection is behind it.
  EXPECT_NE(dynamic_cast<clsRenglonServicio*>(r.get()), nullptr);
  EXPECT_EQ(r->Renglones(), 0);
}

// As these are TEST_P tests, this instantiation is what makes them run, once for each engine.
VELMORA_EN_CADA_MOTOR(ColeccionRenglones);

}  // namespace
