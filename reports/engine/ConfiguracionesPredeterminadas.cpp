/*
 * Builds the default configuration of each numbered report from constant tables and a switch on
 * the report number. Incorporada lays down common starting values, then adds key, name, marks and
 * template, and last the text-mode settings, which depend on the country. Llenar stores the
 * results in the object's array, from which Entrada serves them. The static path helpers give the
 * folder and names that the text-mode settings are composed from.
 */
#include "ConfiguracionesPredeterminadas.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include <QDir>

#include "CadenasReportes.h"
#include "PalabrasPaisDiseno.h"

namespace {

// The name of report n is text 46000 + n, so report 17 takes text 46017.
constexpr qint32 kTituloBase = 46000;

// Pairs a report number with a template name. A report without a row keeps an empty default
// template name.
struct PlantillaPredeterminada {
  qint32 numero;
  const char* nombre;
};

// The default graphic template of each report that has one.
constexpr PlantillaPredeterminada kPlantillas[] = {
      {0, "velrpt_ES_NotaDeEntrada"},
      {1, "velrpt_Ventas_FacturaPOS"},
      {2, "velrpt_ES_ListadoInventario"},
      {3, "velrpt_Caja_MovimientoCaja"},
      {5, "velrpt_Ventas_ResumenDiario"},
      {9, "velrpt_Ventas_VentasPorMarca"},
      {11, "velrpt_Ventas_DetallesVenta"},
      {12, "velrpt_ES_NotaAjusteInventario"},
      {16, "velrpt_Precios_ListaDePreciosUsuario"},
      {17, "velrpt_Ventas_NE"},
      {18, "velrpt_Ventas_Presupuesto"},
      {19, "velrpt_Ventas_Factura"},
      {21, "velrpt_Caja_Comprobante"},
      {22, "velrpt_Ventas_RelacionVenta"},
      {23, "velrpt_Ventas_ItemsMasVendidos"},
      {24, "velrpt_Ventas_ItemsMenosVendidos"},
      {25, "velrpt_ES_MovimientoInventarioArticulo"},
      {26, "velrpt_Items_no_Vendidos"},
      {27, "velrpt_Ventas_ComisionesListadoDetallado"},
      {28, "velrpt_ES_NotaTrasladoInventario"},
      {29, "velrpt_Ventas_Devoluciones_POS"},
      {32, "velrpt_Cuentas_EstadoDeCuenta01"},
      {33, "velrpt_Ventas_RelacionVentasDiaria"},
      {34, "velrpt_Cuentas_PlanificacionCobranzas"},
      {35, "velrpt_Inventario_ListadoCostos"},
      {36, "velrpt_Inventario_ListadoPrecios"},
      {37, "velrpt_Fiscal_ListadoFiscalCompras"},
      {38, "velrpt_Fiscal_ListadoFiscalVentas"},
      {39, "velrpt_Inventario_ListadoEntradas"},
      {40, "velrpt_Inventario_ListadoSalidas"},
      {41, "velrpt_Inventario_ListadoAjustes"},
      {43, "velrpt_Fiscal_RelacionDiariaVentas"},
      {44, "velrpt_Ventas_ListadoArticulos"},
      {45, "velrpt_Ventas_RelacionDocumentos"},
      {46, "velrpt_Cuentas_EstadoDeCuenta01R"},
      {47, "velrpt_Ventas_ListadoArticulosMontos"},
      {50, "velrpt_Cuentas_Cheque"},
      {51, "velrpt_Cuentas_ComprobanteCheque"},
      {53, "velrpt_Seriales_Mov_Ser_Cat_Trans"},
      {54, "velrpt_Seriales_Listado"},
};

// Reports marked as subreports.
constexpr qint32 kSubReportes[] = {4,  6,  7,  8,  10, 14, 15,  30,  31,  42,  48,  57,  60, 69,
                                   71, 72, 77, 80, 81, 82, 83, 101, 108, 109, 115, 119, 129};
// Reports whose graphic design is marked as not modifiable.
constexpr qint32 kDisenosFijos[] = {3, 5, 78, 79};

// The array's length is deduced from the argument, so a number can be added to either list without
// changing a count.
template <size_t N>
bool contiene(const qint32 (&lista)[N], qint32 n) {
  for (qint32 v : lista)
    if (v == n) return true;
  return false;
}

// "/datos" becomes "/datos/", while a path that already ends in either kind of slash is left as it
// is. An empty path stays empty, since adding a slash would turn a relative path into one from the
// root.
QString conSeparador(const QString& ruta) {
  if (ruta.isEmpty() || ruta.endsWith(QLatin1Char('/')) || ruta.endsWith(QLatin1Char('\\'))) return ruta;
  return ruta + QLatin1Char('/');
}

// The text-mode settings of one of the ticket and invoice reports.
void modoTexto(typeConfiguracionReporte& t, enumPreferenciasOpcionReporte preferencia, const QString& plantilla,
               qint32 lineas, qint32 superior, qint32 inferior, bool hojasSueltas, qint32 emulacion) {
  // Both modes are switched on here; a report that prints as text only must switch Windows off
  // after this call.
  t.Soporta_ModoImpresora_DOS = true;
  t.Soporta_ModoImpresora_Windows = true;
  t.PreferirVersion = preferencia;
  t.RutaPlantilla_DOS = plantilla;
  t.PaginaDOS_AlturaPagina = lineas;
  t.PaginaDOS_MargenSuperior = superior;
  t.PaginaDOS_MargenInferior = inferior;
  t.PaginaDOS_HojasSueltas = hojasSueltas;
  t.EmulacionImpresora_DOS = emulacion;
  t.PaginaDOS_MargenIdentar = 0;
  t.PaginaDOS_Encabezado = 0;
  t.PaginaDOS_PiePagina = 0;
}

using P = ConfiguracionesPredeterminadas::PlantillaTexto;

// Every text template a built-in report names, relative to the text
// templates folder; the program ships each of them.
constexpr const char* kPlantillasTexto[] = {
    "Ventas_Factura/48Columnas_ESCPOS_001.txt",
    "Ventas_Factura/48Columnas_Colombia_RegimenComun_ESCPOS_001.txt",
    "Ventas_Factura/48Columnas_Mexico_CFDI_ESCPOS_001.txt",
    "Ventas_Factura/48Columnas_Mexico_NotaRemision_ESCPOS_001.txt",
    "Ventas_Factura/80Columnas_001.txt",
    "Ventas_Factura/80Columnas_Mayoristas_001.txt",
    "Recibo_Caja/Ticket_ESCPOS.txt",
    "Ventas_Comanda/36Columnas_ESCPOS_001.txt",
    "Ticket.txt",
    "Recibo_Servicios/48Columnas_ReciboServicios_ESCPOS_001.txt",
};
// Catches a template added to just one of the two places. It compares counts and not order, so the
// names must be kept in the order of the enum by hand, because NombrePlantillaTexto uses the
// enumerator as index.
static_assert(std::size(kPlantillasTexto) == static_cast<size_t>(P::Cuantas));

// Changes only the reports that have a case here. An unknown or empty country takes the general
// templates.
void aplicarModoTexto(typeConfiguracionReporte& t, qint32 n, const QString& pais, const QString& rutaDatos) {
  const bool co = pais.compare(QLatin1String("co"), Qt::CaseInsensitive) == 0;
  const bool mx = pais.compare(QLatin1String("mx"), Qt::CaseInsensitive) == 0;
  const QString raiz = ConfiguracionesPredeterminadas::CarpetaPlantillasTexto(rutaDatos);
  const auto ruta = [&raiz](P p) { return raiz + ConfiguracionesPredeterminadas::NombrePlantillaTexto(p); };
  // Receipt template by country, shared by reports 1 and 29: Colombia, Mexico or the general one.
  const P caja = co ? P::FacturaCajaColombia : (mx ? P::FacturaCajaMexico : P::FacturaCaja);
  switch (n) {
    case 1:
      modoTexto(t, ePreguntar, ruta(caja), 33, 0, 0, false, 3);
      break;
    // Only Mexico differs here; Colombia gets the same 80-column invoice as the other countries.
    case 17:
      if (mx)
        modoTexto(t, eUsarVersionWindows, ruta(P::NotaRemisionMexico), 62, 0, 0, false, 3);
      else
        modoTexto(t, eUsarVersionWindows, ruta(P::Factura80), 62, 7, 5, true, 1);
      break;
    case 18:
      modoTexto(t, eUsarVersionWindows, ruta(P::Factura80), 62, 7, 5, true, 1);
      break;
    // Colombia and Mexico print this invoice on their 48-column receipt template, with emulation 3
    // and no loose sheets. Elsewhere it is the 80-column wholesale form, with emulation 1 and
    // loose sheets. The page is 64 lines with margins 7 and 5 in both cases.
    case 19:
      if (co || mx)
        modoTexto(t, ePreguntar, ruta(co ? P::FacturaCajaColombia : P::FacturaCajaMexico), 64, 7, 5, false, 3);
      else
        modoTexto(t, ePreguntar, ruta(P::FacturaMayoristas80), 64, 7, 5, true, 1);
      break;
    case 21:
      modoTexto(t, eUsarVersionWindows, ruta(P::ReciboCaja), 33, 0, 0, false, 3);
      break;
    // Same template as report 1, but with a page of 62 lines instead of 33.
    case 29:
      modoTexto(t, ePreguntar, ruta(caja), 62, 0, 0, false, 3);
      break;
    case 76:
      modoTexto(t, eUsarVersionDOS, ruta(P::Ticket), 33, 0, 0, false, 3);
      break;
    case 95:
      modoTexto(t, eUsarVersionDOS, ruta(P::Comanda), 33, 0, 0, false, 3);
      break;
    case 111:
      modoTexto(t, eUsarVersionDOS, ruta(P::Ticket), 66, 0, 0, false, 3);
      break;
    case 113:
      modoTexto(t, eUsarVersionWindows, ruta(P::Ticket), 66, 0, 0, false, 3);
      break;
    case 120:
      modoTexto(t, eUsarVersionDOS, ruta(P::ReciboServicios), 66, 0, 0, false, 3);
      // Has to follow modoTexto, which has just set this flag to true.
      t.Soporta_ModoImpresora_Windows = false;
      t.NumeroCopias_DOS = 2;
      break;
    // The rest keep the starting values: no text mode, and a page of 66 lines with margins of 3.
    default:
      break;
  }
}

// Valid numbers run from 0 to 131, so -1 and 132 both throw. Callers run this before casting to
// size_t, where a negative number would become a huge index.
void fueraDeRango(qint32 numero) {
  if (numero < 0 || numero >= ConfiguracionesPredeterminadas::NumeroReportes)
    throw std::out_of_range("número de reporte fuera de rango: " + std::to_string(numero));
}

}  // namespace

