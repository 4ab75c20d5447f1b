/*
 * Types item codes into AgregarLineaFormularioVenta and checks the line the window is asked to
 * paint, the arguments the call changes and the messages it raises. The fixture holds the window's
 * arguments as fields, so what one call leaves in the template, the cached price list or the
 * cancel flag is what the next call starts from. The unit choice and the price come from a
 * scripted service lent to the program in SetUp and withdrawn in TearDown. Two smaller fixtures at
 * the end run the salesperson query and read the tip percentage of the account's area.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FalsosVenta.h"
#include "PruebaItems.h"
#include "balanza/IDialogosBalanza.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "nucleo/Core.h"
#include "pos/AgregadoLineaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "seguridad/VendedorAsignado.h"
#include "venta/ServiciosLineaVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The catalogue's resolution and the item rows are the real ones; the unit
// choice and the price look-up are scripted.
struct ServiciosLineaGuionados : ServiciosLineaVenta {
  // The answer to the unit choice; a test empties it to stand for an item with no unit to sell.
  QString unidad = QStringLiteral("UND");
  bool hayPrecio = true;
  // 125000 ten-thousandths are 12.5, the price the painted line must show.
  Monto precio = Monto::desdeDiezmilesimas(125000);
  // Differs from the "1" the window starts with, so a test can tell whether the list found by the
  // look-up reached the line and the cache.
  QString listaEncontrada = QStringLiteral("2");
  // Requests are copied on entry, before the script fills in price and list, so they show what the
  // sale asked for. An empty vector proves that an entry was refused before any price was sought.
  std::vector<PeticionPrecio> peticiones;
  std::vector<QString> preseleccion;

  QString SeleccionarPresentacion(clsDB&, const QString&, const QString& pre) override {
    preseleccion.push_back(pre);
    return unidad;
  }
  // With ForzarLista the caller's list is left as it came; otherwise the list found replaces it.
  // On failure the request keeps its price and list unchanged.
  bool UbicarPrecio(clsDB&, PeticionPrecio& p) override {
    peticiones.push_back(p);
    if (!hayPrecio) return false;
    p.Precio = precio;
    if (!p.ForzarLista) p.idLista = listaEncontrada;
    return true;
  }
};

// Holds a real sale over the test database, with a recording window and a fake environment around
// it. The window writes its calls to log, so tests can check their order as well as their content.
class LineaFormularioVenta : public PruebaItems {
 protected:
  Bitacora log;
  std::shared_ptr<EntornoFalso> entorno = std::make_shared<EntornoFalso>();
  ServiciosLineaGuionados servicios;
  VentanaGrabadora ventana;
  std::unique_ptr<clsRegistroVenta> venta;
  // What the window passes.
  QString cacheLista = QStringLiteral("1");
  bool porBarcode = false;
  // Starts at -1 so that the 0 expected after an accepted entry must have been written by the
  // call.
  qint32 posicionPatron = -1;
  QString serial;
  bool agregando = false;
  bool cancel = false;
  LineaVenta plantilla;
  QString codigo;

  // A skip or fatal failure in the base SetUp returns only from that function, so it is tested
  // here before touching the database. A1 is the item that sells, with serials and an editable
  // description; IN is made inactive; OC differs by the last flag given to item().
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ventana.log = &log;
    PrestarServicio<ServiciosLineaVenta>(&servicios);
    item(QStringLiteral("A1"));
    item(QStringLiteral("OC"), 0, false, true);
    item(QStringLiteral("IN"));
    sql(QStringLiteral("UPDATE Items SET Activo = 0 WHERE idItem = 'IN'"));
    sql(QStringLiteral("UPDATE Items SET RequiereSeriales = 1, ModificarDescripcion = 1 WHERE idItem = 'A1'"));
    // With an empty factory the controller makes its own lines and takes their taxes from the
    // database. No rates are inserted in this setup.
    venta = std::make_unique<clsRegistroVenta>(entorno, clsRegistroVenta::FabricaRenglones{}, &db_);
    plantilla.idLista = QStringLiteral("1");
    plantilla.idDeposito = QStringLiteral("DEF");
  }
  void TearDown() override {
    // The service is a field of this fixture, so the program's pointer to it must be dropped
    // before the fixture is destroyed.
    PrestarServicio<ServiciosLineaVenta>(nullptr);
    PruebaItems::TearDown();
  }

  // Enters a code as the window would, with an exchange factor of 40. Only the log is cleared:
  // cancel, the painted line and the recorded requests carry over, so a test making several
  // entries resets what it checks.
  void Teclear(const QString& texto, bool agrupar = false, bool agregar = true) {
    codigo = texto;
    log.pasos.clear();
    venta->AgregarLineaFormularioVenta(ventana, false, agrupar, cacheLista, false, {}, M("40"), porBarcode,
                                       posicionPatron, serial, agregando, plantilla, agregar, codigo, cancel);
  }
};

TEST_P(LineaFormularioVenta, UnArticuloActivoSePintaConSuPrecio) {
  Teclear(QStringLiteral("A1"));
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(agregando);
  EXPECT_EQ(posicionPatron, 0);
  // The whole log is compared, so the fields must be enabled before the line is painted and no
  // other window call may be logged.
  EXPECT_EQ(log.pasos, (QStringList{QStringLiteral("ventana.LocalHabilitarCamposGrupo 0 0"),
                                    QStringLiteral("ventana.RepintarLineaVenta 1 0")}));
  ASSERT_TRUE(ventana.pintada.has_value());
  const LineaVenta& l = *ventana.pintada;
  EXPECT_EQ(l.idItem, QStringLiteral("A1"));
  EXPECT_EQ(l.Descripcion, QStringLiteral("ITEM A1"));
  EXPECT_EQ(l.idUnidad, QStringLiteral("UND"));
  EXPECT_EQ(l.Cant, M("1"));
  EXPECT_EQ(l.PrecioUnitario, M("12.5"));
  // The entry did not force a list, so the "2" of the look-up replaces the "1" in the template, in
  // the painted line and in the cache for the next entry.
  EXPECT_EQ(l.idLista, QStringLiteral("2"));
  EXPECT_EQ(l.Ext_FactorCambio, M("40"));
  EXPECT_TRUE(l.RequiereSeriales);
  EXPECT_TRUE(l.DescripcionModificable);
  EXPECT_EQ(l.idDeposito, QStringLiteral("DEF"));  // from the window's template
  EXPECT_EQ(plantilla.idItem, QStringLiteral("A1"));
  EXPECT_EQ(cacheLista, QStringLiteral("2"));
  // The line is shown, not added: the window adds it when confirmed.
  EXPECT_EQ(venta->Renglones().Renglones(), 0);
}

TEST_P(LineaFormularioVenta, ArticulosQueNoSeVenden) {
  const struct {
    const char* codigo;
    // True where the refusal message is checked. False only means that the test makes no claim
    // about messages for that item.
    bool mensaje;
  } casos[] = {{"IN", true}, {"OC", false}, {"NOEXISTE", true}};
  for (const auto& c : casos) {
    cancel = false;
    mensajes_.limpiar();
    ventana.pintada.reset();
    Teclear(QString::fromLatin1(c.codigo));
    EXPECT_TRUE(cancel) << c.codigo;
    EXPECT_FALSE(ventana.pintada.has_value()) << c.codigo;
    // The requests are not cleared between cases, so this also covers the items before: none of
    // them may reach the price look-up.
    EXPECT_TRUE(servicios.peticiones.empty()) << c.codigo;
    if (c.mensaje) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u) << c.codigo;
      EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se encuentra este artículo: ") + QString::fromLatin1(c.codigo));
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Punto de Venta"));
    }
  }
}

// porBarcode stays false in the fixture, so A1 counts as typed by hand and is refused even though
// it is active and has a price.
TEST_P(LineaFormularioVenta, UnaEstacionQueExigeBarcodeNoTomaElCodigoTecleado) {
  entorno->soloBarcode = true;
  Teclear(QStringLiteral("A1"));
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(ventana.pintada.has_value());
  EXPECT_TRUE(servicios.peticiones.empty());
}

// The two refusals come at different steps. An empty unit stops the entry before a price is asked
// for; a missing price stops it later, and by then nothing may have been written to the template,
// the cached list or the adding flag.
TEST_P(LineaFormularioVenta, SinUnidadDeVentaOSinPrecioSeRechaza) {
  servicios.unidad.clear();
  Teclear(QStringLiteral("A1"));
  EXPECT_TRUE(cancel);
  EXPECT_TRUE(servicios.peticiones.empty());
  EXPECT_FALSE(mensajes_.preguntas().empty());

  cancel = false;
  servicios.unidad = QStringLiteral("UND");
  servicios.hayPrecio = false;
  Teclear(QStringLiteral("A1"));
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(agregando);
  EXPECT_EQ(cacheLista, QStringLiteral("1"));
  EXPECT_TRUE(plantilla.idItem.isEmpty());
}

// Grouping turns the cached list into a forced one: "7" goes out in the request, the script leaves
// it alone, and the line is painted with "7" instead of the "2" it would otherwise find.
TEST_P(LineaFormularioVenta, LaVentanaQueAgrupaConservaLaListaDeLaLineaAnterior) {
  cacheLista = QStringLiteral("7");
  Teclear(QStringLiteral("A1"), true);
  ASSERT_EQ(servicios.peticiones.size(), 1u);
  EXPECT_TRUE(servicios.peticiones[0].ForzarLista);
  EXPECT_EQ(servicios.peticiones[0].idLista, QStringLiteral("7"));
  EXPECT_EQ(ventana.pintada->idLista, QStringLiteral("7"));
}

// The trailing arguments give item, list, quantity, price and unit. The given 9.99 wins over the
// scripted 12.5, yet a price request still goes out with list "3", and CAJ is passed as the
// preselected unit.
TEST_P(LineaFormularioVenta, UnArticuloDadoPorProgramaLlevaSuCantidadYPrecio) {
  log.pasos.clear();
  QString sinTexto;
  venta->AgregarLineaFormularioVenta(ventana, false, false, cacheLista, false, {}, M("1"), porBarcode, posicionPatron,
                                     serial, agregando, plantilla, true, sinTexto, cancel, true, QStringLiteral("A1"),
                                     QStringLiteral("3"), 3, true, M("9.99"), QStringLiteral("CAJ"));
  ASSERT_FALSE(cancel);
  ASSERT_TRUE(ventana.pintada.has_value());
  EXPECT_EQ(ventana.pintada->Cant, M("3"));
  EXPECT_EQ(ventana.pintada->PrecioUnitario, M("9.99"));
  EXPECT_EQ(servicios.peticiones[0].idLista, QStringLiteral("3"));
  EXPECT_EQ(servicios.preseleccion.back(), QStringLiteral("CAJ"));
  EXPECT_TRUE(sinTexto.isEmpty());  // the item box is not touched
}

// The last argument of Teclear is false here. The entry is ignored, not refused: cancel stays
// false and neither the window nor the price look-up is called.
TEST_P(LineaFormularioVenta, FueraDeUnaVentaNoHaceNada) {
  Teclear(QStringLiteral("A1"), false, false);
  EXPECT_FALSE(cancel);
  EXPECT_FALSE(agregando);
  EXPECT_TRUE(log.pasos.isEmpty());
  EXPECT_TRUE(servicios.peticiones.empty());
}

// The grams typed where no scale is configured; nothing: dismissed.
struct GramosGuionados : IDialogosBalanza {
  // Grams as whole numbers; no value stands for a dismissed dialog.
  std::optional<qint32> gramos;
  int preguntas = 0;
  std::optional<qint32> PedirGramos() override {
    ++preguntas;
    return gramos;
  }
};

TEST_P(LineaFormularioVenta, LaCantidadSaleDelModoDeLaUnidad) {
  // The real quantity modes on the item's own unit: a weighed unit takes
  // the weight, a dismissed weight adds no line, one piece is 1.
  GramosGuionados dialogos;
  PrestarServicio<IDialogosBalanza>(&dialogos);
  unidad(QStringLiteral("A1"), QStringLiteral("UND"), true);
  auto modo = [&](int m) {
    sql(QStringLiteral("UPDATE ItemsUnidades SET UtilizaBalanzaVenta = %1 WHERE idItem = 'A1'").arg(m));
  };

  // Mode 1 asks for a weight: 750 grams become a quantity of 0.75.
  modo(1);
  dialogos.gramos = 750;
  Teclear(QStringLiteral("A1"));
  EXPECT_FALSE(cancel);
  ASSERT_TRUE(ventana.pintada.has_value());
  EXPECT_EQ(ventana.pintada->Cant, M("0.75"));
  EXPECT_TRUE(ventana.pintada->UtilizaBalanzaVenta);
  EXPECT_EQ(ventana.pintada->ModoCant.UtilizaBalanzaVenta, 1);

  ventana.pintada.reset();
  dialogos.gramos.reset();
  Teclear(QStringLiteral("A1"));
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(ventana.pintada.has_value());
  // One question for each of the two weighings, so the dismissed dialog was really shown and not
  // skipped.
  EXPECT_EQ(dialogos.preguntas, 2);

  cancel = false;
  modo(2);
  // A leftover quantity of 9 in the template, so the 1 expected below must come from mode 2. The
  // question count staying at 2 shows that this mode asks for no weight.
  plantilla.Cant = M("9");
  Teclear(QStringLiteral("A1"));
  EXPECT_FALSE(cancel);
  ASSERT_TRUE(ventana.pintada.has_value());
  EXPECT_EQ(ventana.pintada->Cant, M("1"));
  EXPECT_EQ(ventana.pintada->ModoCant.UtilizaBalanzaVenta, 2);
  EXPECT_EQ(dialogos.preguntas, 2);
  PrestarServicio<IDialogosBalanza>(nullptr);
}

// The line is made at its item's tax class whatever line the window held
// before, shows its price with that class's rate and goes into the sale at
// it: 12.50 of a reduced item is 13.50, not the general 14.50.
TEST_P(LineaFormularioVenta, ElRenglonLlevaLaClaseDeSuArticulo) {
  sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
                     "('IVA_160', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1), ('IVA_080', 'IVA', 0.08, 'ALICUOTA "
                     "REDUCIDA', 1, 1), ('IVA_310', 'IVA', 0.31, 'ALICUOTA GENERAL MAS ADICIONAL', 2, 1)"));
  // Taxes on the scripted price of 12.5: x 0.16 is 2, x 0.08 is 1 and x 0.31 is 3.875.
  const struct {
    const char* item;
    qint32 clase;
    const char* impuesto;
  } casos[] = {{"G0", 0, "2"}, {"R1", 1, "1"}, {"L2", 2, "3.875"}};
  for (const auto& c : casos) {
    item(QString::fromLatin1(c.item));
    sql(QStringLiteral("UPDATE Items SET ClaseI = %1 WHERE idItem = '%2'").arg(c.clase).arg(QLatin1String(c.item)));
  }
  // The sale made in SetUp was built before these rates existed, so a new one takes its place.
  venta = std::make_unique<clsRegistroVenta>(entorno, clsRegistroVenta::FabricaRenglones{}, &db_);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    // The window's template still holds the class of another line.
    plantilla.ClaseI = (c.clase + 1) % 3;
    ventana.pintada.reset();
    Teclear(QString::fromLatin1(c.item));
    ASSERT_FALSE(cancel);
    ASSERT_TRUE(ventana.pintada.has_value());
    EXPECT_EQ(ventana.pintada->ClaseI, c.clase);
    EXPECT_EQ(plantilla.ClaseI, c.clase);
    EXPECT_EQ(venta->Renglones().IVARenglon().AlicuotaClase(plantilla.ClaseI),
              venta->Renglones().IVARenglon().AlicuotaClase(c.clase));
    // Added as the keyboard and office windows add it.
    EstadoEntradaPos estado;
    // The template is what gets added, not the painted copy, so the entry must have written the
    // right class into it too.
    const AgregadoLineaPos::Resultado r =
        AgregadoLineaPos::Agregar(*venta, plantilla, estado, QStringLiteral("DEF"), false, 0, 0);
    ASSERT_TRUE(r.Agregada);
    const LineaVenta& l = venta->Renglones().Linea(r.Indice);
    EXPECT_EQ(l.ClaseI, c.clase);
    // The line keeps its four decimals, 3.875; rounding to cents happens in the sale's total,
    // where it counts as 3.88.
    EXPECT_EQ(l.Impuesto, M(c.impuesto));
  }
  // The sale's tax is its classes', each to its own cent: 2 + 1 + 3.88.
  EXPECT_EQ(venta->TotalesVentaParaRepintar().Impuesto, M("6.88"));
}

VELMORA_EN_CADA_MOTOR(LineaFormularioVenta);

}  // namespace

namespace {

// The salesperson a validation may pick: the visible staff who sell, or
// only the one the user sells as.
class VendedoresVenta : public PruebaItems {
 protected:
  // The connection is registered in Core for the whole program, so TearDown has to take it out
  // again. V2 fails only the selling condition and V3 only the visible one, so each condition is
  // tested by itself.
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Oculto, Estado_Venta) VALUES ('V1', 0, 1)"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Oculto, Estado_Venta) VALUES ('V2', 0, 0)"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Oculto, Estado_Venta) VALUES ('V3', 1, 1)"));
  }
  // The assigned seller is shared state too; left set, it would narrow the query for tests that
  // run later.
  void TearDown() override {
    VendedorAsignado::establecer(QString());
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaItems::TearDown();
  }
  // Runs the SQL text the service returns and collects its first column, the seller's code. A
  // query that fails reports its text and gives an empty list.
  QStringList Vendedores() {
    QStringList r;
    QSqlQuery q(db());
    const QString sql = ServiciosValidacionVenta().ConsultaVendedores();
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    while (q.next()) r << q.value(0).toString();
    return r;
  }
};

TEST_P(VendedoresVenta, SoloQuienesVendenYNoEstanOcultos) {
  // Checks membership instead of the whole list, so other staff rows in the database do not
  // matter.
  const QStringList v = Vendedores();
  EXPECT_TRUE(v.contains(QStringLiteral("V1")));
  EXPECT_FALSE(v.contains(QStringLiteral("V2")));
  EXPECT_FALSE(v.contains(QStringLiteral("V3")));

  // V2 was left out above for not selling. As the user's assigned seller it is returned, and
  // alone.
  VendedorAsignado::establecer(QStringLiteral("V2"));
  EXPECT_EQ(Vendedores(), QStringList{QStringLiteral("V2")});
}

VELMORA_EN_CADA_MOTOR(VendedoresVenta);

}  // namespace

namespace {

class PropinaAmbiente : public PruebaItems {};

// One sale goes through all the cases, so the percentage must follow the header each time it is
// replaced. Areas for which no row is added here give 0.
TEST_P(PropinaAmbiente, ElPorcentajeDelAmbienteDeLaCuenta) {
  sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, PorcentajeTip) VALUES ('TERRAZA', 10)"));
  // The doubled quote stores the name BAR'S, which checks that a quote in an area's name does not
  // break the look-up.
  sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, PorcentajeTip) VALUES ('BAR''S', 12.5)"));
  clsRegistroVenta venta(std::make_shared<EntornoFalso>(), {}, &db_);
  const struct {
    const char* ambiente;
    const char* tip;
  } casos[] = {{"TERRAZA", "10"}, {"BAR'S", "12.5"}, {"DEF", "0"}, {"NINGUNO", "0"}, {"", "0"}};
  for (const auto& c : casos) {
    EncabezadoVenta e;
    e.Ambiente = QString::fromLatin1(c.ambiente);
    venta.Encabezado(e);
    EXPECT_EQ(venta.PorcentajeTipActual(), M(c.tip)) << c.ambiente;
  }
}

VELMORA_EN_CADA_MOTOR(PropinaAmbiente);

}  // namespace
