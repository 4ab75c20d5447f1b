/*
 * Defines the fixed column layouts of the exported reports: for each column its position, title,
 * width, source field and the rule that turns the field into a cell value. The small builders fill
 * a ColumnaHoja for the common case and adjust copies of it for the exceptions. Each layout is a
 * function-local static, built on its first request and then shared by reference for the rest of
 * the run. DeReporte picks a layout by report number. The field names must match those of the
 * report's records, since values are looked up by name.
 */
#include "TablasColumnasHoja.h"

namespace {
using R = ReglaValorHoja;
// Negative on purpose: EscritorHoja sets a width only when it is 0 or more. A money header still
// gives such a column the money width.
constexpr int kSinCambio = -1;
// These are the alignment codes that EscritorHoja::formato compares with; 0 leaves the alignment
// to the spreadsheet program.
constexpr int kCentro = 2;
constexpr int kDerecha = 3;

// A column whose header and rows share the money flag and alignment 0
// unless given.
ColumnaHoja col(int i, const char* titulo, int ancho, bool dinero, const char* campo, R regla = R::Texto,
                int alineacion = 0) {
  // What is not set here keeps its default: cadena 0, so the literal title is used, a header
  // alignment of 0 and no second field. A Diferencia column therefore needs campoResta filled in
  // afterwards.
  ColumnaHoja c;
  c.indice = i;
  c.titulo = QString::fromUtf8(titulo);
  c.ancho = ancho;
  c.dineroEncabezado = dinero;
  c.dineroFilas = dinero;
  c.campo = QString::fromUtf8(campo);
  c.regla = regla;
  c.alineacion = alineacion;
  return c;
}
// The same with the title from the library's string table.
ColumnaHoja cad(int i, int cadena, int ancho, bool dinero, const char* campo, R regla = R::Texto,
                int alineacion = 0) {
  // The literal title can stay empty because a cadena of 1 or more takes precedence over it.
  ColumnaHoja c = col(i, "", ancho, dinero, campo, regla, alineacion);
  c.cadena = cadena;
  return c;
}
// Separates the two effects that col ties together: the header flag widens the column to the money
// width, the row flag gives the values the money format. With false and true, a 720 column keeps
// its 48 pixels and still shows formatted numbers.
ColumnaHoja conDinero(ColumnaHoja c, bool encabezado, bool filas) {
  c.dineroEncabezado = encabezado;
  c.dineroFilas = filas;
  return c;
}
// Sets the header cell's alignment only; the rows keep theirs. The header look of EscritorHoja
// centres the cell whatever this says, so the value shows only where that look is not applied.
ColumnaHoja conAlineacionEncabezado(ColumnaHoja c, int alineacion) {
  c.alineacionEncabezado = alineacion;
  return c;
}
}  // namespace

// Column 0 counts the records and column 4 has a header only, so neither names a field. The
// amounts use Numero, which leaves the cell unwritten for a null instead of putting an empty text
// there. The rate in column 15 is multiplied by 100, so a stored 0.16 is written as 16; it takes
// the money format but keeps its narrow width.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::LibroVentas() {
  static const Tabla t{
      cad(0, 36747, 800, false, "", R::Correlativo, kDerecha),
      cad(1, 36722, 1400, false, "cpoFECHA", R::FechaDiaMesAnio, kCentro),
      cad(2, 36726, 1800, false, "cpoCLIENTERIF"),
      cad(3, 36725, 4000, false, "cpoCLIENTEDESCRIPCION"),
      cad(4, 36748, 1200, false, "", R::SinValor),
      cad(5, 36749, kSinCambio, false, "cpoNUMEROFACTURA", R::Texto, kCentro),
      cad(6, 36750, kSinCambio, false, "cpoNUMEROND", R::Texto, kCentro),
      cad(7, 36751, kSinCambio, false, "cpoNUMERONC", R::Texto, kCentro),
      cad(8, 36752, 1500, false, "cpoNUMEROCONTROL", R::Texto, kCentro),
      col(9, "Z", 1500, false, "cpoZ", R::Texto, kCentro),
      cad(10, 36753, 1200, false, "cpoTIPOTRANSACCION", R::Texto, kCentro),
      cad(11, 36754, kSinCambio, false, "cpoNUMEROFACTURAAFECTADA", R::Texto, kCentro),
      col(12, "TOTAL VENTAS INCLUYENDO IVA", kSinCambio, true, "cpoGRANTOTAL", R::Numero),
      col(13, "VENTAS SIN DERECHO A DEBITO FISCAL", kSinCambio, true, "cpoEXENTO", R::Numero),
      cad(14, 36729, kSinCambio, true, "cpoBASEIMPONIBLE", R::Numero),
      conDinero(cad(15, 36757, 720, false, "cpoALICUOTA", R::TasaPorCien), false, true),
      cad(16, 36731, kSinCambio, true, "cpoIMPUESTO", R::Numero),
      cad(17, 36732, kSinCambio, true, "cpoMONTORETENCION", R::Numero),
  };
  return t;
}

