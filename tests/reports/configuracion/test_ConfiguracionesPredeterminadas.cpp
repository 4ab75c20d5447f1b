/*
 * Compares the built-in configuration of the numbered reports with expected values written out by
 * hand. Two routes reach the same data: Llenar fills a table that Entrada then reads by number,
 * while the static Incorporada builds one record from a number, a country and a data folder.
 * General fields are checked through the first route, and the text-mode values that vary by
 * country through the second. The remaining tests tie the text templates to the files on disk, fix
 * the valid range of numbers, and show which fields are reset when another module prepares its own
 * record.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include <stdexcept>

#include "MensajesGuionados.h"
#include "clsJqdImpresoraTexto.h"
#include "engine/ConfiguracionReportes.h"
#include "engine/ConfiguracionesPredeterminadas.h"
#include "entorno/EntornoVelmora.h"

namespace {

// Expected values for one report. An empty plantilla is itself an expectation: the record must
// then carry no default template name.
struct Fila {
  int numero;
  const char* titulo;
  const char* plantilla;
  // The rows marked here have neither a default template nor a text mode.
  bool subreporte;
  // Held the other way round from the record: true expects EsModificable_Windows to be false, as
  // for reports 3, 5, 78 and 79.
  bool disenoFijo;
  // Also decides which checks apply. Rows with true need matching entries in kModosTexto, because
  // the general test skips their page and emulation values.
  bool modoTexto;
};

// Every numbered report with its title, default template and marks.
const Fila kReportes[] = {
    {0, "Inventario - Nota de Entrada de Mercancía", "velrpt_ES_NotaDeEntrada", false, false, false},
    {1, "Ventas - Factura caja", "velrpt_Ventas_FacturaPOS", false, false, true},
    {2, "Inventario - Listado de Inventario", "velrpt_ES_ListadoInventario", false, false, false},
    {3, "Ventas - Movimiento caja", "velrpt_Caja_MovimientoCaja", false, true, false},
    {4, "Ventas - SUB Resumen Ventas", "", true, false, false},
    {5, "Diario - Resumen diario de ventas", "velrpt_Ventas_ResumenDiario", false, true, false},
    {6, "Ventas - SUB Resumen Movimiento Caja", "", true, false, false},
    {7, "Ventas - SUB Resumen Forma de Pago", "", true, false, false},
    {8, "Ventas - SUB Resumen Ventas por Vendedor", "", true, false, false},
    {9, "Ventas - Ventas por Marca o Departamento", "velrpt_Ventas_VentasPorMarca", false, false, false},
    {10, "Ventas - SUB Registro de Eventos", "", true, false, false},
    {11, "Ventas - Renglones Ventas Realizadas", "velrpt_Ventas_DetallesVenta", false, false, false},
    {12, "Inventario - Nota de Ajuste de Inventario", "velrpt_ES_NotaAjusteInventario", false, false, false},
    {13, "Inventario - Nota de Salida de Mercancía", "", false, false, false},
    {14, "Ventas - SUB Resumen Devoluciones por Vendedor", "", true, false, false},
    {15, "Ventas - SUB Resumen Devoluciones por Marca", "", true, false, false},
    {16, "Precios - Lista de Precios Usuario", "velrpt_Precios_ListaDePreciosUsuario", false, false, false},
    {17, "Ventas - Nota de Entrega", "velrpt_Ventas_NE", false, false, true},
    {18, "Ventas - Presupuesto", "velrpt_Ventas_Presupuesto", false, false, true},
    {19, "Ventas - Factura de Venta", "velrpt_Ventas_Factura", false, false, true},
    {20, "Ventas - Pedido", "", false, false, false},
    {21, "Caja - Comprobante Entrada/Salida", "velrpt_Caja_Comprobante", false, false, true},
    {22, "Ventas - Relación de Ventas por movimiento", "velrpt_Ventas_RelacionVenta", false, false, false},
    {23, "Ventas - Artículos más Vendidos", "velrpt_Ventas_ItemsMasVendidos", false, false, false},
    {24, "Ventas - Artículos menos Vendidos", "velrpt_Ventas_ItemsMenosVendidos", false, false, false},
    {25, "Inventario - Movimiento por Artículo", "velrpt_ES_MovimientoInventarioArticulo", false, false, false},
    {26, "Ventas - Artículos no vendidos", "velrpt_Items_no_Vendidos", false, false, false},
    {27, "Comisiones - Listado detallado", "velrpt_Ventas_ComisionesListadoDetallado", false, false, false},
    {28, "Inventario - Nota de Traslado de Mercancía", "velrpt_ES_NotaTrasladoInventario", false, false, false},
    {29, "Ventas - Devolución Caja", "velrpt_Ventas_Devoluciones_POS", false, false, true},
    {30, "Ventas - SUB Resumen Ventas por Usuario", "", true, false, false},
    {31, "Ventas - SUB Resumen Devoluciones por Usuario", "", true, false, false},
    {32, "Cuentas - Estado de Cuenta General Detallado", "velrpt_Cuentas_EstadoDeCuenta01", false, false, false},
    {33, "Ventas - Relación de Ventas por día", "velrpt_Ventas_RelacionVentasDiaria", false, false, false},
    {34, "Cuentas - Planificación de Cobranzas", "velrpt_Cuentas_PlanificacionCobranzas", false, false, false},
    {35, "Inventario - Listado Inventario Costos", "velrpt_Inventario_ListadoCostos", false, false, false},
    {36, "Inventario - Listado Inventario Precios", "velrpt_Inventario_ListadoPrecios", false, false, false},
    {37, "Fiscal - Listado Fiscal de Compras", "velrpt_Fiscal_ListadoFiscalCompras", false, false, false},
    {38, "Fiscal - Listado Fiscal de Ventas", "velrpt_Fiscal_ListadoFiscalVentas", false, false, false},
    {39, "Inventario - Listado de Entradas a Inventario", "velrpt_Inventario_ListadoEntradas", false, false, false},
    {40, "Inventario - Listado de Salidas de Inventario", "velrpt_Inventario_ListadoSalidas", false, false, false},
    {41, "Inventario - Listado de Ajustes de Inventario", "velrpt_Inventario_ListadoAjustes", false, false, false},
    {42, "Ventas - Flujo de Caja en Ventas", "", true, false, false},
    {43, "Fiscal - Relación Diaria de Ventas", "velrpt_Fiscal_RelacionDiariaVentas", false, false, false},
    {44, "Ventas - Artículos Vendidos - Cantidades", "velrpt_Ventas_ListadoArticulos", false, false, false},
    {45, "Ventas - Relación de Documentos", "velrpt_Ventas_RelacionDocumentos", false, false, false},
    {46, "Cuentas - Estado de Cuenta General Resumido", "velrpt_Cuentas_EstadoDeCuenta01R", false, false, false},
    {47, "Ventas - Artículos Vendidos - Cantidades y Monto", "velrpt_Ventas_ListadoArticulosMontos", false, false, false},
    {48, "Fiscal - SUB Resumen Fiscal", "", true, false, false},
    {49, "Cuentas - Nota de Débito / Crédito", "", false, false, false},
    {50, "Cheque", "velrpt_Cuentas_Cheque", false, false, false},
    {51, "Comprobante de Cheque", "velrpt_Cuentas_ComprobanteCheque", false, false, false},
    {52, "Listado General de Precios", "", false, false, false},
    {53, "Diferencial de Costos por Seriales", "velrpt_Seriales_Mov_Ser_Cat_Trans", false, false, false},
    {54, "Inventario - Listado de Seriales", "velrpt_Seriales_Listado", false, false, false},
    {55, "Inventario - Nota Chequeo Inventario", "", false, false, false},
    {56, "Inventario - Listado con Seriales", "", false, false, false},
    {57, "Ventas - SUB Ventas por Marca o Departamento", "", true, false, false},
    {58, "Cuentas - Pagos Recibidos", "", false, false, false},
    {59, "Ventas - Renglones de Venta con Seriales", "", false, false, false},
    {60, "Cuentas -SUB Pagos Realizados", "", true, false, false},
    {61, "Inventario - Toma Inventario físico", "", false, false, false},
    {62, "Fiscal - Resumen Ventas Impresora Fiscal", "", false, false, false},
    {63, "Inventario - Resumen Movimientos", "", false, false, false},
    {64, "Varios - Remesa de Efectivo", "", false, false, false},
    {65, "Inventario - Listado a la Fecha", "", false, false, false},
    {66, "Fiscal - Rotación Inventario", "", false, false, false},
    {67, "General - Registro de Eventos", "", false, false, false},
    {68, "Compras y Gastos - Listado Egresos", "", false, false, false},
    {69, "Movimientos Bancarios - SUB Movimientos Bancarios", "", true, false, false},
    {70, "Cuentas - Comprobante de Pago / Cobro", "", false, false, false},
    {71, "Cuentas - SUB Cuentas Afectadas Pago", "", true, false, false},
    {72, "Cuentas - SUB Pagos Caja", "", true, false, false},
    {73, "Fiscal - Listado Impuestos Municipales", "", false, false, false},
    {74, "Bancos - Estado de Cuenta", "", false, false, false},
    {75, "Bancos - Comprobante de Cheques", "", false, false, false},
    {76, "Ventas - Ticket de Solicitud de Item", "", false, false, true},
    {77, "Cuentas - SUB Pagos Adelantos", "", true, false, false},
    {78, "Servicios - Orden de Servicio", "", false, true, false},
    {79, "Servicios - Cotización de Servicio", "", false, true, false},
    {80, "Servicios - SUB Servicios", "", true, false, false},
    {81, "Servicios - SUB Insumos", "", true, false, false},
    {82, "Servicios - SUB Ventas", "", true, false, false},
    {83, "Servicios - SUB Eventos", "", true, false, false},
    {84, "Servicios - Actividad Personal", "", false, false, false},
    {85, "Inventario - Items Compuestos", "", false, false, false},
    {86, "Ventas - Ventas por Vendedor", "", false, false, false},
    {87, "Inventario - Seriales Ingresados", "", false, false, false},
    {88, "Inventario - Seriales Vendidos", "", false, false, false},
    {89, "Inventario - Seriales Devueltos", "", false, false, false},
    {90, "Inventario - Seriales por Salida", "", false, false, false},
    {91, "Servicios - Relación de Servicios", "", false, false, false},
    {92, "Ventas - Histórico de Ventas Cliente", "", false, false, false},
    {93, "Inventario - Histórico Compra Venta ", "", false, false, false},
    {94, "Clientes - Listado General", "", false, false, false},
    {95, "Ventas - Comanda", "", false, false, true},
    {96, "Servicios - Listado General", "", false, false, false},
    {97, "Precios - Comparativa de Precios", "", false, false, false},
    {98, "Cuentas - Pagos Emitidos", "", false, false, false},
    {99, "Fiscal - Comprobante Retención IVA proveedores", "", false, false, false},
    {100, "Inventario - Listado Proveedores", "", false, false, false},
    {101, "Ventas - SUB Clases", "", true, false, false},
    {102, "Ventas - Facturación por Artículo y Cliente", "", false, false, false},
    {103, "Fiscal - Kardex Inventario Mensual por Artículo", "", false, false, false},
    {104, "Artículos Vendidos - Formas de Pago", "", false, false, false},
    {105, "Fiscal - Comprobante de Retención ISRL", "", false, false, false},
    {106, "Servicios - Relación de Insumos", "", false, false, false},
    {107, "Comisiones - Pagos Comisiones", "", false, false, false},
    {108, "Comisiones - SUB Pagos Comisiones Servicios", "", true, false, false},
    {109, "Comisiones - SUB Pagos Comisiones Bonificaciones", "", true, false, false},
    {110, "Inventario - Artículos Trasladados para Venta", "", false, false, false},
    {111, "Ventas - Proforma Venta", "", false, false, true},
    {112, "Servicios - Plantillas de Instalaciones", "", false, false, false},
    {113, "Caja - Cierre de Caja", "", false, false, true},
    {114, "Servicios - Presupuesto Instalación", "", false, false, false},
    {115, "Servicios - SUB Presupuesto Instalación", "", true, false, false},
    {116, "Servicios - Historial Servicio - Cliente", "", false, false, false},
    {117, "Inventario - Lista de Precios por Tag", "", false, false, false},
    {118, "Inventario - Listado Códigos de Barras", "", false, false, false},
    {119, "SUB - Pagos Cuenta Retenciones", "", true, false, false},
    {120, "Servicios - Ticket de Recepción de Servicio", "", false, false, true},
    {121, "Servicios - Hoja de Visita", "", false, false, false},
    {122, "Ventas - Listado de Operaciones de Venta", "", false, false, false},
    {123, "Fiscal - Resumen declaración IVA periodo", "", false, false, false},
    {124, "Caja - Resumen Jornadas Caja", "", false, false, false},
    {125, "Servicios - Actividad Paciente", "", false, false, false},
    {126, "Ventas - Artículos Compuestos Vendidos", "", false, false, false},
    {127, "Inventario - Listado por Tallas", "", false, false, false},
    {128, "Inventario - Listado con existencia comprometida", "", false, false, false},
    {129, "Consultorio dental - Odontograma", "", true, false, false},
    {130, "Consultorio - Historia Clínica", "", false, false, false},
    {131, "Fiscal - Libro de Licores", "", false, false, false},
};

// Ends in a separator; the text-mode test below covers the spelling without one. The tests that
// use it need no files there.
const QString kDatos = QStringLiteral("/datos/comun/");

TEST(ConfiguracionesPredeterminadas, CadaReporteTieneSuClaveTituloPlantillaYMarcas) {
  // Stops before the loop if the list and the table differ in length; otherwise a report added to
  // the table alone would go unchecked. The rows run from 0 to 131, so both sides must be 132.
  ASSERT_EQ(std::size(kReportes), size_t(ConfiguracionesPredeterminadas::NumeroReportes));
  ConfiguracionesPredeterminadas tabla;
  // One country is enough here, since the checks that follow leave out the values that depend on
  // it; those belong to the text-mode test.
  tabla.Llenar(QStringLiteral("ve"), kDatos);
  for (const auto& f : kReportes) {
    SCOPED_TRACE(f.numero);
    const auto& t = tabla.Entrada(f.numero);
    // The number is not padded, so report 7 has the key REPORTES_7. The collection finds stored
    // configurations by this key, and changing its form would leave saved entries unmatched.
    EXPECT_EQ(t.Clave, QStringLiteral("REPORTES_") + QString::number(f.numero));
    EXPECT_EQ(t.Modulo, QStringLiteral("REPORTES"));
    // The titles hold accented letters, so they are read as UTF-8. The comparison is exact: the
    // space that ends the title of report 93 is part of the expected value, and trimming it on one
    // side alone fails the test.
    EXPECT_EQ(t.NombreReporte, QString::fromUtf8(f.titulo));
    EXPECT_EQ(t.DefaultNombrePlantilla, QString::fromUtf8(f.plantilla));
    EXPECT_EQ(t.EsSubReporte, f.subreporte);
    EXPECT_EQ(t.EsModificable_Windows, !f.disenoFijo);
    EXPECT_EQ(t.Soporta_ModoImpresora_DOS, f.modoTexto);
    // Works in both directions: a text-mode report without a path fails, and so does a path left
    // on a report that has no text mode.
    EXPECT_EQ(t.RutaPlantilla_DOS.isEmpty(), !f.modoTexto);
    // The built-in record gives its graphic template by name in DefaultNombrePlantilla, never by
    // path, even for reports that have a template.
    EXPECT_TRUE(t.RutaPlantilla_Windows.isEmpty());
    EXPECT_EQ(t.CalidadImpresion_Windows, -3);
    EXPECT_TRUE(t.PedirImpresora_Windows);
    EXPECT_TRUE(t.PedirImpresora_DOS);
    // Reports without a text mode still carry a complete set of text values, the same for each of
    // them. Text-mode reports depart from it, for example report 1 with 33 lines and no margins,
    // so they are left to kModosTexto.
    if (!f.modoTexto) {
      EXPECT_EQ(t.PreferirVersion, eUsarVersionWindows);
      EXPECT_TRUE(t.Soporta_ModoImpresora_Windows);
      EXPECT_EQ(t.EmulacionImpresora_DOS, 1);
      EXPECT_EQ(t.PaginaDOS_AlturaPagina, 66);
      EXPECT_EQ(t.PaginaDOS_MargenSuperior, 3);
      EXPECT_EQ(t.PaginaDOS_MargenInferior, 3);
      EXPECT_FALSE(t.PaginaDOS_HojasSueltas);
      EXPECT_EQ(t.NumeroCopias_DOS, 0);
    }
    // Outside the condition on purpose: these four hold for text-mode reports too, whatever their
    // page height or margins.
    EXPECT_EQ(t.PaginaDOS_MargenIdentar, 0);
    EXPECT_EQ(t.PaginaDOS_Encabezado, 0);
    EXPECT_EQ(t.PaginaDOS_PiePagina, 0);
    EXPECT_FALSE(t.PaginaDOS_PausaEntrePaginas);
  }
}

// What one report must look like in text mode for one country. A report takes several rows where
// the country matters or where the rows show that it does not, as with report 17 for "ve" and
// "co".
struct ModoTexto {
  int numero;
  // Written in mixed case across the rows ("CO", "Mx", "MX") because the country must be
  // recognised whatever its case. The empty country of report 19 must give the same result as
  // "ve".
  const char* pais;
  enumPreferenciasOpcionReporte preferencia;
  const char* plantilla;  // below the text-template folder
  // Page height, top margin and bottom margin, in that order; the three are plain integers, so a
  // swapped pair in a row would compile.
  int lineas, superior, inferior;
  // Goes together with the template and the emulation: the rows naming an 80-column template
  // expect true with emulation 1, and the others false with emulation 3.
  bool hojasSueltas;
  int emulacion;
};

// The country may change just part of a record. Report 19 goes from 80 columns to 48 for "co",
// which turns loose sheets off and the emulation from 1 to 3, yet keeps 64 lines and margins 7 and
// 5. Report 17 for "Mx" makes the same switch, but its margins fall to 0 while the height stays at
// 62. Each report therefore needs its own rows; one cannot be deduced from another.
const ModoTexto kModosTexto[] = {
    {1, "ve", ePreguntar, "Ventas_Factura/48Columnas_ESCPOS_001.txt", 33, 0, 0, false, 3},
    {1, "CO", ePreguntar, "Ventas_Factura/48Columnas_Colombia_RegimenComun_ESCPOS_001.txt", 33, 0, 0, false, 3},
    {1, "mx", ePreguntar, "Ventas_Factura/48Columnas_Mexico_CFDI_ESCPOS_001.txt", 33, 0, 0, false, 3},
    {17, "ve", eUsarVersionWindows, "Ventas_Factura/80Columnas_001.txt", 62, 7, 5, true, 1},
    {17, "co", eUsarVersionWindows, "Ventas_Factura/80Columnas_001.txt", 62, 7, 5, true, 1},
    {17, "Mx", eUsarVersionWindows, "Ventas_Factura/48Columnas_Mexico_NotaRemision_ESCPOS_001.txt", 62, 0, 0, false, 3},
    {18, "mx", eUsarVersionWindows, "Ventas_Factura/80Columnas_001.txt", 62, 7, 5, true, 1},
    {19, "ve", ePreguntar, "Ventas_Factura/80Columnas_Mayoristas_001.txt", 64, 7, 5, true, 1},
    {19, "", ePreguntar, "Ventas_Factura/80Columnas_Mayoristas_001.txt", 64, 7, 5, true, 1},
    {19, "co", ePreguntar, "Ventas_Factura/48Columnas_Colombia_RegimenComun_ESCPOS_001.txt", 64, 7, 5, false, 3},
    {19, "MX", ePreguntar, "Ventas_Factura/48Columnas_Mexico_CFDI_ESCPOS_001.txt", 64, 7, 5, false, 3},
    {21, "ve", eUsarVersionWindows, "Recibo_Caja/Ticket_ESCPOS.txt", 33, 0, 0, false, 3},
    {29, "ve", ePreguntar, "Ventas_Factura/48Columnas_ESCPOS_001.txt", 62, 0, 0, false, 3},
    {29, "co", ePreguntar, "Ventas_Factura/48Columnas_Colombia_RegimenComun_ESCPOS_001.txt", 62, 0, 0, false, 3},
    {29, "mx", ePreguntar, "Ventas_Factura/48Columnas_Mexico_CFDI_ESCPOS_001.txt", 62, 0, 0, false, 3},
    {76, "ve", eUsarVersionDOS, "Ticket.txt", 33, 0, 0, false, 3},
    {95, "ve", eUsarVersionDOS, "Ventas_Comanda/36Columnas_ESCPOS_001.txt", 33, 0, 0, false, 3},
    {111, "ve", eUsarVersionDOS, "Ticket.txt", 66, 0, 0, false, 3},
    {113, "ve", eUsarVersionWindows, "Ticket.txt", 66, 0, 0, false, 3},
    {120, "ve", eUsarVersionDOS, "Recibo_Servicios/48Columnas_ReciboServicios_ESCPOS_001.txt", 66, 0, 0, false, 3},
};

// Needs no filled table, because Incorporada takes the country and folder with each call. That
// lets consecutive rows use different countries without one affecting the next.
TEST(ConfiguracionesPredeterminadas, LosReportesDeModoTextoSiguenAlPaisDeLaCompania) {
  for (const auto& m : kModosTexto) {
    // Number and country together identify the row, as in "19 co"; the number alone would be
    // ambiguous for reports with several rows.
    SCOPED_TRACE(std::to_string(m.numero) + " " + m.pais);
    // The data folder may come with or without its separator.
    for (const QString& datos : {QStringLiteral("/datos/comun/"), QStringLiteral("/datos/comun")}) {
      const auto t = ConfiguracionesPredeterminadas::Incorporada(m.numero, QString::fromLatin1(m.pais), datos);
      EXPECT_EQ(t.PreferirVersion, m.preferencia);
      // The expected path is the same for both spellings of the folder, so a missing separator
      // must be added and an existing one must not be doubled.
      EXPECT_EQ(t.RutaPlantilla_DOS,
                QStringLiteral("/datos/comun/PlantillasImpresion/ModoTexto/") + QString::fromLatin1(m.plantilla));
      EXPECT_EQ(t.PaginaDOS_AlturaPagina, m.lineas);
      EXPECT_EQ(t.PaginaDOS_MargenSuperior, m.superior);
      EXPECT_EQ(t.PaginaDOS_MargenInferior, m.inferior);
      EXPECT_EQ(t.PaginaDOS_HojasSueltas, m.hojasSueltas);
      EXPECT_EQ(t.EmulacionImpresora_DOS, m.emulacion);
      EXPECT_TRUE(t.Soporta_ModoImpresora_DOS);
      // Report 120 is the one text-mode report without a Windows version, so its preference for
      // the DOS version is the only choice that can work. Reports 76, 95 and 111 prefer DOS as
      // well but still support Windows.
      EXPECT_EQ(t.Soporta_ModoImpresora_Windows, m.numero != 120);
      // The same report is also the exception in copies: 2 where the others leave 0.
      EXPECT_EQ(t.NumeroCopias_DOS, m.numero == 120 ? 2 : 0);
    }
  }
}

// Every text template the built-in reports name ships with the program:
// beside the built program as the installation lays it out, and it loads
// as a template. The names come from the program's own table; every
// report that names a template names one of them, whatever the country.
TEST(ConfiguracionesPredeterminadas, CadaPlantillaDeTextoSeEntregaConElPrograma) {
  // The names are relative to the template folder and include the subfolder, as in
  // "Recibo_Caja/Ticket_ESCPOS.txt", which is why they can be compared with the tail of a record's
  // path further down.
  const QStringList nombres = ConfiguracionesPredeterminadas::PlantillasTexto();
  // With an empty list the loop over the files would pass without having opened one.
  ASSERT_FALSE(nombres.isEmpty());
  // Starts from the folder of the running program, so the templates must have been laid out beside
  // the test executable before this runs. The result has to end in a separator, because the names
  // are joined to it directly.
  const QString instalada =
      ConfiguracionesPredeterminadas::CarpetaPlantillasTextoInstalacion(EntornoVelmora::carpetaPrograma());
  // Must exist before the first template is loaded and stay alive through the loop, so that a
  // message raised by a load is recorded here and can be checked afterwards.
  MensajesGuionados mensajes;
  for (const QString& n : nombres) {
    SCOPED_TRACE(n.toStdString());
    // A missing file ends the test at once, with its full path in the output, instead of adding a
    // load failure that would hide the cause.
    ASSERT_TRUE(QFileInfo(instalada + n).isFile()) << (instalada + n).toStdString();
    // A new object for each template, so that nothing loaded from the previous one can make a bad
    // file appear to load.
    clsJqdImpresoraTexto impresora;
    EXPECT_TRUE(impresora.CargarPlantilla(instalada + n, true));
  }
  // A load may return true and still have shown a message; this catches that case for the whole
  // list at once.
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Asked for with the folder lacking its separator, the same spelling given to Incorporada below,
  // so both must complete it in the same way for the prefix to match.
  const QString raiz = ConfiguracionesPredeterminadas::CarpetaPlantillasTexto(QStringLiteral("/datos/comun"));
  QStringList usadas;
  // Goes through 3 countries by 132 reports, 396 records in all. A country with templates of its
  // own has to be added here, or those templates would count as unused in the last check.
  for (const char* pais : {"ve", "co", "mx"})
    for (int n = 0; n < ConfiguracionesPredeterminadas::NumeroReportes; ++n) {
      const auto t =
          ConfiguracionesPredeterminadas::Incorporada(n, QString::fromLatin1(pais), QStringLiteral("/datos/comun"));
      // Reports without a text mode name no text template, so there is nothing to look up for
      // them.
      if (t.RutaPlantilla_DOS.isEmpty()) continue;
      // Fatal, because the next line cuts the path by the length of the root; on a path outside
      // it, the cut would produce a meaningless name.
      ASSERT_TRUE(t.RutaPlantilla_DOS.startsWith(raiz)) << n;
      // For report 76 the path ends in "ModoTexto/Ticket.txt" and what remains is "Ticket.txt",
      // the form the list uses.
      const QString nombre = t.RutaPlantilla_DOS.mid(raiz.size());
      EXPECT_TRUE(nombres.contains(nombre)) << n << " " << nombre.toStdString();
      // Repeats are kept: reports 76, 111 and 113 all add "Ticket.txt". The list is only asked
      // whether it contains a name, so they do no harm.
      usadas << nombre;
    }
  // And the table holds no template no report names.
  for (const QString& n : nombres) EXPECT_TRUE(usadas.contains(n)) << n.toStdString();
}

// A number outside the table must throw, not return a blank record that a caller could print with.
// Both the table and the function built on it have to keep this rule.
TEST(ConfiguracionesPredeterminadas, FueraDelRangoNoHayReporte) {
  ConfiguracionesPredeterminadas tabla;
  tabla.Llenar(QString(), kDatos);
  // The values sit just below the first report, just past the last one (131) and far beyond it.
  for (int n : {-1, 132, 1000}) {
    EXPECT_THROW(tabla.Entrada(n), std::out_of_range) << n;
    EXPECT_THROW(ConfiguracionReportes::DevolverConfigReportes(tabla, n), std::out_of_range) << n;
  }
  // The last valid number, paired with 132 above, fixes the upper edge exactly.
  EXPECT_EQ(ConfiguracionReportes::DevolverConfigReportes(tabla, 131).Clave, QStringLiteral("REPORTES_131"));
  // A subreport answers too.
  EXPECT_TRUE(ConfiguracionReportes::DevolverConfigReportes(tabla, 129).EsSubReporte);
}

// PrepararTipoConfiguracionReportes works on the caller's record in place and resets only part of
// it. A caller that reuses a record keeps the rest, so moving a field from one group to the other
// changes what modules receive.
TEST(ConfiguracionesPredeterminadas, ElRegistroDeOtroModuloEmpiezaConLosValoresUsualesYConservaElResto) {
  // Each field set here gets a value different from the usual one, so the checks can tell a field
  // that was reset from one left alone.
  typeConfiguracionReporte t;
  t.Clave = QStringLiteral("viejo");
  t.DefaultNombrePlantilla = QStringLiteral("mia");
  t.NumeroCopias_Windows = 4;
  t.CopiasIntercaladas_DOS = true;
  t.PreferirBandeja_Windows = 7;
  t.IndiceLista = 9;
  t.EsSubReporte = true;
  t.Soporta_ModoImpresora_DOS = true;
  t.NombreImpresora_Windows = QStringLiteral("HP");
  ConfiguracionReportes::PrepararTipoConfiguracionReportes(QStringLiteral("BANCOS"), QStringLiteral("Conciliacion"), t);
  // The key joins module and report name with an underscore, the same form the numbered reports
  // use; the old key is discarded.
  EXPECT_EQ(t.Clave, QStringLiteral("BANCOS_Conciliacion"));
  EXPECT_EQ(t.Modulo, QStringLiteral("BANCOS"));
  EXPECT_EQ(t.NombreReporte, QStringLiteral("Conciliacion"));
  EXPECT_FALSE(t.EsSubReporte);
  EXPECT_TRUE(t.EsModificable_Windows);
  EXPECT_TRUE(t.Soporta_ModoImpresora_Windows);
  EXPECT_FALSE(t.Soporta_ModoImpresora_DOS);
  // The printer goes back to empty although the number of copies next to it is kept, so a printer
  // has to be assigned after this call, not before.
  EXPECT_TRUE(t.NombreImpresora_Windows.isEmpty());
  // From here the values are those the built-in reports without a text mode also carry: emulation
  // 1, Windows version, 66 lines, quality -3.
  EXPECT_EQ(t.EmulacionImpresora_DOS, 1);
  EXPECT_EQ(t.PreferirVersion, eUsarVersionWindows);
  EXPECT_EQ(t.PaginaDOS_AlturaPagina, 66);
  EXPECT_EQ(t.CalidadImpresion_Windows, -3);
  // Kept as they were.
  EXPECT_EQ(t.DefaultNombrePlantilla, QStringLiteral("mia"));
  EXPECT_EQ(t.NumeroCopias_Windows, 4);
  EXPECT_TRUE(t.CopiasIntercaladas_DOS);
  EXPECT_EQ(t.PreferirBandeja_Windows, 7);
  EXPECT_EQ(t.IndiceLista, 9);

  typeConfiguracionReporte vacio;
  // Empty names are accepted and leave just the separator as key. Two records prepared this way
  // would share the key "_", and a collection would refuse the second one unless asked to
  // substitute.
  ConfiguracionReportes::PrepararTipoConfiguracionReportes(QString(), QString(), vacio);
  EXPECT_EQ(vacio.Clave, QStringLiteral("_"));
}

}  // namespace
