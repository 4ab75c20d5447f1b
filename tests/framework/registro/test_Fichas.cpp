// The card registry: what each number opens and is called, the variants of
// the customer, supplier, transfer and service cards, the guard of windows
// that hide instead of closing, and the small shared services.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>

#include <memory>

#include "ServicioPrestado.h"
#include "FichaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/FabricaFichas.h"
#include "nucleo/Core.h"
#include "registro/Fichas.h"
#include "registro/RegistroFichasFramework.h"
#include "registro/TablaFichas.h"
#include "registro/ui/VentanasFicha.h"
#include "clsZelVuzazir.h"
#include "ServiciosCompania.h"

namespace {

// The supplier card's switch that the factory sets by name.
class FichaProveedorDePrueba : public FichaDePrueba {
  Q_OBJECT
  Q_PROPERTY(bool DefectoProveedorOcasional MEMBER ocasional)

 public:
  // Bound to the property through MEMBER, so setting it by name reaches this field and the tests
  // read it back by the same name.
  bool ocasional = false;
};

// Acts as the company service for as long as the object lives. It is used as a local variable, so
// the destructor has to withdraw it, or the registry would go on offering an object that is gone.
class CompaniaDePais : public ServiciosCompania {
 public:
  explicit CompaniaDePais(const QString& pais) {
    // The country is filled in before the service is offered, so whoever asks for the company
    // finds it complete.
    datos_.idPais = pais;
    PrestarServicio<ServiciosCompania>(this);
  }
  ~CompaniaDePais() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  typeDatosCompania DatosCompania() const override { return datos_; }

 private:
  typeDatosCompania datos_;
};

// Every number gets a factory that notes the variant it was asked for.
class RegistroFichas : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factories are kept outside the fixture, so they are cleared before registering as well
    // as afterwards. A test then starts from exactly the numbers below, whatever ran earlier.
    FabricaFichas::QuitarTodas();
    for (qint32 n = 0; n < TablaFichas::kNumeroFichas; ++n) registrar(n);
    // Card 40's question is answered by its preselected choice unless a test
    // says otherwise.
    Fichas::EstablecerPreguntaOpciones([](qint32, qint32, const QString&, const QStringList&) { return 1; });
  }
  // The factories hold a pointer to this fixture and the question may hold references to a test's
  // local variables. Both must go before the next test could call them.
  void TearDown() override {
    FabricaFichas::QuitarTodas();
    Fichas::EstablecerPreguntaOpciones({});
  }
  // The factory notes the variant and hands over a new window, which the caller then owns. It
  // makes the same class for whatever number, so the tests tell variants apart by the number noted
  // and not by the window's type.
  void registrar(qint32 n) {
    FabricaFichas::Registrar(n, [this](qint32 variante) -> FichaRegistro* {
      varianteRecibida = variante;
      auto* f = new FichaProveedorDePrueba;
      f->setObjectName(QStringLiteral("creada"));
      return f;
    });
  }
  // Result, the window made (owned here) and the variant asked for.
  struct Creada {
    bool ok = false;
    std::unique_ptr<FichaRegistro> ventana;
    qint32 variante = -1;
  };
  // varianteRecibida goes back to -1 first, so a -1 in the result proves that the factory was not
  // called. The window moves straight into the unique_ptr, which frees it even when a test only
  // looks at the variant.
  Creada crear(qint32 ficha, qint32 modo = 0) {
    varianteRecibida = -1;
    FichaRegistro* v = nullptr;
    Creada c;
    c.ok = Fichas::CrearFormFicha(ficha, v, modo);
    c.ventana.reset(v);
    c.variante = varianteRecibida;
    return c;
  }

  qint32 varianteRecibida = -1;
  MensajesGuionados mensajes;
};

}  // namespace