// Each entry is rebuilt from nothing, so filling again for another country leaves no trace of the
// earlier one. The mark is set once all the entries are in place.
void ConfiguracionesPredeterminadas::Llenar(const QString& pais, const QString& ruta) {
  for (int n = 0; n < NumeroReportes; ++n) entradas_[static_cast<size_t>(n)] = Incorporada(n, pais, ruta);
  llena_ = true;
}

// The reference points into this object's array: it lives as long as the table, and its contents
// change with the next Llenar. The filled mark is not tested here, so call Llenar first.
const typeConfiguracionReporte& ConfiguracionesPredeterminadas::Entrada(qint32 numero) const {
  fueraDeRango(numero);
  return entradas_[static_cast<size_t>(numero)];
}

// The starting values must come first, because the later steps overwrite some of them. Reads no
// table state, so it can be called without an object.
typeConfiguracionReporte ConfiguracionesPredeterminadas::Incorporada(qint32 numero, const QString& pais,
                                                                   const QString& rutaDatosComun) {
  fueraDeRango(numero);
  typeConfiguracionReporte t;
  ValoresIniciales(t);
  t.Clave = ClaveReporte(numero);
  t.Modulo = QStringLiteral("REPORTES");
  // Named in the words of the company's country ("Libro de Ventas ITBIS").
  t.NombreReporte =
      PalabrasPaisDiseno::Traducir(CadenasReportes::texto(kTituloBase + numero), PalabrasPaisDiseno::DePais(pais));
  t.EsSubReporte = contiene(kSubReportes, numero);
  t.EsModificable_Windows = !contiene(kDisenosFijos, numero);
  for (const auto& p : kPlantillas)
    if (p.numero == numero) t.DefaultNombrePlantilla = QString::fromUtf8(p.nombre);
  // Comes after ValoresIniciales, which would otherwise switch text mode off again and clear the
  // template path.
  aplicarModoTexto(t, numero, pais, rutaDatosComun);
  return t;
}

