// The inventory and price designs as laid out beside the program: each one
// loads, binds only the columns its report's data carries and runs on them;
// the notes sum a line's quantity once however many serials repeat it; a
// group total restarts at its own group only; the serial headers show their
// group's count before its serials; the tag list counts its lines in its
// own words. On each engine.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <QBuffer>
#include <QImage>

#include "AplicacionReportesDePrueba.h"
#include "PruebaServiciosDB.h"
#include "clsRecordset.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "designs/EventosInventario.h"
#include "engine/EstadoReportes.h"

namespace {

// Each design with the columns its report's data carries.
struct Entrada {
  // The name of the design, which is also the name under which its file is looked up and the one
  // the design must carry inside.
  const char* diseno;
  // Column names separated by spaces. The first test demands an exact match, without regard to
  // case: a column bound but not listed fails, and so does one listed but not shown.
  const char* columnas;
};
// The other tests find their design's columns here by name, so removing an entry stops them too. A
// name may appear twice with different capitals, as cpoIdDeposito and cpoidDeposito do in the
// sizes listing; tabla makes one column of them.
const Entrada kEntradas[] = {
    {"arpt1NotaES",
     "cpoPROVEEDOR_NOMBRE cpoCODIGO cpoDOCUMENTO cpoFECHA cpoPEDIDO cpoDESTINO cpoDETALLE_CODIGOMOVIMIENTO cpoDETALLE_IMPORTE cpoDETALLE_CODIGOITEM cpoDETALLE_DESCRIPCIONITEM cpoDETALLE_CANT cpoDETALLE_COSTOUNITARIO cpoDETALLE_DEPOSITO cpoDETALLE_DESCRIPCIONPATRONES cpoDETALLE_UNIDAD cpoDETALLE_PRECIODEF cpoCOSTOMMANUALSINO cpoDETALLE_ITEMCAPACODIGO cpoDETALLE_SERIAL cpoSUBTOTAL cpoDESCUENTOS cpoIMPUESTOS cpoGRANTOTAL cpoTOTALNETO cpoOBSERVACIONES cpoNOMBREUSUARIO cpoCARGOSIMPONIBLES cpoCARGOSNOIMPONIBLES"},
    {"arpt1ListadoInventario_01",
     "cpoidDEPOSITO cpoCODIGOITEM cpoUNIDAD cpoDESCRIPCION cpoCANTIDAD cpoMARCA cpoEXISTENCIAMAXIMA cpoEXISTENCIAMINIMA cpoDEPARTAMENTO cpoCOSTOACTUAL cpoDESGLOSEPATRONES cpoSERIAL"},
    {"arpt1ListadoInventarioCostos",
     "cpoidDEPOSITO cpoCODIGOITEM cpoDESCRIPCION cpoCANTIDAD cpoMARCA cpoCOSTOUNITARIO cpoDEPARTAMENTO cpoCOSTOACTUAL cpoDESGLOSEPATRONES cpoUNIDAD cpoCOSTOACTUALPROM cpoCOSTOPROMEDIO"},
    {"arpt1NotaAjuste",
     "cpoFECHA cpoREALIZADOPOR_NOMBRE cpoMOTIVO cpoNUMERO cpoDETALLE_CODIGOMOVIMIENTO cpoCODIGOITEM cpoDESCRIPCION cpoCANTIDADANTERIOR cpoMARCA cpoDIFERENCIA cpoCANTIDADNUEVA cpoCOSTOUNITARIO cpoCOSTOTOTAL cpoUNIDAD cpoDESCRIPCIONPATRON cpoDETALLE_SERIAL cpoESFALTANTE"},
    {"arpt1ListaPreciosUsuario",
     "cpoPRECIOANTERIORMASIMPUESTO cpoCODIGOITEM cpoDESCRIPCIONITEM cpoPRECIOANTERIOR cpoPRECIOMASIMPUESTO cpoPRECIOACTUAL cpoCODIGOLISTA cpoGANANCIAANTERIOR cpoGANANCIA cpoCOSTOANTERIOR cpoCOSTOACTUAL cpoINV"},
    {"arpt1MovimientoInventarioArticulo",
     "cpoIDDEPOSITO cpoDESCRIPCIONITEM cpoCODIGO cpoFECHA cpoIDINGRESO cpoIDEGRESO cpoIDVENTA cpoIDTRASLADO cpoIDAJUSTE cpoIDDEPOSITO2 cpoCANT_ENTRADA cpoCANT_SALIDA cpoCANT_AJUSTE cpoDESCRIPCIONTALLA cpoUNIDAD cpoTIPOC cpoCANT_ENTRADAC cpoCANT_SALIDAC cpoCODIGOITEMC cpoCUENTA cpoSALDO"},
    {"arpt1NotaTraslado",
     "cpoCODIGO cpoFECHA cpoDESCRIPCION cpoREALIZADOPOR cpoDETALLE_CODIGOMOVIMIENTO cpoDETALLE_CODIGOITEM cpoDETALLE_DESCRIPCIONITEM cpoDETALLE_CANTIDAD cpoDETALLE_DEPOSITODESDE cpoDETALLE_DEPOSITOHASTA cpoDETALLE_UNIDAD cpoDescripcionPatron cpoDETALLE_SERIAL"},
    {"arpt1ListadoInventarioPrecios2",
     "cpoidDEPOSITO cpoCODIGOITEM cpoDESCRIPCION cpoCANTIDAD cpoDEPARTAMENTO cpoCOSTO cpoCAPA cpoPRECIO cpoDESGLOSEPATRONES cpoUNIDAD cpoMARGEN cpoMASIMPUESTO"},
    {"arpt1ListadoESInventario",
     "cpoCODIGO cpoPROVEEDOR_NOMBRE cpoDOCUMENTO cpoFECHA cpoNOMBREUSUARIO cpoANULADO cpoCONTROL cpoPEDIDO cpoOBSERVACIONES cpoDETALLE_IMPORTE cpoDETALLE_CODIGOITEM cpoDETALLE_DESCRIPCIONITEM cpoDETALLE_CANT cpoDETALLE_COSTOUNITARIO cpoDETALLE_DEPOSITO cpoDETALLE_DESCRIPCIONPATRONES cpoDETALLE_UNIDAD cpoSUBTOTAL cpoCARGOSIMPONIBLES cpoCARGOSNOIMPONIBLES cpoDESCUENTOS cpoIMPUESTOS cpoGRANTOTAL"},
    {"arpt1ListadoAjustesInventario",
     "idAjuste cpoFECHA cpoREALIZADOPOR_NOMBRE cpoMOTIVO cpoCODIGOITEM cpoDESCRIPCION cpoCANTIDADANTERIOR cpoMARCA cpoDIFERENCIA cpoCANTIDADNUEVA cpoCOSTOUNITARIO cpoCOSTOTOTAL cpoDESCRIPCIONPATRON cpoDEPARTAMENTO cpoUNIDAD"},
    {"arptListadoPrecios",
     "cpoidLISTA cpoDESCRIPCIONLISTA cpoCODIGOITEM cpoDESCRIPCION cpoMARCA cpoPRECIOSINIMPUESTO cpoDEPARTAMENTO cpoPRECIOCONIMPUESTO"},
    {"arpt1ListadoPreciosExistencias",
     "cpoidLISTA cpoDESCRIPCIONLISTA cpoCODIGOITEM cpoDESCRIPCION cpoPRECIOSINIMPUESTO cpoPRECIOCONIMPUESTO cpoCANTIDAD"},
    {"arpt1SerialesCategorias",
     "EnMismaCategoria idItem cpoDESCRIPCIONITEM FechaEntrada Serial CategoriaEntrada CodigoEntrada DocumentoEntrada CostoEntrada CategoriaSalida FechaSalida CodigoSalida DocumentoSalida CostoSalida PVPSalida DiferenciaCosto"},
    {"arpt1ListadoInventarioSeriales",
     "Serial Hex Origen Deposito Fecha Codigo Validacion Categoria cpoidItem Descripcion"},
    {"arpt1TomaInventario",
     "cpoidMODULO cpoCODIGOITEM cpoDESCRIPCION cpoCANTIDAD cpoMARCA cpoDEPARTAMENTO cpoCOSTOACTUAL cpoDEPOSITO cpoUNIDAD"},
    {"arpt1InventarioResumenKardex",
     "cpoAGRUPAR cpoNOMBREAGRUPAR cpoCODIGOITEM cpoDETALLE_NOMBREITEMCONMARCA cpoINICIAL cpoEE cpoET cpoEV cpoETO cpoSE cpoST cpoSV cpoSTO cpoRA cpoRB cpoORIGEN cpoUNIDAD"},
    {"arpt1ListadoInventario_01_Fecha",
     "cpoidDEPOSITO cpoCODIGOITEM cpoUNIDAD cpoDESCRIPCION cpoCANTIDAD cpoMARCA cpoFechaCorte cpoDEPARTAMENTO cpoCOSTOACTUAL cpoDESGLOSEPATRONES cpoSERIAL"},
    {"arpt1ItemsCompuestos",
     "cpoCODIGOI cpoDESCRIPCIONI cpoCODIGOR cpoDESCRIPCIONR cpoCantidadR cpoDESCRIPCIONMEDIDA"},
    {"arpt1InventarioMovimientoSeriales",
     "cpoCODIGOITEM cpoDESCRIPCION cpoMARCA cpoDEPARTAMENTO cpoSERIAL cpoDeposito"},
    {"arpt1InventarioHistoricoCompraVenta",
     "cpoCODIGO cpoDESCRIPCION cpoFECHA cpoPRECIO cpoUNIDAD cpoTIPO cpoCANT cpoCODIGOMOVIMIENTO"},
    {"arpt1TablaPrecios",
     "V01 V02 V03 V04 Descripcion idItem Costo P01 G01 T01 P02 G02 T02 P03 G03 T03 P04 G04 T04"},
    {"arpt1ListadoInventarioProveedores",
     "cpoPROVEEDOR cpoDESCRIPCIONPROVEEDOR cpoidDEPOSITO cpoCODIGOITEM cpoUNIDAD cpoDESCRIPCION cpoCANTIDAD cpoMARCA cpoEXISTENCIAMAXIMA cpoEXISTENCIAMINIMA cpoDEPARTAMENTO cpoCOSTOACTUAL cpoDESGLOSEPATRONES cpoCOSTOPROVEEDOR cpoREFERENCIAPROVEEDOR cpoPROVEEDORENTRADA cpoSERIAL"},
    {"arpt1ArticulosTrasladados",
     "cpoDepositoHasta cpoCodigo cpoDescripcion cpoCantidad cpoCostoActual cpoDepositoDesde"},
    {"arpt1ListaPreciosTag",
     "cpoEtiquetaMasImpuesto cpoTAG cpoCODIGO cpoDESCRIPCION cpoMARCA cpoDEPARTAMENTO cpoPRECIO cpoMasImpuesto cpoUnidadesEmpaque cpoABREV"},
    {"arpt1InventarioBarcodes",
     "cpoCODIGOITEM cpoDESCRIPCION cpoDEPARTAMENTO cpoBARCODE cpoUNIDAD"},
    {"arpt1InventarioListadoTallas",
     "cpoT01 cpoT02 cpoT03 cpoT04 cpoT05 cpoT06 cpoT07 cpoT08 cpoT09 cpoT10 cpoT11 cpoT12 cpoT13 cpoT14 cpoT15 cpoT16 cpoT17 cpoT18 cpoIdDeposito cpoidDeposito cpoPrecioTotal cpoCodigoItem cpoDescripcionItem cpoTotal cpoC01 cpoC02 cpoC03 cpoC04 cpoPrecioUnitario cpoCosto cpoC05 cpoC06 cpoC07 cpoC08 cpoC09 cpoC10 cpoC11 cpoC12 cpoC13 cpoC14 cpoC15 cpoC16 cpoC17 cpoC18"},
    {"arpt1ListadoInventarioComprometido",
     "cpoidDEPOSITO cpoCODIGOITEM cpoUNIDAD cpoDESCRIPCION cpoCANTIDAD cpoMARCA cpoDEPARTAMENTO cpoCOSTOACTUAL cpoDESGLOSEPATRONES cpoComprometido cpoDisponible cpoSERIAL"},
};

QStringList columnasDe(const Entrada& e) {
  return QString::fromLatin1(e.columnas).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Reads the design from the default folder of the catalogue. A failure is recorded but does not
// stop the test, and null comes back, so each caller has to check the pointer.
std::shared_ptr<DisenoReporte> leer(const QString& nombre) {
  QString error;
  auto d = ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(CatalogoDisenos::CarpetaPredeterminada(), nombre), error);
  EXPECT_TRUE(d) << nombre.toStdString() << ": " << error.toStdString();
  return d;
}

// What a laid-out document shows of one control, page after page.
QStringList textos(const DocumentoReporte& d, const QString& control) {
  // One entry for each time the control was laid out, in page order. Empty texts are kept, so a
  // position in the list still tells which line it belongs to; a control that was never printed
  // gives an empty list. Names are compared without case.
  QStringList r;
  for (const auto& p : d.paginas)
    for (const auto& e : p.elementos)
      if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << e.texto;
  return r;
}

// Short form for the expected lists, read as UTF-8.
QStringList L(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* s : l) r << QString::fromUtf8(s);
  return r;
}