// Close to LibroVentas but not interchangeable with it: the supplier type in column 4 and the
// delivery number in column 6 shift the later positions, and the retention is split over columns
// 18 and 19. The rate in column 16 is written unscaled, so a field holding 16 gives 16, where
// TasaPorCien would give 1600.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::LibroCompras() {
  static const Tabla t{
      cad(0, 36747, 800, false, "", R::Correlativo, kDerecha),
      cad(1, 36722, 1400, false, "cpoFECHA", R::FechaDiaMesAnio, kCentro),
      cad(2, 36726, 1800, false, "cpoPROVEEDORRIF"),
      col(3, "NOMBRE O RAZON SOCIAL PROVEEDOR", 4000, false, "cpoPROVEEDORDESCRIPCION"),
      col(4, "TIPO PROV", 900, false, "cpoTIPOFISCALPROVEEDOR"),
      cad(5, 36748, 1200, false, "", R::SinValor),
      col(6, "Numero N.E.", kSinCambio, false, "cpoNUMERONE", R::Texto, kCentro),
      cad(7, 36749, kSinCambio, false, "cpoNUMEROFACTURA", R::Texto, kCentro),
      cad(8, 36750, kSinCambio, false, "cpoNUMEROND", R::Texto, kCentro),
      cad(9, 36751, kSinCambio, false, "cpoNUMERONC", R::Texto, kCentro),
      cad(10, 36752, 1500, false, "cpoNUMEROCONTROL", R::Texto, kCentro),
      cad(11, 36753, 1200, false, "cpoTIPOTRANSACCION", R::Texto, kCentro),
      cad(12, 36754, kSinCambio, false, "cpoNUMEROFACTURAAFECTADA", R::Texto, kCentro),
      col(13, "TOTAL COMPRAS IVA INCLUIDO", kSinCambio, true, "cpoGRANTOTAL", R::Numero),
      col(14, "COMPRAS SIN DERECHO A CREDITO IVA", kSinCambio, true, "cpoEXENTO", R::Numero),
      cad(15, 36729, kSinCambio, true, "cpoBASEIMPONIBLE", R::Numero),
      conDinero(cad(16, 36757, 720, false, "cpoALICUOTA", R::Numero), false, true),
      cad(17, 36731, kSinCambio, true, "cpoIMPUESTO", R::Numero),
      col(18, "RETENIDO AL VENDEDOR", kSinCambio, true, "cpoMONTORETENCION", R::Numero),
      col(19, "RETENIDO A TERCEROS", kSinCambio, true, "cpoMONTORETENCIONTERCEROS", R::Numero),
      col(20, "COMPROBANTE RETENCION", 1600, false, "cpoCOMPROBANTERETENCIONIVA"),
  };
  return t;
}