// Leaves key, module, name, default template and number of copies untouched, so a record passed in
// by a caller keeps its own. Printer names and template paths are cleared.
void ConfiguracionesPredeterminadas::ValoresIniciales(typeConfiguracionReporte& t) {
  t.EsSubReporte = false;
  t.EsModificable_Windows = true;
  t.Soporta_ModoImpresora_Windows = true;
  t.Soporta_ModoImpresora_DOS = false;
  t.NombreImpresora_Windows.clear();
  t.NombreImpresora_DOS.clear();
  t.EmulacionImpresora_DOS = 1;
  t.RutaPlantilla_DOS.clear();
  t.RutaPlantilla_Windows.clear();
  t.PreferirVersion = eUsarVersionWindows;
  t.PaginaDOS_AlturaPagina = 66;
  t.PaginaDOS_MargenSuperior = 3;
  t.PaginaDOS_MargenInferior = 3;
  t.PaginaDOS_MargenIdentar = 0;
  t.PaginaDOS_Encabezado = 0;
  t.PaginaDOS_PiePagina = 0;
  t.PaginaDOS_HojasSueltas = false;
  t.PaginaDOS_PausaEntrePaginas = false;
  t.PedirImpresora_Windows = true;
  t.PedirImpresora_DOS = true;
  t.CalidadImpresion_Windows = -3;
}