// A test calls tabla to create a table, fila once for each record and correr to run a design on
// them, in that order: fila binds its values by the column list that tabla left in columnas_, and
// correr selects from the table named in tabla_. Calling tabla again starts over with a new, empty
// table.
class DisenosInventario : public PruebaServiciosDB {
 protected:
  static void SetUpTestSuite() {
    // The suite may be set up more than once in one process; the static flag keeps the
    // registration to a single time.
    static bool registrados = false;
    if (!registrados) EventosInventario::Registrar();
    registrados = true;
  }
  // A table of the columns (numbers in `numericas`), with an "orden" column
  // that keeps the rows as given.
  void tabla(const QStringList& columnas, const QStringList& numericas = {}) {
    // The list is rebuilt from nothing on each call, because fila later takes its columns and
    // their order from it.
    columnas_.clear();
    QStringList defs{QStringLiteral("orden INTEGER")};
    QSet<QString> vistas;
    for (const QString& c : columnas) {
      // The first spelling wins and later ones are dropped; creating the table with both would
      // fail on a repeated column.
      if (vistas.contains(c.toLower())) continue;  // the engines take names without case
      vistas.insert(c.toLower());
      columnas_ << c;
      // This lookup minds the case, unlike the one for duplicates: a numeric column must be
      // spelled as in the column list or it silently becomes text.
      defs << c + (numericas.contains(c) ? QStringLiteral(" DECIMAL(19,4)") : QStringLiteral(" VARCHAR(40)"));
    }
    // A table of its own for each fixture: the engine keeps the statements
    // it prepared on the one before.
    tabla_ = QStringLiteral("Filas%1").arg(++tablas_);
    // orden comes first and the rest follow in the order of columnas_. The insert in fila names no
    // columns and depends on this order.
    ejecutar(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla_, defs.join(QStringLiteral(", "))));
    // Numbering starts again with the new table.
    filas_ = 0;
  }
  // One row: the named values, every other column NULL.
  void fila(const QVariantHash& valores) {
    // The first mark is for orden; the loop adds one for each column.
    QStringList marcas{QStringLiteral("?")};
    QSqlQuery q(db());
    for (int i = 0; i < columnas_.size(); ++i) marcas << QStringLiteral("?");
    // A fatal assertion inside a helper leaves only the helper. The test goes on with the row
    // missing, and the failure is already recorded.
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla_, marcas.join(QStringLiteral(", ")))));
    // Rows are numbered 1, 2, 3 as they are added, and correr sorts by this number.
    q.addBindValue(++filas_);
    // Values are found by exact name. A key that matches no column is ignored without a message
    // and that column stays NULL, so a typing mistake in a test shows up as an empty text in the
    // report.
    for (const QString& c : columnas_) q.addBindValue(valores.value(c, QVariant(QMetaType::fromType<QString>())));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // The design run on the rows of the table; null when it does not run.
  std::unique_ptr<ReporteGrafico> correr(const QString& nombre) {
    auto d = leer(nombre);
    if (!d) return nullptr;
    auto rs = std::make_shared<clsRecordset>();
    // The order matters: group breaks follow the sequence of records, so rows of one group must
    // arrive together, as the test inserted them.
    EXPECT_TRUE(dbv.AbrirRs(*rs, QStringLiteral("SELECT * FROM %1 ORDER BY orden").arg(tabla_)));
    auto r = std::make_unique<ReporteGrafico>(d);
    // The records must be in place before Ejecutar, which lays out the whole document.
    r->FijarDatos(rs);
    QString error;
    EXPECT_TRUE(r->Ejecutar(error)) << nombre.toStdString() << ": " << error.toStdString();
    // Null tells the caller there is no document to look at; callers assert on it before using the
    // result.
    if (!r->Terminado()) return nullptr;
    return r;
  }

  // The columns of the current table without duplicates, in table order and without orden.
  QStringList columnas_;
  QString tabla_;
  // Goes up with each table and gives the names Filas1, Filas2 and so on; it is not reset between
  // tables of the same test.
  int tablas_ = 0;
  // The last value given to orden in the current table.
  int filas_ = 0;
};