// The amounts combine the Texto rule with the money flag: decimal text such as "1234.5000" still
// becomes a number cell in EscritorHoja::CeldaValor, while a null gives an empty text. The
// quantity asks for 700 units, but its money header widens it to 1600.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::ArticulosVendidos() {
  // Built in a lambda because the last column needs a second field, which col has no parameter
  // for; the table can then be completed before it becomes const.
  static const Tabla t = [] {
    Tabla r{
        col(0, "Grupo 1", 1600, false, "cpoAgrupar"),
        col(1, "Grupo 2", 1600, false, "cpoNOMBREAGRUPAR2"),
        col(2, "Cod. Item", 1600, false, "cpoCODIGOITEM"),
        col(3, "Descripcion", 4000, false, "cpoItemDescripcion"),
        col(4, "Marca", 1600, false, "cpoItemsIdMarca"),
        col(5, "Departamento", 1600, false, "cpoItemsDepartamento"),
        col(6, "Clase", 1600, false, "cpoItemsClaseDepartamento"),
        col(7, "Cant", 700, true, "cpoCANT", R::Texto, kDerecha),
        col(8, "Unidad", 1600, false, "cpoUNIDAD"),
        col(9, "Lista P", 1600, false, "cpoLISTA"),
        col(10, "Pr. Unit.", 1600, true, "cpoPRECIOUNIT"),
        col(11, "Pr. Total.", 1600, true, "cpoTOTALIMPORTE"),
        col(12, "Descuento.", 1600, true, "cpoTOTALDESCUENTOS"),
        col(13, "Neto", 1600, true, "cpoTOTALNETO"),
        col(14, "Mas IMP", 1600, true, "cpoTOTALGENERAL"),
        col(15, "Costo", 1600, true, "cpoTOTALCOSTOS"),
        col(16, "Ganancia", 1600, true, "cpoTOTALNETO", R::Diferencia),
    };
    // Relies on the profit column being the last one; a column added after it would receive the
    // second field instead. A net of 150 and a cost of 110 give 40, and a null on either side
    // gives an empty text.
    r.back().campoResta = QStringLiteral("cpoTOTALCOSTOS");
    return r;
  }();
  return t;
}

// Column 9 takes its text from DescripcionCategoria, while the field called Categoria goes to
// column 14 under another title, so the two are easily swapped by mistake. The date is written
// with the month in letters. In column 7 the row flag stays off so that a transaction code made of
// digits remains text and keeps its leading zeros.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::ListadoSeriales() {
  static const Tabla t{
      col(0, "Item", 1600, false, "cpoidItem"),
      col(1, "Descripcion", 4000, false, "Descripcion"),
      col(2, "Serial", 1600, false, "Serial"),
      col(3, "Hex", 1600, false, "Hex"),
      col(4, "Origen", 4000, false, "Origen"),
      col(5, "Deposito", 1600, false, "Deposito"),
      col(6, "Fecha", 2400, false, "Fecha", R::FechaDiaMesLetras),
      // The money width on the transaction column, as the listing always had.
      conDinero(col(7, "Transaccion", 1600, false, "Codigo"), true, false),
      col(8, "Validacion", 4000, false, "Validacion"),
      col(9, "Categoria", 4000, false, "DescripcionCategoria"),
      col(10, "Extra 1", 1600, false, "V01"),
      col(11, "Extra 2", 1600, false, "V02"),
      col(12, "Extra 3", 1600, false, "V03"),
      col(13, "Departamento", 1600, false, "idDepartamento"),
      col(14, "Categoria T", 1600, false, "Categoria"),
  };
  return t;
}

// The line number comes from a field of the record and is not counted during the export, unlike
// the Correlativo columns of the tax books. The date uses the Texto rule too, so it appears in
// whatever text form the field has. No column carries the money flag, so numeric-looking serials
// and codes stay text.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::RenglonesSeriales() {
  static const Tabla t{
      col(0, "Renglon", 1600, false, "cpoRENGLON"),
      col(1, "Fecha", 2400, false, "cpoFECHA"),
      col(2, "Factura", 1600, false, "cpoDOCUMENTO"),
      col(3, "Vendedor", 1600, false, "cpoVENDEDOR"),
      col(4, "Cod. Cliente", 1600, false, "cpoCODIGOCLIENTE"),
      col(5, "Nombre Cliente", 4000, false, "cpoNOMBRECLIENTE"),
      col(6, "Cod. Item", 1600, false, "cpoCODIGOITEM"),
      col(7, "Desc. Item", 4000, false, "cpoDESCRIPCIONITEM"),
      col(8, "Serial", 4000, false, "cpoSERIAL"),
      col(9, "Info Serial 1", 4000, false, "cpoV01"),
      col(10, "Categoria", 4000, false, "cpoNOMBRECATEGORIARENGLON"),
  };
  return t;
}