// Goes through the whole card table with the default mode and compares opening, class, title, kind
// of search and list limit. A new or changed card needs its row here.
TEST_F(RegistroFichas, CadaNumeroSuVentanaTituloYBusqueda) {
  // V opens a window, Exito succeeds without one and Falla reports failure. Cards 10, 41 and 53
  // are of the second kind, so a caller can't take success as proof that there is a window.
  enum Abre { V, Exito, Falla };
  // No has no search, Si has one and It uses the items' search.
  enum Busca { No, Si, It };
  const struct Caso {
    qint32 n;
    Abre abre;
    const char* clase;
    const char* titulo;
    Busca busca;
    qint32 limite;
  } casos[] = {
      {0, V, "frmClientes", "Clientes", Si, 100},
      {1, V, "frmProveedores", "Proveedores", Si, 0},
      {2, V, "frmItems", "Items", Si, 500},
      {3, V, "frmSeriales", "Seriales", No, 0},
      {4, V, "frmBarcodes", "Alternos y Códigos de Barra", No, 0},
      {5, V, "frmCostos", "Costos", No, 0},
      {6, V, "frmDepositos", "Depósitos", Si, 0},
      {7, V, "frmDepartamentos", "Departamentos", Si, 0},
      {8, V, "frmMarcas", "Marcas", Si, 0},
      {9, V, "frmCantidades", "Detalles Cantidad", No, 0},
      {10, Exito, "", "", No, 0},
      {11, V, "frmMonedas", "Definir Monedas", Si, 0},
      {12, V, "frmProveedoresItem", "Proveedores del Item", No, 0},
      {13, V, "frmUsuarios", "Usuarios del Sistema", Si, 0},
      {14, V, "frmGrupos", "Grupos", Si, 0},
      {15, V, "frmPrecios", "Precios", Si, 0},
      {16, V, "frmEditarPrecio", "", No, 0},
      {17, V, "frmPos01", "", No, 0},
      {18, V, "frmPuntoDeVenta", "Punto de Ventas Tienda", No, 0},
      {19, V, "frmIngresoMercancia", "Entrada de artículos", No, 0},
      {20, V, "frmBancos", "Bancos", Si, 0},
      {21, V, "frmAgregarMovimientoCaja", "Salida o pago en Efectivo", No, 0},
      {22, V, "frmCaja", "Movimiento Caja", No, 0},
      {23, V, "frmAgregarEntradaCaja", "Nueva Entrada", No, 0},
      {24, V, "frmPermisos", "Permisos asociados a los grupos", No, 0},
      {25, V, "frmMostrarPrecio", "Consultar Precios", No, 0},
      {26, V, "frmAjusteInventario", "Ajuste de Inventario", No, 0},
      {27, Falla, "", "", It, 0},
      {28, Falla, "", "", No, 0},
      {29, V, "frmIngresoMercancia", "Salida de Artículos", No, 0},
      {30, V, "frmListaDePrecios", "Listas de Precios", Si, 0},
      {31, V, "frmAjustePrecioFinal", "Ajuste de Precios", No, 0},
      {32, V, "frmVenta", "Ventas por oficina", No, 0},
      {33, Falla, "", "", No, 0},
      {34, V, "frmCP", "Revisión de Cuentas", No, 0},
      {35, V, "frmCompras", "Compras y Gastos Varios", Si, 0},
      {36, V, "frmPersonal", "", Si, 0},
      {37, V, "frmZonas", "Zonas de Ventas y Servicios", Si, 0},
      {38, V, "frmComisiones", "Esquemas de Comisiones Ventas y Cobranzas", No, 0},
      {39, V, "frmCalculosComisiones", "Calcular Comisiones", No, 0},
      {40, V, "frmTraslado", "", No, 0},
      {41, Exito, "", "", Si, 0},
      {42, V, "frmCambioImpuesto", "", No, 0},
      {43, V, "frmCambioCorrelativo", "", Si, 0},
      {44, V, "frmApartado", "", No, 0},
      {45, V, "frmCategorias", "", Si, 0},
      {46, V, "frmCompania", "", No, 0},
      {47, Falla, "", "", No, 0},
      {48, V, "frmChequeoInventario", "", No, 0},
      {49, V, "frmDetallesCompuesto", "Items Compuestos", No, 0},
      {50, V, "frmDBExterno", "", Si, 0},
      {51, V, "frmCategoriasRenglones", "", Si, 0},
      {52, V, "frmDepositosUsuarios", "Asignación de Depósitos a Usuarios", Si, 0},
      {53, Exito, "", "", No, 0},
      {54, Falla, "", "", No, 0},
      {55, V, "frmOperacionCaja", "Operaciones Caja", Si, 0},
      {56, V, "frmItemsB2B", "", It, 0},
      {57, V, "frmUnidades", "Unidades", Si, 0},
      {58, Falla, "", "", No, 0},
      {59, V, "frmFichasTipo2", "", No, 0},
      {60, V, "frmFichasTipo2", "", No, 0},
      {61, V, "frmMovimientoBancos", "", No, 0},
      {62, V, "frmCambioSerialGarantia", "", No, 0},
      {63, V, "frmServicio", "", No, 0},
      {64, V, "frmFichasTipo2", "", No, 0},
      {65, V, "frmEditarPlanDeCuentas", "", Si, 0},
      {66, V, "frmClasesDepartamentos", "Clases de Departamentos", Si, 0},
      {67, V, "frmRolesPersonalizados", "", No, 0},
      {68, Falla, "", "", No, 0},
      {69, V, "frmFichasTipo2", "", No, 0},
      {70, V, "frmUnidadesItems", "Empaques y unidades alternas del Item", No, 0},
      {71, V, "frmFichasTipo2", "", No, 0},
      {72, V, "frmFichasTipo2", "", No, 0},
      {73, V, "frmFichasTipo2", "", No, 0},
      {74, V, "frmPuntoDeVentaRestaurant", "", No, 0},
      {75, V, "frmRetencionesIVA", "Comprobantes Retención IVA Proveedores", No, 0},
      {76, V, "frmItemsMateriaPrima", "Insumos y Materia prima del Item", No, 0},
      {77, V, "frmEntradaProductos", "", No, 0},
      {78, V, "frmClientesSedes", "Sedes Cliente", No, 0},
      {79, V, "frmXMLISLR", "", No, 0},
      {80, V, "frmPos03", "", No, 0},
      {81, V, "frmAtencion", "", No, 0},
      {82, V, "frmFichasTipo2", "", No, 0},
      {83, V, "frmPagoComisiones", "", No, 0},
      {84, V, "frmDefinicionInstalaciones", "", It, 0},
      {85, V, "frmFichasTipo2", "", No, 0},
      {86, V, "frmFichasTipo2", "", No, 0},
      {87, V, "frmGenerarPreAsiento", "", No, 0},
      {88, V, "frmHistorial", "", No, 0},
      {89, V, "frmIngresoMercancia", "", No, 0},
      {90, V, "frmAtencionEspecialista", "", No, 0},
      {91, V, "frmFichasTipo2", "", No, 0},
      {92, V, "frmAseguradorasPagosBaremos", "", No, 0},
      {93, V, "frmDocumentoVenta", "", No, 0},
      {94, V, "frmTraslado", "", No, 0},
      {95, V, "frmFichasTipo2", "", No, 0},
      {96, V, "frmFichasTipo2", "", No, 0},
      {97, V, "frmFichasTipo2", "", No, 0},
      {98, Falla, "", "", No, 0},
      {1000, Falla, "", "", No, 0},
      {-1, Falla, "", "", No, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.n);
    const Creada r = crear(c.n);
    EXPECT_EQ(r.ok, c.abre != Falla);
    EXPECT_EQ(r.ventana != nullptr, c.abre == V);
    EXPECT_EQ(TablaFichas::ClaseVentana(c.n), QString::fromUtf8(c.clase));
    EXPECT_EQ(Fichas::TituloFicha(c.n), QString::fromUtf8(c.titulo));
    const DatosFicha* d = TablaFichas::Buscar(c.n);
    // Numbers outside the table, such as 1000 and -1, have no entry, and a missing entry counts as
    // having no search.
    const DatosFicha::Busqueda busca = d ? d->busqueda : DatosFicha::Busqueda::Ninguna;
    // The two checks together tell the three kinds apart: No must be Ninguna, It must be Items,
    // and Si fails if it turns out to be either.
    EXPECT_EQ(busca == DatosFicha::Busqueda::Ninguna, c.busca == No);
    EXPECT_EQ(busca == DatosFicha::Busqueda::Items, c.busca == It);
    EXPECT_EQ(Fichas::LimiteListaFicha(c.n), c.limite);
    EXPECT_EQ(Fichas::Disponible(c.n), c.abre != Falla);
  }
  // The cards marked Falla fail without a message, although a factory was registered for their
  // numbers. The message belongs to cards that have a window but no factory, which another test
  // covers.
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(TablaFichas::NumerosFichaTipo2(), (QList<qint32>{59, 60, 64, 69, 71, 72, 73, 82, 85, 86, 91, 95, 96, 97}));
}