TEST_P(DisenosInventario, CadaDisenoCargaYSoloEnlazaLasColumnasDeSusDatos) {
  for (const Entrada& e : kEntradas) {
    const QString nombre = QString::fromLatin1(e.diseno);
    SCOPED_TRACE(e.diseno);
    auto d = leer(nombre);
    // The failure is already recorded by leer; going on lets the other designs be checked in the
    // same run.
    if (!d) continue;
    EXPECT_EQ(d->nombre, nombre);
    QString error;
    EXPECT_TRUE(d->Validar(error)) << error.toStdString();
    QSet<QString> columnas;
    for (const QString& c : columnasDe(e)) columnas.insert(c.toLower());
    // Gathers the three ways a design can name a column here: as the field of a group, as the
    // field of a control, and as the field that tells repeated lines apart in a distinct sum. A
    // new kind of binding has to be added here, or its columns will be reported as having no
    // control.
    QSet<QString> enlazadas;
    int controlesDatos = 0;
    for (const SeccionReporte& s : d->secciones) {
      if (!s.campoGrupo.isEmpty()) enlazadas.insert(s.campoGrupo.toLower());
      for (const ControlReporte& c : s.controles) {
        if (c.tipo == TipoControl::DataControl) {
          ++controlesDatos;
          // The data control belongs in the Detail, and the count below demands exactly one in
          // each design.
          EXPECT_EQ(s.tipo, TipoSeccion::Detail) << c.nombre.toStdString();
        }
        if (!c.campo.isEmpty()) enlazadas.insert(c.campo.toLower());
        if (!c.resumen.campoDistinto.isEmpty()) enlazadas.insert(c.resumen.campoDistinto.toLower());
      }
    }
    EXPECT_EQ(controlesDatos, 1);
    // This direction catches a field the data does not bring; the next loop catches the reverse.
    // Together they require both sets to be equal.
    for (const QString& c : enlazadas) EXPECT_TRUE(columnas.contains(c)) << "no está en los datos: " << c.toStdString();
    // Every column the data brings is shown somewhere (or grouped on).
    for (const QString& c : columnas) EXPECT_TRUE(enlazadas.contains(c)) << "sin control: " << c.toStdString();

    // It runs on a record that carries those columns.
    tabla(columnasDe(e));
    QVariantHash v;
    // Uses columnas_, already free of duplicates, and puts "1" in each column, a value that reads
    // both as text and as a number.
    for (const QString& c : columnas_) v.insert(c, QStringLiteral("1"));
    fila(v);
    auto r = correr(nombre);
    // Unlike a design that does not load, one that does not run ends the test here, since the next
    // line needs its document.
    ASSERT_TRUE(r);
    EXPECT_GE(r->Documento().paginas.size(), 1);
  }
}

