// Adding, editing, annulling and removing sale lines, with the companions
// (tax rows, serial entries, service lines) kept on the same indexes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "FalsosRenglones.h"
#include "MensajesGuionados.h"
#include "cambios/UsuarioActual.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"

namespace {

// The message texts are compared in full, so a change of wording in the collection has to be
// repeated here.
const QString kUnicoRenglon = QStringLiteral(
    "No se puede quitar/anular el único renglón que queda. Si desea eliminar toda la cuenta haga clic en el "
    "comando correspondiente");
const QString kNoSePuedeQuitar = QStringLiteral("Este renglón no se puede anular o quitar");

// Builds a collection wired to the fakes for each test. The registry and the current user are
// shared beyond the fixture, so TearDown takes back what SetUp installed; otherwise a later test
// could meet services left over from this one.
class Renglones : public ::testing::Test {
 protected:
  void SetUp() override {
    UsuarioActual::establecer(QStringLiteral("CAJERO"));
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad);
    RegistroServicios::Instalar<IDialogosVenta>(dialogos);
    // The factory returns whatever pointer it holds, so it is given the serial set before it is
    // installed.
    fabricaSeriales->seriales = seriales;
    RegistroServicios::Instalar<IFabricaRenglonSeriales>(fabricaSeriales);
    consultas->clases[QStringLiteral("REDUCIDO")] = 1;
    // S1, S2 and S3 are the service items; other names used in the tests behave as goods.
    consultas->servicios = {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")};
    lineas.SetConsultasRenglon(consultas);
    lineas.SetEditorServicios(servicios);
    lineas.SetVisorCliente(visor);
    // Turned off so that ordinary adds do not open the category dialog; the category test turns it
    // on again.
    lineas.SetHabilitarSolicitarCategoriaRenglon(false);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<IDialogosVenta>();
    RegistroServicios::Retirar<IFabricaRenglonSeriales>();
    UsuarioActual::establecer(QString());
  }

  // Gives a line that can merge with an equal one: same list, store, unit, lot and price. A test
  // then changes just the field it is about.
  static DatosAgregarLinea Datos(const char* item, const char* cant, const char* precio, bool condensar = true) {
    DatosAgregarLinea d;
    d.idItem = QString::fromLatin1(item);
    d.Descripcion = QStringLiteral("Artículo ") + d.idItem;
    d.idLista = QStringLiteral("1");
    d.Cant = M(cant);
    d.idDeposito = QStringLiteral("DEF");
    d.PrecioUnitario = M(precio);
    d.Unidad = QStringLiteral("UND");
    d.Capa = QStringLiteral("DEF");
    d.Condensar = condensar;
    return d;
  }
  // Agregar writes computed values back into its argument, so tests that check those build their
  // own data instead of using this helper. The result is the line's index, or 0 when the line was
  // refused.
  qint32 Agregar(const char* item, const char* cant = "1", const char* precio = "10", bool condensar = true) {
    DatosAgregarLinea d = Datos(item, cant, precio, condensar);
    return lineas.Agregar(d);
  }
  // Three registered lines, protected as a loaded account's are.
  void CuentaProtegida() {
    // Lines added while this right is off become protected. The items differ, so none merge:
    // quantities 1, 2 and 3 at 10 give 6 pieces and tax bases of 10, 20 and 30.
    lineas.SetPermisoQuitarNuevaCuenta(false);
    Agregar("A", "1");
    Agregar("B", "2");
    Agregar("C", "3");
  }
  // Annulled lines are listed too, since they keep their place in the collection; deleted ones are
  // gone.
  QStringList Items() const {
    QStringList r;
    for (qint32 i = 1; i <= lineas.Renglones(); ++i) r << lineas.Linea(i).idItem;
    return r;
  }