// Follows how the mode asked for becomes the variant the factory gets: by country for customers,
// by property for suppliers, by a question for transfers and by the workstation for services.
TEST_F(RegistroFichas, VariantesDeClientesProveedoresTrasladoYServicio) {
  {
    // Mode 2 gives the RIF window only in Venezuela, and "ve" shows that case doesn't matter. With
    // "CO" the same mode falls back to variant 1, and mode 7, which no variant answers to, ends in
    // the normal window, 0.
    const struct {
      const char* pais;
      qint32 modo;
      qint32 variante;
      const char* clase;
    } casos[] = {
        {"VE", 0, 0, "frmClientes"}, {"VE", 1, 1, "frmClientesLite"}, {"ve", 2, 2, "frmClienteRIF"},
        {"CO", 2, 1, "frmClientesLite"}, {"CO", 7, 0, "frmClientes"},
    };
    for (const auto& c : casos) {
      // Lives for one turn of the loop, so each country is withdrawn before the next one is
      // offered.
      CompaniaDePais compania(QString::fromLatin1(c.pais));
      const Creada r = crear(0, c.modo);
      EXPECT_TRUE(r.ok);
      EXPECT_EQ(r.variante, c.variante) << c.pais << c.modo;
      EXPECT_EQ(TablaFichas::ClaseVentana(0, r.variante), QString::fromLatin1(c.clase));
    }
  }
  for (const qint32 modo : {0, 1, 2}) {
    // For suppliers the mode travels as a property of the window. Mode 1 alone sets it, and mode 2
    // must leave it false and not merely count as non-zero.
    const Creada r = crear(1, modo);
    ASSERT_TRUE(r.ventana);
    EXPECT_EQ(r.ventana->property("DefectoProveedorOcasional").toBool(), modo == 1) << modo;
  }
  // Other cards get the caller's mode as it came.
  EXPECT_EQ(crear(7, 2).variante, 2);

  // Card 40 asks every time; only the second option gives the quick window.
  QStringList preguntas;
  qint32 respuesta = 0;
  // Replaces the fixed answer of SetUp with one the test steers through respuesta, and writes down
  // what was asked. It refers to local variables, which is fine because TearDown removes it before
  // another test runs.
  Fichas::EstablecerPreguntaOpciones(
      [&](qint32 numero, qint32 predeterminada, const QString& titulo, const QStringList& opciones) {
        preguntas << QStringLiteral("%1/%2/%3/%4").arg(numero).arg(predeterminada).arg(titulo, opciones.join(u'|'));
        return respuesta;
      });
  // The answer counts from 1 and the variant from 0: answer 2 gives variant 1 and answer 1 gives
  // variant 0. The mode passed is 1 both times, so the second pair also shows that the answer
  // decides and not the mode.
  for (const auto& [r, variante] : {std::pair{2, 1}, {1, 0}}) {
    respuesta = r;
    EXPECT_EQ(crear(40, 1).variante, variante) << r;
    EXPECT_EQ(TablaFichas::ClaseVentana(40, variante),
              variante ? QStringLiteral("frmTrasladoLite") : QStringLiteral("frmTraslado"));
  }
  // The question cancelled opens nothing, and nothing more is said.
  respuesta = 0;
  {
    const Creada r = crear(40, 1);
    // Cancelling counts as success with no window, so the caller doesn't take it for an error. The
    // -1 shows the factory was never reached.
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.ventana, nullptr);
    EXPECT_EQ(r.variante, -1);
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
  // Three openings, three questions: the earlier answer isn't remembered, and a cancelled question
  // counts as asked.
  ASSERT_EQ(preguntas.size(), 3);
  EXPECT_EQ(preguntas.front(),
            QStringLiteral("2/1/Indique tipo de ventana para traslados/Ventana normal|Traslado rápido"));
  // Card 94 is the full transfer window, without a question.
  EXPECT_EQ(crear(94).variante, 0);
  // Still three, so opening card 94 asked nothing even though it shares its window class with card
  // 40.
  EXPECT_EQ(preguntas.size(), 3);

  // Card 63 follows the workstation.
  clsDB db;
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(db, zel, QStringLiteral("CAJA-01"));
  // Hands over the address of a local workstation, so it must be taken back before the test ends.
  Core::EstablecerAplicacion(nullptr, &estacion);
  for (const qint32 ajuste : {0, 1}) {
    estacion.FichaServicioServ(ajuste);
    const Creada r = crear(63);
    // The workstation's setting arrives unchanged as the variant: 0 opens frmServicio and 1 opens
    // frmServicioLite.
    EXPECT_EQ(r.variante, ajuste);
    EXPECT_EQ(TablaFichas::ClaseVentana(63, r.variante),
              ajuste ? QStringLiteral("frmServicioLite") : QStringLiteral("frmServicio"));
  }
  // Clears the pointer while estacion still exists. The check after it covers a program with no
  // workstation, where card 63 falls back to variant 0.
  Core::EstablecerAplicacion(nullptr, nullptr);
  EXPECT_EQ(crear(63).variante, 0);
}