TEST_P(DisenosInventario, LasNotasSumanLaCantidadDeUnaLineaUnaSolaVezAunqueSeRepitaPorSerial) {
  // Line 1 has three serials, line 2 none, line 3 the same quantity as line
  // 1: 2 + 5 + 2 = 9 (not 13 by record, not 7 by distinct quantity).
  struct Linea {
    // The number of the line in the note. Records that share it are one line repeated for its
    // serials, and the totals must count it once.
    int movimiento;
    const char* cantidad;
    const char* costo;
    // Null for a line without serials, which still gives one record.
    const char* serial;
  };
  const Linea lineas[] = {{1, "2", "10", "S-1"}, {1, "2", "10", "S-2"}, {1, "2", "10", "S-3"},
                          {2, "5", "7.5", nullptr}, {3, "2", "1", "S-9"}};
  // The names of one design: its line number, quantity and cost columns, and the controls that
  // print their totals.
  struct Caso {
    const char* diseno;
    const char* movimiento;
    const char* cantidad;
    const char* costoTotal;  // empty: the design has none
    const char* total;
    const char* totalCosto;
  };
  for (const Caso& c : {Caso{"arpt1NotaES", "cpoDETALLE_CODIGOMOVIMIENTO", "cpoDETALLE_CANT", "", "fldTotcpoDETALLE_CANT", ""},
                        Caso{"arpt1NotaAjuste", "cpoDETALLE_CODIGOMOVIMIENTO", "cpoCANTIDADNUEVA", "cpoCOSTOTOTAL",
                             "fldTotcpoCANTIDADNUEVA", "fldTotcpoCOSTOTOTAL"}}) {
    SCOPED_TRACE(c.diseno);
    const Entrada* e = nullptr;
    for (const Entrada& x : kEntradas)
      if (QLatin1String(x.diseno) == QLatin1String(c.diseno)) e = &x;
    // Stops the test if the design is not in the table of columns, because the entry is
    // dereferenced below.
    ASSERT_TRUE(e);
    // Only the columns to be added up are created as numbers; the rest stay text.
    QStringList numericas{QString::fromLatin1(c.cantidad)};
    if (*c.costoTotal) numericas << QString::fromLatin1(c.costoTotal);
    tabla(columnasDe(*e), numericas);
    for (const Linea& l : lineas) {
      QVariantHash v{{QString::fromLatin1(c.movimiento), l.movimiento},
                     {QString::fromLatin1(c.cantidad), QString::fromLatin1(l.cantidad)},
                     {QStringLiteral("cpoDETALLE_SERIAL"), l.serial ? QVariant(QString::fromLatin1(l.serial)) : QVariant()}};
      if (*c.costoTotal) v.insert(QString::fromLatin1(c.costoTotal), QString::fromLatin1(l.costo));
      fila(v);
    }
    auto r = correr(QString::fromLatin1(c.diseno));
    ASSERT_TRUE(r);
    // A list of one entry also checks that the total is printed once in the whole document.
    EXPECT_EQ(textos(r->Documento(), QString::fromLatin1(c.total)), L({"9"}));
    // 10 + 7,50 + 1
    if (*c.totalCosto) {
      // Counted by record, the cost would be 10 + 10 + 10 + 7,50 + 1 = 38,50. The decimal comma
      // comes from the report, not from the data.
      EXPECT_EQ(textos(r->Documento(), QString::fromLatin1(c.totalCosto)), L({"18,50"}));
    }
    // Each serial is printed under its line.
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldcpoDETALLE_SERIAL")), L({"S-1", "S-2", "S-3", "", "S-9"}));
  }
}