QString ConfiguracionesPredeterminadas::ClaveReporte(qint32 numero) {
  return QStringLiteral("REPORTES_") + QString::number(numero);
}

// "/datos" gives "/datos/PlantillasImpresion/ModoTexto/", ready for a template name to be
// appended.
QString ConfiguracionesPredeterminadas::CarpetaPlantillasTexto(const QString& rutaDatosComun) {
  return conSeparador(rutaDatosComun) + QStringLiteral("PlantillasImpresion/ModoTexto/");
}

// cleanPath resolves the "..", so a program in "/opt/app/bin" looks under "/opt/app/share". It
// also drops a trailing slash, which is why the separator is added afterwards.
QString ConfiguracionesPredeterminadas::CarpetaPlantillasTextoInstalacion(const QString& carpetaPrograma) {
  return QDir::cleanPath(carpetaPrograma + QStringLiteral("/../share/velmora/PlantillasImpresion/ModoTexto")) +
         QLatin1Char('/');
}

// Cuantas and any value beyond it give an empty name instead of reading past the array.
QString ConfiguracionesPredeterminadas::NombrePlantillaTexto(PlantillaTexto p) {
  const auto i = static_cast<size_t>(p);
  return i < std::size(kPlantillasTexto) ? QString::fromUtf8(kPlantillasTexto[i]) : QString();
}

// Names are relative, so the caller puts a folder before them.
QStringList ConfiguracionesPredeterminadas::PlantillasTexto() {
  QStringList r;
  for (const char* n : kPlantillasTexto) r << QString::fromUtf8(n);
  return r;
}