// The three amounts leave their width unset, yet the money flag on their headers makes them 1600
// wide. Their rule is Texto, so a null amount is an empty text and not an unwritten cell. The date
// is reformatted and centred, unlike the plain text dates of RenglonesSeriales.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::Egresos() {
  static const Tabla t{
      col(0, "Clasificacion 1", 4000, false, "cpoDescripcionHE"),
      col(1, "Clasificacion 2", 4000, false, "cpoDescripcionSHE"),
      col(2, "Código", 1800, false, "cpoidCompra"),
      col(3, "Fecha", 1400, false, "cpoFechaCompra", R::FechaDiaMesAnio, kCentro),
      col(4, "Proveedor", 4000, false, "cpoProveedor"),
      col(5, "Concepto", 4000, false, "cpoDescripcionCompra"),
      col(6, "Documento", 1600, false, "cpoDocumento"),
      col(7, "Sub Total", kSinCambio, true, "cpoSubTotal"),
      col(8, "Impuesto", kSinCambio, true, "cpoImpuestos"),
      col(9, "Total General", kSinCambio, true, "cpoTotalGeneral"),
  };
  return t;
}

// The two percentages are stored as fractions for this layout: 0.25 is written as 25 and a null
// stays unwritten. They take the money format without the money width, so they remain 800 wide.
// The instalment number in column 11 is the reverse case: its header widens it from 800 to 1600,
// but its values stay plain right-aligned text. The date columns use the Texto rule and are not
// reformatted.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::ActividadPersonal() {
  static const Tabla t{
      col(0, "Cod Servidor", 1600, false, "cpoCODIGOPERSONAL"),
      col(1, "Nombre Servidor", 4000, false, "cpoNOMBRE"),
      col(2, "Cod Orden", 1600, false, "cpoDETALLE_CODIGOSERVICIO"),
      col(3, "Fecha Orden", 2400, false, "cpoDETALLE_FECHASERVICIO"),
      col(4, "Paciente", 4000, false, "cpoPACIENTE"),
      col(5, "Servicio", 1600, false, "cpoCODIGOITEM"),
      col(6, "Descripcion Servicio", 4000, false, "cpoDESCRIPCIONITEM"),
      col(7, "Fecha Factura", 2400, false, "cpoDETALLE_FECHA"),
      col(8, "Num Factura", 1600, false, "cpoDETALLE_NUMEROFACTURA", R::Texto, kDerecha),
      col(9, "Fecha Recibo", 2400, false, "cpoFechaRecibo"),
      col(10, "Num Recibo", 1600, false, "cpoNumeroRecibo", R::Texto, kDerecha),
      conDinero(col(11, "Num Cuota", 800, false, "cpoNUMEROCUOTA", R::Texto, kDerecha), true, false),
      col(12, "Monto Cuota", 1600, true, "cpoPRECIO"),
      col(13, "Rol", 1600, false, "cpoROL"),
      col(14, "Costos", 1600, true, "cpoCOSTOBASEINSUMOSLAB"),
      col(15, "Monto Base", 1600, true, "cpoMONTOPARTICIPACION"),
      conAlineacionEncabezado(
          conDinero(col(16, "Pct. Inic.", 800, false, "cpoPORCENTAJEPARTICIPACION", R::Porcentaje), false, true),
          kDerecha),
      conAlineacionEncabezado(
          conDinero(col(17, "Pct. Calc.", 800, false, "cpoPORCENTAJECALCULADO", R::Porcentaje), false, true),
          kDerecha),
      col(18, "Comision Pendiente", 1600, true, "cpoCALCULADOPENDIENTE"),
      col(19, "Comision Pagada", 1600, true, "cpoCALCULADOPAGADO"),
      col(20, "Fecha Pago Comision", 2400, false, "cpoFechaPagoComision"),
      col(21, "Num Pago Comision", 1600, false, "cpoIDPagoComision", R::Texto, kDerecha),
  };
  return t;
}