// Runs the same five records through four designs, whose totals by group have to add up the same
// way although their columns and formats differ.
TEST_P(DisenosInventario, UnTotalDeGrupoEmpiezaDeNuevoSoloEnSuPropioGrupo) {
  // Two depots; the first holds two items, one of them in two units: the
  // depot totals restart at each depot, never at an item or a unit.
  struct Fila {
    const char* grupo;
    const char* item;
    const char* unidad;
    const char* cantidad;
    const char* costo;
  };
  // Each quantity is a power of two, so a wrong sum shows which records it took. D1 gives 1 + 2 +
  // 4 = 7 and D2 gives 8 + 16 = 24. A total that restarted at each item would end D1 at 4, the
  // quantity of B alone. Costs are ten times the quantities.
  const Fila filas[] = {{"D1", "A", "UND", "1", "10"}, {"D1", "A", "CAJ", "2", "20"}, {"D1", "B", "UND", "4", "40"},
                        {"D2", "A", "UND", "8", "80"}, {"D2", "C", "UND", "16", "160"}};
  // The column the design groups on, the two controls with the group totals, and the texts
  // expected for D1 and D2. The texts are given for each design because the physical count prints
  // its quantities without decimals.
  struct Caso {
    const char* diseno;
    const char* columnaGrupo;
    const char* totalGrupo;
    const char* costoGrupo;
    QStringList cantidades, costos;
  };
  for (const Caso& c :
       {Caso{"arpt1ListadoInventario_01", "cpoidDEPOSITO", "fldTotcpoCANTIDAD_H_cpoidDEPOSITO",
             "fldTotcpoCOSTOACTUAL_H_cpoidDEPOSITO", L({"7,00", "24,00"}), L({"70,00", "240,00"})},
        Caso{"arpt1ListadoInventarioComprometido", "cpoidDEPOSITO", "fldTotcpoCANTIDAD_H_cpoidDEPOSITO",
             "fldTotcpoCOSTOACTUAL_H_cpoidDEPOSITO", L({"7,00", "24,00"}), L({"70,00", "240,00"})},
        Caso{"arpt1ListadoInventario_01_Fecha", "cpoidDEPOSITO", "fldTotcpoCANTIDAD_H_cpoidDEPOSITO",
             "fldTotcpoCOSTOACTUAL_H_cpoidDEPOSITO", L({"7,00", "24,00"}), L({"70,00", "240,00"})},
        // The physical count groups on its own location column.
        Caso{"arpt1TomaInventario", "cpoidMODULO", "fldTotcpoCANTIDAD_H_cpoidMODULO",
             "fldTotcpoCOSTOACTUAL_H_cpoidMODULO", L({"7", "24"}), L({"70,00", "240,00"})}}) {
    SCOPED_TRACE(c.diseno);
    const Entrada* e = nullptr;
    for (const Entrada& x : kEntradas)
      if (QLatin1String(x.diseno) == QLatin1String(c.diseno)) e = &x;
    ASSERT_TRUE(e);
    // Both columns are numbers so that they can be added and formatted; the names must match the
    // spelling in the entries.
    tabla(columnasDe(*e), {QStringLiteral("cpoCANTIDAD"), QStringLiteral("cpoCOSTOACTUAL")});
    for (const Fila& f : filas)
      fila({{QString::fromLatin1(c.columnaGrupo), QString::fromLatin1(f.grupo)},
            {QStringLiteral("cpoCODIGOITEM"), QString::fromLatin1(f.item)},
            {QStringLiteral("cpoUNIDAD"), QString::fromLatin1(f.unidad)},
            {QStringLiteral("cpoCANTIDAD"), QString::fromLatin1(f.cantidad)},
            {QStringLiteral("cpoCOSTOACTUAL"), QString::fromLatin1(f.costo)}});
    auto r = correr(QString::fromLatin1(c.diseno));
    ASSERT_TRUE(r);
    // One text for each group, in the order the groups were inserted. An extra entry would mean
    // that the footer was printed at a change of item or unit.
    EXPECT_EQ(textos(r->Documento(), QString::fromLatin1(c.totalGrupo)), c.cantidades);
    EXPECT_EQ(textos(r->Documento(), QString::fromLatin1(c.costoGrupo)), c.costos);
    // The report total does not restart: 70 + 240 = 310, printed once at the end.
    EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldTotcpoCOSTOACTUAL")), L({"310,00"}));
  }
}