 public:
  // The fakes are public because the refusal cases reach them through a Renglones reference from
  // plain functions, where protected access would not compile.
  MensajesGuionados mensajes;
  std::shared_ptr<SeguridadFalsa> seguridad = std::make_shared<SeguridadFalsa>();
  std::shared_ptr<DialogosFalsos> dialogos = std::make_shared<DialogosFalsos>();
  std::shared_ptr<ConsultasFalsas> consultas = std::make_shared<ConsultasFalsas>();
  std::shared_ptr<SerialesFalsos> seriales = std::make_shared<SerialesFalsos>();
  std::shared_ptr<FabricaSerialesFalsa> fabricaSeriales = std::make_shared<FabricaSerialesFalsa>();
  std::shared_ptr<ServiciosFalsos> servicios = std::make_shared<ServiciosFalsos>();
  std::shared_ptr<VisorFalso> visor = std::make_shared<VisorFalso>();
  // The rates stand in class order: 0 pays 0.16, 1 pays 0.08 and 2 pays 0.31. The amounts expected
  // below follow from them.
  std::shared_ptr<ImpuestoLineasPorClase> tasas =
      std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
  // Declared after tasas because members are initialised in declaration order and the collection
  // takes that pointer. Sharing it lets tests read the tax rows directly.
  clsRenglonFactura lineas{tasas};
};

// ---- adding

TEST_F(Renglones, LaPrimeraLineaNuncaSeUneYDevuelveLosValoresCalculados) {
  DatosAgregarLinea d = Datos("A", "3", "10");
  d.Descuento = M("12");  // above the unit price
  d.AlicuotaImpuesto = M("0.5");
  d.Impuesto = M("99");
  ASSERT_EQ(lineas.Agregar(d), 1);
  // With no earlier line to join, the merge flag comes back false although it was sent as true.
  EXPECT_FALSE(d.Condensar);
  // The discount of 12 is held to the unit price of 10. Over 3 units the discount is 30, as much
  // as the price, so nothing is left to tax and the caller's 99 is replaced by zero.
  EXPECT_EQ(d.Descuento, M("10"));
  EXPECT_EQ(d.PrecioTotalNeto, M("30"));
  EXPECT_EQ(d.DescuentoTotalNeto, M("30"));
  EXPECT_EQ(d.Impuesto, Monto());
  EXPECT_EQ(d.AlicuotaImpuesto, Monto());
  // The rate is the tax row's, not the caller's.
  EXPECT_EQ(lineas.Linea(1).AlicuotaImpuesto, M("0.16"));
}

TEST_F(Renglones, UnirONoUnirLaMismaLinea) {
  struct Caso {
    const char* nombre;
    bool condensar;
    qint32 segundoIndice;
    qint32 renglones;
    const char* cantPrimera;
  };
  const Caso casos[] = {{"unida", true, 1, 1, "5"}, {"separada", false, 2, 2, "2"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lineas.Limpiar();
    seriales->entradas.clear();
    DatosAgregarLinea a = Datos("A", "2", "10", c.condensar);
    a.RequiereSerial = true;
    // Copied before the first add, because Agregar may change its argument and b must go in as
    // originally asked.
    DatosAgregarLinea b = a;
    b.Cant = M("3");
    ASSERT_EQ(lineas.Agregar(a), 1);
    EXPECT_EQ(lineas.Agregar(b), c.segundoIndice);
    EXPECT_EQ(b.Condensar, c.condensar);
    EXPECT_EQ(lineas.Renglones(), c.renglones);
    EXPECT_EQ(lineas.Linea(1).Cant, M(c.cantPrimera));
    // Merged or apart, 2 + 3 makes 5 pieces; what differs is the number of lines and tax rows,
    // which must stay equal to each other.
    EXPECT_EQ(lineas.Piezas(), M("5"));
    EXPECT_EQ(tasas->Filas(), c.renglones);
    // A merged serialised line has its entry edited, not a second one.
    EXPECT_EQ(seriales->entradas.value(1), QStringList{QStringLiteral("A/%1").arg(c.cantPrimera)});
    // Merged, the first tax row carries 5 x 10 = 50; kept apart, it carries 2 x 10 = 20.
    EXPECT_EQ(tasas->FilaRenglon(1).base, M(c.cantPrimera) * M("10"));
  }
}

// A protected line (a loaded account's) or one already sent to the kitchen
// takes no more of its item: the same dish ordered again is a new line, the
// next kitchen ticket's, and the first keeps its quantity and protection.
TEST_F(Renglones, UnaLineaProtegidaOEnviadaACocinaNoSeUne) {
  const struct {
    const char* caso;
    bool protegida;
    const char* comanda;
    qint32 renglones;
  } casos[] = {{"new, not sent", false, "", 1}, {"protected", true, "", 2}, {"sent to the kitchen", false, "7", 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    lineas.Limpiar();
    lineas.SetPermisoQuitarNuevaCuenta(!c.protegida);
    ASSERT_EQ(Agregar("A", "2"), 1);
    lineas.LineaEditable(1).idComanda = QString::fromLatin1(c.comanda);
    // The right comes back before the second add, so a refusal to merge can come just from the
    // state of the first line and not from the current setting. It also shows that restoring the
    // right does not unprotect a line already added.
    lineas.SetPermisoQuitarNuevaCuenta(true);
    DatosAgregarLinea d = Datos("A", "1", "10");
    const qint32 i = lineas.Agregar(d);
    EXPECT_EQ(lineas.Renglones(), c.renglones);
    // The index expected equals the number of lines: 1 when merged, 2 when a new line was
    // appended.
    EXPECT_EQ(i, c.renglones);
    EXPECT_EQ(lineas.Linea(1).Cant, M(c.renglones == 1 ? "3" : "2"));
    EXPECT_EQ(lineas.Linea(1).SoloLectura, c.protegida);
    EXPECT_EQ(lineas.Linea(1).idComanda, QString::fromLatin1(c.comanda));
    EXPECT_EQ(lineas.Piezas(), M("3"));
  }
}

// A line given no lot is the default lot's: it joins a line of the same
// item whichever way that line's lot was written, never one of another lot.
TEST_F(Renglones, UnaLineaSinCapaEsDeLaCapaPredeterminada) {
  const struct {
    const char* caso;
    const char* primera;
    const char* segunda;
    qint32 renglones;
  } casos[] = {{"both without lot", "", "", 1},
               {"the first in the default lot", "DEF", "", 1},
               {"the second in the default lot", "", "DEF", 1},
               {"another lot stays apart", "L1", "", 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    lineas.Limpiar();
    DatosAgregarLinea a = Datos("A", "2", "10");
    a.Capa = QString::fromLatin1(c.primera);
    DatosAgregarLinea b = Datos("A", "3", "10");
    b.Capa = QString::fromLatin1(c.segunda);
    ASSERT_EQ(lineas.Agregar(a), 1);
    EXPECT_EQ(lineas.Linea(1).ItemCapaCodigo, a.Capa.isEmpty() ? QStringLiteral("DEF") : a.Capa);
    // The code is filled in as DEF, but TieneCapa still tells whether the caller named a lot.
    // Merging must go by the code, since the flag differs between lines that belong together.
    EXPECT_EQ(lineas.Linea(1).TieneCapa, a.Capa.isEmpty() ? 0 : 1);
    lineas.Agregar(b);
    EXPECT_EQ(lineas.Renglones(), c.renglones);
    EXPECT_EQ(lineas.Linea(1).Cant, M(c.renglones == 1 ? "5" : "2"));
  }
}

TEST_F(Renglones, NoSeUnenLineasDeDistintoImpuesto) {
  struct Caso {
    const char* nombre;
    void (*cambiar)(DatosAgregarLinea& d);
  };
  // Item, price and lot stay equal, so tax treatment is the sole reason left for keeping the lines
  // apart.
  const Caso casos[] = {{"exenta", [](DatosAgregarLinea& d) { d.Exento = true; }},
                        {"otra clase", [](DatosAgregarLinea& d) { d.ForzarClaseI = 1; }}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lineas.Limpiar();
    Agregar("A", "1", "100");
    DatosAgregarLinea d = Datos("A", "1", "100");
    c.cambiar(d);
    EXPECT_EQ(lineas.Agregar(d), 2);
    EXPECT_FALSE(d.Condensar);
    // The first line pays 100 x 0.16 = 16. Forced into class 1 the second pays 8, so the total is
    // 24; the next check proves that the changed treatment really altered the tax.
    EXPECT_EQ(lineas.TotalImpuesto(), M("16") + lineas.Linea(2).Impuesto);
    EXPECT_NE(lineas.Linea(2).Impuesto, M("16"));
  }
}

TEST_F(Renglones, UnaLineaConPatronUnidaSumaLasCeldasYRehaceSuTexto) {
  DatosAgregarLinea a = Datos("T", "2", "10");
  a.idPatron = QStringLiteral("TALLAS");
  a.Patron.celda(3) = 2;
  // Taken before a is added, so b carries its own 2 in cell 3 and none of the text written back to
  // a.
  DatosAgregarLinea b = a;
  lineas.Agregar(a);
  EXPECT_EQ(a.DescripcionPatron, QStringLiteral("P 3:2"));
  ASSERT_EQ(lineas.Agregar(b), 1);
  // 2 + 2 gives 4 in cell 3. The pattern's own quantity and its text have to be worked out again
  // from the summed cells, or they would still describe the first line.
  EXPECT_EQ(lineas.Linea(1).Patron.celda(3), 4);
  EXPECT_EQ(lineas.Linea(1).Patron.Cantidad, 4);
  EXPECT_EQ(lineas.Linea(1).DescripcionPatron, QStringLiteral("P 3:4"));
}

TEST_F(Renglones, LaClaseDeImpuestoForzadaOLaDelArticulo) {
  struct Caso {
    const char* item;
    qint32 forzada;
    qint32 clase;
    const char* tasa;
  };
  // A forced class of -1 leaves the choice to the item, while 0 is a real class: REDUCIDO forced
  // to 0 pays 0.16 instead of its own 0.08.
  const Caso casos[] = {{"A", -1, 0, "0.16"}, {"REDUCIDO", -1, 1, "0.08"}, {"A", 2, 2, "0.31"},
                        {"REDUCIDO", 0, 0, "0.16"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.forzada));
    lineas.Limpiar();
    DatosAgregarLinea d = Datos(c.item, "1", "100");
    d.ForzarClaseI = c.forzada;
    ASSERT_EQ(lineas.Agregar(d), 1);
    EXPECT_EQ(lineas.Linea(1).ClaseI, c.clase);
    EXPECT_EQ(lineas.Linea(1).Impuesto, M("100") * M(c.tasa));
    // The class is held both on the line and in its tax row, and the two must agree.
    EXPECT_EQ(tasas->FilaRenglon(1).clase, c.clase);
  }
}

TEST_F(Renglones, SinPermisoDeQuitarLasLineasNuevasQuedanProtegidas) {
  lineas.SetPermisoQuitarNuevaCuenta(false);
  Agregar("A");
  // Both flags are set together: SoloLectura blocks editing, and RenglonProtegido makes removal
  // need authorisation.
  EXPECT_TRUE(lineas.Linea(1).SoloLectura);
  EXPECT_TRUE(lineas.Linea(1).RenglonProtegido);
}

TEST_F(Renglones, LosComponentesSeArmanParaLineasNuevasYEditadas) {
  std::vector<qint32> cargados;
  // The loader is handed the collection and the line's index, and writes the list into the stored
  // line. It keeps a reference to the local vector, so no line may be added or edited once this
  // test's body has ended.
  lineas.SetCargarComponentesCompuesto([&](clsRenglonFactura& c, qint32 id) {
    cargados.push_back(id);
    c.LineaEditable(id).Componentes = {{QStringLiteral("PAN"), M("2")}};
  });
  Agregar("COMBO", "1");
  Agregar("COMBO", "1");  // merged: its list stays
  Agregar("OTRO", "1");
  EXPECT_EQ(cargados, (std::vector<qint32>{1, 2}));
  ASSERT_TRUE(lineas.EditarCantidad(1, M("3")));
  EXPECT_EQ(cargados.back(), 1);
  // Turning the sale into its return keeps the components it had.
  DatosAgregarLinea d = Datos("COMBO", "-3", "10");
  // Emptied so that the check below speaks of the return alone; the edit to quantity 3 had already
  // added an entry.
  cargados.clear();
  ASSERT_TRUE(lineas.Editar(1, d, true, false, QString(), true));
  EXPECT_TRUE(cargados.empty());
  EXPECT_EQ(lineas.Linea(1).Componentes.size(), 1u);
}

TEST_F(Renglones, LosCostosSeLeenDelArticulo) {
  // The three figures act as last cost, average cost and a fraction of the last cost. For 3 units
  // of A: 3 x 2 = 6, 2 x 0.1 = 0.2 a unit and 0.6 in all, and 3 x 3 = 9 at the average.
  consultas->costos[QStringLiteral("A")] = {M("2"), M("3"), M("0.1")};
  consultas->costos[QStringLiteral("SINULTIMO")] = {Monto(), M("3"), Monto()};
  Agregar("A", "3");
  const LineaVenta& a = lineas.Linea(1);
  EXPECT_EQ(a.CostoTotalNeto, M("6"));
  EXPECT_EQ(a.CostoCAPUnitario, M("0.2"));
  EXPECT_EQ(a.CostoCAPNeto, M("0.6"));
  EXPECT_EQ(a.CostoTotalNetoProm, M("9"));
  // Without a last cost the average is not taken.
  Agregar("SINULTIMO", "3");
  EXPECT_EQ(lineas.Linea(2).CostoUnitarioProm, Monto());
  // This item has no entry, so the look-up itself fails and the line is still added, with zero
  // cost.
  Agregar("SINCOSTO", "3");
  EXPECT_EQ(lineas.Linea(3).CostoTotalNeto, Monto());
}

TEST_F(Renglones, LaCategoriaDelSerialLeidoOLaElegida) {
  lineas.SetHabilitarSolicitarCategoriaRenglon(true);
  dialogos->categoria = QStringLiteral("GARANTIA");
  Agregar("A");
  EXPECT_EQ(lineas.Linea(1).CategoriaRenglon, QStringLiteral("GARANTIA"));
  EXPECT_EQ(dialogos->categoriasPedidas, 1);
  // A synchronisation asks nothing.
  lineas.SetSincronizando(true);
  Agregar("B");
  // The dialog would still answer GARANTIA, so an empty category proves that it was not opened.
  EXPECT_EQ(lineas.Linea(2).CategoriaRenglon, QString());
  EXPECT_EQ(dialogos->categoriasPedidas, 1);
}

// Lines the collection refuses: nothing of them stays behind.
TEST_F(Renglones, LineasRechazadasNoDejanRastro) {
  struct Caso {
    const char* nombre;
    // Captureless lambdas convert to this pointer type, so the fixture has to come in as an
    // argument.
    void (*preparar)(Renglones& t, DatosAgregarLinea& d);
    QString mensaje;
  };
  const Caso casos[] = {
      {"seriales sin registro",
       [](Renglones& t, DatosAgregarLinea& d) {
         t.seriales->disponible = false;
         d.RequiereSerial = true;
       },
       IRenglonSeriales::MensajeNoDisponible()},
      {"seriales de componentes sin registro",
       [](Renglones& t, DatosAgregarLinea& d) {
         t.seriales->disponible = false;
         d.RequiereSerialCompuesto = true;
       },
       IRenglonSeriales::MensajeNoDisponible()},
      {"servicio sin editor", [](Renglones& t, DatosAgregarLinea&) { t.servicios->disponible = false; },
       IEditorRenglonServicio::MotivoNoDisponible()},
      {"ventana sin servicios", [](Renglones& t, DatosAgregarLinea&) { t.lineas.SetPermitirAgregarServicios(false); },
       IEditorRenglonServicio::MotivoNoDisponible()},
      {"servicio cancelado", [](Renglones& t, DatosAgregarLinea&) { t.servicios->cancelar = true; }, QString()},
      // The line of a protected account whose service was cancelled goes
      // without asking for the right to remove it.
      {"servicio cancelado en cuenta protegida",
       [](Renglones& t, DatosAgregarLinea&) {
         t.servicios->cancelar = true;
         t.lineas.SetPermisoQuitarNuevaCuenta(false);
       },
       QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The state is rebuilt for each case. The fakes are overwritten in place, not replaced,
    // because the collection and the factory hold pointers to these same objects.
    lineas.Limpiar();
    lineas.SetPermitirAgregarServicios(true);
    lineas.SetPermisoQuitarNuevaCuenta(true);
    *seriales = SerialesFalsos();
    *servicios = ServiciosFalsos();
    visor->entradas.clear();
    seguridad->pedidos.clear();
    mensajes.limpiar();
    Agregar("A", "1");
    DatosAgregarLinea d = Datos("S1", "2", "10");
    // Runs after A has gone in normally, so the switches affect just the second line and a correct
    // refusal leaves A alone.
    c.preparar(*this, d);
    EXPECT_EQ(lineas.Agregar(d), 0);
    EXPECT_EQ(Items(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(tasas->Filas(), 1);
    EXPECT_EQ(lineas.Piezas(), M("1"));
    // The refused line would have been number 2, so that is where a leftover serial entry would
    // show.
    EXPECT_TRUE(seriales->entradas.value(2).isEmpty());
    EXPECT_TRUE(servicios->lineas.isEmpty());
    EXPECT_TRUE(seguridad->pedidos.empty());
    EXPECT_EQ(lineas.NumeroRenglonesQuitados(), 0);
    // The last thing shown to the customer is still A; a refused line must not reach the display.
    EXPECT_EQ(visor->entradas.back().descripcion, QStringLiteral("Artículo A"));
    // A service the user cancelled needs no message, while a missing module must be explained
    // exactly once.
    if (c.mensaje.isEmpty()) {
      EXPECT_TRUE(mensajes.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, c.mensaje);
    }
  }
}

TEST_F(Renglones, UnServicioRecibeSuLineaDeServicio) {
  Agregar("A");
  ASSERT_EQ(Agregar("S1", "2"), 2);
  // Service indexes count service lines, not sale lines: S1 is the second line of the sale but the
  // first service.
  EXPECT_EQ(lineas.Linea(2).IndiceServicio, 1);
  EXPECT_EQ(lineas.Linea(2).Cant, M("2"));
  // Services are never merged.
  EXPECT_EQ(Agregar("S1", "1"), 3);
  EXPECT_EQ(lineas.Linea(3).IndiceServicio, 2);
}

TEST_F(Renglones, LimpiarLaVentaVaciaSusLineasDeServicio) {
  Agregar("S1");
  lineas.Limpiar();
  EXPECT_TRUE(servicios->lineas.isEmpty());
  ASSERT_EQ(Agregar("S2"), 1);
  // Had the old service line survived, S2 would have received index 2.
  EXPECT_EQ(lineas.Linea(1).IndiceServicio, 1);
}

TEST_F(Renglones, UnCambioDeArticulosEsUnaSolaOperacion) {
  servicios->cambioUnidad = true;
  ASSERT_EQ(Agregar("S1", "4", "10"), 1);
  // Asked for 4, the line ends up as 1 and the rest must follow: 1 x 10 = 10 for price and tax
  // base, 11.6 with tax on the display, and 1 piece. A value computed before the quantity changed
  // would show 40 or 46.4.
  EXPECT_EQ(lineas.Linea(1).Cant, M("1"));
  EXPECT_EQ(visor->entradas.back().cantidad, M("1"));
  EXPECT_EQ(visor->entradas.back().total, M("11.6"));
  EXPECT_EQ(lineas.Linea(1).PrecioTotalNeto, M("10"));
  EXPECT_EQ(tasas->FilaRenglon(1).base, M("10"));
  EXPECT_EQ(lineas.Piezas(), M("1"));
}

TEST_F(Renglones, ConServiciosAlFinalNoSePideLaLineaDeServicio) {
  lineas.RegistrarServiciosAlFinal = true;
  ASSERT_EQ(Agregar("S1"), 1);
  // Index 0 marks a service without a service line; the line itself is still accepted.
  EXPECT_EQ(lineas.Linea(1).IndiceServicio, 0);
  EXPECT_TRUE(servicios->lineas.isEmpty());
}

TEST_F(Renglones, UnaVentaNoPasaDe32767Lineas) {
  // Space is set aside first because the loop fills the sale up to its limit.
  lineas.Reservar(32767);
  for (int i = 0; i < 32767; ++i) {
    LineaVenta l;
    l.idItem = QStringLiteral("A");
    l.Cant = Monto(1);
    bool no = false;
    // The merge flag is false, so these equal lines stay separate and really fill the sale.
    lineas.AgregarLinea(l, no);
  }
  // Another item with merging off can only go in as a new line, which would be number 32768.
  EXPECT_THROW(Agregar("B", "1", "1", false), std::length_error);
  // An equal line still merges.
  EXPECT_EQ(lineas.Renglones(), 32767);
}

// ---- the customer display

TEST_F(Renglones, ElVisorRecibeElTotalCompletoTrasLimpiarOEditar) {
  Agregar("A", "1", "10");  // 11.60 with tax
  Agregar("B", "1", "20");  // 23.20
  ASSERT_EQ(visor->entradas.size(), 2u);
  EXPECT_EQ(visor->entradas[0].total, M("11.6"));
  EXPECT_EQ(visor->entradas[1].importe, M("23.2"));
  // The display gets the running total with tax: 11.6 + 23.2 = 34.8. After A goes to 2 units, its
  // 23.2 and B's 23.2 make 46.4.
  EXPECT_EQ(visor->entradas[1].total, M("34.8"));
  ASSERT_TRUE(lineas.EditarCantidad(1, M("2")));
  EXPECT_EQ(visor->entradas.back().total, M("46.4"));
  lineas.Limpiar();
  Agregar("C", "1", "5");
  // 5 x 1.16 = 5.8, with nothing carried over from the cleared sale.
  EXPECT_EQ(visor->entradas.back().total, M("5.8"));
  // A merged line is not counted twice.
  Agregar("C", "1", "5");
  // The amount shown is that of the whole merged line, 2 x 5 x 1.16 = 11.6, and not just the unit
  // added. Adding it on top of the earlier 5.8 would give a wrong total of 17.4.
  EXPECT_EQ(visor->entradas.back().importe, M("11.6"));
  EXPECT_EQ(visor->entradas.back().total, M("11.6"));
  Agregar("D", "1", "10");
  EXPECT_EQ(visor->entradas.back().total, M("23.2"));
}

// ---- editing

TEST_F(Renglones, EditarUnaLineaDeSoloLecturaNoCambiaNada) {
  lineas.SetPermisoQuitarNuevaCuenta(false);
  Agregar("A", "2");
  DatosAgregarLinea d = Datos("A", "5", "10");
  // The refusal must come before the quantity or the piece count is touched; both still read 2
  // afterwards.
  EXPECT_FALSE(lineas.Editar(1, d));
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Este renglón no se puede modificar"));
  EXPECT_EQ(lineas.Linea(1).Cant, M("2"));
  EXPECT_EQ(lineas.Piezas(), M("2"));
}

TEST_F(Renglones, UnaLineaQuitadaNoSeEdita) {
  CuentaProtegida();
  lineas.SetPermisoQuitarNuevaCuenta(true);
  // Lifts just the read-only flag, so the later refusal comes from the line being removed. The
  // line stays protected, which is why removing it annuls it in place instead of deleting it.
  lineas.LineaEditable(2).SoloLectura = false;
  seguridad->concedidos = {478};
  ASSERT_TRUE(lineas.EliminarItem(2, true));
  EXPECT_FALSE(lineas.EditarCantidad(2, M("9")));
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Este renglón ya fue quitado"));
  // 1 + 2 + 3 less the annulled 2 leaves 4; the attempted 9 must not count.
  EXPECT_EQ(lineas.Piezas(), M("4"));
}

TEST_F(Renglones, EditarCantidadMueveLasPiezasYElImpuesto) {
  Agregar("A", "2", "10");
  Agregar("B", "1", "10");
  DatosAgregarLinea forzada = Datos("REDUCIDO", "1", "10");
  forzada.ForzarClaseI = 2;
  lineas.Agregar(forzada);
  ASSERT_TRUE(lineas.EditarCantidad(1, M("5")));
  // The pieces move by the difference: 4 before, plus 5 - 2, makes 7.
  EXPECT_EQ(lineas.Piezas(), M("7"));
  EXPECT_EQ(lineas.Linea(1).PrecioTotalNeto, M("50"));
  EXPECT_EQ(tasas->FilaRenglon(1).base, M("50"));
  EXPECT_EQ(lineas.Linea(1).Impuesto, M("8"));
  // The class given when the line was added stays.
  ASSERT_TRUE(lineas.EditarCantidad(3, M("2")));
  EXPECT_EQ(lineas.Linea(3).ClaseI, 2);
  // 2 x 10 x 0.31 = 6.2. Reading the item's own class again would give 1.6.
  EXPECT_EQ(lineas.Linea(3).Impuesto, M("6.2"));
}

TEST_F(Renglones, LosCostosSiguenLaCantidadEditada) {
  consultas->costos[QStringLiteral("A")] = {M("2"), M("3"), Monto()};
  Agregar("A", "1");
  consultas->costos.clear();  // the unit costs of the line stay
  ASSERT_TRUE(lineas.EditarCantidad(1, M("4")));
  // With the look-up emptied, 4 x 2 = 8 and 4 x 3 = 12 can only come from the unit costs stored on
  // the line.
  EXPECT_EQ(lineas.Linea(1).CostoTotalNeto, M("8"));
  EXPECT_EQ(lineas.Linea(1).CostoTotalNetoProm, M("12"));
  EXPECT_EQ(lineas.TotalCosto(true), M("8"));
}

TEST_F(Renglones, LaCantidadMedidaNoSeEdita) {
  DatosAgregarLinea d = Datos("A", "1.25", "10");
  d.UtilizaBalanzaVenta = true;
  lineas.Agregar(d);
  // Reports success although the weighed quantity stays at 1.25, so callers cannot take true as
  // proof of a change.
  EXPECT_TRUE(lineas.EditarCantidad(1, M("3")));
  EXPECT_EQ(lineas.Linea(1).Cant, M("1.25"));
}

TEST_F(Renglones, UnServicioEditadoEnNegativoQuedaEnUno) {
  Agregar("S1", "2");
  ASSERT_TRUE(lineas.EditarCantidad(1, M("-3")));
  // A service cannot go negative: -3 is replaced by 1, and the service editor is told once so that
  // its line follows.
  EXPECT_EQ(lineas.Linea(1).Cant, M("1"));
  EXPECT_EQ(servicios->editados, 1);
}

TEST_F(Renglones, UnValorQueNoCabeDejaLaLineaComoEstaba) {
  Agregar("A", "2", "10");
  // The largest amount times the price of 10 does not fit. The new values have to be worked out
  // before any is stored, or line, pieces and tax row would disagree after the failure.
  EXPECT_FALSE(lineas.EditarCantidad(1, Monto::maximo()));
  EXPECT_EQ(lineas.Linea(1).Cant, M("2"));
  EXPECT_EQ(lineas.Piezas(), M("2"));
  EXPECT_EQ(tasas->FilaRenglon(1).base, M("20"));
}

// ---- removing

TEST_F(Renglones, QuitarSinRenglonesOConIndiceCero) {
  // With no lines there is nothing to remove, which counts as success; index 0 in a sale that has
  // lines is a failure. Neither shows a message.
  EXPECT_TRUE(lineas.EliminarItem(1));
  Agregar("A");
  EXPECT_FALSE(lineas.EliminarItem(0));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Renglones, BorrarUnaLineaCorreLasSiguientesConSusCompaneros) {
  for (const char* item : {"A", "B", "C"}) {
    DatosAgregarLinea d = Datos(item, "2", "10");
    d.RequiereSerial = true;
    lineas.Agregar(d);
  }
  // Writing the field does not recompute the line; the edit after it does, leaving C with base 1 x
  // 30 = 30. That sets it apart from the 20 of A and B when the rows move.
  lineas.LineaEditable(3).PrecioUnitario = M("30");
  lineas.EditarCantidad(3, M("1"));
  ASSERT_TRUE(lineas.EliminarItem(2));
  EXPECT_EQ(Items(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
  EXPECT_EQ(tasas->Filas(), 2);
  EXPECT_EQ(tasas->FilaRenglon(2).base, M("30"));
  EXPECT_EQ(seriales->entradas.value(2), QStringList{QStringLiteral("C/1")});
  EXPECT_FALSE(seriales->entradas.contains(3));
  // A's 2 and C's 1 remain.
  EXPECT_EQ(lineas.Piezas(), M("3"));
  ASSERT_TRUE(lineas.EliminarItem(1));
  // The same index again, because C moved to 1 when A was deleted.
  ASSERT_TRUE(lineas.EliminarItem(1));
  EXPECT_EQ(lineas.Renglones(), 0);
  EXPECT_EQ(lineas.Piezas(), Monto());
}

TEST_F(Renglones, UnaLineaNoProtegidaSeBorraAunParaAnular) {
  Agregar("A");
  Agregar("B");
  // Asking to annul makes no difference here: a line without protection is deleted outright and no
  // right is checked.
  ASSERT_TRUE(lineas.EliminarItem(1, true));
  EXPECT_EQ(Items(), QStringList{QStringLiteral("B")});
  EXPECT_TRUE(seguridad->pedidos.empty());
}

TEST_F(Renglones, QuitarLineaDeServicioRenumeraLasDemas) {
  Agregar("S1");
  Agregar("A");
  Agregar("S2");
  Agregar("S3");
  // The sale lines held service indexes 1, 0, 2 and 3. Those above the removed one drop by one,
  // while the 0 of A must stay 0.
  ASSERT_TRUE(lineas.EliminarItem(1));
  EXPECT_EQ(servicios->lineas, (QStringList{QStringLiteral("S2"), QStringLiteral("S3")}));
  EXPECT_EQ(lineas.Linea(1).IndiceServicio, 0);
  EXPECT_EQ(lineas.Linea(2).IndiceServicio, 1);
  EXPECT_EQ(lineas.Linea(3).IndiceServicio, 2);
  // Each index still names its own service line.
  for (qint32 i = 2; i <= 3; ++i)
    EXPECT_EQ(servicios->lineas.value(lineas.Linea(i).IndiceServicio - 1), lineas.Linea(i).idItem);
}

TEST_F(Renglones, AnularUnaLineaDeServicioProtegidaRenumeraLasDemas) {
  lineas.SetPermisoQuitarNuevaCuenta(false);
  Agregar("S1");
  Agregar("S2");
  seguridad->concedidos = {478};
  ASSERT_TRUE(lineas.EliminarItem(1, true));
  EXPECT_TRUE(lineas.Linea(1).Quitado);
  // The annulled line stays in the sale but its service line is deleted. Its index is cleared,
  // since 1 now belongs to S2.
  EXPECT_EQ(lineas.Linea(1).IndiceServicio, 0);
  EXPECT_EQ(lineas.Linea(2).IndiceServicio, 1);
  EXPECT_EQ(servicios->lineas, QStringList{QStringLiteral("S2")});
}

TEST_F(Renglones, UnaLineaProtegidaAnuladaQuedaMarcadaConQuienDondeYCuando) {
  CuentaProtegida();
  seguridad->concedidos = {478};
  ASSERT_TRUE(lineas.EliminarItem(2, true));
  ASSERT_EQ(lineas.Renglones(), 3);
  const LineaVenta& l = lineas.Linea(2);
  EXPECT_TRUE(l.Quitado);
  EXPECT_EQ(l.QuitadoPor, QStringLiteral("CAJERO"));
  // The time is the one given by the security service, not the machine's clock.
  EXPECT_EQ(l.QuitadoFecha, seguridad->ahora);
  ASSERT_EQ(lineas.NumeroRenglonesQuitados(), 1);
  const RenglonQuitadoVenta& q = lineas.RenglonesQuitados()[0];
  EXPECT_EQ(q.idItem, QStringLiteral("B"));
  EXPECT_EQ(q.AutorizadoPor, QStringLiteral("SUPERVISOR"));
  EXPECT_EQ(q.idRazon, 7);
  // The log keeps the index of the annulled line, which is still in the sale. Its price is 2 x 10
  // = 20.
  EXPECT_EQ(q.RenglonAnulado, 2);
  EXPECT_EQ(q.PrecioTotal, M("20"));
  // Totals skip it; its tax row stays in place, emptied.
  EXPECT_EQ(lineas.TotalImporte(true), M("40"));
  EXPECT_EQ(lineas.Piezas(), M("4"));
  EXPECT_EQ(tasas->Filas(), 3);
  EXPECT_EQ(tasas->FilaRenglon(2).impuesto, Monto());
  EXPECT_EQ(tasas->FilaRenglon(3).base, M("30"));
  // Removing it again is refused.
  mensajes.limpiar();
  EXPECT_FALSE(lineas.EliminarItem(2, true));
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Este renglón ya fue quitado"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Renglón ya quitado"));
  EXPECT_EQ(lineas.NumeroRenglonesQuitados(), 1);
}

TEST_F(Renglones, AnularUnaLineaConSerialesVaciaSusEntradasSinMoverLasDemas) {
  lineas.SetPermisoQuitarNuevaCuenta(false);
  for (const char* item : {"A", "B", "C"}) {
    DatosAgregarLinea d = Datos(item, "2", "10");
    d.RequiereSerial = true;
    lineas.Agregar(d);
  }
  seguridad->concedidos = {478};
  ASSERT_TRUE(lineas.EliminarItem(2, true));
  EXPECT_EQ(seriales->entradas.value(2), QStringList{QStringLiteral("B/0")});
  EXPECT_EQ(seriales->entradas.value(3), QStringList{QStringLiteral("C/2")});
  EXPECT_FALSE(seriales->operaciones.contains(QStringLiteral("quitar 2")));
}

TEST_F(Renglones, UnaLineaProtegidaBorradaConAutorizacionSeRegistraSinAnulacion) {
  CuentaProtegida();
  seguridad->concedidos = {478};
  ASSERT_TRUE(lineas.EliminarItem(1, false));
  EXPECT_EQ(Items(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
  ASSERT_EQ(lineas.NumeroRenglonesQuitados(), 1);
  // A deleted line leaves no index to refer to, so the log holds 0.
  EXPECT_EQ(lineas.RenglonesQuitados()[0].RenglonAnulado, 0);
}

// The authorisation of a protected line: every refusal leaves the sale as
// it was.
TEST_F(Renglones, AutorizacionParaQuitarUnaLineaProtegida) {
  struct Caso {
    const char* nombre;
    bool conceder478;
    bool darRazon;
    bool autorizar;
    bool quitarOtrasAntes;
    bool resultado;
    QString mensaje;
  };
  // The first case grants everything, and the later ones each withhold one condition, so a failure
  // points to the check concerned.
  const Caso casos[] = {
      {"autorizada", true, true, true, false, true, QString()},
      {"sin derecho 478", false, true, true, false, false, kNoSePuedeQuitar},
      // The user changed their mind: nothing to tell them.
      {"razon cancelada", true, false, true, false, false, QString()},
      {"la ventana no autoriza", true, true, false, false, false, kNoSePuedeQuitar},
      {"la unica linea viva", true, true, true, true, false, kNoSePuedeQuitar},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lineas.Limpiar();
    CuentaProtegida();
    lineas.SetAutorizarParaQuitarRenglon(c.autorizar);
    // Granted in every case at first, because the preliminary removals need it; the right under
    // test is set afterwards.
    seguridad->concedidos = {478};
    // These removals use the reason answer left by the previous case, as darRazon is set further
    // down. The case that needs them must therefore follow one that ends with it true.
    if (c.quitarOtrasAntes) {
      ASSERT_TRUE(lineas.EliminarItem(1, true));
      ASSERT_TRUE(lineas.EliminarItem(2, true));
    }
    // Compared as a difference, because the last case has already removed two lines by this point.
    const qint32 quitadosAntes = lineas.NumeroRenglonesQuitados();
    seguridad->concedidos = c.conceder478 ? QSet<qint32>{478} : QSet<qint32>{};
    dialogos->darRazon = c.darRazon;
    mensajes.limpiar();
    EXPECT_EQ(lineas.EliminarItem(3, true), c.resultado);
    EXPECT_EQ(lineas.Linea(3).Quitado, c.resultado);
    EXPECT_EQ(lineas.NumeroRenglonesQuitados(), quitadosAntes + (c.resultado ? 1 : 0));
    if (!c.resultado) {
      if (c.mensaje.isEmpty())
        EXPECT_TRUE(mensajes.preguntas().empty());
      else
        EXPECT_EQ(mensajes.ultima().texto, c.mensaje);
      // A refused removal must leave the tax row at 3 x 10 = 30.
      EXPECT_EQ(tasas->FilaRenglon(3).base, M("30"));
    }
    // Two messages come in this case: first the reason, that it is the last live line, and then
    // the general refusal.
    if (c.quitarOtrasAntes) EXPECT_EQ(mensajes.preguntas().front().texto, kUnicoRenglon);
  }
}

// ---- another quantity for a registered line

TEST_F(Renglones, AnularConLaMismaCantidadNoPreguntaNada) {
  CuentaProtegida();
  EXPECT_FALSE(lineas.AnularConCantidad(2, M("2")));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Renglones, AnularConCantidadSinConfirmarNoCambiaNada) {
  CuentaProtegida();
  mensajes.responder(vb::No);
  EXPECT_FALSE(lineas.AnularConCantidad(2, M("5")));
  EXPECT_EQ(lineas.Renglones(), 3);
  // The confirmation comes before the right, so a No never gets as far as the security service.
  EXPECT_TRUE(seguridad->pedidos.empty());
}

TEST_F(Renglones, AnularConCantidadPideElDerechoAntesDeCopiar) {
  CuentaProtegida();
  std::vector<qint32> renglonesAlPedir;
  // Notes how many lines exist when the right is checked. A count of 4 would mean that the copy
  // had been added before permission was given.
  seguridad->alPedir = [&] { renglonesAlPedir.push_back(lineas.Renglones()); };
  mensajes.responder(vb::Yes);
  EXPECT_FALSE(lineas.AnularConCantidad(2, M("5")));
  // Changing a quantity asks for right 616, not the 478 of a plain removal; nothing is granted
  // here, so it is refused.
  EXPECT_EQ(seguridad->pedidos, std::vector<qint32>{616});
  EXPECT_EQ(renglonesAlPedir, std::vector<qint32>{3});
  EXPECT_EQ(mensajes.ultima().texto, kNoSePuedeQuitar);
  EXPECT_EQ(lineas.Renglones(), 3);
  EXPECT_EQ(tasas->Filas(), 3);
  EXPECT_EQ(lineas.Piezas(), M("6"));
  EXPECT_FALSE(lineas.Linea(2).Quitado);
}

TEST_F(Renglones, AnularConCantidadAutorizadaAnulaLaLineaYAgregaLaNueva) {
  CuentaProtegida();
  seguridad->concedidos = {616};
  mensajes.responder(vb::Yes);
  ASSERT_TRUE(lineas.AnularConCantidad(2, M("5")));
  // The annulled line still counts, and the new one goes to the end as number 4.
  ASSERT_EQ(lineas.Renglones(), 4);
  EXPECT_TRUE(lineas.Linea(2).Quitado);
  const LineaVenta& nueva = lineas.Linea(4);
  EXPECT_EQ(nueva.idItem, QStringLiteral("B"));
  EXPECT_EQ(nueva.Cant, M("5"));
  EXPECT_EQ(nueva.PrecioTotalNeto, M("50"));
  // The new line comes from a protected one but must not inherit its protection, or the cashier
  // could not correct it.
  EXPECT_FALSE(nueva.RenglonProtegido);
  EXPECT_FALSE(nueva.SoloLectura);
  EXPECT_EQ(tasas->FilaRenglon(4).base, M("50"));
  // 1 + 3 + 5 = 9 pieces and 10 + 30 + 50 = 90, both without the annulled line.
  EXPECT_EQ(lineas.Piezas(), M("9"));
  EXPECT_EQ(lineas.TotalImporte(true), M("90"));
  // A quantity change is not a removal: nothing goes to the removal log.
  EXPECT_EQ(lineas.NumeroRenglonesQuitados(), 0);
}

TEST_F(Renglones, AnularConCantidadEnLineaNoProtegidaLaReemplaza) {
  Agregar("A", "1");
  Agregar("B", "2");
  mensajes.responder(vb::Yes);
  ASSERT_TRUE(lineas.AnularConCantidad(1, M("4")));
  // A is deleted and added again at the end, so B moves up to 1 and its tax row with it. A's new
  // base is 4 x 10 = 40, and 2 + 4 makes 6 pieces.
  EXPECT_EQ(Items(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
  EXPECT_EQ(lineas.Linea(2).Cant, M("4"));
  EXPECT_EQ(tasas->FilaRenglon(2).base, M("40"));
  EXPECT_EQ(lineas.Piezas(), M("6"));
  EXPECT_TRUE(seguridad->pedidos.empty());
}

TEST_F(Renglones, AnularConCantidadRechazaLineasDeServicio) {
  Agregar("S1", "2");
  Agregar("A");
  // A line tied to an instalment order is refused just like a service, even though A is an
  // ordinary item.
  lineas.LineaEditable(2).InfoCuota.idOrden = 12;
  for (qint32 id : {1, 2}) {
    mensajes.limpiar();
    EXPECT_FALSE(lineas.AnularConCantidad(id, M("5")));
    EXPECT_EQ(lineas.Renglones(), 2);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    // No Yes/No buttons: the refusal is a notice, given before any confirmation is asked.
    EXPECT_EQ(mensajes.ultima().estilo & vb::YesNo, 0);
  }
}

}  // namespace
