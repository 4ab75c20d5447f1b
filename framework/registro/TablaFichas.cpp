/*
 * Holds the fixed facts of the card numbers 0 to 97 in one constant array and answers questions
 * about them. Buscar goes straight to a row by its position, and ClaseVentana relies on it before
 * choosing a window class. NumerosFichaTipo2 walks the whole array and picks the cards that name a
 * code table, which Fichas::RegistrarFichaTipo2 uses to give them all one factory. Nothing here
 * changes at run time: whether a window can really be made depends on the factories registered
 * elsewhere.
 */
#include "registro/TablaFichas.h"

#include <array>

namespace {
using A = DatosFicha::Apertura;
using B = DatosFicha::Busqueda;

// Every card number of the program, in order.
const std::array<DatosFicha, 98>& tabla() {
  // A row's position must equal its first value, because Buscar indexes by position and never
  // compares numero. A row slipped into the middle would shift the ones after it, and card 40
  // would then answer with its neighbour's data. That is why numbers that open nothing, such as
  // 27, 28 and 33, still have a row. A new card goes at the end, with the array size raised in
  // both places: a size raised without a row leaves a default one, with numero -1 and
  // Apertura::Fallo, while a row too many does not compile.
  static const std::array<DatosFicha, 98> t{{
      {0, A::Ventana, {"frmClientes", "frmClientesLite", "frmClienteRIF"}, 20001, B::Propia, nullptr},
      {1, A::Ventana, {"frmProveedores", nullptr, nullptr}, 20019, B::Propia, nullptr},
      {2, A::Ventana, {"frmItems", nullptr, nullptr}, 25009, B::Propia, nullptr},
      {3, A::Ventana, {"frmSeriales", nullptr, nullptr}, 20013, B::Ninguna, nullptr},
      {4, A::Ventana, {"frmBarcodes", nullptr, nullptr}, 20011, B::Ninguna, nullptr},
      {5, A::Ventana, {"frmCostos", nullptr, nullptr}, 20015, B::Ninguna, nullptr},
      {6, A::Ventana, {"frmDepositos", nullptr, nullptr}, 20003, B::Propia, nullptr},
      {7, A::Ventana, {"frmDepartamentos", nullptr, nullptr}, 20005, B::Propia, nullptr},
      {8, A::Ventana, {"frmMarcas", nullptr, nullptr}, 20007, B::Propia, nullptr},
      {9, A::Ventana, {"frmCantidades", nullptr, nullptr}, 25011, B::Ninguna, nullptr},
      {10, A::ExitoSinVentana, {nullptr, nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {11, A::Ventana, {"frmMonedas", nullptr, nullptr}, 20017, B::Propia, nullptr},
      {12, A::Ventana, {"frmProveedoresItem", nullptr, nullptr}, 20021, B::Ninguna, nullptr},
      {13, A::Ventana, {"frmUsuarios", nullptr, nullptr}, 20027, B::Propia, nullptr},
      {14, A::Ventana, {"frmGrupos", nullptr, nullptr}, 20029, B::Propia, nullptr},
      {15, A::Ventana, {"frmPrecios", nullptr, nullptr}, 20031, B::Propia, nullptr},
      {16, A::Ventana, {"frmEditarPrecio", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {17, A::Ventana, {"frmPos01", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {18, A::Ventana, {"frmPuntoDeVenta", nullptr, nullptr}, 20033, B::Ninguna, nullptr},
      {19, A::Ventana, {"frmIngresoMercancia", nullptr, nullptr}, 20035, B::Ninguna, nullptr},
      {20, A::Ventana, {"frmBancos", nullptr, nullptr}, 20037, B::Propia, nullptr},
      {21, A::Ventana, {"frmAgregarMovimientoCaja", nullptr, nullptr}, 20043, B::Ninguna, nullptr},
      {22, A::Ventana, {"frmCaja", nullptr, nullptr}, 20045, B::Ninguna, nullptr},
      {23, A::Ventana, {"frmAgregarEntradaCaja", nullptr, nullptr}, 20047, B::Ninguna, nullptr},
      {24, A::Ventana, {"frmPermisos", nullptr, nullptr}, 20051, B::Ninguna, nullptr},
      {25, A::Ventana, {"frmMostrarPrecio", nullptr, nullptr}, 20053, B::Ninguna, nullptr},
      {26, A::Ventana, {"frmAjusteInventario", nullptr, nullptr}, 20057, B::Ninguna, nullptr},
      {27, A::Fallo, {nullptr, nullptr, nullptr}, 0, B::Items, nullptr},
      {28, A::Fallo, {nullptr, nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {29, A::Ventana, {"frmIngresoMercancia", nullptr, nullptr}, 20061, B::Ninguna, nullptr},
      {30, A::Ventana, {"frmListaDePrecios", nullptr, nullptr}, 20063, B::Propia, nullptr},
      {31, A::Ventana, {"frmAjustePrecioFinal", nullptr, nullptr}, 20065, B::Ninguna, nullptr},
      {32, A::Ventana, {"frmVenta", nullptr, nullptr}, 20069, B::Ninguna, nullptr},
      {33, A::Fallo, {nullptr, nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {34, A::Ventana, {"frmCP", nullptr, nullptr}, 20071, B::Ninguna, nullptr},
      {35, A::Ventana, {"frmCompras", nullptr, nullptr}, 20073, B::Propia, nullptr},
      {36, A::Ventana, {"frmPersonal", nullptr, nullptr}, 0, B::Propia, nullptr},
      {37, A::Ventana, {"frmZonas", nullptr, nullptr}, 25026, B::Propia, nullptr},
      {38, A::Ventana, {"frmComisiones", nullptr, nullptr}, 20077, B::Ninguna, nullptr},
      {39, A::Ventana, {"frmCalculosComisiones", nullptr, nullptr}, 20090, B::Ninguna, nullptr},
      {40, A::Ventana, {"frmTraslado", "frmTrasladoLite", nullptr}, 0, B::Ninguna, nullptr},
      {41, A::ExitoSinVentana, {nullptr, nullptr, nullptr}, 0, B::Propia, nullptr},
      {42, A::Ventana, {"frmCambioImpuesto", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {43, A::Ventana, {"frmCambioCorrelativo", nullptr, nullptr}, 0, B::Propia, nullptr},
      {44, A::Ventana, {"frmApartado", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {45, A::Ventana, {"frmCategorias", nullptr, nullptr}, 0, B::Propia, nullptr},
      {46, A::Ventana, {"frmCompania", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {47, A::Fallo, {nullptr, nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {48, A::Ventana, {"frmChequeoInventario", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {49, A::Ventana, {"frmDetallesCompuesto", nullptr, nullptr}, 26059, B::Ninguna, nullptr},
      {50, A::Ventana, {"frmDBExterno", nullptr, nullptr}, 0, B::Propia, nullptr},
      {51, A::Ventana, {"frmCategoriasRenglones", nullptr, nullptr}, 0, B::Propia, nullptr},
      {52, A::Ventana, {"frmDepositosUsuarios", nullptr, nullptr}, 26063, B::Propia, nullptr},
      {53, A::ExitoSinVentana, {nullptr, nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {54, A::Fallo, {nullptr, nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {55, A::Ventana, {"frmOperacionCaja", nullptr, nullptr}, 26069, B::Propia, nullptr},
      {56, A::Ventana, {"frmItemsB2B", nullptr, nullptr}, 0, B::Items, nullptr},
      {57, A::Ventana, {"frmUnidades", nullptr, nullptr}, 26073, B::Propia, nullptr},
      {58, A::Fallo, {nullptr, nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {59, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "PuntosDePago"},
      {60, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "CuentasBancos"},
      {61, A::Ventana, {"frmMovimientoBancos", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {62, A::Ventana, {"frmCambioSerialGarantia", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {63, A::Ventana, {"frmServicio", "frmServicioLite", nullptr}, 0, B::Ninguna, nullptr},
      {64, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "RolesServicio"},
      {65, A::Ventana, {"frmEditarPlanDeCuentas", nullptr, nullptr}, 0, B::Propia, nullptr},
      {66, A::Ventana, {"frmClasesDepartamentos", nullptr, nullptr}, 26100, B::Propia, nullptr},
      {67, A::Ventana, {"frmRolesPersonalizados", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {68, A::Fallo, {nullptr, nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {69, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "Cajas"},
      {70, A::Ventana, {"frmUnidadesItems", nullptr, nullptr}, 26110, B::Ninguna, nullptr},
      {71, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "Ambientes"},
      {72, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "AreasComanda"},
      {73, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "Mesas"},
      {74, A::Ventana, {"frmPuntoDeVentaRestaurant", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {75, A::Ventana, {"frmRetencionesIVA", nullptr, nullptr}, 26122, B::Ninguna, nullptr},
      {76, A::Ventana, {"frmItemsMateriaPrima", nullptr, nullptr}, 26124, B::Ninguna, nullptr},
      {77, A::Ventana, {"frmEntradaProductos", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {78, A::Ventana, {"frmClientesSedes", nullptr, nullptr}, 26128, B::Ninguna, nullptr},
      {79, A::Ventana, {"frmXMLISLR", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {80, A::Ventana, {"frmPos03", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {81, A::Ventana, {"frmAtencion", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {82, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "Puntos"},
      {83, A::Ventana, {"frmPagoComisiones", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {84, A::Ventana, {"frmDefinicionInstalaciones", nullptr, nullptr}, 0, B::Items, nullptr},
      {85, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "VariantesVenta"},
      {86, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "TipoBonificacionPersonal"},
      {87, A::Ventana, {"frmGenerarPreAsiento", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {88, A::Ventana, {"frmHistorial", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {89, A::Ventana, {"frmIngresoMercancia", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {90, A::Ventana, {"frmAtencionEspecialista", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {91, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "Aseguradoras"},
      {92, A::Ventana, {"frmAseguradorasPagosBaremos", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {93, A::Ventana, {"frmDocumentoVenta", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {94, A::Ventana, {"frmTraslado", nullptr, nullptr}, 0, B::Ninguna, nullptr},
      {95, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "FormasDePago"},
      {96, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "RazonesQuitarRenglonVenta"},
      {97, A::Ventana, {"frmFichasTipo2", nullptr, nullptr}, 0, B::Ninguna, "OrdenServiciosStatus"},
  }};
  // Returned by reference because Buscar hands out pointers into this array; a copy would leave
  // them dangling. The rows are set up once, on the first call.
  return t;
}
}  // namespace

// The pointer leads into static storage: it stays valid until the program ends and must not be
// deleted. A row found does not mean a card that opens. Number 27 gives a row whose apertura is
// Fallo, yet its busqueda is Items, and 41 shows no window but has a look-up of its own, so
// callers must read the field they need instead of inferring one from another.
const DatosFicha* TablaFichas::Buscar(qint32 ficha) {
  // The negative test has to come before the cast below, which would turn -1 into a huge index.
  // With 98 rows, 97 is the last number accepted and 98 gives nullptr.
  if (ficha < 0 || ficha >= static_cast<qint32>(tabla().size())) return nullptr;
  return &tabla()[static_cast<std::size_t>(ficha)];
}

// The numbers come out in ascending order, since the rows are in order: 59, 60, 64, 69 and so on
// up to 97. A row belongs here because it names a table, not because of its window class, so a new
// code-table card needs its tablaTipo2 filled in or it will not receive the shared factory.
QList<qint32> TablaFichas::NumerosFichaTipo2() {
  QList<qint32> numeros;
  for (const DatosFicha& d : tabla())
    if (d.tablaTipo2) numeros << d.numero;
  return numeros;
}

// The class name does not identify a card: frmIngresoMercancia serves 19, 29 and 89, and
// frmTraslado serves 40 and 94. Code that must tell such cards apart has to keep the number as
// well.
QString TablaFichas::ClaseVentana(qint32 ficha, int variante) {
  const DatosFicha* d = Buscar(ficha);
  // Rows that open no window have only null names, so stopping them here is what makes the
  // fallback to the first name below sound. The limit of 2 matches the three places of ventanas; a
  // fourth variant would need both changed.
  if (!d || d->apertura != A::Ventana || variante < 0 || variante > 2) return {};
  // A variant the card lacks falls back to its usual window. Card 40 with variant 1 gives
  // frmTrasladoLite, but with variant 2 gives frmTraslado; card 1 gives frmProveedores for 0, 1
  // and 2 alike. An unknown variant such as 3 was already answered with an empty text.
  const char* clase = d->ventanas[variante] ? d->ventanas[variante] : d->ventanas[0];
  return QString::fromLatin1(clase);
}