// The stock card prints one line a movement, with its date, document,
// quantities and balance, whether or not the components are asked for; a
// composite line's components follow it, only when asked, and a plain line
// prints no empty component line.
TEST_P(DisenosInventario, ElMovimientoPorArticuloImprimeCadaMovimientoConSuSaldo) {
  const Entrada* e = nullptr;
  for (const Entrada& x : kEntradas)
    if (QLatin1String(x.diseno) == QLatin1String("arpt1MovimientoInventarioArticulo")) e = &x;
  ASSERT_TRUE(e);
  // Quantities, balance and counter are created as numbers, since the checks below expect them
  // formatted or added up.
  const QStringList numericas = L({"cpoCANT_ENTRADA", "cpoCANT_SALIDA", "cpoCANT_AJUSTE", "cpoCANT_ENTRADAC",
                                   "cpoCANT_SALIDAC", "cpoSALDO", "cpoCUENTA"});
  // Both passes expect the same movement lines and the same count; only the texts of the
  // components differ between them.
  for (const bool componentes : {false, true}) {
    SCOPED_TRACE(componentes);
    tabla(columnasDe(*e), numericas);
    // Adds one record. A null entrada or salida leaves that quantity and its document number NULL,
    // so the matching text prints empty. The document number is ten times the movement's: movement
    // 2, an exit, gets 20 in cpoIDVENTA. A null componente marks a plain line.
    const auto movimiento = [&](int codigo, const char* fecha, const char* entrada, const char* salida,
                                const char* saldo, const char* componente = nullptr) {
      const auto t = [](const char* x) { return QVariant(QString::fromLatin1(x)); };
      QVariantHash v{{QStringLiteral("cpoIDDEPOSITO"), t("DEF")},  {QStringLiteral("cpoCODIGO"), codigo},
                     {QStringLiteral("cpoFECHA"), t(fecha)},       {QStringLiteral("cpoUNIDAD"), t("UND")},
                     {QStringLiteral("cpoIDDEPOSITO2"), t("DEF")}, {QStringLiteral("cpoSALDO"), t(saldo)},
                     {QStringLiteral("cpoCUENTA"), 1}};
      if (entrada) v.insert(QStringLiteral("cpoCANT_ENTRADA"), t(entrada));
      if (salida) v.insert(QStringLiteral("cpoCANT_SALIDA"), t(salida));
      if (entrada) v.insert(QStringLiteral("cpoIDINGRESO"), codigo * 10);
      if (salida) v.insert(QStringLiteral("cpoIDVENTA"), codigo * 10);
      if (componente) v.insert(QStringLiteral("cpoCODIGOITEMC"), t(componente));
      fila(v);
    };
    // Four records for three movements, since movement 2 comes once for each of its components, C1
    // and C2, with the same quantity and balance. The balance runs 10, 10 - 3 = 7, 7 + 5 = 12.
    movimiento(1, "2026-03-01 10:00", "10", nullptr, "10");
    movimiento(2, "2026-03-02 11:00", nullptr, "3", "7", "C1");
    movimiento(2, "2026-03-02 11:00", nullptr, "3", "7", "C2");
    movimiento(3, "2026-03-03 12:00", "5", nullptr, "12");
    // correr is not used here because the visibility of a section has to be set between handing
    // over the records and running the report.
    auto d = leer(QStringLiteral("arpt1MovimientoInventarioArticulo"));
    ASSERT_TRUE(d);
    auto rs = std::make_shared<clsRecordset>();
    ASSERT_TRUE(dbv.AbrirRs(*rs, QStringLiteral("SELECT * FROM %1 ORDER BY orden").arg(tabla_)));
    ReporteGrafico r(d);
    r.FijarDatos(rs);
    // What the report asks when it runs: "¿Desea detallar los Items compuestos?".
    r.FijarVisible(QStringLiteral("Detail"), componentes);
    QString error;
    ASSERT_TRUE(r.Ejecutar(error)) << error.toStdString();
    const DocumentoReporte& doc = r.Documento();
    // Three texts from four records: the movement line is printed once for movement 2. The number
    // is filled with zeros to seven digits.
    EXPECT_EQ(textos(doc, QStringLiteral("fldcpoCODIGO")), L({"0000001", "0000002", "0000003"}));
    EXPECT_EQ(textos(doc, QStringLiteral("fldcpoFECHA")), L({"2026-03-01 10:00", "2026-03-02 11:00", "2026-03-03 12:00"}));
    // The empty text in the middle is the exit of movement 2: the control is laid out on each
    // line, also where its column is NULL.
    EXPECT_EQ(textos(doc, QStringLiteral("fldcpoCANT_ENTRADA")), L({"10,00", "", "5,00"}));
    EXPECT_EQ(textos(doc, QStringLiteral("fldcpoCANT_SALIDA")), L({"", "3,00", ""}));
    EXPECT_EQ(textos(doc, QStringLiteral("fldcpoIDVENTA")), L({"", "20", ""}));
    EXPECT_EQ(textos(doc, QStringLiteral("fldcpoSALDO")), L({"10,00", "7,00", "12,00"}));
    // Even with the Detail visible there are only two texts, because movements 1 and 3 have no
    // component and must not add an empty line.
    EXPECT_EQ(textos(doc, QStringLiteral("fldcpoCODIGOITEMC")), componentes ? L({"C1", "C2"}) : QStringList());
    EXPECT_EQ(textos(doc, QStringLiteral("lblComponente")).size(), componentes ? 2 : 0);
    // Each record carries 1 in cpoCUENTA, so a plain sum would give 4; the repeated record of
    // movement 2 must not count again.
    EXPECT_EQ(textos(doc, QStringLiteral("fldTotcpoCUENTA")), L({"3"}));
  }
}