// Only the two balances carry the money flag. Tax numbers and telephones must stay without it, or
// those made only of digits would become numbers and lose leading zeros. The accented titles
// depend on this source being stored as UTF-8, which is how col reads them.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::Clientes() {
  static const Tabla t{
      col(0, "Cod Cliente.", 1600, false, "cpoCODIGO"),
      col(1, "Razón Social", 4000, false, "cpoDESCRIPCION"),
      col(2, "RIF", 1600, false, "cpoRIF"),
      col(3, "Representante", 4000, false, "cpoRepresentante"),
      col(4, "Telefonos", 1600, false, "cpoTELEFONOS"),
      col(5, "e-mail", 1600, false, "cpoemail"),
      col(6, "Dirección", 4000, false, "cpoDireccionExt"),
      col(7, "Zona", 1600, false, "cpoZona"),
      col(8, "Vendedor", 1600, false, "cpoVENDEDOR"),
      col(9, "Por Vencer", 1600, true, "cpoPORVENCER"),
      col(10, "Vencido", 1600, true, "cpoVENCIDO"),
  };
  return t;
}

// The cost header has no money flag, but its explicit 1600 equals the money width, so the column
// looks no different; its values do take the money format. DeReporte has no number for this
// layout, so it has to be requested by name.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::ComparativaPreciosFija() {
  static const Tabla t{
      col(0, "Item", 1600, false, "idItem"),
      col(1, "Descripcion", 4000, false, "Descr"),
      col(2, "Departamento", 1600, false, "Depart"),
      col(3, "Unidad", 1600, false, "idUnidad"),
      conDinero(col(4, "Costo", 1600, false, "Costo"), false, true),
  };
  return t;
}

// The quantity in column 10 has a money header and plain rows: it is widened from 700 to 1600, but
// its values stay text without the money format. The quantity in ArticulosVendidos, by contrast,
// takes the format as well. The invoice day is written as the field gives it.
const TablasColumnasHoja::Tabla& TablasColumnasHoja::FacturacionArticuloCliente() {
  static const Tabla t{
      col(0, "Pedido", 1600, false, "cpoPEDIDO"),
      col(1, "Cod. Vendedor", 1600, false, "cpoCODIGOVENDEDOR"),
      col(2, "Nombre Vendedor", 4000, false, "cpoNOMBREVENDEDOR"),
      col(3, "Cod. Cliente", 1600, false, "cpoCODIGOCLIENTE"),
      col(4, "Nombre Cliente", 4000, false, "cpoDESCRIPCIONCLIENTE"),
      col(5, "Cod. Item", 1600, false, "cpoCODIGOITEM"),
      col(6, "Descripcion Item", 4000, false, "cpoDESCRIPCIONITEM"),
      col(7, "Marca", 1600, false, "cpoMARCA"),
      col(8, "Fecha Fact", 1600, false, "cpoDIAFACTURA"),
      col(9, "Numero Fact", 1600, false, "cpoNUMEROFACTURA", R::Texto, kDerecha),
      conDinero(col(10, "Unidades", 700, false, "cpoCANTIDAD", R::Texto, kDerecha), true, false),
      col(11, "Neto", 1600, true, "cpoMONTONETO"),
  };
  return t;
}

// Builds only the layout asked for. The pointer refers to a static table, so it stays valid until
// the program ends and the caller must not delete it.
const TablasColumnasHoja::Tabla* TablasColumnasHoja::DeReporte(int numero) {
  switch (numero) {
    case 37: return &LibroCompras();
    case 38: return &LibroVentas();
    // Reports 44 and 47 share one layout, as do 54 and 56 below; a changed column shows in both
    // reports of the pair, and the records of both must supply its field.
    case 44:
    case 47: return &ArticulosVendidos();
    case 54:
    case 56: return &ListadoSeriales();
    case 59: return &RenglonesSeriales();
    case 68: return &Egresos();
    case 84: return &ActividadPersonal();
    case 94: return &Clientes();
    case 102: return &FacturacionArticuloCliente();
    // A number without a fixed layout gives null, which the caller has to test before using the
    // result.
    default: return nullptr;
  }
}