// A card that has a window in the table but no factory must fail with one message. Card 40 is
// included because its question has to come after that check: asking the user to choose a window
// that can't be opened would be pointless.
TEST_F(RegistroFichas, UnaFichaNoInstaladaLoDiceSinPreguntarNada) {
  FabricaFichas::Quitar(3);
  FabricaFichas::Quitar(40);
  bool preguntado = false;
  Fichas::EstablecerPreguntaOpciones([&](qint32, qint32, const QString&, const QStringList&) {
    preguntado = true;
    // A valid choice, so if the question were asked the opening would go on and not look like a
    // cancellation.
    return 2;
  });
  for (const qint32 n : {3, 40}) {
    // Clears the messages of the previous card, so the count of one below belongs to this card
    // alone.
    mensajes.limpiar();
    FichaRegistro* ventana = nullptr;
    EXPECT_FALSE(Fichas::CrearFormFicha(n, ventana));
    EXPECT_EQ(ventana, nullptr);
    EXPECT_FALSE(Fichas::Disponible(n));
    ASSERT_EQ(mensajes.preguntas().size(), 1u) << n;
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No implementado para esta ficha"));
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  }
  EXPECT_FALSE(preguntado);
  // A factory that cannot make the variant asked for says the same.
  FabricaFichas::Registrar(5, [](qint32) -> FichaRegistro* { return nullptr; });
  mensajes.limpiar();
  EXPECT_FALSE(crear(5).ok);
  // The null from the factory is turned into failure and the usual message, not into the silent
  // success that a cancelled question or card 41 gives.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  // Success without a window never asks.
  mensajes.limpiar();
  EXPECT_TRUE(crear(41).ok);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// Starts with no factories at all, so whatever is registered afterwards came from
// RegistrarFichaTipo2.
TEST_F(RegistroFichas, LaFichaGenericaSeRegistraUnaVezParaSusDoceNumeros) {
  FabricaFichas::QuitarTodas();
  int creadas = 0;
  Fichas::RegistrarFichaTipo2([&](qint32) -> FichaRegistro* {
    ++creadas;
    return new FichaDePrueba;
  });
  // 59 and 95 stand far apart in the list of generic cards, and both reach the same factory. Their
  // neighbours 58 and 61 don't belong to it and must stay unregistered.
  EXPECT_TRUE(crear(59).ok);
  EXPECT_TRUE(crear(95).ok);
  EXPECT_FALSE(FabricaFichas::Registrada(58));
  EXPECT_FALSE(FabricaFichas::Registrada(61));
  EXPECT_EQ(creadas, 2);
}

// Goes through the decision alone, without a window: reason for closing, visibility and whether
// the program is quitting go in; the result, cancelar and a possible warning come out.
TEST(FichaYaAbierta, CadaMotivoDeCierre) {
  // The result is true when the window should hide, and cancelar is true when the close is
  // stopped. A visible window closed by the user gives true and true: it hides and stays loaded.
  // Closed by code it gives false and true plus a warning. A hidden window has its close let
  // through, and so does a visible one when the session ends or the program is quitting.
  const struct Caso {
    qint16 motivo;
    bool visible;
    bool saliendo;
    bool resultado;
    bool cancelar;
    bool avisa;
  } casos[] = {
      {Fichas::kCierreUsuario, true, false, true, true, false},
      {Fichas::kCierreUsuario, false, false, true, false, false},
      {Fichas::kCierrePorCodigo, true, false, false, true, true},
      {Fichas::kCierrePorCodigo, false, false, false, false, false},
      {Fichas::kCierreDueno, true, false, false, true, true},
      {Fichas::kCierreVentanaPrincipal, true, false, false, true, true},
      // The desktop session or a task manager ends the program: let go.
      {Fichas::kCierreSesionSistema, true, false, false, false, false},
      {Fichas::kCierreAdministrador, true, false, false, false, false},
      // The program is quitting: nothing holds it up.
      {Fichas::kCierrePorCodigo, true, true, false, false, false},
      {Fichas::kCierreUsuario, true, true, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.motivo << " visible " << c.visible << " saliendo " << c.saliendo);
    MensajesGuionados mensajes;
    Fichas::AplicacionSaliendo(c.saliendo);
    // Starts as the opposite of what is expected, so a path that forgets to set it fails.
    bool cancelar = !c.cancelar;
    EXPECT_EQ(Fichas::FichaYaAbierta(c.visible, QStringLiteral("Compras"), cancelar, c.motivo), c.resultado);
    EXPECT_EQ(cancelar, c.cancelar);
    ASSERT_EQ(mensajes.preguntas().size(), c.avisa ? 1u : 0u);
    if (c.avisa) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Favor cierre primero esta ventana: Compras"));
      // Only the bits of 48 are looked at, so other flags in the style are free to change.
      EXPECT_EQ(mensajes.ultima().estilo & 48, 48);
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
    }
  }
  // The quitting mark is shared by the whole program and the last cases leave it true, which would
  // make later tests let their windows go.
  Fichas::AplicacionSaliendo(false);
}