TEST_P(DisenosInventario, LosEncabezadosDeSerialesMuestranLaCuentaDeSuGrupo) {
  const Entrada* e = nullptr;
  for (const Entrada& x : kEntradas)
    if (QLatin1String(x.diseno) == QLatin1String("arpt1InventarioMovimientoSeriales")) e = &x;
  ASSERT_TRUE(e);
  // All columns are text, as serials are counted and not added up.
  tabla(columnasDe(*e));
  struct Fila {
    const char* item;
    const char* deposito;
    const char* serial;
  };
  // Sorted by item and then by depot, as the group breaks need: A holds three serials in 01 and
  // two in 02, and B holds one in 01.
  for (const Fila& f : {Fila{"A", "01", "S1"}, Fila{"A", "01", "S2"}, Fila{"A", "01", "S3"}, Fila{"A", "02", "S4"},
                        Fila{"A", "02", "S5"}, Fila{"B", "01", "S6"}})
    fila({{QStringLiteral("cpoCODIGOITEM"), QString::fromLatin1(f.item)},
          {QStringLiteral("cpoDeposito"), QString::fromLatin1(f.deposito)},
          {QStringLiteral("cpoSERIAL"), QString::fromLatin1(f.serial)}});
  auto r = correr(QStringLiteral("arpt1InventarioMovimientoSeriales"));
  ASSERT_TRUE(r);
  // The header of item A counts both its depots, 3 + 2 = 5. It is printed above the serials it
  // counts, so the number has to be known before they are laid out.
  EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldTotcpoSERIAL_H_cpoCODIGO")), L({"5", "1"}));
  // One count for each depot within its item: 3 and 2 for A, then 1 for B, although B uses depot
  // 01 again.
  EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldTotcpoSERIAL_H_cpoDEPOSITO")), L({"3", "2", "1"}));
  EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldTotcpoSERIAL")), L({"6"}));
}

TEST_P(DisenosInventario, LaListaPorTagCuentaSusRenglonesEnSuFormato) {
  const Entrada* e = nullptr;
  for (const Entrada& x : kEntradas)
    if (QLatin1String(x.diseno) == QLatin1String("arpt1ListaPreciosTag")) e = &x;
  ASSERT_TRUE(e);
  // The price must be a number for its format to apply; the code stays text, so "001" keeps its
  // zeros.
  tabla(columnasDe(*e), {QStringLiteral("cpoPRECIO"), QStringLiteral("cpoMasImpuesto")});
  for (const auto& [tag, codigo] : {std::pair{"OFERTA", "001"}, std::pair{"OFERTA", "002"}, std::pair{"OFERTA", "003"},
                                    std::pair{"NUEVO", "004"}})
    fila({{QStringLiteral("cpoTAG"), QString::fromLatin1(tag)}, {QStringLiteral("cpoCODIGO"), QString::fromLatin1(codigo)},
          {QStringLiteral("cpoPRECIO"), QStringLiteral("1234.5")}});
  auto r = correr(QStringLiteral("arpt1ListaPreciosTag"));
  ASSERT_TRUE(r);
  // The words come from the format of the total, which wraps the count: three lines tagged OFERTA
  // and one tagged NUEVO.
  EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldTotcpoCODIGO_H_Tag")),
            L({"Total Renglones: 3", "Total Renglones: 1"}));
  // The codes themselves print as they are.
  EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldcpoCODIGO")), L({"001", "002", "003", "004"}));
  // value(0) gives an empty text when nothing was printed, so the check fails with a message
  // instead of reading outside the list. The stored 1234.5 prints with a dot for thousands and a
  // comma for decimals.
  EXPECT_EQ(textos(r->Documento(), QStringLiteral("fldcpoPRECIO")).value(0), QStringLiteral("1.234,50"));
}

TEST_P(DisenosInventario, LaListaPorTagLlevaElLogoDeLaCompaniaOSuNombre) {
  // The type of the binary column is the only part of the table that changes with the engine.
  const bool maria = motor() == MotorPrueba::MariaDB;
  ejecutar(QStringLiteral("CREATE TABLE Imagenes (Origen INTEGER, idOrigen VARCHAR(60), Imagen %1)")
               .arg(maria ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB")));
  // A small picture made in memory, so the test needs no image file.
  QImage logo(96, 48, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  logo.save(&buf, "PNG");
  QSqlQuery q(db());
  // Only company '01' gets a picture. '02' is left without a row, and that is what makes its
  // report fall back to the name.
  ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Imagenes VALUES (400, '01', ?)")));
  q.addBindValue(bytes);
  ASSERT_TRUE(q.exec());

  // Declared before estado and so destroyed after it: the connector handed over below holds the
  // address of app.
  AplicacionReportesDePrueba app(&dbv);
  // Not used again by name, but kept in a variable so that it lasts through both runs below.
  auto estado = EstadoReportes::Adquirir(std::make_shared<ConectorReportesDePrueba>(&app));
  const Entrada* e = nullptr;
  for (const Entrada& x : kEntradas)
    if (QLatin1String(x.diseno) == QLatin1String("arpt1ListaPreciosTag")) e = &x;
  ASSERT_TRUE(e);
  struct Caso {
    const char* compania;
    bool logo;
  };
  for (const Caso& c : {Caso{"01", true}, Caso{"02", false}}) {
    SCOPED_TRACE(c.compania);
    // The connector points at this same app, so changing the code here is enough to switch
    // companies between the two runs.
    app.Compania_().Codigo = QString::fromLatin1(c.compania);
    tabla(columnasDe(*e));
    // Two pages of lines: the logo stands on each page's header.
    for (int i = 0; i < 120; ++i)
      fila({{QStringLiteral("cpoTAG"), QStringLiteral("T")}, {QStringLiteral("cpoCODIGO"), QString::number(i)}});
    auto r = correr(QStringLiteral("arpt1ListaPreciosTag"));
    ASSERT_TRUE(r);
    const auto& d = r->Documento();
    // With a single page the loop could not tell a logo repeated on each page from one printed
    // only at the start.
    ASSERT_GE(d.paginas.size(), 2);
    for (const auto& p : d.paginas) {
      int logos = 0, nombres = 0;
      for (const auto& el : p.elementos) {
        // The type is checked as well as the name, so an element called imgLogo that carries no
        // picture does not count as a logo.
        if (el.control == QLatin1String("imgLogo") && el.tipo == ElementoPagina::Tipo::Imagen) ++logos;
        if (el.control == QLatin1String("lblCompania")) ++nombres;
      }
      // Exactly one of the two stands on each page: the logo replaces the name and is never
      // printed beside it.
      EXPECT_EQ(logos, c.logo ? 1 : 0);
      EXPECT_EQ(nombres, c.logo ? 0 : 1);
    }
  }
}

// The bodies above are parameterised and run only when the suite is instantiated; without this
// line none of them would be executed.
VELMORA_EN_CADA_MOTOR(DisenosInventario);

}  // namespace