namespace {
// A window kept loaded between uses: its close runs the guard.
class VentanaGuardada : public QDialog {
 protected:
  // Doesn't call the QDialog version, so the guard alone accepts or ignores the event, and close()
  // returns false when it was ignored.
  void closeEvent(QCloseEvent* e) override { VentanasFicha::FichaYaAbierta(this, e); }
};
}  // namespace

// Repeats the main cases on a real window, where visibility is read from the widget and the answer
// travels through a close event. The messages add up over the whole test, so a count that stays at
// 1 means that nothing more was said.
TEST(FichaYaAbierta, UnaVentanaRealSeOcultaAlCerrarlaElUsuarioYSeQuedaSiLaCierraElPrograma) {
  MensajesGuionados mensajes;
  Fichas::AplicacionSaliendo(false);
  VentanaGuardada ventana;
  ventana.setWindowTitle(QStringLiteral("Traslados"));
  ventana.show();
  // The user's close: the window is to hide, and stays loaded.
  bool cancelar = false;
  // Asks the guard directly with the user's reason, because a close() called from code would
  // arrive as a close by the program. It only answers here; the window stays on screen for the
  // next step.
  EXPECT_TRUE(VentanasFicha::FichaYaAbierta(&ventana, cancelar, Fichas::kCierreUsuario));
  EXPECT_TRUE(cancelar);
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Closed by code while on screen: it stays, and the user is told.
  EXPECT_FALSE(ventana.close());
  EXPECT_TRUE(ventana.isVisible());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Favor cierre primero esta ventana: Traslados"));

  // The program is quitting: it goes without a word.
  Fichas::AplicacionSaliendo(true);
  // The same call that was refused above now goes through. Closing hides the dialog without
  // destroying it, as it is a local object, so it can still be used as the hidden window of the
  // last step.
  EXPECT_TRUE(ventana.close());
  EXPECT_FALSE(ventana.isVisible());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  // Has to be undone before the last step, which would otherwise pass because of the quitting mark
  // and not because the window is hidden.
  Fichas::AplicacionSaliendo(false);

  // A hidden window is let go without a word.
  cancelar = true;
  EXPECT_FALSE(VentanasFicha::FichaYaAbierta(&ventana, cancelar, Fichas::kCierrePorCodigo));
  EXPECT_FALSE(cancelar);
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

// Joins the small services: the closing question, the marks of changed lists, the SQL that looks
// for a customer and the table and key of a card.
TEST(ServiciosFichas, ConfirmarCerrarListasCambiadasYExistenciaDeCliente) {
  {
    MensajesGuionados mensajes;
    // Two answers for three calls. The third finds none prepared, which stands for a program with
    // nobody at the screen.
    mensajes.responder(vb::OK).responder(vb::Cancel);
    EXPECT_TRUE(Fichas::ConfirmarCerrarVentana());
    EXPECT_FALSE(Fichas::ConfirmarCerrarVentana());
    // Unattended: the safe answer keeps the window.
    EXPECT_FALSE(Fichas::ConfirmarCerrarVentana());
    const auto& p = mensajes.preguntas().front();
    EXPECT_EQ(p.texto, QStringLiteral("¿Seguro desea cerrar esta ventana?"));
    // DefaultButton2 makes Cancel the preselected button, so pressing Enter by habit keeps the
    // window open.
    EXPECT_EQ(p.estilo, vb::OKCancel | vb::Exclamation | vb::DefaultButton2);
    EXPECT_EQ(p.titulo, QStringLiteral("Velmora"));
  }

  // The marks only ever go from unset to set.
  EXPECT_FALSE(Fichas::ListaClientesCambiada());
  EXPECT_FALSE(Fichas::ListaItemsCambiada());
  // Card 7 has no mark of its own and must touch neither. The marks aren't cleared here, so the
  // two checks above also require that nothing earlier in the same run has set them.
  Fichas::MarcarListaCambiada(7);
  EXPECT_FALSE(Fichas::ListaClientesCambiada() || Fichas::ListaItemsCambiada());
  Fichas::MarcarListaCambiada(2);
  EXPECT_TRUE(Fichas::ListaItemsCambiada());
  EXPECT_FALSE(Fichas::ListaClientesCambiada());
  Fichas::MarcarListaCambiada(0);
  Fichas::MarcarListaCambiada(0);
  EXPECT_TRUE(Fichas::ListaClientesCambiada());
  EXPECT_TRUE(Fichas::ListaItemsCambiada());

  for (const enumSintaxisSQL dialecto : {esSQL_SQLite, esSQL_MySQL}) {
    const clsSQLSyntaxEngine s(dialecto);
    EXPECT_EQ(Fichas::CadenaExisteRegistro(0, QStringLiteral("C'1"), s),
              QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = ") + s.Strg(QStringLiteral("C'1")));
    // A code of blanks counts as none and gives "= Null", a comparison that is never true in SQL,
    // so the query runs and finds no record. Compare the first case, where the quote in C'1 is
    // left to the dialect's own Strg.
    EXPECT_EQ(Fichas::CadenaExisteRegistro(0, QStringLiteral("  "), s),
              QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = Null"));
    // Only a query for customers is checked to exist. For suppliers the text is empty, even though
    // the table and key of card 1 are known below.
    EXPECT_TRUE(Fichas::CadenaExisteRegistro(1, QStringLiteral("P1"), s).isEmpty());
  }

  const struct {
    qint32 ficha;
    bool ok;
    const char* tabla;
    const char* clave;
  } tablas[] = {{0, true, "Clientes", "idCliente"}, {1, true, "Proveedores", "idProveedor"},
                {2, true, "Items", "idItem"},       {3, false, "sin", "tocar"},
                {-1, false, "sin", "tocar"}};
  for (const auto& t : tablas) {
    // Filled beforehand with words that are no table or key. For cards 3 and -1 they must come
    // back as they were: a failed call leaves the caller's variables alone.
    QString tabla = QStringLiteral("sin"), clave = QStringLiteral("tocar");
    EXPECT_EQ(Fichas::TablaClaveFicha(t.ficha, tabla, clave), t.ok) << t.ficha;
    EXPECT_EQ(tabla, QLatin1String(t.tabla));
    EXPECT_EQ(clave, QLatin1String(t.clave));
  }
}

// Checks the registry as the rest of the program reaches it, through the service and not through
// Fichas directly.
TEST(RegistroFichasFramework, InstaladoRespondeComoElRegistro) {
  RegistroFichasFramework::Instalar();
  // Holding the shared pointer keeps the service alive while the reference r is in use.
  const std::shared_ptr<ServiciosRegistroFichas> rVivo = Servicio<ServiciosRegistroFichas>();
  ServiciosRegistroFichas& r = *rVivo;
  EXPECT_EQ(r.TituloFicha(57), QStringLiteral("Unidades"));
  EXPECT_TRUE(r.TituloFicha(16).isEmpty());
  QString tabla, clave;
  EXPECT_TRUE(r.TablaClaveFicha(2, tabla, clave));
  EXPECT_EQ(tabla, QStringLiteral("Items"));
  // Without the program's database there is nothing to look up.
  ServiciosRegistroFichas::BusquedaFicha b;
  b.ficha = 8;
  // Card 8 has a search in the table, so the empty text is due to the missing database and not to
  // the card.
  EXPECT_TRUE(r.CadenaBusquedaFicha(b).isEmpty());
  EXPECT_TRUE(r.CadenaExisteRegistro(0, QStringLiteral("C1")).isEmpty());
  RegistroFichasFramework::Desinstalar();
  // After uninstalling, the service can still be asked for and called, but it answers with an
  // empty title. Callers therefore get a blank and not a null pointer.
  EXPECT_TRUE(Servicio<ServiciosRegistroFichas>()->TituloFicha(57).isEmpty());
}

#include "test_Fichas.moc"
